// Copying a song's audio file to a drive: how long the copier takes, and
// how long the window's event loop is held up at most while the transfer
// window copies it.
//
//   bench_copy SOURCE DRIVE_FOLDER [RUNS]
//
// Prints one line per measure, in milliseconds. copy_vs_cp.sh runs it on a
// FAT image beside cp + sync.
#include "platform/drives/drivelist.h"
#include "platform/drives/linuxdrives.h"
#include "platform/files/filecopy.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakes.h"
#include "transfer/transferhost.h"
#include "transfer/transferwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 ProbeMs = 5;

class BenchHost final : public pendrive::TransferHost {
public:
    QString folder;
    [[nodiscard]] QString songName() const override { return QStringLiteral("song"); }
    [[nodiscard]] QString sourceFolder() const override { return folder; }
    [[nodiscard]] std::optional<lrc::AudioKind> audioKind() const override
    {
        return lrc::AudioKind::Mp3;
    }
    void transferClosed() override {}
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The copier alone, to the drive and flushed, as the transfer does it.
double copierMs(const QString& source, const QString& drive)
{
    platform::LocalFileCopier copier;
    const QString target = QDir(drive).filePath(QStringLiteral("song.mp3"));
    QFile::remove(target);
    QElapsedTimer clock;
    clock.start();
    const platform::FileError error = copier.copy(source, target);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!error.ok()) {
        std::fprintf(stderr, "copy failed: %d %s\n", error.code, qPrintable(error.text));
        std::exit(1);
    }
    QFile::remove(target);
    return ms;
}

struct WindowRun {
    double totalMs = 0;
    double longestPauseMs = 0;
    double longestIdlePauseMs = 0; // the same window, before Start, as long again
};

// The whole transfer in its window, with a probe timer every few
// milliseconds: how much later than due it runs at worst is the longest
// the window could not repaint. (A probe running whenever the loop is free
// would itself take a whole core from the copy.)
WindowRun windowRun(const QString& source, const QString& drive)
{
    BenchHost host;
    host.folder = QFileInfo(source).absolutePath() + u'/';
    platform::testing::RecordingMessageBoxes messages;
    platform::testing::MemorySettingsStore settings;
    platform::LocalFileSystem files;
    platform::QtTimers timers;
    platform::testing::FakeSystemLocale locale;
    // The real drives: their look at the mount table every few seconds
    // counts too. The benchmark's FAT image counts as a pen drive.
    platform::LinuxDrives drives{[](const platform::MountedVolume& volume) {
        return platform::isRemovableVolume(volume)
               || volume.fileSystem == QLatin1String("fuse.fusefat");
    }};
    platform::LocalFileCopier copier;
    QFile::remove(QDir(drive).filePath(QStringLiteral("song.mp3")));
    QFile::remove(QDir(drive).filePath(QStringLiteral("song.lrc")));

    const QPointer<pendrive::TransferWindow> window =
        pendrive::openTransfer(host, {messages, settings, files, locale, drives, copier, timers});
    QEventLoop loop;
    QElapsedTimer clock;
    QElapsedTimer sinceLast;
    qint64 longest = 0;
    qint64 idleUntilNs = -1; // while idle: how long to watch
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(ProbeMs);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceLast.nsecsElapsed() - ProbeMs * 1000000);
        sinceLast.restart();
        if (idleUntilNs >= 0 ? clock.nsecsElapsed() >= idleUntilNs : !messages.shown.isEmpty())
            loop.quit();
    });

    // What a busy machine does to an idle window, for comparison: the copy
    // cannot do better than that.
    idleUntilNs = 1500 * 1000000LL;
    clock.start();
    sinceLast.start();
    probe.start();
    loop.exec();
    const qint64 idleLongest = longest;
    idleUntilNs = -1;
    longest = 0;
    clock.start();
    sinceLast.start();
    const QList<platform::Drive> entries = window->driveList->entries();
    const auto ours = std::find_if(entries.begin(), entries.end(), [&](const platform::Drive& d) {
        return d.root == QFileInfo(drive).absoluteFilePath();
    });
    if (ours == entries.end()) {
        std::fprintf(stderr, "%s is not in the drive list\n", qPrintable(drive));
        std::exit(1);
    }
    window->driveList->setCurrentIndex(int(ours - entries.begin()));
    window->startButton->click();
    loop.exec();
    WindowRun run{double(clock.nsecsElapsed()) / 1e6, double(longest) / 1e6,
                  double(idleLongest) / 1e6};
    if (messages.shown.isEmpty() || messages.last().title != QLatin1String("Operation complete")) {
        std::fprintf(stderr, "transfer failed: %s\n",
                     messages.shown.isEmpty() ? "" : qPrintable(messages.last().text));
        std::exit(1);
    }
    if (window)
        window->close();
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_copy SOURCE DRIVE_FOLDER [RUNS]\n");
        return 2;
    }
    const QString source = args[1];
    const QString drive = args[2];
    const int runs = args.size() > 3 ? args[3].toInt() : 5;
    // The transfer copies song.lrc beside the audio as well.
    QFile lyric(QFileInfo(source).absolutePath() + QStringLiteral("/song.lrc"));
    if (!lyric.exists() && lyric.open(QIODevice::WriteOnly))
        lyric.write("[00:01]La la la\r\n");
    lyric.close();

    QList<double> copies;
    QList<double> totals;
    QList<double> pauses;
    QList<double> idlePauses;
    for (int i = 0; i < runs; ++i) {
        copies.append(copierMs(source, drive));
        const WindowRun run = windowRun(source, drive);
        totals.append(run.totalMs);
        pauses.append(run.longestPauseMs);
        idlePauses.append(run.longestIdlePauseMs);
    }
    std::printf("copier_ms %.1f\n", median(copies));
    std::printf("window_transfer_ms %.1f\n", median(totals));
    std::printf("longest_pause_ms %.1f\n", *std::max_element(pauses.begin(), pauses.end()));
    std::printf("longest_idle_pause_ms %.1f\n",
                *std::max_element(idlePauses.begin(), idlePauses.end()));
    return 0;
}
