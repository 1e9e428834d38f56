/*
 * Backs Timer with a single-shot QTimer, and builds RepeatingTimer from one such one-shot that
 * arms itself again for its interval at each firing.
 */
#include "platform/timer.h"

#include <QTimer>

namespace platform {

namespace {

class QtTimer final : public Timer {
public:
    QtTimer()
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        // The handler is read at each timeout, so it may be set after the timer starts; with none
        // set, a timeout does nothing.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (handler_)
                handler_();
        });
    }

    void start(int milliseconds) override { timer_.start(milliseconds); }
    void stop() override { timer_.stop(); }
    [[nodiscard]] bool isActive() const override { return timer_.isActive(); }
    void setHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

private:
    QTimer timer_;
    std::function<void()> handler_;
};

} // namespace

RepeatingTimer::RepeatingTimer(Timers& timers, int interval, std::function<void()> handler)
    : timer_{timers.create()}, interval_{interval}
{
    timer_->setHandler([this, handler = std::move(handler)] {
        // Armed before the call, so a handler that calls stop() ends the repetition.
        start();
        handler();
    });
}

void RepeatingTimer::start()
{
    timer_->start(interval_);
}

std::unique_ptr<Timer> QtTimers::create()
{
    return std::make_unique<QtTimer>();
}

} // namespace platform
