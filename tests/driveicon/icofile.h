#pragma once

// Icon files for the tests, built byte by byte: the ICO header (reserved
// word, type, number of images), one 16-byte entry per image, the images.

#include <QByteArray>
#include <QList>
#include <QtEndian>

namespace icofile {

struct Entry {
    quint32 size = 0;
    quint32 offset = 0;
};

inline void appendWord(QByteArray& bytes, quint16 value)
{
    const quint16 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

inline void appendLong(QByteArray& bytes, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// The header and the entries only; count is the number the header states.
inline QByteArray header(quint16 reserved, quint16 type, quint16 count, const QList<Entry>& entries)
{
    QByteArray bytes;
    appendWord(bytes, reserved);
    appendWord(bytes, type);
    appendWord(bytes, count);
    for (const Entry& entry : entries) {
        bytes.append(char(16)).append(char(16)).append(char(0)).append(char(0));
        appendWord(bytes, 1);  // colour planes
        appendWord(bytes, 32); // bits per pixel
        appendLong(bytes, entry.size);
        appendLong(bytes, entry.offset);
    }
    return bytes;
}

// A well-formed icon file holding the given images, one after another.
inline QByteArray file(const QList<QByteArray>& images)
{
    QList<Entry> entries;
    auto offset = static_cast<quint32>(6 + 16 * images.size());
    for (const QByteArray& image : images) {
        entries.append({static_cast<quint32>(image.size()), offset});
        offset += static_cast<quint32>(image.size());
    }
    QByteArray bytes = header(0, 1, static_cast<quint16>(images.size()), entries);
    for (const QByteArray& image : images)
        bytes += image;
    return bytes;
}

} // namespace icofile
