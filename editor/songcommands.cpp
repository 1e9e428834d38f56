/*
 * Maps key presses to song commands and works out which commands are enabled, all as plain
 * functions of their arguments. commandForKey tries the F keys first, then, in sync mode only,
 * Ctrl+Z, Alt with the arrows, and the plain or Shift keys. songCommandStates derives each
 * command's bit from the transport's state and controls and the editor facts, and nextSpeed steps
 * the speed cycle of S.
 */
#include "editor/songcommands.h"

#include "player/transportrules.h"

namespace editor {

std::optional<SongCommand> commandForKey(int key, Qt::KeyboardModifiers modifiers, bool syncMode)
{
    // The keypad's keys count as the main ones.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    // F5 to F9 match only without modifiers: Shift+F5 falls through to the sync-mode keys.
    if (mods == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_F5:
            return SongCommand::PlayPause;
        case Qt::Key_F6:
            return SongCommand::Back;
        case Qt::Key_F7:
            return SongCommand::Forward;
        case Qt::Key_F8:
            return SongCommand::SyncMode;
        case Qt::Key_F9:
            return SongCommand::Finish;
        default:
            break;
        }
    }
    if (!syncMode)
        return std::nullopt;
    if (mods == Qt::ControlModifier && key == Qt::Key_Z)
        return SongCommand::UndoStamp;
    if (mods == Qt::AltModifier) {
        if (key == Qt::Key_Up)
            return SongCommand::TagEarlier;
        if (key == Qt::Key_Down)
            return SongCommand::TagLater;
        return std::nullopt;
    }
    // Shift is ignored here, so Shift+Space still stamps, while Ctrl+P runs nothing.
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Escape:
        return SongCommand::SyncMode;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return SongCommand::Stamp;
    case Qt::Key_Up:
        return SongCommand::PreviousLine;
    case Qt::Key_Down:
        return SongCommand::NextLine;
    case Qt::Key_Left:
        return SongCommand::Back;
    case Qt::Key_Right:
        return SongCommand::Forward;
    case Qt::Key_P:
        return SongCommand::PlayPause;
    case Qt::Key_R:
        return SongCommand::Replay;
    case Qt::Key_S:
        return SongCommand::Speed;
    case Qt::Key_Backspace:
        return SongCommand::UndoStamp;
    default:
        return std::nullopt;
    }
}

SongCommandStates songCommandStates(const player::TransportStatus& transport,
                                    const SongFacts& facts)
{
    using S = player::TransportState;
    const S state = transport.state;
    // Only NoAudio counts as unattached. A state other than Ready, Playing, Paused or NoAudio is
    // attached but not open: it allows SyncMode and Finish but not Back or Forward.
    const bool open = state == S::Ready || state == S::Playing || state == S::Paused;
    const bool attached = state != S::NoAudio;
    SongCommandStates out;
    out.set(SongCommand::PlayPause, transport.controls.playButton || transport.controls.pauseButton)
        .set(SongCommand::Back, open)
        .set(SongCommand::Forward, open)
        .set(SongCommand::SyncMode, facts.syncMode || (attached && facts.editorFree))
        .set(SongCommand::Finish, attached && (facts.syncMode || facts.editorFree))
        .set(SongCommand::AnotherSong, facts.attachEnabled && !facts.syncMode);
    for (SongCommand command :
         {SongCommand::Stamp, SongCommand::PreviousLine, SongCommand::NextLine,
          SongCommand::TagEarlier, SongCommand::TagLater, SongCommand::Replay, SongCommand::Speed,
          SongCommand::UndoStamp})
        out.set(command, facts.syncMode);
    return out;
}

int nextSpeed(int percent)
{
    // Anything above 75 gives 75, anything from 51 to 75 gives 50, and 50 or less gives 100. For
    // example 100 gives 75, 60 gives 50 and 50 gives 100.
    if (percent > 75)
        return 75;
    if (percent > 50)
        return 50;
    return 100;
}

} // namespace editor
