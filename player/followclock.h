#pragma once

#include <QtGlobal>

namespace player {

// When a position display that shows whole seconds needs its next look at
// a playing position: at the next whole second, so the display changes as
// the audio crosses it and the window sleeps in between. The position is in
// the song's time, the answer in the clock's: a song played at speedPercent
// reaches its next second in that many ms of the clock, rounded up, so the
// look never comes before the second. A position that has not moved since
// the last look (a player still starting, or one that cannot play) is
// looked at no more often than the status interval.
[[nodiscard]] inline int msToNextSecond(qint32 position, bool moved, int speedPercent = 100)
{
    constexpr int StalledMs = 50;
    const int songMs = 1000 - static_cast<int>(qMax(position, 0) % 1000);
    const int speed = qMax(speedPercent, 1);
    const int next = (songMs * 100 + speed - 1) / speed;
    return moved ? next : qMax(next, StalledMs);
}

} // namespace player
