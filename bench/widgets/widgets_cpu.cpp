// Measures the CPU time a window with the emblem uses over a few seconds,
// first shown and running, then minimised, then hidden. Prints one line per phase.
//
//   bench_widgets_cpu [--seconds N] [--showcase]
//
// --showcase adds a progress bar in every look and style, driven by a timer,
// and keeps the window open (for screenshots); no measurement then.
#include "widgets/animatedemblem.h"
#include "widgets/progressbar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for the given time and returns the share of one core
// used meanwhile, in per cent.
double measure(int seconds)
{
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (cpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
}

void addShowcase(QGridLayout* grid, QWidget* window)
{
    const char* names[] = {"master", "blue",    "bluemet",   "goldmet",
                           "grmet",  "greymet", "orangemet", "redmet"};
    auto* driver = new QTimer(window);
    for (int look = 0; look < 8; ++look) {
        grid->addWidget(new QLabel(names[look]), look + 1, 0);
        for (int style = 0; style < 2; ++style) {
            auto* bar = new ProgressBar;
            bar->setFixedSize(220, 17);
            bar->setFillStyle(style);
            bar->setProgressLook(look);
            bar->setMaximum(style == 0 ? 100 : 10);
            grid->addWidget(bar, look + 1, style + 1);
            auto counter = std::make_shared<int>(look * 9);
            QObject::connect(driver, &QTimer::timeout, bar, [bar, counter, style] {
                *counter = style == 0 ? (*counter + 1) % 101 : (*counter + 1) % 10;
                bar->setValue(*counter);
            });
        }
    }
    driver->start(60);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int seconds = 10;
    if (const qsizetype i = args.indexOf("--seconds"); i >= 0 && i + 1 < args.size())
        seconds = args.at(i + 1).toInt();
    const bool showcase = args.contains("--showcase");

    platform::QtTimers timers;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Widgets"));
    auto* grid = new QGridLayout(&window);
    auto* emblem = new AnimatedEmblem(timers);
    emblem->setFixedSize(41, 41);
    grid->addWidget(emblem, 0, 0);
    if (showcase) {
        auto* still = new AnimatedEmblem(timers);
        still->setFixedSize(41, 41);
        still->setEnabled(false);
        grid->addWidget(still, 0, 1, Qt::AlignLeft);
        addShowcase(grid, &window);
    }
    window.move(20, 20);
    window.show();
    if (showcase)
        return app.exec();

    const double running = measure(seconds);
    const int phaseAfterRun = emblem->phase();
    window.showMinimized();
    const double minimised = measure(seconds);
    const bool animatingMinimised = emblem->isAnimating();
    window.showNormal();
    window.hide();
    const double hidden = measure(seconds);
    std::printf("platform %s, tick %d ms\n", qPrintable(app.platformName()),
                emblem->tickInterval());
    std::printf("running: %.2f %% of a core over %d s (phase %d)\n", running, seconds,
                phaseAfterRun);
    std::printf("minimised: %.2f %% of a core over %d s (timer %s)\n", minimised, seconds,
                animatingMinimised ? "running" : "stopped");
    std::printf("hidden:  %.2f %% of a core over %d s (phase %s)\n", hidden, seconds,
                emblem->phase() == phaseAfterRun ? "still" : "moved");
    return 0;
}
