#pragma once

#include <QString>

namespace lrc {

// A playing position as the transport and the test player show it: whole
// minutes and whole seconds, two digits each ("01:05"). An hour or more
// keeps counting minutes ("75:30"); a negative position reads 00:00.
[[nodiscard]] QString positionText(qint64 milliseconds);
// The most characters of such a text.
inline constexpr qsizetype LongestPositionText = 24;
// The same, written at to (room for LongestPositionText characters); its
// length. Time tags are written with it.
qsizetype writePositionText(char16_t* to, qint64 milliseconds);

} // namespace lrc
