#pragma once

#include <QtGlobal>

namespace platform {

// The position of a playing backend that reports its place only now and
// then. Between two reports the position runs on with the clock, but never
// further than MaxRunOnMs past the last report, so a stalled stream does
// not run away; and it never goes back while playing, so a report that
// lags behind what was read before does not jerk the display. The run-on
// goes at the playing speed.
//
// After a seek the backend may still answer with its old place for a
// moment, even once it has answered with the target: until it reports
// another place, its reading from just before the seek means "not moved
// yet", and the position is the target, running on from the start of
// playing. Times are in ms of the caller's clock, positions in ms of the
// song.
class PositionReading {
public:
    static constexpr qint64 MaxRunOnMs = 250;

    // A new place, held there: an Open, a Close.
    void settle(qint64 position);
    // A seek to target, held there; before is the backend's reading just
    // before it.
    void seek(qint64 before, qint64 target);
    // Playing starts; backend is the backend's reading now.
    void start(qint64 backend, qint64 now);
    // The position while playing, from the backend's reading now; at most
    // end when end is above 0.
    [[nodiscard]] qint64 read(qint64 backend, qint64 now, qint64 end);
    // Playing stops at this position, which holds until it starts again.
    void hold(qint64 position) { lastRead_ = position; }
    // The position while nothing plays: where the last command left it.
    [[nodiscard]] qint64 held() const { return lastRead_; }
    // From now on the song's time runs at this percentage of the clock's.
    void setSpeed(int percent, qint64 now);

private:
    [[nodiscard]] qint64 runOn(qint64 now) const;

    qint64 lastRead_ = 0;
    qint64 lastReport_ = 0;
    qint64 reportedAt_ = 0;
    qint64 runOnBefore_ = 0; // since the report, before the last change of speed
    int speed_ = 100;
    bool reportSeen_ = false;
    // Since a seek, until the backend reports a place other than these.
    bool seekPending_ = false;
    qint64 beforeSeek_ = 0;
    qint64 seekTarget_ = 0;
};

} // namespace platform
