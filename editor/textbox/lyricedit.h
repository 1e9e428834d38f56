#pragma once

#include "editor/textbox/lyricdocument.h"
#include "platform/timer.h"

#include <QElapsedTimer>
#include <QList>
#include <QPlainTextEdit>
#include <functional>
#include <memory>

class QAction;
class QTextBlock;

// The lyric text box. It shows the lyric text exactly: CR LF is a line
// break (Enter inserts CR LF), and a lone CR or LF is kept and shown as a
// grey arrow (← for CR, ↓ for LF). A line too long to lay out at every key
// is shown in rows, each continued row marked ↪ at its end; the rows are one
// line of the text. editor/textbox/lyricdocument.h says how the text lies in the
// document.
//
// A large text goes in over several ticks of the timers it is given (turns
// of the event loop on the desktop), so the window shows its start at once
// and stays painted: loadProgress reports how much is in, and lyricText()
// is the whole new text from the first moment. The timers must outlive it.
class LyricEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LyricEdit(platform::Timers& timers, QWidget* parent = nullptr);
    ~LyricEdit() override;

    // The lyric text, built when first asked for after a change and kept
    // until the next change.
    [[nodiscard]] QString lyricText() const;
    // Replaces the whole text; a change like any other (lyricTextChanged).
    // A text longer than LoadSlice comes in slices of a few milliseconds
    // each, one per turn of the event loop: the box takes no typing until
    // all of it is in.
    void setLyricText(const QString& text);
    // Replaces the text as one step of the undo history when both the text
    // shown and the new one are shorter than lyricdocument::GroupFrom (64 K
    // characters, some 1,500 lines), so that they go in at once and one line
    // a paragraph; otherwise as setLyricText, without a history.
    void replaceLyricText(const QString& text);
    [[nodiscard]] bool isEmpty() const;

    // A text is still going in.
    [[nodiscard]] bool isLoading() const;
    // Puts the rest of the text in at once.
    void finishLoading();

    // Items shown below the usual ones in the box's own menu.
    void setMenuExtras(QList<QAction*> actions) { menuExtras_ = std::move(actions); }
    [[nodiscard]] const QList<QAction*>& menuExtras() const { return menuExtras_; }

    // Scrolls, when needed, so that the line at a document position is in
    // view, a third of the way down; the text cursor stays where it is.
    void showPosition(int position);
    // The row of the line at a document position is in view.
    [[nodiscard]] bool showsPosition(int position) const;

    // Undo (redo false) or redo one step of the text's history, between
    // historyMoving and historyMoved. Ctrl+Z, Ctrl+Y and the box's own menu
    // come here.
    void moveHistory(bool redo);

    // The longest text that goes in at once, and the most a slice of a
    // longer one takes in.
    static constexpr qsizetype LoadSlice = 1 << 18;

signals:
    // The lyric text changed, by the user or by the program.
    void lyricTextChanged();
    // While a large text goes in: the share of it in the box, in per cent,
    // ending with 100 when all of it is in.
    void loadProgress(int percent);
    // Around a step of undo or redo.
    void historyMoving(bool redo);
    void historyMoved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A triple click selects a line of the text, not a paragraph of the
    // document, which may hold a group of lines or a row of a long line.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Copy and paste carry the lyric text exactly, lone CR and LF included.
    [[nodiscard]] QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    struct Load;

    void onContentsChange(int position, int removed, int added);
    void loadSlice();
    void endLoad();
    void invalidateCache();
    // Where the row holding a position starts, in viewport pixels.
    [[nodiscard]] qreal rowTop(const QTextBlock& block, int position) const;
    // Backspace or Delete at a row break removes the character beyond it.
    [[nodiscard]] bool deleteAcrossRows(bool forward);
    void typed(const std::function<void()>& handle, bool resetsFormat);
    // A relayout counts one line for every paragraph; put back the real
    // counts of grouped paragraphs so the scroll bar stays true.
    void restoreLineCounts();

    QList<QAction*> menuExtras_;
    mutable QString cache_;
    mutable bool cacheValid_ = false;
    std::unique_ptr<Load> load_;
    platform::RepeatingTimer loadTimer_;
    bool grouped_ = false;      // some paragraph holds a group of lines
    bool rows_ = false;         // some line is shown in rows
    bool programmatic_ = false; // our own edits of the document are no change of text
    bool typing_ = false;
    int typedFrom_ = -1;
    int typedTo_ = -1;
    QElapsedTimer sinceDoubleClick_;
    QPointF doubleClickAt_;
};
