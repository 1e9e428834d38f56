#pragma once

#include "core/tagtime.h"

#include <QByteArray>
#include <QByteArrayView>

// A text file's bytes to a lyric file's bytes, without a window.
namespace importer {

// The whole file at once: decoded, converted and encoded again as the
// window does it. The command line gets the same bytes from
// lrc::ImportStream without holding the file. Time tags are written in
// whole seconds or in hundredths.
[[nodiscard]] QByteArray convertTxtBytes(QByteArrayView txtBytes,
                                         lrc::TagPrecision written = lrc::TagPrecision::Seconds);

} // namespace importer
