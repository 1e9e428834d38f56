#pragma once

#include <QString>

#include <algorithm>
#include <functional>
#include <memory>

namespace platform {

// The commands a player takes, as lastCommand() reports the last of them.
enum class AudioCommand {
    None, // nothing issued yet
    Open,
    Play,
    Pause,
    Stop,
    Close,
    Seek,
};

// Why a file could not be opened or played on.
struct AudioError {
    enum class Kind {
        None,
        ModuleMissing, // the audio module could not be loaded: nothing can play
        FileMissing,   // no file of that name (in any letter case)
        Unplayable,    // the backend refused the file or failed while playing it
    };
    Kind kind = Kind::None;
    // The backend's or the loader's own words, in English; may be empty.
    QString detail;

    [[nodiscard]] bool failed() const { return kind != Kind::None; }
    friend bool operator==(const AudioError&, const AudioError&) = default;
};

// An audio player for MP3 and WMA files, holding at most one open file.
// Lengths and positions are whole milliseconds.
//
// What the windows rely on:
// - Open opens the named file stopped at 0. When that same file is already
//   open it stays open at its position, so Open and Play after a Pause
//   resume; when another file is open, that one is closed first. Letter
//   case does not matter in the file's name (song.MP3 opens song.mp3) when
//   no file has the exact name.
// - position() equals length() once playback has reached the end, and both
//   read 0 while nothing is open. A file that fails while playing ends as
//   if its track had ended.
// - A file that cannot be opened, or that fails while it plays, is an
//   error: error() says why, and the error handler is called once for it.
//   Commands that follow have no effect until an Open succeeds (Play with
//   nothing open does nothing). error() is cleared by the next Open.
// - lastCommand() is the last command issued; None before the first.
// - setSpeed() plays slower or faster (the pitch may change with it):
//   positions and lengths stay in the song's own time, so at 50 % the
//   position runs at half the clock's pace. The speed holds across Open and
//   Close until it is changed again. It is not a command: lastCommand()
//   stays as it was, so a seek is still seen at the next status event.
// - The status event comes every StatusIntervalMs while a file plays, and
//   once more StatusIntervalMs after any command while a file is open, so a
//   seek or a pause is seen at the next status event and the end of the
//   track at the first one after it. Nothing ticks while nothing plays.
//   The interval is in the clock's time, whatever the speed.
//
// Everything happens on the window's thread; the status and error handlers
// are called from the event loop, never from inside a command, so a window
// may close itself from either.
class AudioPlayer {
public:
    static constexpr int StatusIntervalMs = 50;
    // Speeds in percent of the song's own.
    static constexpr int NormalSpeed = 100;
    static constexpr int SlowestSpeed = 25;
    static constexpr int FastestSpeed = 200;

    [[nodiscard]] static int clampedSpeed(int percent)
    {
        return std::clamp(percent, SlowestSpeed, FastestSpeed);
    }

    virtual ~AudioPlayer() = default;

    // The file the next Open opens: a full path.
    virtual void setFileName(const QString& path) = 0;
    [[nodiscard]] virtual QString fileName() const = 0;

    // Returns once the file is open (or could not be opened). Meanwhile
    // the event loop runs timers but takes no user input, so a timer that
    // could reach the same Open again must be stopped before it.
    virtual void open() = 0;
    [[nodiscard]] virtual qint32 length() const = 0;
    [[nodiscard]] virtual qint32 position() const = 0;
    // Plays from the current position.
    virtual void play() = 0;
    // Stops playing and holds the position.
    virtual void pause() = 0;
    // Stops playing.
    virtual void stop() = 0;
    // Releases the file; the next Open starts again at 0.
    virtual void close() = 0;
    // Moves to the given position (clamped to the track) and holds there
    // without playing; it returns when done. A target at or past the
    // length is the end of the track.
    virtual void seek(qint32 milliseconds) = 0;
    // Plays at this percentage of the song's own speed from now on (100,
    // 75, 50; others between the slowest and the fastest are taken too,
    // the rest clamped to them).
    virtual void setSpeed(int percent) = 0;
    [[nodiscard]] virtual int speed() const = 0;
    [[nodiscard]] virtual AudioCommand lastCommand() const = 0;
    [[nodiscard]] virtual AudioError error() const = 0;

    virtual void setStatusHandler(std::function<void()> handler) = 0;
    virtual void setErrorHandler(std::function<void()> handler) = 0;
};

// Makes the players of the windows: the editor's own and the test
// player's each have one.
class AudioPlayers {
public:
    virtual ~AudioPlayers() = default;
    [[nodiscard]] virtual std::unique_ptr<AudioPlayer> create() = 0;
    // Why no player can play anything here (the audio module cannot be
    // loaded), or no error when they can try.
    [[nodiscard]] virtual AudioError unavailable() = 0;
};

} // namespace platform
