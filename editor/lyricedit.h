#pragma once

#include <QPlainTextEdit>

// The lyric text box. It shows the lyric text exactly: CR LF is a line
// break (Enter inserts CR LF), and a lone CR or LF is kept and shown as a
// visible mark.
class LyricEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LyricEdit(QWidget* parent = nullptr);

    [[nodiscard]] QString lyricText() const;
    void setLyricText(const QString& text);
    [[nodiscard]] bool isEmpty() const;

signals:
    // The lyric text changed, by the user or by the program.
    void lyricTextChanged();
};
