#pragma once

#include <QImage>
#include <array>

// The pictures the progress bar is drawn from. Blocks are 8 x 10 pixels and
// are stretched into whatever area they fill; the frame is 59 x 13 with a
// 3-pixel border, cut into nine pieces when drawn.
namespace progresspictures {

inline constexpr int BlockWidth = 8;
inline constexpr int BlockHeight = 10;
inline constexpr int FrameWidth = 59;
inline constexpr int FrameHeight = 13;
inline constexpr int LookCount = 8;

// One look: index 2 is the segment (and the marquee's leading block),
// 0 and 1 the marquee's two trailing blocks.
using Look = std::array<QImage, 3>;

// Looks by number: 0 master, 1 blue, 2 bluemet, 3 goldmet, 4 grmet,
// 5 greymet, 6 orangemet, 7 redmet. Built once and shared.
[[nodiscard]] const Look& look(int index);

// The empty block, the colour of the bar's background.
[[nodiscard]] const QImage& blankBlock();

// The frame picture: border and background.
[[nodiscard]] const QImage& framePicture();

} // namespace progresspictures
