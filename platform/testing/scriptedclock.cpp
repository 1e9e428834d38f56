/*
 * Provides timers that fire only when a test calls fireNextDue() or advance(). The clock lists its
 * timers, each holding a due time and an arming order. nextDue() picks the earliest active timer,
 * breaking ties by which was started first. Each timer is disarmed before its handler runs, so the
 * handler may restart it.
 */
#include "platform/testing/scriptedclock.h"

#include <QtGlobal>

namespace platform::testing {

class ScriptedClock::ScriptedTimer final : public Timer {
public:
    explicit ScriptedTimer(ScriptedClock& clock) : clock_{&clock} { clock.timers_.append(this); }
    ~ScriptedTimer() override
    {
        if (clock_)
            clock_->timers_.removeOne(this);
    }

    void start(int milliseconds) override
    {
        Q_ASSERT(clock_);
        // A negative delay counts as 0.
        due_ = clock_->now_ + qMax(0, milliseconds);
        // Restarting a timer gives it a later order, so it fires after others due at the same
        // time.
        order_ = ++clock_->armings_;
        active_ = true;
    }
    void stop() override { active_ = false; }
    [[nodiscard]] bool isActive() const override { return active_; }
    void setHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

    ScriptedClock* clock_;
    std::function<void()> handler_;
    qint64 due_ = 0;
    quint64 order_ = 0;
    bool active_ = false;
};

ScriptedClock::~ScriptedClock()
{
    // Timers may outlive the clock in a test's teardown; they just go quiet.
    for (ScriptedTimer* t : timers_)
        t->clock_ = nullptr;
}

std::unique_ptr<Timer> ScriptedClock::create()
{
    return std::make_unique<ScriptedTimer>(*this);
}

ScriptedClock::ScriptedTimer* ScriptedClock::nextDue(qint64 until) const
{
    ScriptedTimer* next = nullptr;
    for (ScriptedTimer* t : timers_) {
        if (t->active_ && t->due_ <= until
            && (!next || t->due_ < next->due_
                || (t->due_ == next->due_ && t->order_ < next->order_)))
            next = t;
    }
    return next;
}

bool ScriptedClock::fireNextDue()
{
    // Fires at most one timer already due, without moving time.
    ScriptedTimer* next = nextDue(now_);
    if (!next)
        return false;
    next->active_ = false;
    ++firings_;
    if (next->handler_)
        next->handler_();
    return true;
}

void ScriptedClock::advance(qint64 milliseconds)
{
    const qint64 until = now_ + qMax<qint64>(0, milliseconds);
    // A handler that keeps re-arming for 0 ms would never let time pass.
    constexpr qint64 MaxFiringsPerCall = 10'000'000;
    for (qint64 fired = 0;; ++fired) {
        ScriptedTimer* next = nextDue(until);
        if (!next)
            break;
        if (fired == MaxFiringsPerCall)
            qFatal("ScriptedClock: timers keep firing without letting time pass");
        // Time moves to each due time before the handler runs, so timers the handler arms count
        // from there.
        now_ = next->due_;
        next->active_ = false;
        ++firings_;
        if (next->handler_)
            next->handler_(); // may delete timers, so nothing of next is used after
    }
    // Time ends at the target even when the last timer fired earlier.
    now_ = until;
}

int ScriptedClock::activeTimers() const
{
    int n = 0;
    for (const ScriptedTimer* t : timers_)
        n += t->active_ ? 1 : 0;
    return n;
}

} // namespace platform::testing
