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
    QTest::newRow("empty file") << QByteArray() << QByteArray("\r\n");
    QTest::newRow("first line loses its lone LF")
        << QByteArray("first\nwith LF\r\nsecond\r\n")
        << QByteArray("[00:00]firstwith LF\r\n[00:00]second\r\n");
    QTest::newRow("lone LF inside a later line stays")
        << QByteArray("line1\r\nline with\nLF inside\r\n")
        << QByteArray("[00:00]line1\r\n[00:00]line with\nLF inside\r\n");
    QTest::newRow("lone CR at a line end goes")
        << QByteArray("a\r\r\nb\r\n") << QByteArray("[00:00]a\r\n[00:00]b\r\n");
    QTest::newRow("longer tag forms are not tags")
        << QByteArray("[00:01.50]x\r\n[ar:Someone]\r\n[1 :30]y\r\n")
        << QByteArray("[00:00][00:01.50]x\r\n[00:00][ar:Someone]\r\n[1 :30]y\r\n");
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9\r\n\x80 5\r\n")
                                  << QByteArray("[00:00]caf\xE9\r\n[00:00]\x80 5\r\n");
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\r\n\xE2\x82\xAC 5\n")
                           << QByteArray("[00:00]caf\xC3\xA9\r\n[00:00]\xE2\x82\xAC 5\r\n");
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFhello\nworld")
                                    << QByteArray("\xEF\xBB\xBF[00:00]hello\r\n[00:00]world\r\n");
    QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF") << QByteArray("\xEF\xBB\xBF\r\n");
    QTest::newRow("BOM on text that is not UTF-8") << QByteArray("\xEF\xBB\xBF"
                                                                 "caf\xE9\r\n")
                                                   << QByteArray("[00:00]\xEF\xBB\xBF"
                                                                 "caf\xE9\r\n");
    QTest::newRow("past 32,766 characters") << longText(5000) << longTextConverted(5000);
}
