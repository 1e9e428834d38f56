/*
 * Shared data rows for the text-to-lyric conversion. Each row pairs input bytes with the exact
 * bytes that must be written for them, and both the window test and the command-line test load the
 * same rows. The rows set out the rules: every line end becomes CR LF, an untagged line gets
 * [00:00], a leading tag is kept, and a leading UTF-8 mark stays in front of the first tag.
 */
#pragma once

// Text files and the lyric files lyrimport makes of them, byte for byte.

#include <QByteArray>
#include <QTest>

inline QByteArray longText(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += (i % 7 == 0 ? QByteArray("[01:02]tagged ") : QByteArray("plain line "))
                + QByteArray::number(i) + "\r\n";
    return text;
}

inline QByteArray longTextConverted(int lines)
{
    QByteArray lrc;
    for (int i = 0; i < lines; ++i)
        lrc += (i % 7 == 0 ? QByteArray("[01:02]tagged ") : QByteArray("[00:00]plain line "))
               + QByteArray::number(i) + "\r\n";
    return lrc;
}

// UTF-16 bytes of a text, low byte first or high byte first, behind the
// matching byte-order mark.
inline QByteArray utf16(QStringView text, bool littleEndian)
{
    // Each QChar is one UTF-16 code unit, so a character above U+FFFF arrives as two surrogate
    // units and gives four bytes. An empty text gives only the two-byte mark. For U+0068 the
    // little-endian bytes are 68 00 and the big-endian ones 00 68.
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char lo = static_cast<char>(c.unicode() & 0xFF);
        const char hi = static_cast<char>(c.unicode() >> 8);
        bytes.append(littleEndian ? lo : hi);
        bytes.append(littleEndian ? hi : lo);
    }
    return bytes;
}

// The callers' _data slots call this function, so a row added here is checked on both conversion
// paths.
inline void addConversionRows()
{
    QTest::addColumn<QByteArray>("txt");
    QTest::addColumn<QByteArray>("lrc");
    QTest::newRow("CR LF lines") << QByteArray("hello\r\nworld\r\n")
                                 << QByteArray("[00:00]hello\r\n[00:00]world\r\n");
    QTest::newRow("tagged lines stay, empty line tagged")
        << QByteArray("[00:01]hello\r\n\r\n[00:05]world\r\n")
        << QByteArray("[00:01]hello\r\n[00:00]\r\n[00:05]world\r\n");
    QTest::newRow("only CR LF") << QByteArray("\r\n") << QByteArray("[00:00]\r\n");
    QTest::newRow("no final break")
        << QByteArray("a\r\nb") << QByteArray("[00:00]a\r\n[00:00]b\r\n");
    QTest::newRow("LF lines") << QByteArray("a\n\nb\n")
                              << QByteArray("[00:00]a\r\n[00:00]\r\n[00:00]b\r\n");
    QTest::newRow("CR lines") << QByteArray("a\rb") << QByteArray("[00:00]a\r\n[00:00]b\r\n");
    QTest::newRow("one line") << QByteArray("hello") << QByteArray("[00:00]hello\r\n");
    // An empty input gives a lone CR LF with no tag, while a single empty line gets [00:00].
    QTest::newRow("empty file") << QByteArray() << QByteArray("\r\n");
    QTest::newRow("LF in a CR LF file breaks the line")
        << QByteArray("first\nwith LF\r\nsecond\r\n")
        << QByteArray("[00:00]first\r\n[00:00]with LF\r\n[00:00]second\r\n");
    QTest::newRow("LF in a later line breaks it")
        << QByteArray("line1\r\nline with\nLF inside\r\n")
        << QByteArray("[00:00]line1\r\n[00:00]line with\r\n[00:00]LF inside\r\n");
    QTest::newRow("CR before CR LF is a break of its own")
        << QByteArray("a\r\r\nb\r\n") << QByteArray("[00:00]a\r\n[00:00]\r\n[00:00]b\r\n");
    QTest::newRow("mixed line ends")
        << QByteArray("[00:01]a\r\nb\n[00:03]c\rd\n\re")
        << QByteArray("[00:01]a\r\n[00:00]b\r\n[00:03]c\r\n[00:00]d\r\n[00:00]\r\n[00:00]e\r\n");
    QTest::newRow("longer tag forms in whole seconds, identification tag kept")
        << QByteArray("[00:01.50]x\r\n[ar:Someone]\r\n[1 :30]y\r\n")
        << QByteArray("[00:01]x\r\n[ar:Someone]\r\n[1 :30]y\r\n");
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9\r\n\x80 5\r\n")
                                  << QByteArray("[00:00]caf\xE9\r\n[00:00]\x80 5\r\n");
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\r\n\xE2\x82\xAC 5\n")
                           << QByteArray("[00:00]caf\xC3\xA9\r\n[00:00]\xE2\x82\xAC 5\r\n");
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFhello\nworld")
                                    << QByteArray("\xEF\xBB\xBF[00:00]hello\r\n[00:00]world\r\n");
    QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF") << QByteArray("\xEF\xBB\xBF\r\n");
    QTest::newRow("BOM on text that is not UTF-8") << QByteArray("\xEF\xBB\xBF"
                                                                 "caf\xE9\r\n")
                                                   << QByteArray("\xEF\xBB\xBF[00:00]"
                                                                 "caf\xE9\r\n");
    QTest::newRow("BOM on a tagged line") << QByteArray("\xEF\xBB\xBF[01:02]x\ny")
                                          << QByteArray("\xEF\xBB\xBF[01:02]x\r\n[00:00]y\r\n");
    QTest::newRow("UTF-16 LE") << utf16(u"h\u00e9\r\n[00:01]\u4e2d\nx", true)
                               << utf16(u"[00:00]h\u00e9\r\n[00:01]\u4e2d\r\n[00:00]x\r\n", true);
    QTest::newRow("UTF-16 BE") << utf16(u"\U0001F3B5\r\r\n[00:02]", false)
                               << utf16(u"[00:00]\U0001F3B5\r\n[00:00]\r\n[00:02]\r\n", false);
    // Stored little-endian, U+0D0A is 0A 0D and U+0A0D is 0D 0A, so a CR LF byte pair straddles
    // the two characters. The single expected line shows that line ends are found in characters,
    // not in bytes.
    QTest::newRow("UTF-16 with a character U+0D0A")
        << utf16(u"\u0d0a\u0a0d", true) << utf16(u"[00:00]\u0d0a\u0a0d\r\n", true);
    QTest::newRow("UTF-16 mark alone") << utf16(u"", true) << utf16(u"\r\n", true);
    // With an odd byte count behind the little-endian mark, the text is not read as UTF-16: the
    // mark stays as text and the default tag goes in front of it.
    QTest::newRow("UTF-16 mark, odd length") << QByteArray("\xFF\xFE"
                                                           "a\r\n")
                                             << QByteArray("[00:00]\xFF\xFE"
                                                           "a\r\n");
    // Every line is at least 14 characters, so 5000 lines come to well over 70,000 characters.
    QTest::newRow("past 32,766 characters") << longText(5000) << longTextConverted(5000);
}
