#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// penmark's status pictures and its icon, drawn rather than loaded so that
// they stay sharp at any screen scale.
namespace driveicon {

enum class Light {
    Green, // idle
    Red,   // busy
};

// Logical size of a status picture.
inline constexpr QSize TrafficLightSize{40, 100};

// A three-lamp traffic light with one lamp lit.
[[nodiscard]] QPixmap trafficLightPicture(Light lit, qreal devicePixelRatio);

// A pen drive wearing a star, in the usual icon sizes.
[[nodiscard]] QIcon penmarkIcon();

} // namespace driveicon
