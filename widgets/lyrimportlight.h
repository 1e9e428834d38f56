#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The status pictures, drawn rather than loaded so that they stay sharp at
// any screen scale, and the window icon.
namespace importer {

enum class Lamp {
    Green, // lower lamp: idle
    Red,   // upper lamp: busy
};

// Logical size of a status picture.
inline constexpr QSize TrafficLightSize{44, 104};

// A two-lamp traffic light with one lamp lit.
[[nodiscard]] QPixmap trafficLightPicture(Lamp lit, qreal devicePixelRatio);

// A lyric sheet with time tags: the icon of lyrimport's menu entry.
[[nodiscard]] QIcon importerIcon();

} // namespace importer
