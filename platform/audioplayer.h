#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace platform {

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
// - The player reports no errors: a command it cannot carry out (a missing
//   or unplayable file, Play with nothing open) has no effect.
// - lastCommand() is the name of the last command issued: "Open", "Play",
//   "Pause", "Stop", "Close" or "Seek"; empty before the first.
// - The status event comes every StatusIntervalMs while a file plays, and
//   once more StatusIntervalMs after any command while a file is open, so a
//   seek or a pause is seen at the next status event and the end of the
//   track at the first one after it. Nothing ticks while nothing plays.
//
// Everything happens on the window's thread; the status handler is called
// from the event loop, never from inside a command.
class AudioPlayer {
public:
    enum class TimeFormat { Milliseconds };
    static constexpr int StatusIntervalMs = 50;

    virtual ~AudioPlayer() = default;

    // Milliseconds is the one unit there is, and the one a player starts in.
    virtual void setTimeFormat(TimeFormat format) = 0;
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
    virtual void playFrom(qint32 milliseconds) = 0;
    // Stops playing and holds the position.
    virtual void pause() = 0;
    // Stops playing.
    virtual void stop() = 0;
    // Releases the file; the next Open starts again at 0.
    virtual void close() = 0;
    // A seek without a target, in waiting mode: it returns when done and
    // moves nothing; what callers need of it is lastCommand() == "Seek".
    virtual void seek() = 0;
    [[nodiscard]] virtual QString lastCommand() const = 0;

    virtual void setStatusHandler(std::function<void()> handler) = 0;
};

// Makes the players of the windows: the editor's own and the test
// player's each have one.
class AudioPlayers {
public:
    virtual ~AudioPlayers() = default;
    [[nodiscard]] virtual std::unique_ptr<AudioPlayer> create() = 0;
};

} // namespace platform
