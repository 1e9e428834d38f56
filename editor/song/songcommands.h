#pragma once

#include "localisation/songcaptions.h"

#include <QKeySequence>
#include <QList>
#include <Qt>

#include <bitset>
#include <optional>
#include <vector>

namespace player {
struct TransportStatus;
}

// The editor's commands on the attached song: the transport's keys, sync
// mode (timing the lines by ear) and Attach to another song. Each is a menu
// item (songItems()) whose action carries its keys as shortcuts; the
// window runs the action whose shortcut a key is.
namespace editor {

enum class SongCommand {
    PlayPause,   // also under its sync-mode key
    Back,        // two seconds back; also under its sync-mode key
    Forward,     // two seconds on; also under its sync-mode key
    SyncMode,    // sync mode on or off; also under the sync-mode key that leaves it
    Finish,      // Recognize, Attach beside the same song, then Test, playing
    AnotherSong, // Attach to another song: Attach, always asking for the song
    // Sync mode only:
    Stamp,        // the playing time on the current line, then the next line
    PreviousLine, // the line above becomes the current one
    NextLine,     // the line below becomes the current one
    TagEarlier,   // the current line's tag a step earlier: 1 s, or 0.1 s in hundredths
    TagLater,     // the current line's tag a step later
    Replay,       // play from two seconds before the current line's tag
    Speed,        // 100 %, 75 %, 50 %, 100 %...
    UndoStamp,    // the last stamp or nudge taken back
};
inline constexpr int SongCommandCount = int(SongCommand::UndoStamp) + 1;

// One menu item of a song command: its action's name, its caption and its
// keys, which become the action's shortcuts and the key column of the menu.
struct SongItem {
    SongCommand command;
    const char* name; // the action's objectName
    localisation::SongCaption caption;
    QList<QKeySequence> keys;
    // An item of the sync-mode keys menu: enabled in sync mode only, and
    // its keys work with Shift held too.
    bool syncKey = false;
};
// Every item, in the menus' order: the File menu's, then the sync-mode
// keys menu's. The first item of each command is its own action; the
// later ones offer it again under the keys of sync mode.
[[nodiscard]] const std::vector<SongItem>& songItems();

// Whether a key pressed with these modifiers is one of the keys. The
// keypad's keys count as the main ones, and Return as Enter; with
// shiftFree, Shift held with a key that has no modifier counts too (but
// not with a function key).
[[nodiscard]] bool isKeyOf(const QList<QKeySequence>& keys, int key,
                           Qt::KeyboardModifiers modifiers, bool shiftFree);

// The command a key runs, if any, among songItems(): the File menu's keys
// always, the sync-mode keys in sync mode only.
[[nodiscard]] std::optional<SongCommand> commandForKey(int key, Qt::KeyboardModifiers modifiers,
                                                       bool syncMode);

// A held key repeats only the moves: one stamp, one toggle.
[[nodiscard]] bool repeatsWhileHeld(SongCommand command);

// A menu item's text: its caption, then its keys after a tab for the
// menu's key column.
[[nodiscard]] QString songItemText(localisation::SongCaption caption,
                                   const QList<QKeySequence>& keys,
                                   localisation::CatalogueLanguage language,
                                   localisation::NudgeStep step = localisation::NudgeStep::Second);

// What the enabled states of the song commands depend on.
struct SongFacts {
    bool editorFree = false; // the text box takes input: no job, side window or demonstration
    bool syncMode = false;
    bool attachEnabled = false; // the File menu's Attach is enabled
};

class SongCommandStates {
public:
    [[nodiscard]] bool operator[](SongCommand command) const
    {
        return bits_.test(std::size_t(command));
    }
    SongCommandStates& set(SongCommand command, bool on)
    {
        bits_.set(std::size_t(command), on);
        return *this;
    }
    friend bool operator==(const SongCommandStates&, const SongCommandStates&) = default;

private:
    std::bitset<SongCommandCount> bits_;
};

// Play / Pause when the strip's Play or Pause is; Back and Forward while a
// song stands open (ready, playing or paused); sync mode with a song
// attached and the text box free, and always to leave it; the sync keys in
// sync mode only; Attach to another song with the menu's Attach, outside
// sync mode; Finish with a song in the strip, in sync mode or with the text
// box free (its Attach asks for the song when the text has none yet).
[[nodiscard]] SongCommandStates songCommandStates(const player::TransportStatus& transport,
                                                  const SongFacts& facts);

// The next speed of S: 100, 75, 50, then 100 again.
[[nodiscard]] int nextSpeed(int percent);

} // namespace editor
