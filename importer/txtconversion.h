#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// A text file's bytes to a lyric file's bytes, without a window.
namespace importer {

// The whole file at once: decoded, converted and encoded again as the
// window does it.
[[nodiscard]] QByteArray convertTxtBytes(QByteArrayView txtBytes);

// The same bytes, produced in pieces of about pieceSize input bytes cut at
// line breaks, so that a large file is never held whole as text. Each
// piece of output goes to sink; a false from sink stops the conversion,
// and the function then returns false.
using ByteSink = std::function<bool(QByteArrayView)>;
bool convertTxtBytesInPieces(QByteArrayView txtBytes, const ByteSink& sink,
                             qsizetype pieceSize = 256 * 1024);

} // namespace importer
