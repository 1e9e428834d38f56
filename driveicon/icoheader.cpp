/*
 * Decides whether a byte buffer looks like an ICO file by reading its six-byte header and its
 * sixteen-byte image entries, stopping at the first fault, and turns a fault into the sentence of
 * a refusal message.
 */
#include "driveicon/icoheader.h"

namespace driveicon {

namespace {

constexpr qsizetype HeaderSize = 6;
constexpr qsizetype EntrySize = 16;

// Reads size bytes from at as an unsigned little-endian number, last byte first, so bytes 01 00
// give 1; callers keep at + size within bytes.
quint32 littleEndian(QByteArrayView bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

QString faultText(const IcoCheck& check)
{
    switch (check.fault) {
    case IcoFault::None:
        break;
    case IcoFault::NoHeader:
        return QStringLiteral("it does not start with an icon header");
    case IcoFault::NoImage:
        return QStringLiteral("it holds no image");
    case IcoFault::ListPastEnd:
        return QStringLiteral("its list of images runs past the end of the file");
    case IcoFault::ImagePastEnd:
        return QStringLiteral("its image %1 runs past the end of the file").arg(check.image);
    }
    return {};
}

} // namespace

IcoCheck checkIcoHeader(QByteArrayView bytes)
{
    if (bytes.size() < HeaderSize || littleEndian(bytes, 0, 2) != 0
        || littleEndian(bytes, 2, 2) != 1)
        return {IcoFault::NoHeader};
    const auto count = static_cast<int>(littleEndian(bytes, 4, 2));
    if (count == 0)
        return {IcoFault::NoImage};
    // Two images need 6 + 2 × 16 = 38 bytes before any image data is looked at.
    if (HeaderSize + count * EntrySize > bytes.size())
        return {IcoFault::ListPastEnd};
    const auto fileSize = static_cast<quint64>(bytes.size());
    for (int image = 0; image < count; ++image) {
        const qsizetype entry = HeaderSize + image * EntrySize;
        // Both fields are 32-bit, so their sum in 64 bits cannot wrap.
        const quint64 size = littleEndian(bytes, entry + 8, 4);
        const quint64 offset = littleEndian(bytes, entry + 12, 4);
        if (offset + size > fileSize)
            return {IcoFault::ImagePastEnd, image + 1};
    }
    return {};
}

QString notAnIconText(const QString& name, const IcoCheck& check)
{
    return QStringLiteral("\"%1\" is not an icon file: %2.\r\n"
                          "Choose an icon file and try again.")
        .arg(name, faultText(check));
}

} // namespace driveicon
