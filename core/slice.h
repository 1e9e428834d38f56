#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace lrc {

// How much of a long job one timer tick does: batches of steps until the
// time budget is spent, so that a large text finishes quickly while the
// window keeps answering between ticks. {1, 0} makes every tick one step.
struct SlicePace {
    qsizetype batch = 256;
    qint64 budgetMs = 8;
};

// One tick's slice of a job: runs runBatch(pace.batch) until done(result)
// holds or the budget is spent, at least once, and returns the last result.
template <typename RunBatch, typename Done>
[[nodiscard]] auto runSlice(const SlicePace& pace, RunBatch runBatch, Done done)
{
    QElapsedTimer clock;
    clock.start();
    auto result = runBatch(pace.batch);
    while (!done(result) && clock.elapsed() < pace.budgetMs)
        result = runBatch(pace.batch);
    return result;
}

} // namespace lrc
