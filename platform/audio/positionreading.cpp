#include "platform/audio/positionreading.h"

#include <algorithm>

namespace platform {

void PositionReading::settle(qint64 position)
{
    lastRead_ = position;
    lastReport_ = position;
    reportSeen_ = false;
    seekPending_ = false;
}

void PositionReading::seek(qint64 before, qint64 target)
{
    settle(target);
    seekPending_ = true;
    beforeSeek_ = before;
    seekTarget_ = target;
}

void PositionReading::start(qint64 backend, qint64 now)
{
    reportedAt_ = now;
    runOnBefore_ = 0;
    if (seekPending_) {
        // The place the seek left is as good as a report: it runs on from
        // now, whatever the backend still says.
        lastReport_ = lastRead_;
        reportSeen_ = true;
    } else {
        lastReport_ = backend;
        reportSeen_ = false;
    }
}

qint64 PositionReading::read(qint64 backend, qint64 now, qint64 end)
{
    if (seekPending_) {
        // Qt answers a seek with its target before GStreamer has carried
        // it out, so the target does not end the wait either.
        if (backend == beforeSeek_)
            backend = lastReport_;
        else if (backend != seekTarget_)
            seekPending_ = false;
    }
    qint64 p = backend;
    // The backend's reading, run on with the clock since it last changed.
    if (backend != lastReport_) {
        lastReport_ = backend;
        reportedAt_ = now;
        runOnBefore_ = 0;
        reportSeen_ = true;
    } else if (reportSeen_) {
        p += runOn(now);
    }
    // Never behind what was read before, until a command moves it.
    p = std::max(p, lastRead_);
    if (end > 0)
        p = std::min(p, end);
    lastRead_ = std::max<qint64>(p, 0);
    return lastRead_;
}

void PositionReading::setSpeed(int percent, qint64 now)
{
    // The run-on so far went at the old speed.
    runOnBefore_ += (now - reportedAt_) * speed_ / 100;
    reportedAt_ = now;
    speed_ = percent;
}

qint64 PositionReading::runOn(qint64 now) const
{
    return std::min(runOnBefore_ + (now - reportedAt_) * speed_ / 100, MaxRunOnMs);
}

} // namespace platform
