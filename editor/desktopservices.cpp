/*
 * Builds the desktop's service objects once and hands them out by reference. The constructor picks
 * how first-run markers are kept from the program folder. services() gathers the members into one
 * EditorServices for a window, with drives made only when asked.
 */
#include "editor/desktopservices.h"

#include "platform/drives/linuxdrives.h"

#include <memory>

// editorFiles holds files by reference, so files must stay declared before editorFiles.
DesktopEditorServices::DesktopEditorServices(const QString& settingsFolder,
                                             const QString& programFolder)
    : settings(settingsFolder),
      editorFiles(files, editor::PerUserMarkers::userNoteFile(settingsFolder),
                  editor::isInstalledProgramFolder(programFolder)
                      ? editor::PerUserMarkers::MarkerUse::NoteOnly
                      : editor::PerUserMarkers::MarkerUse::DeleteWhereAllowed),
      audio(programFolder)
{
}

EditorServices DesktopEditorServices::services(const QString& programFolder,
                                               const QString& commandLine)
{
    // timers serves as both timers and jobTimers; openDrives is a factory, so each call makes a
    // new LinuxDrives.
    return {
        .dialogs = dialogs,
        .messages = messages,
        .settings = settings,
        .files = editorFiles,
        .tray = tray,
        .home = desktop.home,
        .clock = desktop.clock,
        .capsLock = desktop.capsLock,
        .locale = desktop.locale,
        .quitter = desktop.quitter,
        .audio = audio,
        .timers = timers,
        .jobTimers = timers,
        .programFolder = programFolder,
        .commandLine = commandLine,
        .openDrives = [] { return std::make_unique<platform::LinuxDrives>(); },
        .copier = copier,
    };
}
