#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace platform {
class FileDialogs;
class MessageBoxes;
class SettingsStore;
class FileSystem;
class TrayIcon;
class HomeFolder;
class Clock;
class CapsLock;
class SystemLocale;
class Quitter;
class AudioPlayers;
class Timers;
class Drives;
class FileCopier;
} // namespace platform

// What the editor window needs from the desktop. The program passes the
// real ones; tests pass doubles. Every service must outlive the window.
struct EditorServices {
    platform::FileDialogs& dialogs;
    platform::MessageBoxes& messages;
    platform::SettingsStore& settings;
    platform::FileSystem& files;
    platform::TrayIcon& tray;
    platform::HomeFolder& home;
    platform::Clock& clock;
    platform::CapsLock& capsLock;
    platform::SystemLocale& locale;
    platform::Quitter& quitter;
    platform::AudioPlayers& audio; // the editor's player and the test player's
    platform::Timers& timers;      // every wake-up of the editor and its windows
    // The slices of AutoCheck and Recognize Text and their busy sign: each
    // slice runs when the event loop has let the input in between.
    platform::Timers& jobTimers;
    QString programFolder; // the folder of the program file
    QString commandLine;   // the command-line text, empty for a plain start

    // Transfer to Pen Drive. The drives are made when its window opens and
    // go with the window: the desktop's drives watch the mount table for as
    // long as they live.
    std::function<std::unique_ptr<platform::Drives>()> openDrives;
    platform::FileCopier& copier;
};
