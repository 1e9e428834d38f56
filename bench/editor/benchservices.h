#pragma once

// The editor as the benchmarks time it: real files, audio and timers, and
// doubles for what would need a person (dialogs, message boxes, the
// notification area) or would touch the user's settings and desktop.

#include "editor/editorservices.h"
#include "platform/audio/qtaudioplayers.h"
#include "platform/files/filecopy.h"
#include "platform/files/filesystem.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakes.h"
#include "platform/testing/faketrayicon.h"
#include "platform/timer.h"

#include <QCoreApplication>

struct BenchEditorServices {
    platform::testing::ScriptedFileDialogs dialogs;
    platform::testing::RecordingMessageBoxes messages;
    platform::testing::MemorySettingsStore settings;
    platform::LocalFileSystem files;
    platform::LocalFileCopier copier; // nothing is transferred here
    platform::testing::FakeTrayIcon tray;
    platform::testing::FakeDesktop desktop;
    platform::QtAudioPlayers audio{QCoreApplication::applicationDirPath()};
    platform::QtTimers timers;
    // The players and timers the window gets: the real ones above, unless
    // a benchmark plays in scripted time.
    platform::AudioPlayers* players = &audio;
    platform::Timers* playerTimers = &timers;

    // The services of a window whose program folder is programFolder.
    [[nodiscard]] EditorServices services(const QString& programFolder)
    {
        return {
            .dialogs = dialogs,
            .messages = messages,
            .settings = settings,
            .files = files,
            .tray = tray,
            .home = desktop.home,
            .clock = desktop.clock,
            .capsLock = desktop.capsLock,
            .locale = desktop.locale,
            .quitter = desktop.quitter,
            .audio = *players,
            .timers = *playerTimers,
            .jobTimers = timers,
            .programFolder = programFolder,
            .commandLine = {},
            .openDrives = {},
            .copier = copier,
        };
    }
};
