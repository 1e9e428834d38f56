#pragma once

#include <QString>

namespace platform {

// The file a name means on a disk that tells letter case apart, as it
// would on one that does not: the path itself when such a file exists,
// otherwise the one file of its folder whose name differs only in letter
// case (song.MP3 finds song.mp3). Empty when there is none, or when
// several differ only in case.
[[nodiscard]] QString findFileIgnoringCase(const QString& path);

// The same file under the name its folder lists it by. A disk that does not
// tell letter case apart (a FAT pen drive) opens AUTORUN.INF for a file
// named autorun.inf, and a file written over it under the asked name would
// take that name: this gives autorun.inf, so that the file keeps its own.
[[nodiscard]] QString findFileAsListed(const QString& path);

} // namespace platform
