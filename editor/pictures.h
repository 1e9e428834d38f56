#pragma once

#include <QIcon>

// The editor's pictures: the transport symbols drawn in code, the program's
// icon compiled in; no image files to find while the program starts.
namespace pictures {

enum class Transport { Play, Pause, Stop };

// The small symbol of a transport button.
[[nodiscard]] QIcon transportIcon(Transport kind);

// The program's icon, as its menu entry shows it: a note over lyric lines
// on a blue tile.
[[nodiscard]] QIcon programIcon();

} // namespace pictures
