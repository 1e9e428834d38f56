#pragma once

#include <functional>
#include <memory>

namespace platform {

// A one-shot wake-up on the window's thread. The windows arm it for their
// next piece of work only, so that nothing ticks while there is none.
class Timer {
public:
    virtual ~Timer() = default;
    // Calls the handler once, after the given time; a running timer starts
    // over.
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
    virtual void setHandler(std::function<void()> handler) = 0;
};

class Timers {
public:
    virtual ~Timers() = default;
    [[nodiscard]] virtual std::unique_ptr<Timer> create() = 0;
};

// Calls its handler every interval until stopped: a one-shot timer armed
// again just before each call, so that a handler may stop it. An interval
// of 0 calls it whenever the event loop (or a scripted clock) runs.
class RepeatingTimer {
public:
    RepeatingTimer(Timers& timers, int interval, std::function<void()> handler);

    void start();
    void stop() { timer_->stop(); }
    [[nodiscard]] bool isActive() const { return timer_->isActive(); }
    [[nodiscard]] int interval() const { return interval_; }

private:
    std::unique_ptr<Timer> timer_;
    int interval_;
};

// Timers on Qt's event loop, accurate to the millisecond.
class QtTimers final : public Timers {
public:
    [[nodiscard]] std::unique_ptr<Timer> create() override;
};

} // namespace platform
