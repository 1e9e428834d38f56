#pragma once

#include "editor/editorservices.h"
#include "editor/starts/welcomestate.h"
#include "platform/audio/qtaudioplayers.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/qttrayicon.h"
#include "platform/dialogs/qtfiledialogs.h"
#include "platform/dialogs/qtmessageboxes.h"
#include "platform/files/filecopy.h"
#include "platform/files/filesystem.h"
#include "platform/settingsstore.h"
#include "platform/timer.h"

#include <QString>

// The editor's services on the real desktop, owned in one place: the
// program builds one, and so do the benchmarks that time the editor as a
// user starts it. Build it after the QApplication.
struct DesktopEditorServices {
    // settingsFolder empty: the user's settings; programFolder: the folder
    // of the program file, where the audio module and the first-run markers
    // lie.
    DesktopEditorServices(const QString& settingsFolder, const QString& programFolder);

    platform::QtFileDialogs dialogs;
    platform::QtMessageBoxes messages;
    platform::QtSettingsStore settings;
    platform::LocalFileSystem files;
    // The files the editor works with: the local ones, with the first-run
    // markers of an installed program folder, or of one the user cannot
    // write, kept per user in the settings folder.
    editor::PerUserMarkers editorFiles;
    platform::QtTrayIcon tray;
    platform::QtDesktop desktop;
    platform::QtAudioPlayers audio;
    platform::QtTimers timers;
    platform::LocalFileCopier copier;

    // The services for a window whose files lie in programFolder, started
    // with commandLine (empty for a plain start). The desktop's drives are
    // made when the transfer window opens.
    [[nodiscard]] EditorServices services(const QString& programFolder, const QString& commandLine);
};
