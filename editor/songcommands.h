#pragma once

#include <Qt>

#include <bitset>
#include <optional>

namespace player {
struct TransportStatus;
}

// The editor's commands on the attached song: the transport's keys, sync
// mode (timing the lines by ear) and Attach to another song. Each has an
// item in the File menu and in the text box's own menu; the keys below run
// them from the keyboard.
namespace editor {

enum class SongCommand {
    PlayPause,   // F5; P in sync mode
    Back,        // F6: two seconds back; Left in sync mode
    Forward,     // F7: two seconds on; Right in sync mode
    SyncMode,    // F8: sync mode on or off; Escape leaves it
    Finish,      // F9: Recognize, Attach beside the same song, then Test, playing
    AnotherSong, // Attach to another song: Attach, always asking for the song
    // Sync mode only:
    Stamp,        // Space, Enter: the playing second on the current line, then the next line
    PreviousLine, // Up
    NextLine,     // Down
    TagEarlier,   // Alt+Up
    TagLater,     // Alt+Down
    Replay,       // R: play from two seconds before the current line's tag
    Speed,        // S: 100 %, 75 %, 50 %, 100 %...
    UndoStamp,    // Ctrl+Z, Backspace: the last stamp or nudge taken back
};
inline constexpr int SongCommandCount = int(SongCommand::UndoStamp) + 1;

// The command a key runs, if any: F5 to F9 always, the others in sync
// mode only. Escape in sync mode leaves it (SyncMode).
[[nodiscard]] std::optional<SongCommand> commandForKey(int key, Qt::KeyboardModifiers modifiers,
                                                       bool syncMode);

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
