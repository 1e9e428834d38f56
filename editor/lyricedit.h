#pragma once

#include <QPlainTextEdit>

// The lyric text box. It shows the lyric text exactly: CR LF is a line
// break (Enter inserts CR LF), and a lone CR or LF is kept and shown as a
// grey arrow (← for CR, ↓ for LF). The mark is a stand-in character carrying
// the original in its character format, so a real arrow in the text stays
// what it is.
// The few characters the text document would take as paragraph breaks
// (U+2028, U+2029 and the two frame marks) are kept the same way.
class LyricEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LyricEdit(QWidget* parent = nullptr);

    // The lyric text, built when first asked for after a change and kept
    // until the next change.
    [[nodiscard]] QString lyricText() const;
    // Replaces the whole text; a change like any other (lyricTextChanged).
    void setLyricText(const QString& text);
    [[nodiscard]] bool isEmpty() const;

    // The mark shown for a character that is kept as a stand-in, or a null
    // QChar for an ordinary character.
    [[nodiscard]] static QChar standInMark(QChar original);

signals:
    // The lyric text changed, by the user or by the program.
    void lyricTextChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Copy and paste carry the lyric text, lone CR and LF included.
    [[nodiscard]] QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void onContentsChange(int position, int removed, int added);
    // Inserts lyric text at the cursor: CR LF as a paragraph break, a
    // character with a stand-in as its mark.
    void insertLyric(QTextCursor& cursor, QStringView text);
    // The lyric text of the document positions [from, to).
    [[nodiscard]] QString lyricRange(int from, int to) const;
    // Typed text must not take over the stand-in format of a mark it
    // follows.
    void plainFormatFor(int from, int to);
    void typed(const std::function<void()>& handle, bool resetsFormat);

    mutable QString cache_;
    mutable bool cacheValid_ = false;
    bool programmatic_ = false; // our own format edits are no change of text
    bool typing_ = false;
    int typedFrom_ = -1;
    int typedTo_ = -1;
};
