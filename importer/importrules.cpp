/*
 * Holds lyrimport's rules for input names and for the bytes it writes, so window and command line
 * agree. Both isTxtPath overloads test the name's end case-sensitively; lrcFileBytes encodes the
 * text in its source's spelling.
 */
#include "importer/importrules.h"

#include "core/lyricrules.h"

namespace importer {

bool isTxtPath(const QString& path)
{
    return path.endsWith(QLatin1String(".txt"));
}

bool isTxtPath(QByteArrayView nativePath)
{
    return nativePath.endsWith(".txt");
}

QString refusedFormat(const QString& path)
{
    // A name shorter than three characters comes back whole.
    return path.right(3).toUpper();
}

QString formatUnsupportedText(const QString& path)
{
    return QStringLiteral("The %1 format is not supported.\r\n"
                          "Choose a text file whose name ends in \".txt\" and try again.")
        .arg(refusedFormat(path));
}

QByteArray lrcFileBytes(const QString& heldText, const Spelling& spelling)
{
    return lrc::encodeStoredText(
        {lrc::withFinalLineBreak(heldText), spelling.encoding, spelling.byteOrderMark});
}

} // namespace importer
