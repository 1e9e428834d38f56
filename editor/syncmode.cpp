/*
 * Times lyric lines while the song plays. enter makes the text box read-only and picks a starting
 * line. stamp reads the transport's position, lets lrc::stampLine work out the change to the line,
 * applies it through edit as one undo step, then moves on to the next line holding text. The
 * mode's on/off flag, its line and the saved command states live in the shared EditorState.
 * editing_ keeps the cursor moves caused by the mode's own edits from being taken as clicks that
 * pick a line.
 */
#include "editor/syncmode.h"

#include "core/synctags.h"
#include "editor/commandstates.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
#include "editor/linemarks.h"
#include "editor/lyricedit.h"
#include "editor/lyriclines.h"
#include "player/transport.h"

#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace {

// Replay starts this long before the tag.
constexpr qint32 ReplayLeadMs = 2000;

} // namespace

SyncMode::SyncMode(editor::EditorState& state, editor::EditorView& view, LyricEdit& textBox,
                   LyricLines& lines, LineMarks& marks, player::Transport& transport,
                   QObject* parent)
    : QObject{parent}, state_{state}, view_{view}, textBox_{textBox}, lines_{lines}, marks_{marks},
      transport_{transport}
{
    // A click in the text picks the line to stamp.
    connect(&textBox_, &LyricEdit::cursorPositionChanged, this, &SyncMode::clickedLine);
    // The text may change under the mode (a stamp, an undo): the marked
    // line follows.
    connect(&textBox_, &LyricEdit::lyricTextChanged, this, [this] {
        // A stamp or an undo may add or remove lines; showCurrentLine clamps syncLine again and
        // moves the mark.
        if (state_.syncMode)
            showCurrentLine();
    });
}

int SyncMode::lineCount()
{
    // The empty end after the text's last line break is no line to time:
    // a tag there would leave the text without its final line break.
    const int count = lines_.count();
    // A single empty line still counts as one. For "a\nb\n" there are three lines, the last with
    // from == to, so the count is 2.
    if (count > 1) {
        const lyricdocument::Range last = lines_.range(count - 1);
        if (last.from == last.to)
            return count - 1;
    }
    return count;
}

int SyncMode::lineHoldingText(int from)
{
    const int count = lineCount();
    // Returns count, the place past the end, when no line from here on holds text; for three lines
    // and from = 3 that is 3 at once.
    for (int line = from; line < count; ++line) {
        if (lrc::holdsText(lines_.text(line)))
            return line;
    }
    return count;
}

void SyncMode::toggle()
{
    if (state_.syncMode)
        leave();
    else
        enter();
}

void SyncMode::enter()
{
    if (state_.syncMode)
        return;
    state_.syncMode = true;
    // The command states at entry are kept so that leave can combine them with the current ones
    // through afterSyncMode.
    state_.enabledAtSyncStart = state_.enabled;
    textBox_.setReadOnly(true);
    // The cursor's line, or the next one holding text; from the top when
    // nothing below it does.
    int line = lineHoldingText(lines_.lineAt(textBox_.textCursor().position()));
    // When nothing from the cursor down holds text, the search restarts at the top; if no line
    // holds text at all, line stays at lineCount(), past the end, and no line is marked.
    if (line >= lineCount())
        line = lineHoldingText(0);
    setLine(line);
    textBox_.setFocus(Qt::OtherFocusReason);
    view_.showState();
    emit modeChanged(true);
}

void SyncMode::leave()
{
    if (!state_.syncMode)
        return;
    state_.syncMode = false;
    state_.enabled = editor::afterSyncMode(state_.enabled, state_.enabledAtSyncStart);
    textBox_.setReadOnly(false);
    marks_.setSyncLine(std::nullopt);
    {
        // The previous value of editing_ is restored rather than reset to false, so it stays true
        // if leave runs inside an outer guarded step.
        const auto quiet = std::exchange(editing_, true);
        QTextCursor cursor = textBox_.textCursor();
        // syncLine may stand past the end (equal to lineCount()); min puts the cursor on the last
        // timable line, and max keeps the index at 0 when there are no lines.
        const int line = std::min(state_.syncLine, lineCount() - 1);
        cursor.setPosition(lines_.range(std::max(line, 0)).from);
        textBox_.setTextCursor(cursor);
        editing_ = quiet;
    }
    view_.showState();
    emit modeChanged(false);
}

void SyncMode::setLine(int line)
{
    // The upper bound is lineCount() itself, not lineCount() - 1, so the past-the-end place stays
    // reachable.
    state_.syncLine = std::clamp(line, 0, lineCount());
    showCurrentLine();
}

void SyncMode::showCurrentLine()
{
    const int count = lineCount();
    // Clamped again because the text may have shrunk since syncLine was set.
    state_.syncLine = std::clamp(state_.syncLine, 0, count);
    if (state_.syncLine >= count) {
        marks_.setSyncLine(std::nullopt);
        return;
    }
    const lyricdocument::Range line = lines_.range(state_.syncLine);
    marks_.setSyncLine(line);
    textBox_.showPosition(line.from);
}

void SyncMode::edit(int line, qsizetype from, qsizetype length, const QString& text)
{
    // from is an offset inside the line; adding the line's start gives the document position.
    const int start = lines_.range(line).from + int(from);
    QTextCursor cursor(textBox_.document());
    const auto quiet = std::exchange(editing_, true);
    // The edit block makes the replacement a single undo step.
    cursor.beginEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(start + int(length), QTextCursor::KeepAnchor);
    // Tags are plain text, whatever stands before them.
    cursor.insertText(text, QTextCharFormat());
    cursor.endEditBlock();
    editing_ = quiet;
}

void SyncMode::stamp()
{
    const int line = state_.syncLine;
    if (!state_.syncMode || line >= lineCount())
        return;
    // A closed track stands at no place in the song.
    const player::TransportState state = transport_.state();
    // Only a transport standing somewhere in the song, such as playing or paused, has a position
    // to stamp.
    if (state == player::TransportState::NoAudio || state == player::TransportState::Stopped
        || state == player::TransportState::Ended)
        return;
    // The raw millisecond position is kept for lastStampPosition before stampLine turns it into a
    // tag.
    lastStamp_ = transport_.position();
    if (const auto change = lrc::stampLine(lines_.text(line), lastStamp_))
        edit(line, change->from, change->length, change->text);
    // From the last line this goes to lineCount(), past the end, where further stamps return
    // early.
    setLine(lineHoldingText(line + 1));
}

void SyncMode::moveLine(int step)
{
    if (!state_.syncMode)
        return;
    const int last = lineCount() - 1;
    setLine(std::clamp(std::min(state_.syncLine, last + 1) + step, 0, std::max(last, 0)));
}

void SyncMode::nudge(int seconds)
{
    const int line = state_.syncLine;
    if (!state_.syncMode || line >= lineCount())
        return;
    if (const auto change = lrc::nudgeLine(lines_.text(line), seconds))
        edit(line, change->from, change->length, change->text);
}

void SyncMode::replay()
{
    if (!state_.syncMode)
        return;
    const auto& tags = lines_.tags();
    qint64 seconds = 0;
    // Walks up from the current line to the nearest line with a tag, and uses 0 when there is
    // none. A tag at 65 s plays from 65000 - 2000 = 63000 ms; a tag at 1 s gives -1000, raised to
    // 0.
    for (int line = std::min(state_.syncLine, int(tags.size()) - 1); line >= 0; --line) {
        if (tags[line]) {
            seconds = *tags[line];
            break;
        }
    }
    transport_.playFrom(std::max<qint32>(0, qint32(seconds * 1000) - ReplayLeadMs));
}

void SyncMode::clickedLine()
{
    // While the mode edits the text, cursor moves are its own and are ignored. A click on the
    // trailing empty line picks the last timable line.
    if (!state_.syncMode || editing_)
        return;
    setLine(std::min(lines_.lineAt(textBox_.textCursor().position()), lineCount() - 1));
}
