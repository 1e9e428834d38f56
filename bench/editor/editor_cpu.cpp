// CPU used by the editor window as lyredit builds it: shown and idle (the
// emblem animates), then minimised by its Minimize command, then hidden.
// Prints one line per phase, in per cent of one core.
//
//   bench_editor_cpu [--seconds N]
//
// Settings go to a throw-away folder, never the user's.
#include "editor/desktopservices.h"
#include "editor/mainwindow.h"
#include "editor/starts/startup.h"
#include "editor/traycontrol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for the given time; the share of one core used
// meanwhile, in per cent.
double measure(int seconds)
{
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (cpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    int seconds = 10;
    if (const qsizetype i = args.indexOf(QStringLiteral("--seconds"));
        i >= 0 && i + 1 < args.size())
        seconds = args.at(i + 1).toInt();

    QTemporaryDir scratch;
    DesktopEditorServices desktop(scratch.path(), QCoreApplication::applicationDirPath());
    EditorWindow window(desktop.services(scratch.path(), {}));
    startUp(window);

    // Let the start settle before measuring.
    measure(1);
    const double shown = measure(seconds);
    window.trayControl().Minimize();
    const double minimised = measure(seconds);
    const bool visibleWhenMinimised = window.isVisible();
    window.trayControl().Restore();
    measure(1);
    window.hide();
    const double hidden = measure(seconds);

    std::printf("platform %s, notification area %s\n", qPrintable(QApplication::platformName()),
                desktop.tray.available() ? "yes" : "no");
    std::printf("shown, idle:  %5.2f %% of a core over %d s\n", shown, seconds);
    std::printf("minimised:    %5.2f %% of a core over %d s (%s)\n", minimised, seconds,
                visibleWhenMinimised ? "kept in the task bar" : "hidden");
    std::printf("hidden:       %5.2f %% of a core over %d s\n", hidden, seconds);
    return 0;
}
