#pragma once

#include "platform/timer.h"

#include <QList>

namespace platform::testing {

// Time that passes only when a test says so. Timers made here fire while
// advance() moves the clock past their time, in time order (timers due at
// the same moment in the order they were armed), so a test can step a
// window through seconds of playback in a few microseconds.
class ScriptedClock final : public Timers {
public:
    ScriptedClock() = default;
    ScriptedClock(const ScriptedClock&) = delete;
    ScriptedClock& operator=(const ScriptedClock&) = delete;
    ~ScriptedClock() override;

    [[nodiscard]] std::unique_ptr<Timer> create() override;

    // Milliseconds since the clock was made.
    [[nodiscard]] qint64 now() const { return now_; }
    // Moves time on by the given milliseconds, firing what falls due; a
    // timer armed for 0 ms fires within the same call.
    void advance(qint64 milliseconds);
    // Fires the one timer due first by now, if any, without moving time:
    // to step through work armed for the same moment a piece at a time.
    // Returns whether one fired.
    bool fireNextDue();

    // Every timer firing so far: a window at rest adds none.
    [[nodiscard]] qint64 firings() const { return firings_; }
    // Timers armed right now.
    [[nodiscard]] int activeTimers() const;

private:
    class ScriptedTimer;
    // The timer due first by the given time, armed first among equals.
    [[nodiscard]] ScriptedTimer* nextDue(qint64 until) const;
    friend class ScriptedTimer;

    qint64 now_ = 0;
    qint64 firings_ = 0;
    quint64 armings_ = 0;
    QList<ScriptedTimer*> timers_;
};

} // namespace platform::testing
