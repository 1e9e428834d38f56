#pragma once

#include "core/storedtext.h"

#include <QByteArrayView>
#include <QString>

// Lyric files as the editor reads them and names them.
namespace lrc {

// How a lyric file's bytes become the editor's text: decoded as the stored
// text rules say, and a file whose line breaks are all bare LF (a text
// file from a system that breaks lines that way) gets each LF as CR LF.
// Any other file is taken unchanged, lone CR and LF included.
[[nodiscard]] StoredText readLyricFile(QByteArrayView bytes);

// The extension a lyric file is saved with when its typed name has none.
inline constexpr QStringView LyricExtension = u".lrc";

// A name typed into a save dialog: when its last part holds no "." at all,
// ".lrc" is added, so that Open takes the file back; any other name is
// used as typed ("song.txt", "my.song" and ".lrc" stay).
[[nodiscard]] QString withLyricExtension(const QString& path);

} // namespace lrc
