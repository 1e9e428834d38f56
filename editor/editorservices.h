#pragma once

#include <QString>

namespace platform {
class FileDialogs;
class MessageBoxes;
class SettingsStore;
class FileSystem;
class TrayIcon;
} // namespace platform

// What the editor window needs from the desktop. The program passes the
// real ones; tests pass doubles.
struct EditorServices {
    platform::FileDialogs& dialogs;
    platform::MessageBoxes& messages;
    platform::SettingsStore& settings;
    platform::FileSystem& files;
    platform::TrayIcon& tray;
    QString programFolder; // the folder of the program file
    QString commandLine;   // the command-line text, empty for a plain start
};
