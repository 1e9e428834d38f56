#pragma once

#include <QByteArray>
#include <QByteArrayView>

// A text file's bytes to a lyric file's bytes, without a window.
namespace importer {

// The whole file at once: decoded, converted and encoded again as the
// window does it. The command line gets the same bytes from
// lrc::ImportStream without holding the file.
[[nodiscard]] QByteArray convertTxtBytes(QByteArrayView txtBytes);

} // namespace importer
