#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// penmark's status pictures, drawn rather than loaded so that they stay
// sharp at any screen scale, and its icon.
namespace driveicon {

enum class Light {
    Green, // idle
    Red,   // busy
};

// Logical size of a status picture.
inline constexpr QSize TrafficLightSize{40, 100};

// A three-lamp traffic light with one lamp lit.
[[nodiscard]] QPixmap trafficLightPicture(Light lit, qreal devicePixelRatio);

// A pen drive wearing a star: the icon of penmark's menu entry.
[[nodiscard]] QIcon penmarkIcon();

} // namespace driveicon
