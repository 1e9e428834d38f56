#pragma once

#include <QObject>

class LyricEdit;
class LyricLines;
class LineMarks;
namespace editor {
struct EditorState;
class EditorView;
} // namespace editor
namespace player {
class Transport;
}

// Sync mode: the lines are timed by ear while the song plays. The text box
// is read-only and marks the current line; a stamp writes the playing
// second on it as its time tag and moves on to the next line that holds
// text, so pressing Space at the first sung word of each line times the
// whole song in one listening. Every stamp and nudge is one step of the
// text's history, and a change like any other, which never stops or
// rewinds the song.
//
// Whether the mode is on and its current line live in the editor's state
// (syncMode, syncLine); after the last line the mode stands past the end,
// where a stamp does nothing. The mode starts at the text cursor's line, or
// the next one that holds text.
class SyncMode : public QObject {
    Q_OBJECT
public:
    SyncMode(editor::EditorState& state, editor::EditorView& view, LyricEdit& textBox,
             LyricLines& lines, LineMarks& marks, player::Transport& transport,
             QObject* parent = nullptr);

    // On at the text cursor's line, or off with the text cursor at the
    // start of the current line.
    void toggle();
    void enter();
    void leave();

    // The playing second on the current line, then on to the next line
    // that holds text.
    void stamp();
    // The current line one line up (-1) or down (1), without stamping.
    void moveLine(int step);
    // The current line's tag by whole seconds.
    void nudge(int seconds);
    // Plays from two seconds before the current line's tag (or the closest
    // tag above it), to check it.
    void replay();

    // The line the mode stands on, as shown.
    void showCurrentLine();

    // The song position the last stamp read, in ms, before its rounding
    // down to the second; -1 before the first.
    [[nodiscard]] qint32 lastStampPosition() const { return lastStamp_; }

signals:
    void modeChanged(bool on);

private:
    // The lines the mode can time: all but the empty end of a text that
    // ends with a line break.
    [[nodiscard]] int lineCount();
    // The first line from this one on that holds text; lineCount() when
    // none does.
    [[nodiscard]] int lineHoldingText(int from);
    void setLine(int line);
    // Replaces part of a line's text as one step of the history.
    void edit(int line, qsizetype from, qsizetype length, const QString& text);
    void clickedLine();

    editor::EditorState& state_;
    editor::EditorView& view_;
    LyricEdit& textBox_;
    LyricLines& lines_;
    LineMarks& marks_;
    player::Transport& transport_;
    bool editing_ = false; // our own edits and cursor moves are not the user's
    qint32 lastStamp_ = -1;
};
