#include "editor/desktopservices.h"

#include "platform/linuxdrives.h"

#include <memory>

DesktopEditorServices::DesktopEditorServices(const QString& settingsFolder,
                                             const QString& audioModuleFolder)
    : settings(settingsFolder),
      editorFiles(files, editor::PerUserMarkers::userNoteFile(settingsFolder)),
      audio(audioModuleFolder)
{
}

EditorServices DesktopEditorServices::services(const QString& programFolder,
                                               const QString& commandLine)
{
    return {dialogs,
            messages,
            settings,
            editorFiles,
            tray,
            desktop.home,
            desktop.clock,
            desktop.capsLock,
            desktop.locale,
            desktop.quitter,
            audio,
            timers,
            programFolder,
            commandLine,
            [] { return std::make_unique<platform::LinuxDrives>(); },
            copier};
}
