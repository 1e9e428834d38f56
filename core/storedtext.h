#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace lrc {

enum class TextEncoding {
    Windows1252, // one byte per character; all 256 byte values round-trip
    Utf8,
};

// A lyric text together with how its file spelled it, so that writing the
// unchanged text back gives the same bytes.
struct StoredText {
    QString text;
    TextEncoding encoding = TextEncoding::Windows1252;
    bool byteOrderMark = false; // a UTF-8 mark in front of the text, not part of it
};

// A file that is valid UTF-8 and holds a non-ASCII byte is UTF-8 (a leading
// byte-order mark is taken off the text and remembered); any other file is
// Windows-1252.
[[nodiscard]] StoredText decodeStoredText(QByteArrayView bytes);

// The encoding decodeStoredText() reads these bytes in; byteOrderMark is set
// when a UTF-8 mark comes first.
[[nodiscard]] TextEncoding detectEncoding(QByteArrayView bytes, bool& byteOrderMark);

// Bytes in a known encoding, without a byte-order mark, as text. A file cut
// into pieces at line breaks decodes piece by piece to the same text as
// whole, so a large file need not be held twice.
[[nodiscard]] QString decodeText(QByteArrayView bytes, TextEncoding encoding);

// The bytes of a text in its encoding. A Windows-1252 text holding a
// character that Windows-1252 lacks is written as UTF-8 instead, so that
// nothing typed is lost.
[[nodiscard]] QByteArray encodeStoredText(const StoredText& stored);

// The bytes of a lyric file that reads back as this same text. As
// encodeStoredText(), except that a Windows-1252 text whose bytes would read
// as UTF-8 (an edited text such as "ß…", whose bytes DF 85 are a valid UTF-8
// character) is written as UTF-8. An unchanged text read from a file is
// written back as the same bytes.
[[nodiscard]] QByteArray encodeLyricFile(const StoredText& stored);

// The encoding encodeStoredText() will use.
[[nodiscard]] TextEncoding encodingForWrite(const StoredText& stored);

[[nodiscard]] bool isValidUtf8(QByteArrayView bytes);
[[nodiscard]] bool fitsWindows1252(QStringView text);

} // namespace lrc
