#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace lrc {

enum class TextEncoding {
    Windows1252, // one byte per character; all 256 byte values round-trip
    Utf8,
    Utf16Le, // two bytes per code unit, low byte first; always with its mark
    Utf16Be, // two bytes per code unit, high byte first; always with its mark
};

// The byte-order marks a file may start with.
inline constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF", 3);
inline constexpr QByteArrayView Utf16LeBom("\xFF\xFE", 2);
inline constexpr QByteArrayView Utf16BeBom("\xFE\xFF", 2);

// A lyric text together with how its file spelled it, so that writing the
// unchanged text back gives the same bytes.
struct StoredText {
    QString text;
    TextEncoding encoding = TextEncoding::Windows1252;
    // A byte-order mark in front of the text, not part of it: EF BB BF for
    // UTF-8 and Windows-1252 text, FF FE or FE FF for UTF-16.
    bool byteOrderMark = false;
};

// How a file's bytes are read:
// - FF FE or FE FF in front of a file of an even number of bytes is the mark
//   of UTF-16 (little or big end first); every code unit is kept as it is;
// - EF BB BF in front is always a mark, never text: the rest is UTF-8 when
//   it is valid UTF-8, otherwise Windows-1252;
// - a file without a mark that is valid UTF-8 and holds a non-ASCII byte is
//   UTF-8; any other file is Windows-1252.
[[nodiscard]] StoredText decodeStoredText(QByteArrayView bytes);

// The bytes of a text in its encoding, its mark in front. A Windows-1252
// text holding a character that Windows-1252 lacks is written as UTF-8
// instead, so that nothing typed is lost.
[[nodiscard]] QByteArray encodeStoredText(const StoredText& stored);

// The bytes of a lyric file that reads back as this same text. As
// encodeStoredText(), except that a Windows-1252 text whose bytes would be
// read otherwise is written as UTF-8: an edited text such as "ß…", whose
// bytes DF 85 are a valid UTF-8 character, or one that begins with "ï»¿" or
// "ÿþ", whose bytes would read as a mark. An unchanged text read from a file
// is written back as the same bytes.
[[nodiscard]] QByteArray encodeLyricFile(const StoredText& stored);

// The encoding encodeStoredText() will use.
[[nodiscard]] TextEncoding encodingForWrite(const StoredText& stored);

// UTF-16 code units appended to bytes in the order of encoding (Utf16Le or
// Utf16Be), unpaired surrogates included.
void appendUtf16(QStringView text, TextEncoding encoding, QByteArray& bytes);

[[nodiscard]] bool isValidUtf8(QByteArrayView bytes);
[[nodiscard]] bool fitsWindows1252(QStringView text);

} // namespace lrc
