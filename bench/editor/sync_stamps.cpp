// Sync mode against the real player: a minute-long song plays, and Space
// stamps lines at scattered moments. Reports, for each press,
// - the stamp's error: the position the stamp took against the player's
//   own position read right before the key went in (median and worst),
// - the stamp's jitter: how far each stamp strays from a steady clock
//   started with the song (the stamp less the time since Play, against the
//   median of that offset), which shows how even the position runs, and
// - the time from the key press to the new tag drawn in the text box
//   (the handling of the key, the change rule, and a paint of the box).

#include "bench/benchmain.h"
#include "benchservices.h"

#include "editor/mainwindow.h"
#include "editor/song/attachcommand.h"
#include "editor/song/syncmode.h"
#include "editor/textbox/lyricedit.h"
#include "player/transport.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

const QString Song = QStringLiteral(SONGLADE_BENCH_DATA "/minute.mp3");

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

void StampWhilePlaying(benchmark::State& state)
{
    QTemporaryDir program;
    BenchEditorServices doubles;
    EditorWindow w(doubles.services(program.path()));
    w.show();
    QStringList lines;
    for (int i = 0; i < 2000; ++i)
        lines << QStringLiteral("[00:00]Line %1 of the song").arg(i);
    w.textBox->setLyricText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    doubles.dialogs.answer(Song);
    w.attachCommand().AttachToAnotherSong();
    if (!w.transport().hasAudio() || w.transport().state() == player::TransportState::Stopped) {
        state.SkipWithError("the song could not be opened");
        return;
    }
    QTest::keyClick(w.textBox, Qt::Key_F5);
    const qint64 playedAt = QDateTime::currentMSecsSinceEpoch();
    QTest::keyClick(w.textBox, Qt::Key_F8);
    QTest::qWait(500);

    std::vector<double> errors;
    std::vector<double> toScreen;
    std::vector<double> offsets; // the stamp less the clock
    auto* random = QRandomGenerator::global();
    for (auto _ : state) {
        state.PauseTiming();
        QTest::qWait(int(random->bounded(5, 60)));
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        const qint32 heard = w.transport().position();
        QTest::keyClick(w.textBox, Qt::Key_Space);
        w.textBox->viewport()->repaint();
        toScreen.push_back(double(clock.nsecsElapsed()) / 1e6);
        const qint32 stamped = w.syncMode().lastStampPosition();
        errors.push_back(std::abs(double(stamped - heard)));
        offsets.push_back(double(stamped) - double(QDateTime::currentMSecsSinceEpoch() - playedAt));
    }
    const double steady = percentile(offsets, 0.5);
    std::vector<double> jitter;
    for (double offset : offsets)
        jitter.push_back(std::abs(offset - steady));
    state.counters["stamp_jitter_median_ms"] = percentile(jitter, 0.5);
    state.counters["stamp_jitter_worst_ms"] = percentile(jitter, 1.0);
    state.counters["stamp_error_median_ms"] = percentile(errors, 0.5);
    state.counters["stamp_error_worst_ms"] = percentile(errors, 1.0);
    state.counters["key_to_screen_median_ms"] = percentile(toScreen, 0.5);
    state.counters["key_to_screen_worst_ms"] = percentile(toScreen, 1.0);
}

} // namespace

// Each press waits 5 to 60 ms, so 600 presses spread over about twenty
// seconds of the song.
BENCHMARK(StampWhilePlaying)->Unit(benchmark::kMillisecond)->Iterations(600);

int main(int argc, char** argv)
{
    return bench::runWidgetBenchmarks(argc, argv);
}
