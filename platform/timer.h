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

// Timers on Qt's event loop, accurate to the millisecond.
class QtTimers final : public Timers {
public:
    [[nodiscard]] std::unique_ptr<Timer> create() override;
};

} // namespace platform
