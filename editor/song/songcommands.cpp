/*
 * Holds the table of song command menu items and the rules built on it: commandForKey scans
 * songItems() in order and matches each item's keys through isKeyOf, songCommandStates derives
 * every command's enabled bit from the transport status and the editor facts, and nextSpeed cycles
 * the playback speed.
 */
#include "editor/song/songcommands.h"

#include "player/transportrules.h"

namespace editor {

const std::vector<SongItem>& songItems()
{
    using C = SongCommand;
    using K = QKeySequence;
    using S = localisation::SongCaption;
    // Built once on the first call. Order matters because commandForKey returns the first item
    // whose keys match; Back, Forward, PlayPause and SyncMode each appear twice, under their File
    // menu keys and again under their sync-mode keys.
    static const std::vector<SongItem> items{
        {C::AnotherSong, "anotherSongAction", S::AnotherSongItem, {}},
        {C::PlayPause, "playPauseAction", S::PlayPauseItem, {K(Qt::Key_F5)}},
        {C::Back, "backAction", S::BackItem, {K(Qt::Key_F6)}},
        {C::Forward, "forwardAction", S::ForwardItem, {K(Qt::Key_F7)}},
        {C::SyncMode, "syncModeAction", S::SyncModeItem, {K(Qt::Key_F8)}},
        {C::Finish, "finishAction", S::FinishItem, {K(Qt::Key_F9)}},
        {C::Stamp, "stampAction", S::StampItem, {K(Qt::Key_Space), K(Qt::Key_Enter)}, true},
        {C::PreviousLine, "previousLineAction", S::PreviousLineItem, {K(Qt::Key_Up)}, true},
        {C::NextLine, "nextLineAction", S::NextLineItem, {K(Qt::Key_Down)}, true},
        {C::TagEarlier, "tagEarlierAction", S::TagEarlierItem, {K(Qt::ALT | Qt::Key_Up)}, true},
        {C::TagLater, "tagLaterAction", S::TagLaterItem, {K(Qt::ALT | Qt::Key_Down)}, true},
        {C::Back, "syncBackAction", S::SyncBackItem, {K(Qt::Key_Left)}, true},
        {C::Forward, "syncForwardAction", S::SyncForwardItem, {K(Qt::Key_Right)}, true},
        {C::PlayPause, "syncPlayPauseAction", S::SyncPlayPauseItem, {K(Qt::Key_P)}, true},
        {C::Replay, "replayAction", S::ReplayItem, {K(Qt::Key_R)}, true},
        {C::Speed, "speedAction", S::SpeedItem, {K(Qt::Key_S)}, true},
        {C::UndoStamp,
         "undoStampAction",
         S::UndoStampItem,
         {K(Qt::CTRL | Qt::Key_Z), K(Qt::Key_Backspace)},
         true},
        {C::SyncMode,
         "leaveSyncAction",
         S::LeaveSyncItem,
         {K(Qt::Key_F8), K(Qt::Key_Escape)},
         true},
    };
    return items;
}

bool isKeyOf(const QList<QKeySequence>& keys, int key, Qt::KeyboardModifiers modifiers,
             bool shiftFree)
{
    // The keypad flag is dropped, so keypad Enter or arrows match the main keys.
    Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    const bool functionKey = key >= Qt::Key_F1 && key <= Qt::Key_F35;
    // For example, Shift+P with shiftFree becomes plain P and matches syncPlayPauseAction, while
    // Shift+F8 stays Shift+F8 and matches no item.
    if (shiftFree && mods == Qt::ShiftModifier && !functionKey)
        mods = Qt::NoModifier;
    // Return is mapped to Enter, so either key stamps.
    if (key == Qt::Key_Return)
        key = Qt::Key_Enter;
    const QKeySequence pressed(QKeyCombination(mods, Qt::Key(key)));
    return keys.contains(pressed);
}

std::optional<SongCommand> commandForKey(int key, Qt::KeyboardModifiers modifiers, bool syncMode)
{
    for (const SongItem& item : songItems())
        if ((syncMode || !item.syncKey) && isKeyOf(item.keys, key, modifiers, item.syncKey))
            return item.command;
    return std::nullopt;
}

bool repeatsWhileHeld(SongCommand command)
{
    return command == SongCommand::PreviousLine || command == SongCommand::NextLine
           || command == SongCommand::TagEarlier || command == SongCommand::TagLater
           || command == SongCommand::Back || command == SongCommand::Forward;
}

QString songItemText(localisation::SongCaption caption, const QList<QKeySequence>& keys,
                     localisation::CatalogueLanguage language, localisation::NudgeStep step)
{
    const QString text = localisation::songCaption(caption, language, step);
    return keys.isEmpty() ? text : text + u'\t' + localisation::keysText(keys, language);
}

SongCommandStates songCommandStates(const player::TransportStatus& transport,
                                    const SongFacts& facts)
{
    using S = player::TransportState;
    const S state = transport.state;
    // Only Ready, Playing and Paused count as open, but every state other than NoAudio counts as
    // attached; Stopped, for example, enables SyncMode and Finish but not Back or Forward.
    const bool open = state == S::Ready || state == S::Playing || state == S::Paused;
    const bool attached = state != S::NoAudio;
    SongCommandStates out;
    out.set(SongCommand::PlayPause, transport.controls.playButton || transport.controls.pauseButton)
        .set(SongCommand::Back, open)
        .set(SongCommand::Forward, open)
        .set(SongCommand::SyncMode, facts.syncMode || (attached && facts.editorFree))
        .set(SongCommand::Finish, attached && (facts.syncMode || facts.editorFree))
        .set(SongCommand::AnotherSong, facts.attachEnabled && !facts.syncMode);
    // The sync-only commands follow syncMode alone, whatever the transport state; stamp() itself
    // reports a song that is not playing.
    for (SongCommand command :
         {SongCommand::Stamp, SongCommand::PreviousLine, SongCommand::NextLine,
          SongCommand::TagEarlier, SongCommand::TagLater, SongCommand::Replay, SongCommand::Speed,
          SongCommand::UndoStamp})
        out.set(command, facts.syncMode);
    return out;
}

int nextSpeed(int percent)
{
    // Any value above 75 gives 75, so 100 gives 75, 75 gives 50, and 50 or less gives 100 again;
    // an unlisted value such as 90 also gives 75.
    if (percent > 75)
        return 75;
    if (percent > 50)
        return 50;
    return 100;
}

} // namespace editor
