#pragma once

#include <QString>

namespace platform {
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

    // The document part of the editor's title (after "Songlade v1.7 - "):
    // the lyric file's name or path, "song.lrc".
    [[nodiscard]] virtual QString documentPart() const = 0;
    // Status panel 1 (the document) and 2 (the audio format, "MP3").
    [[nodiscard]] virtual QString panelText(int panel) const = 0;
    // The attached audio's folder, with its trailing separator.
    [[nodiscard]] virtual QString filepath() const = 0;
    // The folder of the program file, where the marker files lie.
    [[nodiscard]] virtual QString programFolder() const = 0;
    // The recogniser's columns.
    [[nodiscard]] virtual QString timeCodes() const = 0;
    [[nodiscard]] virtual QString textCodes() const = 0;
    [[nodiscard]] virtual QString car() const = 0;
    // "1" while a file named on the command line waits for the test player.
    [[nodiscard]] virtual QString load_file() const = 0;
    virtual void setLoad_file(const QString& value) = 0;

    // When the window has closed, an ordinary test enables the menu items
    // `testLRC` and `transferLRC` again, while the end of the welcome
    // demonstration resets the editor to an empty document. Either way the
    // editor is then brought back: enabled, not minimised, shown.
    virtual void enableTestMenuItems() = 0;
    virtual void resetAfterDemonstration() = 0;
    virtual void bringBack() = 0;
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
