#pragma once

#include "core/lyricsheet.h"

#include <QList>
#include <QString>

namespace platform {
struct AudioError;
class AudioPlayers;
class FileSystem;
class SettingsStore;
class SystemLocale;
class Timers;
} // namespace platform

namespace player {

// What the test window reads from the editor and tells it. The editor
// implements it over its own state; tests pass a double.
class TestHost {
public:
    virtual ~TestHost() = default;

    // The lyric file as the editor's title names it: "song.lrc", or the
    // full path of a lyric file named on the command line.
    [[nodiscard]] virtual QString lyricName() const = 0;
    // The audio file to play, a full path: "/music/song.mp3".
    [[nodiscard]] virtual QString audioPath() const = 0;
    // Whether the welcome demonstration runs: the window then plays at
    // once, and its close ends the demonstration.
    [[nodiscard]] virtual bool demonstrationRunning() const = 0;
    // The lines to show at their times: the text as Recognize Text read it.
    [[nodiscard]] virtual lrc::LyricSheet lyricSheet() const = 0;
    // Whether a file named on the command line waits for this
    // window, which then plays at once. Taking it ends the wait, so it
    // answers true once.
    [[nodiscard]] virtual bool takeCommandLineFile() = 0;

    // When the window has closed, an ordinary test enables the Test and
    // Transfer commands again, while the end of the welcome
    // demonstration resets the editor to an empty document. Either way the
    // editor is then brought back: enabled, not minimised, shown.
    virtual void enableTestMenuItems() = 0;
    virtual void resetAfterDemonstration() = 0;
    virtual void bringBack() = 0;
    // The audio could not be played: the window has closed (and the editor
    // is back); the editor tells the user why.
    virtual void audioFailed(const QString& audioPath, const platform::AudioError& error) = 0;
};

// The desktop services and the editor, as the test window gets them.
struct TestServices {
    platform::AudioPlayers& audio;
    platform::Timers& timers;
    platform::FileSystem& files;
    platform::SettingsStore& settings;    // "Lang", for the title
    const platform::SystemLocale& locale; // the desktop's language, for the catalogue
    TestHost& host;
};

} // namespace player
