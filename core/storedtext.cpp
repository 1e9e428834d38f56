#include "core/storedtext.h"

#include <QStringDecoder>
#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstring>

namespace lrc {

namespace {

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves
// unassigned map to the C1 control of the same value, so every byte
// survives a read and a write.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be;
}

// How a file's bytes are read: the encoding, and the mark in front if any.
struct Spelling {
    TextEncoding encoding = TextEncoding::Windows1252;
    qsizetype markSize = 0;
};

// Returns the byte for a character, or -1 when Windows-1252 has none.
int windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (HighControls[i] == c)
            return 0x80 + i;
    }
    return -1;
}

// Valid UTF-8 as it stands. A U+FEFF at the start of the bytes is a
// character of the text: the file's own mark is already off (QString's
// fromUtf8 would drop it, and the text would lose it on the next write).
QString decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                     | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

bool hasNonAscii(QByteArrayView bytes)
{
    // Eight bytes at a time: large files are mostly plain ASCII.
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if (word & 0x8080808080808080ULL)
            return true;
    }
    for (; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return true;
    }
    return false;
}

bool isAscii(QStringView text)
{
    char16_t bits = 0;
    for (const QChar c : text)
        bits |= c.unicode();
    return bits < 0x80;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    // Latin-1 is Windows-1252 but for 0x80 to 0x9F.
    QString text = QString::fromLatin1(bytes);
    if (!hasNonAscii(bytes))
        return text;
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && u < 0xA0)
            c = QChar(HighControls[u - 0x80]);
    }
    return text;
}

// False, with bytes left unfinished, when a character has no byte.
bool encodeWindows1252(QStringView text, QByteArray& bytes)
{
    if (isAscii(text)) {
        bytes = text.toLatin1();
        return true;
    }
    bytes.resize(text.size());
    char* out = bytes.data();
    for (const QChar c : text) {
        const int b = windows1252Byte(c.unicode());
        if (b < 0)
            return false;
        *out++ = static_cast<char>(b);
    }
    return true;
}

// What a UTF-8 sequence's first byte allows: how many bytes follow it, and
// the range of the second byte. No bytes follow a byte that cannot start a
// sequence (extra is -1).
struct Utf8Start {
    int extra = -1;
    int lo = 0x80;
    int hi = 0xBF;
};

Utf8Start utf8Start(unsigned char c)
{
    if (c >= 0xC2 && c <= 0xDF)
        return {1, 0x80, 0xBF};
    // No overlong forms (E0), no surrogates (ED).
    if (c >= 0xE0 && c <= 0xEF)
        return {2, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF};
    // No overlong forms (F0), nothing past U+10FFFF (F4).
    if (c >= 0xF0 && c <= 0xF4)
        return {3, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF};
    return {};
}

} // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        const Utf8Start start = utf8Start(c);
        if (start.extra < 0 || i + start.extra >= n)
            return false;
        if (s[i + 1] < start.lo || s[i + 1] > start.hi)
            return false;
        for (int k = 2; k <= start.extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += start.extra + 1;
    }
    return true;
}

bool fitsWindows1252(QStringView text)
{
    if (isAscii(text))
        return true;
    for (const QChar c : text) {
        if (windows1252Byte(c.unicode()) < 0)
            return false;
    }
    return true;
}

namespace {

Spelling readSpelling(QByteArrayView bytes)
{
    // An odd number of bytes cannot be UTF-16: such a file is read byte by
    // byte, so that every byte survives.
    if (bytes.size() % 2 == 0) {
        if (bytes.startsWith(Utf16LeBom))
            return {TextEncoding::Utf16Le, Utf16LeBom.size()};
        if (bytes.startsWith(Utf16BeBom))
            return {TextEncoding::Utf16Be, Utf16BeBom.size()};
    }
    const qsizetype markSize = bytes.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
    const QByteArrayView body = bytes.sliced(markSize);
    if ((markSize > 0 || hasNonAscii(body)) && isValidUtf8(body))
        return {TextEncoding::Utf8, markSize};
    return {TextEncoding::Windows1252, markSize};
}

// Code units as they stand, unpaired surrogates included, so that every
// file reads back as its own bytes.
QString decodeUtf16(QByteArrayView bytes, TextEncoding encoding)
{
    if (bytes.size() < 2)
        return {}; // Qt's byte swaps copy with memcpy, which takes no null pointer
    QString text(bytes.size() / 2, Qt::Uninitialized);
    if (encoding == TextEncoding::Utf16Le)
        qFromLittleEndian<char16_t>(bytes.data(), text.size(), text.data());
    else
        qFromBigEndian<char16_t>(bytes.data(), text.size(), text.data());
    return text;
}

} // namespace

void appendUtf16(QStringView text, TextEncoding encoding, QByteArray& bytes)
{
    if (text.isEmpty())
        return; // Qt's byte swaps copy with memcpy, which takes no null pointer
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size() * 2);
    if (encoding == TextEncoding::Utf16Le)
        qToLittleEndian<char16_t>(text.data(), text.size(), bytes.data() + start);
    else
        qToBigEndian<char16_t>(text.data(), text.size(), bytes.data() + start);
}

StoredText decodeStoredText(QByteArrayView bytes)
{
    const Spelling spelling = readSpelling(bytes);
    const QByteArrayView body = bytes.sliced(spelling.markSize);
    QString text;
    switch (spelling.encoding) {
    case TextEncoding::Windows1252:
        text = decodeWindows1252(body);
        break;
    case TextEncoding::Utf8:
        text = decodeUtf8(body);
        break;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        text = decodeUtf16(body, spelling.encoding);
        break;
    }
    return {std::move(text), spelling.encoding, spelling.markSize > 0};
}

TextEncoding encodingForWrite(const StoredText& stored)
{
    if (isUtf16(stored.encoding))
        return stored.encoding;
    if (stored.encoding == TextEncoding::Windows1252 && fitsWindows1252(stored.text))
        return TextEncoding::Windows1252;
    return TextEncoding::Utf8;
}

QByteArray encodeStoredText(const StoredText& stored)
{
    QByteArray bytes;
    if (isUtf16(stored.encoding)) {
        // Without its mark UTF-16 would not be read as UTF-16 again.
        bytes.append(stored.encoding == TextEncoding::Utf16Le ? Utf16LeBom : Utf16BeBom);
        appendUtf16(stored.text, stored.encoding, bytes);
        return bytes;
    }
    if (stored.encoding == TextEncoding::Windows1252 && encodeWindows1252(stored.text, bytes)) {
        if (stored.byteOrderMark)
            bytes.prepend(Utf8Bom);
        return bytes;
    }
    bytes.clear();
    if (stored.byteOrderMark)
        bytes.append(Utf8Bom);
    bytes.append(stored.text.toUtf8());
    return bytes;
}

QByteArray encodeLyricFile(const StoredText& stored)
{
    QByteArray bytes = encodeStoredText(stored);
    if (encodingForWrite(stored) != TextEncoding::Windows1252)
        return bytes;
    // Read back otherwise: with another mark, as UTF-16, or as UTF-8 with
    // other characters than these (an ASCII body reads the same either way).
    const Spelling reread = readSpelling(bytes);
    const bool sameMark = (reread.markSize > 0) == stored.byteOrderMark;
    const bool sameText = reread.encoding == TextEncoding::Windows1252
                          || (reread.encoding == TextEncoding::Utf8
                              && !hasNonAscii(QByteArrayView(bytes).sliced(reread.markSize)));
    if (sameMark && sameText)
        return bytes;
    return encodeStoredText({stored.text, TextEncoding::Utf8, stored.byteOrderMark});
}

} // namespace lrc
