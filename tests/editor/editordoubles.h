#pragma once

// Every desktop service of the editor window as a test double, and the
// services for a window built on them.

#include "editor/editorservices.h"
#include "platform/files/filesystem.h"
#include "platform/testing/fakeaudioplayer.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakedrives.h"
#include "platform/testing/fakefilecopier.h"
#include "platform/testing/fakes.h"
#include "platform/testing/faketrayicon.h"
#include "platform/testing/scriptedclock.h"

#include <QPointer>
#include <QTest>

#include <functional>

struct EditorDoubles {
    platform::testing::ScriptedFileDialogs dialogs;
    platform::testing::RecordingMessageBoxes messages;
    platform::testing::MemorySettingsStore settings;
    platform::testing::FakeTrayIcon tray;
    platform::testing::FakeDesktop desktop;
    // Audio in scripted time: the players' positions and the timers of the
    // transport and the test player move only when a test advances it.
    platform::testing::ScriptedClock audioClock;
    platform::testing::FakeAudioPlayers audio{audioClock};

    // Transfer to Pen Drive: every opening of its window gets drives with
    // these entries (openedDrives while that window lives) and the scripted
    // copier. A test on a real drive sets copier and openDrives to the
    // desktop's own before it builds the window.
    QList<platform::Drive> driveEntries{{QStringLiteral("PENDRIVE (/media/anna/PENDRIVE)"),
                                         QStringLiteral("/media/anna/PENDRIVE")}};
    QPointer<platform::testing::FakeDrives> openedDrives;
    platform::testing::ScriptedFileCopier scriptedCopier;
    platform::FileCopier* copier = &scriptedCopier;
    std::function<std::unique_ptr<platform::Drives>()> openDrives = [this] {
        auto drives = std::make_unique<platform::testing::FakeDrives>();
        drives->setDrives(driveEntries);
        openedDrives = drives.get();
        return drives;
    };

    // The players and timers the window gets: the scripted ones above, unless
    // a test hands it real ones.
    platform::AudioPlayers* players = &audio;
    platform::Timers* timers = &audioClock;
    // The text jobs run on Qt's event loop, as in the program, so a test
    // waits for a Recognize pass as a user would.
    platform::QtTimers jobTimers;

    // Waits until done() holds, moving the scripted clock on by stepMs
    // between looks: for work another thread finishes (a slow read, a copy)
    // while the editor's timers look at it.
    bool waitMovingClock(const std::function<bool()>& done, qint64 stepMs = 10)
    {
        return QTest::qWaitFor(
            [&] {
                audioClock.advance(stepMs);
                return done();
            },
            10'000);
    }

    [[nodiscard]] EditorServices services(platform::FileSystem& files, const QString& programFolder,
                                          const QString& commandLine = {})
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
            .timers = *timers,
            .jobTimers = jobTimers,
            .programFolder = programFolder,
            .commandLine = commandLine,
            .openDrives = openDrives,
            .copier = *copier,
        };
    }
};
