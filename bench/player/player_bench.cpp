// The transport and the test player on the real player, playing a 30 s
// tune (the welcome demonstration's, unless another file is named):
//
//   bench_player [--seconds N] [FILE]
//
// 1. Delay: both play the file through, while a 1 ms poller notes when each
//    player's position crosses a whole second (between two readings of it,
//    by the straight line through them) and when each display shows it.
//    Printed: median and worst delay of the transport's display, the test
//    player's display and its karaoke line (one line per second here).
// 2. CPU while playing, for each alone (decoding included, all threads),
//    over N seconds (default 10).
// 3. Idle: both paused; CPU and timer events over N seconds.
#include "core/positiontext.h"
#include "platform/audio/audioplayer.h"
#include "platform/audio/qtaudioplayers.h"
#include "platform/files/filesystem.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakes.h"
#include "platform/timer.h"
#include "player/testhost.h"
#include "player/testwindow.h"
#include "player/transport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The bench's own timer, left out of the count of timer events.
QTimer* measuring = nullptr;

void runFor(int ms)
{
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    measuring = &end;
    end.start(ms);
    loop.exec();
    measuring = nullptr;
}

// Per cent of one core over the given time.
double cpuOver(int seconds)
{
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    return 100.0 * (cpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
}

class TimerEvents : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && receiver != measuring) {
            ++count;
            if (qEnvironmentVariableIsSet("SONGLADE_BENCH_VERBOSE"))
                std::printf("timer event for %s\n", receiver->metaObject()->className());
        }
        return false;
    }
};

// The editor, as far as the test player asks: one line a second.
class Host final : public player::TestHost {
public:
    Host(QString file, QString program) : program_{std::move(program)}, audio_{std::move(file)}
    {
        lyrics_ = QFileInfo(audio_).completeBaseName() + QStringLiteral(".lrc");
        for (int s = 0; s < 100; ++s)
            sheet_.append({lrc::TagTime{s * 1000LL}, QStringLiteral("Line %1").arg(s)});
    }
    QString lyricName() const override { return lyrics_; }
    QString audioPath() const override { return audio_; }
    bool demonstrationRunning() const override { return false; }
    lrc::LyricSheet lyricSheet() const override { return sheet_; }
    bool takeCommandLineFile() override { return false; }
    void enableTestMenuItems() override {}
    void resetAfterDemonstration() override {}
    void bringBack() override {}
    void audioFailed(const QString& audioPath, const platform::AudioError&) override
    {
        std::fprintf(stderr, "Cannot play %s\n", qPrintable(audioPath));
    }

private:
    QString program_, audio_, lyrics_;
    lrc::LyricSheet sheet_;
};

// When each second was crossed, by the straight line through the two
// readings around it; and when something first showed it.
struct Seconds {
    std::map<int, double> crossed; // second -> ms
    std::map<int, double> shown;

    void reading(double t, qint32 position)
    {
        if (lastT >= 0 && position > lastP) {
            for (int s = lastP / 1000 + 1; s <= position / 1000; ++s)
                crossed[s] = lastT + (s * 1000.0 - lastP) * (t - lastT) / (position - lastP);
        }
        lastT = t;
        lastP = position;
    }
    void show(double t, int second)
    {
        if (!shown.count(second))
            shown[second] = t;
    }
    double lastT = -1;
    qint32 lastP = 0;
};

void printDelays(const char* what, const Seconds& crossings, const Seconds& shows)
{
    std::vector<double> delays;
    for (const auto& [second, at] : shows.shown) {
        if (second > 0 && crossings.crossed.count(second))
            delays.push_back(at - crossings.crossed.at(second));
    }
    if (delays.empty()) {
        std::printf("%-28s no seconds seen\n", what);
        return;
    }
    std::sort(delays.begin(), delays.end());
    std::printf("%-28s median %5.1f ms, worst %5.1f ms, best %5.1f ms over %zu seconds\n", what,
                delays[delays.size() / 2], delays.back(), delays.front(), delays.size());
}

int secondOf(const QString& text)
{
    return text.section(u':', 0, 0).toInt() * 60 + text.section(u':', 1, 1).toInt();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
    QStringList args = QApplication::arguments().mid(1);
    int seconds = 10;
    if (const qsizetype i = args.indexOf(QStringLiteral("--seconds"));
        i >= 0 && i + 1 < args.size()) {
        seconds = args.at(i + 1).toInt();
        args.remove(i, 2);
    }
    const QString file = args.isEmpty() ? QStringLiteral(SONGLADE_WELCOME) : args.first();

    QTemporaryDir program;
    platform::QtAudioPlayers players(QApplication::applicationDirPath());
    platform::QtTimers timers;
    platform::LocalFileSystem files;
    platform::testing::MemorySettingsStore settings;
    platform::testing::FakeSystemLocale locale;
    Host host(QFileInfo(file).absoluteFilePath(), program.path());
    const auto openWindow = [&] {
        auto* window =
            new player::TestPlayerWindow({players, timers, files, settings, locale, host});
        window->setUpForTestCommand();
        window->show();
        return window;
    };

    // 1. Delay.
    QElapsedTimer clock;
    clock.start();
    const auto now = [&] { return double(clock.nsecsElapsed()) / 1e6; };
    Seconds transportAudio, transportShown, windowAudio, windowShown, lineShown;
    {
        const auto audioPlayer = players.create();
        player::Transport transport(*audioPlayer, timers);
        QObject::connect(&transport, &player::Transport::positionChanged,
                         [&](qint64 ms) { transportShown.show(now(), int(ms / 1000)); });
        transport.attach(file);
        QPointer<player::TestPlayerWindow> window = openWindow();
        transport.play();
        window->clickPlayer();

        QTimer poll;
        poll.setTimerType(Qt::PreciseTimer);
        QString line;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const double t = now();
            transportAudio.reading(t, audioPlayer->position());
            if (window) {
                windowAudio.reading(t, window->audioPlayer().position());
                windowShown.show(t, secondOf(window->positionLabel->text()));
                if (window->lineLabel->text() != line) {
                    line = window->lineLabel->text();
                    lineShown.show(t, line.section(u' ', 1).toInt());
                }
            }
        });
        poll.start(1);
        QEventLoop loop;
        QTimer done;
        QObject::connect(&done, &QTimer::timeout, [&] {
            if (!window && transport.state() == player::TransportState::Ended)
                loop.quit();
        });
        done.start(100);
        QTimer limit;
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(60'000);
        loop.exec();
    }
    std::printf("platform %s, %s\n", qPrintable(QApplication::platformName()), qPrintable(file));
    printDelays("transport display:", transportAudio, transportShown);
    printDelays("test player display:", windowAudio, windowShown);
    printDelays("test player karaoke line:", windowAudio, lineShown);

    // 2. CPU while playing, each alone.
    {
        const auto audioPlayer = players.create();
        player::Transport transport(*audioPlayer, timers);
        transport.attach(file);
        transport.play();
        runFor(500);
        std::printf("transport playing:    %5.2f %% of a core over %d s\n", cpuOver(seconds),
                    seconds);
        transport.stop();
    }
    QPointer<player::TestPlayerWindow> window = openWindow();
    window->clickPlayer();
    runFor(500);
    std::printf("test player playing:  %5.2f %% of a core over %d s\n", cpuOver(seconds), seconds);

    // 3. Idle: the test player paused, the transport paused.
    const auto audioPlayer = players.create();
    player::Transport transport(*audioPlayer, timers);
    transport.attach(file);
    transport.play();
    runFor(1500);
    transport.pause();
    window->clickPlayer();
    runFor(500);
    TimerEvents timerEvents;
    app.installEventFilter(&timerEvents);
    const double idle = cpuOver(seconds);
    app.removeEventFilter(&timerEvents);
    std::printf("both paused:          %5.2f %% of a core, %d timer events over %d s\n", idle,
                timerEvents.count, seconds);
    delete window;
    return 0;
}
