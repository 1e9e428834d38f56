#pragma once

#include <QtGlobal>

namespace player {

// When a position display that shows whole seconds needs its next look at
// a playing position: at the next whole second, so the display changes as
// the audio crosses it and the window sleeps in between. A position that
// has not moved since the last look (a player still starting, or one that
// cannot play) is looked at no more often than the status interval.
[[nodiscard]] inline int msToNextSecond(qint32 position, bool moved)
{
    constexpr int StalledMs = 50;
    const int next = 1000 - static_cast<int>(qMax(position, 0) % 1000);
    return moved ? next : qMax(next, StalledMs);
}

} // namespace player
