#pragma once

#include <QIcon>

// The editor's pictures, drawn in code: no image files to find or decode
// while the program starts.
namespace pictures {

enum class Transport { Play, Pause, Stop };

// The small symbol of a transport button.
[[nodiscard]] QIcon transportIcon(Transport kind);

// The program's icon: a note over lyric lines on a blue tile.
[[nodiscard]] QIcon programIcon();

} // namespace pictures
