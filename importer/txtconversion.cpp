#include "importer/txtconversion.h"

#include "core/importjob.h"
#include "core/lyricrules.h"
#include "core/storedtext.h"
#include "importer/importrules.h"

#include <algorithm>

namespace importer {

namespace {

constexpr QByteArrayView CrLfBytes("\r\n", 2);
constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF", 3);

// Where the piece that starts at start ends: just after the first line
// break at or after start + pieceSize - 1. With CR LF breaks the last piece
// is made to hold a CR LF of its own, so that it is never mistaken for a
// text without any.
qsizetype pieceEnd(QByteArrayView body, qsizetype start, qsizetype pieceSize, bool crLfBreaks)
{
    const qsizetype n = body.size();
    const qsizetype from = std::min(n, start + std::max<qsizetype>(pieceSize, 1) - 1);
    if (!crLfBreaks) {
        // Every CR and every LF is a line break.
        for (qsizetype i = from; i < n; ++i) {
            if (body[i] == '\r' || body[i] == '\n')
                return i + 1;
        }
        return n;
    }
    const qsizetype brk = body.indexOf(CrLfBytes, from);
    if (brk < 0)
        return n;
    const qsizetype end = brk + 2;
    return body.indexOf(CrLfBytes, end) < 0 ? n : end;
}

} // namespace

QByteArray convertTxtBytes(QByteArrayView txtBytes)
{
    lrc::StoredText stored = lrc::decodeStoredText(txtBytes);
    const Spelling spelling{stored.encoding, stored.byteOrderMark};
    const QString result = lrc::importText(stored.text);
    stored.text.clear();
    return lrcFileBytes(result, spelling);
}

// Every line but the first of the whole text is converted on its own, so a
// piece after the first is converted behind an empty first line, whose
// "[00:00]" line is then left out.
bool convertTxtBytesInPieces(QByteArrayView txtBytes, const ByteSink& sink, qsizetype pieceSize)
{
    bool bom = false;
    const lrc::TextEncoding encoding = lrc::detectEncoding(txtBytes, bom);
    const QByteArrayView body = bom ? txtBytes.sliced(Utf8Bom.size()) : txtBytes;
    const bool crLfBreaks = body.contains(CrLfBytes);
    const qsizetype emptyLineSize = lrc::DefaultTag.size() + lrc::CrLf.size();

    if (bom && !sink(Utf8Bom))
        return false;
    if (body.isEmpty()) // nothing held: the file is a single line break
        return sink(CrLfBytes);

    for (qsizetype start = 0; start < body.size();) {
        const qsizetype end = pieceEnd(body, start, pieceSize, crLfBreaks);
        const QString text = lrc::decodeText(body.sliced(start, end - start), encoding);
        QString result;
        if (start == 0) {
            result = lrc::importText(text);
        } else {
            result = lrc::importText(lrc::CrLf.toString() + lrc::prepareImportText(text));
            result.remove(0, emptyLineSize);
        }
        const QByteArray bytes = lrc::encodeStoredText({result, encoding, false});
        if (!bytes.isEmpty() && !sink(bytes))
            return false;
        start = end;
    }
    return true;
}

} // namespace importer
