#include "editor/song/syncmode.h"

#include "core/lrcforms.h"
#include "core/synctags.h"
#include "editor/commandstates.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
#include "editor/textbox/linemarks.h"
#include "editor/textbox/lyricedit.h"
#include "editor/textbox/lyriclines.h"
#include "player/transport.h"

#include <QTextCursor>
#include <QTextDocument>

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
        const QTextDocument* document = textBox_.document();
        if (document->availableUndoSteps() == 0 && document->availableRedoSteps() == 0)
            tagSteps_.clear(); // a text of its own, without history
        if (state_.syncMode)
            showCurrentLine();
    });
    // Our stamps and nudges are steps of the text's history of their own,
    // known by the history's place after them. A new step drops the steps
    // that could have been redone.
    connect(textBox_.document(), &QTextDocument::undoCommandAdded, this, [this] {
        const int step = textBox_.document()->availableUndoSteps();
        for (auto it = tagSteps_.begin(); it != tagSteps_.end();)
            it = it.key() >= step ? tagSteps_.erase(it) : std::next(it);
        if (editing_)
            tagSteps_.insert(step, editedLine_);
    });
    connect(&textBox_, &LyricEdit::historyMoving, this, &SyncMode::historyMoving);
    connect(&textBox_, &LyricEdit::historyMoved, this, &SyncMode::historyMoved);
}

void SyncMode::historyMoving()
{
    textBeforeHistory_ = textBox_.lyricText();
    enabledBeforeHistory_ = state_.enabled;
}

void SyncMode::historyMoved()
{
    // A step that only wrote, changed or took back one line's tag leaves
    // the text as well formed as it was.
    const QString after = textBox_.lyricText();
    if (lrc::onlyOneTagDiffers(textBeforeHistory_, after)) {
        state_.enabled = editor::afterTagEdit(enabledBeforeHistory_, !after.isEmpty());
        state_.unwrittenStamps = true;
        view_.showState();
    }
    textBeforeHistory_.clear();
}

void SyncMode::undoStamp()
{
    const int step = textBox_.document()->availableUndoSteps();
    if (!state_.syncMode || !tagSteps_.contains(step))
        return;
    const int line = tagSteps_.value(step);
    {
        const auto quiet = std::exchange(editing_, true);
        textBox_.moveHistory(false);
        editing_ = quiet;
    }
    setLine(line);
}

int SyncMode::lineCount()
{
    // The empty end after the text's last line break is no line to time:
    // a tag there would leave the text without its final line break.
    const int count = lines_.count();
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
    for (int line = from; line < count; ++line) {
        // An identification line ("[ar:Artist]") is no sung line: a tag in
        // front of it would make its key words of the song.
        const QString text = lines_.text(line);
        if (lrc::holdsText(text) && !lrc::idTagOf(text))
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
    if (state_.syncMode || lineHoldingText(0) >= lineCount())
        return; // no line to time
    // Timing starts with one key: a song not playing starts.
    using player::TransportState;
    const TransportState song = transport_.state();
    if (song == TransportState::Ready || song == TransportState::Paused
        || song == TransportState::Stopped || song == TransportState::Ended)
        transport_.play();
    state_.syncMode = true;
    state_.enabledAtSyncStart = state_.enabled;
    textBox_.setReadOnly(true);
    // The cursor's line, or the next one holding text; from the top when
    // nothing below it does.
    int line = lineHoldingText(lines_.lineAt(textBox_.textCursor().position()));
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
    // A slowed song is for timing only: F5 plays it as it is again.
    if (transport_.speed() != 100)
        transport_.setSpeed(100);
    marks_.setSyncLine(std::nullopt);
    {
        const auto quiet = std::exchange(editing_, true);
        QTextCursor cursor = textBox_.textCursor();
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
    state_.syncLine = std::clamp(line, 0, lineCount());
    showCurrentLine();
}

void SyncMode::showCurrentLine()
{
    const int count = lineCount();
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
    const int start = lines_.range(line).from + int(from);
    QTextCursor cursor(textBox_.document());
    const auto quiet = std::exchange(editing_, true);
    const auto tagsOnly = std::exchange(state_.tagEditUnderWay, true);
    editedLine_ = line;
    cursor.beginEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(start + int(length), QTextCursor::KeepAnchor);
    // Tags are plain text, whatever stands before them.
    cursor.insertText(text, QTextCharFormat());
    cursor.endEditBlock();
    state_.tagEditUnderWay = tagsOnly;
    state_.unwrittenStamps = true;
    editing_ = quiet;
}

void SyncMode::stamp()
{
    const int line = state_.syncLine;
    if (!state_.syncMode)
        return;
    if (line >= lineCount()) {
        emit notice(Notice::AllLinesTimed);
        return;
    }
    // A closed track stands at no place in the song, and a song never
    // played is not being listened to.
    using player::TransportState;
    const TransportState state = transport_.state();
    if (state == TransportState::NoAudio || state == TransportState::Stopped
        || state == TransportState::Ended) {
        emit notice(Notice::SongEnded);
        return;
    }
    if (state == TransportState::Ready) {
        emit notice(Notice::SongNotPlaying);
        return;
    }
    lastStamp_ = transport_.position();
    if (const auto change = lrc::stampLine(lines_.text(line), lastStamp_, state_.tagPrecision))
        edit(line, change->from, change->length, change->text);
    setLine(lineHoldingText(line + 1));
}

void SyncMode::moveLine(int step)
{
    if (!state_.syncMode)
        return;
    const int last = lineCount() - 1;
    setLine(std::clamp(std::min(state_.syncLine, last + 1) + step, 0, std::max(last, 0)));
}

void SyncMode::nudge(int steps)
{
    const int line = state_.syncLine;
    if (!state_.syncMode || line >= lineCount())
        return;
    if (const auto change = lrc::nudgeLine(lines_.text(line), steps, state_.tagPrecision))
        edit(line, change->from, change->length, change->text);
}

void SyncMode::replay()
{
    if (!state_.syncMode)
        return;
    const auto& times = lines_.times();
    qint64 from = 0;
    for (int line = std::min(state_.syncLine, int(times.size()) - 1); line >= 0; --line) {
        if (times[line] && *times[line] > 0) {
            from = *times[line];
            break;
        }
    }
    transport_.playFrom(std::max<qint32>(0, qint32(from) - ReplayLeadMs));
}

void SyncMode::clickedLine()
{
    if (!state_.syncMode || editing_)
        return;
    // A click on a line without words marks the next line that has some,
    // as a stamp would move on to it.
    const int clicked = std::min(lines_.lineAt(textBox_.textCursor().position()), lineCount() - 1);
    if (const int line = lineHoldingText(std::max(clicked, 0)); line < lineCount())
        setLine(line);
}
