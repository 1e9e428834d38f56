/*
 * Decodes a text file's bytes, notes their encoding and byte order mark, converts the whole text
 * in one call, and encodes the result with that same spelling.
 */
#include "importer/txtconversion.h"

#include "core/importjob.h"
#include "core/storedtext.h"
#include "importer/importrules.h"

namespace importer {

QByteArray convertTxtBytes(QByteArrayView txtBytes, lrc::TagPrecision written)
{
    lrc::StoredText stored = lrc::decodeStoredText(txtBytes);
    const Spelling spelling{stored.encoding, stored.byteOrderMark};
    const QString result = lrc::importText(stored.text, written);
    stored.text.clear();
    return lrcFileBytes(result, spelling);
}

} // namespace importer
