#pragma once

#include "editor/commandstates.h"

#include <QHash>
#include <QObject>
#include <QString>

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
// time on it as its time tag, to the second or to the hundredth as the
// state's tagPrecision says, and moves on to the next line that holds
// text, so pressing Space at the first sung word of each line times the
// whole song in one listening. Every stamp and nudge is one step of the
// text's history, and a change like any other, which never stops or
// rewinds the song.
//
// Whether the mode is on and its current line live in the editor's state
// (syncMode, syncLine); after the last line the mode stands past the end,
// where a stamp does nothing. The mode starts at the text cursor's line, or
// the next one that holds text, and starts the song when it is not playing.
// Leaving it returns the song to its normal speed.
//
// Stamps and nudges only write tags at the starts of lines: they, and their
// undo and redo at any time later, keep Attach and Recognize as they were
// (tagEditUnderWay), and mark the text as holding unwritten stamps.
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

    // Why a stamp wrote nothing.
    enum class Notice {
        SongEnded,      // stopped, or at the end of the song
        SongNotPlaying, // attached and never played
        AllLinesTimed,  // past the last line
    };

    // The playing time on the current line, then on to the next line that
    // holds text.
    void stamp();
    // The current line one line up (-1) or down (1), without stamping.
    void moveLine(int step);
    // The current line's tag by steps: whole seconds, or tenths of a
    // second with tags in hundredths.
    void nudge(int steps);
    // Plays from two seconds before the current line's tag (or the closest
    // tag above it), to check it. A tag of 00:00 is the placeholder of a
    // line not yet timed, not a time.
    void replay();
    // Takes the last stamp or nudge back, when it is the text's last step
    // of history, and marks its line.
    void undoStamp();

    // The line the mode stands on, as shown.
    void showCurrentLine();

    // The song position the last stamp read, in ms, before its rounding
    // down to the tag's precision; -1 before the first.
    [[nodiscard]] qint32 lastStampPosition() const { return lastStamp_; }

signals:
    void modeChanged(bool on);
    // A stamp could not be written.
    void notice(SyncMode::Notice notice);

private:
    // The lines the mode can time: all but the empty end of a text that
    // ends with a line break.
    [[nodiscard]] int lineCount();
    // The first line from this one on that holds text, an identification
    // line aside; lineCount() when none does.
    [[nodiscard]] int lineHoldingText(int from);
    void setLine(int line);
    // Replaces part of a line's text as one step of the history.
    void edit(int line, qsizetype from, qsizetype length, const QString& text);
    void clickedLine();
    // A step of the text's history is about to be undone or redone, by a
    // key or the text box's menu; historyMoved() follows it.
    void historyMoving();
    void historyMoved();

    editor::EditorState& state_;
    editor::EditorView& view_;
    LyricEdit& textBox_;
    LyricLines& lines_;
    LineMarks& marks_;
    player::Transport& transport_;
    bool editing_ = false; // our own edits and cursor moves are not the user's
    qint32 lastStamp_ = -1;
    int editedLine_ = 0; // the line of the edit under way
    // The steps of the text's history that are stamps or nudges, by the
    // history's place after each, with the line each changed.
    QHash<int, int> tagSteps_;
    // The text and the enabled states before a step of undo or redo.
    QString textBeforeHistory_;
    editor::Enablement enabledBeforeHistory_;
};
