// Cost of one emblem tick and of one progress-bar write.
#include "bench/benchmain.h"
#include "widgets/animatedemblem.h"
#include "widgets/progressbar.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// One tick: switch to the next frame and paint the widget, as the screen
// would, into an image.
void BM_PlasmaTick(benchmark::State& state)
{
    platform::QtTimers timers;
    AnimatedEmblem plasma(timers);
    plasma.resize(41, 41);
    QImage target(41, 41, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        plasma.tick();
        plasma.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PlasmaTick);

// Building a frame from the map and palette, as the grey still does.
void BM_PlasmaBuildFrame(benchmark::State& state)
{
    int phase = 0;
    for (auto _ : state) {
        QImage frame = AnimatedEmblem::greyFrame(phase);
        benchmark::DoNotOptimize(frame.constBits());
        phase = emblem::nextPhase(phase);
    }
}
BENCHMARK(BM_PlasmaBuildFrame);

// One write of Value to a marquee bar of the editor's size.
void BM_MarqueeWrite(benchmark::State& state)
{
    ProgressBar bar;
    bar.setMaximum(10);
    bar.setFillStyle(1);
    bar.setProgressLook(1);
    bar.resize(static_cast<int>(state.range(0)), 17);
    int value = 0;
    for (auto _ : state) {
        bar.setValue(value);
        value = (value + 1) % 10;
        benchmark::DoNotOptimize(bar.surface().constBits());
    }
}
BENCHMARK(BM_MarqueeWrite)->Arg(200)->Arg(600);

// One write of Value to a segmented bar, including the clears at Min.
void BM_SegmentedWrite(benchmark::State& state)
{
    ProgressBar bar;
    bar.resize(200, 17);
    int value = 0;
    for (auto _ : state) {
        bar.setValue(value);
        value = (value + 1) % 100;
        benchmark::DoNotOptimize(bar.surface().constBits());
    }
}
BENCHMARK(BM_SegmentedWrite);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWidgetBenchmarks(argc, argv);
}
