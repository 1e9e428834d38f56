#pragma once

// Every desktop service of the editor window as a test double, and the
// services for a window built on them.

#include "editor/editorservices.h"
#include "platform/filesystem.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakes.h"
#include "platform/testing/faketrayicon.h"

struct EditorDoubles {
    platform::testing::ScriptedFileDialogs dialogs;
    platform::testing::RecordingMessageBoxes messages;
    platform::testing::MemorySettingsStore settings;
    platform::testing::FakeTrayIcon tray;
    platform::testing::FakeDesktop desktop;

    [[nodiscard]] EditorServices services(platform::FileSystem& files, const QString& programFolder,
                                          const QString& commandLine = {})
    {
        return {dialogs,        messages,        settings,      files,
                tray,           desktop.home,    desktop.clock, desktop.capsLock,
                desktop.locale, desktop.quitter, programFolder, commandLine};
    }
};
