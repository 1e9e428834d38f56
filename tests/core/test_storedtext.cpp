/*
 * Tests the lyric-file byte layer. decodeStoredText turns raw bytes into a StoredText holding the
 * text, the encoding it was read as and whether a byte-order mark was present; encodeStoredText
 * writes such a value back. Reading chooses UTF-16 for a UTF-16 mark with an even total length,
 * UTF-8 for valid UTF-8 that has a high byte or follows a UTF-8 mark, and Windows-1252 otherwise.
 * encodingForWrite keeps the read encoding unless the text holds a character Windows-1252 lacks,
 * which moves it to UTF-8. Round trips are checked on tables, constructed cases and random files.
 */
#include "core/storedtext.h"

#include <QTest>

#include <QStringDecoder>

#include <algorithm>
#include <random>

using lrc::StoredText;
using lrc::TextEncoding;

// Lets TextEncoding be used as a QTest column type and a QFETCH type.
Q_DECLARE_METATYPE(lrc::TextEncoding)

namespace {

// Builds bytes from hex digits so rows can spell out exact byte sequences.
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}
QString str(QStringView text)
{
    return text.toString();
}

// The UTF-8 mark EF BB BF, and the two UTF-16 marks: FF FE for little-endian and FE FF for
// big-endian.
const QByteArray Bom = hex("efbbbf");
const QByteArray LeBom = hex("fffe");
const QByteArray BeBom = hex("feff");

} // namespace

class TestStoredText : public QObject {
    Q_OBJECT
private slots:
    // Every byte value is read as one character and written back as the
    // same byte, the five unassigned ones included.
    void everyByteRoundTrips()
    {
        // All 256 byte values in order. Byte 0x80 follows 0x7F as a lone continuation byte, so the
        // buffer is not valid UTF-8 and decodes as Windows-1252.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        all += all; // also after a CR LF and after a high byte

        const StoredText stored = lrc::decodeStoredText(all);
        QCOMPARE(stored.encoding, TextEncoding::Windows1252);
        QCOMPARE(stored.byteOrderMark, false);
        // Each byte becomes one character, so 512 bytes give 512 characters.
        QCOMPARE(stored.text.size(), all.size());
        QCOMPARE(lrc::encodeStoredText(stored), all);

        const QString& t = stored.text;
        // Spot checks: ASCII maps to itself, 0x80 and 0x9F map to the euro sign and Y diaeresis,
        // and 0xE9 and 0xFF map to the Latin-1 letters of the same value.
        QCOMPARE(t[0x0D], QChar(u'\r'));
        QCOMPARE(t[0x41], QChar(u'A'));
        QCOMPARE(t[0x80], QChar(u'\u20AC'));
        QCOMPARE(t[0x9F], QChar(u'\u0178'));
        QCOMPARE(t[0xE9], QChar(u'\u00E9'));
        QCOMPARE(t[0xFF], QChar(u'\u00FF'));
        // The five bytes Windows-1252 leaves unassigned map to the code points of the same value,
        // such as U+0081, and the round trip above shows they are written back as those bytes.
        for (const int unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            QCOMPARE(t[unassigned].unicode(), char16_t(unassigned));
    }

    // A single byte never forms a multi-byte UTF-8 sequence. An ASCII byte has no high bit and a
    // lone high byte is invalid, so each reads as Windows-1252.
    void eachByteAloneRoundTrips()
    {
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, static_cast<char>(b));
            const StoredText stored = lrc::decodeStoredText(one);
            QCOMPARE(stored.encoding, TextEncoding::Windows1252);
            QCOMPARE(stored.text.size(), 1);
            QCOMPARE(lrc::encodeStoredText(stored), one);
        }
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<bool>("byteOrderMark");
        QTest::addColumn<QString>("text");

        const auto cp = TextEncoding::Windows1252;
        const auto utf8 = TextEncoding::Utf8;
        const auto le = TextEncoding::Utf16Le;
        const auto be = TextEncoding::Utf16Be;
        // clang-format off
        QTest::newRow("empty") << QByteArray() << cp << false << QString();
        QTest::newRow("ASCII") << QByteArray("[00:01]la\r\n") << cp << false << "[00:01]la\r\n";
        QTest::newRow("UTF-8 two bytes") << hex("636166c3a90d0a") << utf8 << false << str(u"caf\u00E9\r\n");
        QTest::newRow("UTF-8 three bytes") << hex("e282ac") << utf8 << false << str(u"\u20AC");
        QTest::newRow("UTF-8 four bytes") << hex("f09f8eb5") << utf8 << false << str(u"\U0001F3B5");
        QTest::newRow("UTF-8 highest") << hex("f48fbfbf") << utf8 << false << str(u"\U0010FFFF");
        QTest::newRow("Windows-1252 e acute") << hex("636166e9") << cp << false << str(u"caf\u00E9");
        QTest::newRow("Windows-1252 quotes") << hex("93686993") << cp << false << str(u"\u201Chi\u201C");
        // After a UTF-8 mark the mark is left out of the text, and a second mark stays in the text
        // as U+FEFF. If the rest is not valid UTF-8, it reads as Windows-1252 but the mark is
        // still recorded and written back.
        QTest::newRow("mark and ASCII") << Bom + "abc" << utf8 << true << "abc";
        QTest::newRow("mark and UTF-8") << Bom + hex("c591") << utf8 << true << str(u"\u0151");
        QTest::newRow("mark alone") << Bom << utf8 << true << QString();
        QTest::newRow("mark twice") << Bom + Bom << utf8 << true << str(u"\uFEFF");
        QTest::newRow("mark and invalid UTF-8") << Bom + hex("e9") << cp << true << str(u"\u00E9");
        QTest::newRow("mark and a cut sequence") << Bom + hex("610d0ae2") << cp << true << str(u"a\r\n\u00E2");
        // A UTF-16 mark followed by an even number of bytes reads as UTF-16 in that byte order. A
        // lone surrogate is kept as it is rather than replaced.
        QTest::newRow("UTF-16 LE") << LeBom + hex("5b0030003000e9000d000a00") << le << true << str(u"[00\u00E9\r\n");
        QTest::newRow("UTF-16 BE") << BeBom + hex("005b003000304e2d000d000a") << be << true << str(u"[00\u4E2D\r\n");
        QTest::newRow("UTF-16 surrogate pair") << LeBom + hex("3cd8b5df") << le << true << str(u"\U0001F3B5");
        QTest::newRow("UTF-16 lone surrogate") << LeBom + hex("00d84100") << le << true << QString(QChar(0xD800)) + u'A';
        QTest::newRow("UTF-16 mark alone") << BeBom << be << true << QString();
        QTest::newRow("UTF-16 mark twice") << LeBom + LeBom << le << true << str(u"\uFEFF");
        // With an odd total length the mark is not taken as UTF-16: every byte, the mark included,
        // reads as a Windows-1252 character and no mark is recorded.
        QTest::newRow("UTF-16 odd length is bytes") << LeBom + hex("61") << cp << false << str(u"\u00FF\u00FEa");
        QTest::newRow("BE mark, odd length") << BeBom + hex("0d0a61") << cp << false << str(u"\u00FE\u00FF\r\na");
        // Overlong forms, encoded surrogates, values past U+10FFFF, F5 lead bytes and truncated
        // sequences in these rows are invalid UTF-8. Each input therefore falls back to
        // Windows-1252, one character per byte.
        QTest::newRow("overlong two bytes") << hex("c0af") << cp << false << str(u"\u00C0\u00AF");
        QTest::newRow("overlong C1") << hex("c1bf") << cp << false << str(u"\u00C1\u00BF");
        QTest::newRow("overlong three bytes") << hex("e080af") << cp << false << str(u"\u00E0\u20AC\u00AF");
        QTest::newRow("overlong four bytes") << hex("f08282ac") << cp << false << str(u"\u00F0\u201A\u201A\u00AC");
        QTest::newRow("encoded surrogate") << hex("eda080") << cp << false << str(u"\u00ED\u00A0\u20AC");
        QTest::newRow("past U+10FFFF") << hex("f4908080") << cp << false << str(u"\u00F4\u0090\u20AC\u20AC");
        QTest::newRow("F5 lead byte") << hex("f5808080") << cp << false << str(u"\u00F5\u20AC\u20AC\u20AC");
        QTest::newRow("truncated at the end") << hex("61c3") << cp << false << str(u"a\u00C3");
        QTest::newRow("truncated three bytes") << hex("e282") << cp << false << str(u"\u00E2\u201A");
        QTest::newRow("truncated before ASCII") << hex("e28261") << cp << false << str(u"\u00E2\u201Aa");
        QTest::newRow("lone continuation") << hex("80") << cp << false << str(u"\u20AC");
        // One invalid byte makes the whole input Windows-1252, even after a valid sequence: here
        // C3 A9 reads as two characters, not as e acute.
        QTest::newRow("valid, then invalid") << hex("c3a9e9") << cp << false << str(u"\u00C3\u00A9\u00E9");
        // clang-format on
    }
    // Each row is checked both ways: the decoded fields, the encoding a write would choose, and
    // that writing reproduces the input bytes exactly.
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TextEncoding, encoding);
        QFETCH(bool, byteOrderMark);
        QFETCH(QString, text);

        const StoredText stored = lrc::decodeStoredText(bytes);
        QCOMPARE(stored.encoding, encoding);
        QCOMPARE(stored.byteOrderMark, byteOrderMark);
        QCOMPARE(stored.text, text);
        QCOMPARE(lrc::encodingForWrite(stored), encoding);
        QCOMPARE(lrc::encodeStoredText(stored), bytes);
    }

    // A sequence cut short by the end of the bytes is invalid, even where the
    // memory after them would complete it.
    void cutSequenceIsInvalid()
    {
        // 61, then C3 A9 (e acute), then E2 82 AC (euro sign). The shorter views end inside the e
        // acute or inside the euro sign, while the bytes that would complete them still follow in
        // memory.
        const QByteArray bytes = hex("61c3a9e282ac");
        QVERIFY(lrc::isValidUtf8(bytes));
        QVERIFY(!lrc::isValidUtf8(QByteArrayView(bytes).first(2)));
        QVERIFY(!lrc::isValidUtf8(QByteArrayView(bytes).first(4)));
        QVERIFY(!lrc::isValidUtf8(QByteArrayView(bytes).first(5)));
        // The cut view yields only its own two bytes, as Windows-1252 characters.
        QCOMPARE(lrc::decodeStoredText(QByteArrayView(bytes).first(2)).text, str(u"a\u00C3"));
    }

    // Each row gives a text, the encoding and mark it is stored with, the encoding a write must
    // choose, and the exact bytes written.
    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("readAs");
        QTest::addColumn<bool>("byteOrderMark");
        QTest::addColumn<TextEncoding>("writtenAs");
        QTest::addColumn<QByteArray>("bytes");

        const auto cp = TextEncoding::Windows1252;
        const auto utf8 = TextEncoding::Utf8;
        // clang-format off
        QTest::newRow("new ASCII text") << "[00:00]a\r\n" << cp << false << cp << QByteArray("[00:00]a\r\n");
        QTest::newRow("new text with e acute") << str(u"caf\u00E9") << cp << false << cp << hex("636166e9");
        QTest::newRow("new text with euro") << str(u"\u20AC5") << cp << false << cp << hex("8035");
        // A character outside Windows-1252 switches the write to UTF-8. U+0080 counts as outside,
        // because byte 0x80 already stands for the euro sign.
        QTest::newRow("new text with o double acute") << str(u"Pet\u0151fi") << cp << false << utf8 << hex("506574c5916669");
        QTest::newRow("U+0080 is not in Windows-1252") << str(u"\u0080") << cp << false << utf8 << hex("c280");
        QTest::newRow("music note") << str(u"\U0001F3B5") << cp << false << utf8 << hex("f09f8eb5");
        QTest::newRow("UTF-8 text stays UTF-8") << str(u"caf\u00E9") << utf8 << false << utf8 << hex("636166c3a9");
        QTest::newRow("UTF-8 ASCII text") << "abc" << utf8 << false << utf8 << QByteArray("abc");
        // A recorded mark is written in front even of an empty text, and it survives a switch from
        // Windows-1252 to UTF-8.
        QTest::newRow("mark written back") << "abc" << utf8 << true << utf8 << Bom + "abc";
        QTest::newRow("mark of an empty text") << "" << utf8 << true << utf8 << Bom;
        QTest::newRow("Windows-1252 with a mark") << str(u"caf\u00E9") << cp << true << cp << Bom + hex("636166e9");
        QTest::newRow("Windows-1252 with a mark gains o double acute") << str(u"\u00E9\u0151") << cp << true << utf8 << Bom + hex("c3a9c591");
        QTest::newRow("UTF-16 LE") << str(u"a\u0151\r\n") << TextEncoding::Utf16Le << true << TextEncoding::Utf16Le << LeBom + hex("610051010d000a00");
        QTest::newRow("UTF-16 BE") << str(u"\U0001F3B5") << TextEncoding::Utf16Be << true << TextEncoding::Utf16Be << BeBom + hex("d83cdfb5");
        // clang-format on
    }
    // The written bytes are read again, and the text and the mark must come back even where the
    // encoding changed.
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(TextEncoding, readAs);
        QFETCH(bool, byteOrderMark);
        QFETCH(TextEncoding, writtenAs);
        QFETCH(QByteArray, bytes);

        const StoredText stored{text, readAs, byteOrderMark};
        QCOMPARE(lrc::encodingForWrite(stored), writtenAs);
        const QByteArray written = lrc::encodeStoredText(stored);
        QCOMPARE(written, bytes);

        // What was written reads back as the same text.
        const StoredText reread = lrc::decodeStoredText(written);
        QCOMPARE(reread.text, text);
        QCOMPARE(reread.byteOrderMark, byteOrderMark);
    }

    // A character that Windows-1252 lacks, typed into a Windows-1252 text,
    // switches the file to UTF-8 rather than losing it.
    void typedCharacterSwitchesToUtf8()
    {
        // The bytes spell "[00:01]cao" with e acute as E9, then CR LF, so they read as
        // Windows-1252. Inserting o double acute at index 7, right after the tag, forces UTF-8,
        // where E9 becomes C3 A9 and no mark is added.
        StoredText stored = lrc::decodeStoredText(hex("5b30303a30315d63616fe90d0a"));
        QCOMPARE(stored.encoding, TextEncoding::Windows1252);
        stored.text.insert(7, QChar(u'\u0151'));
        const QByteArray written = lrc::encodeStoredText(stored);
        QCOMPARE(written, hex("5b30303a30315dc59163616fc3a90d0a"));
        QCOMPARE(lrc::decodeStoredText(written).text, stored.text);
    }

    // A lyric file always reads back as the text that was written: a
    // Windows-1252 text whose bytes happen to be valid UTF-8 is written as
    // UTF-8, while a text read from a file is written back byte for byte.
    void lyricFileReadsBackAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("sharp s and ellipsis")
            << QStringLiteral("da\u00df\u2026\r\n") << hex("6461c39fe280a60d0a");
        QTest::newRow("A tilde and copyright")
            << QStringLiteral("\u00c3\u00a9t\r\n") << hex("c383c2a9740d0a");
        QTest::newRow("invalid later stays Windows-1252")
            << QStringLiteral("\u00c3\u00a9t\u00e9\r\n") << hex("c3a974e90d0a");
        QTest::newRow("plain accent stays Windows-1252")
            << QStringLiteral("caf\u00e9\r\n") << hex("636166e90d0a");
        QTest::newRow("ASCII") << QStringLiteral("[00:01]x\r\n") << QByteArray("[00:01]x\r\n");
        // Windows-1252 bytes EF BB BF or FF FE in front would read as a mark.
        QTest::newRow("begins with i diaeresis, guillemet, inverted question mark")
            << QStringLiteral("\u00ef\u00bb\u00bfx\r\n") << hex("c3afc2bbc2bf780d0a");
        QTest::newRow("begins with y diaeresis, thorn")
            << QStringLiteral("\u00ff\u00feab\r\n") << hex("c3bfc3be61620d0a");
        // FF FE 61 0D 0A has an odd length, so it could not read as a UTF-16 mark, and the
        // Windows-1252 bytes are kept.
        QTest::newRow("y diaeresis, thorn at an odd length stays Windows-1252")
            << QStringLiteral("\u00ff\u00fea\r\n") << hex("fffe610d0a");
    }
    void lyricFileReadsBackAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // {text} builds a StoredText holding only the text, with the encoding and mark fields left
        // at their defaults.
        const QByteArray written = lrc::encodeLyricFile({text});
        QCOMPARE(written, bytes);
        QCOMPARE(lrc::decodeStoredText(written).text, text);
    }
    // Files read and written back unchanged keep their bytes.
    void lyricFileKeepsFileBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        // C3 9F alone would be valid UTF-8, but the lone 81 is not, so the file reads as
        // Windows-1252 and must be written back with the same bytes.
        QTest::newRow("valid UTF-8 but for the 81") << hex("c39f0d0a810d0a");
        QTest::newRow("mark and Windows-1252") << Bom + hex("c39f0d0a810d0a");
        QTest::newRow("mark and UTF-8") << Bom + hex("c39f0d0a");
        QTest::newRow("UTF-16 LE") << LeBom + hex("df0026200d000a00");
        QTest::newRow("UTF-16 BE") << BeBom + hex("00df20260d0a");
        // FF FE followed by three bytes has an odd length, so the mark bytes are read as text and
        // must come back as they were.
        QTest::newRow("odd length after a UTF-16 mark") << LeBom + hex("df0d0a");
    }
    // Decoding a file and then encoding it with encodeLyricFile must give back the file exactly.
    void lyricFileKeepsFileBytes()
    {
        QFETCH(QByteArray, file);
        QCOMPARE(lrc::encodeLyricFile(lrc::decodeStoredText(file)), file);
    }

    // Random files, read and written back unchanged, keep their bytes.
    void randomFilesRoundTrip_data()
    {
        // Kind 0 is any bytes; 1 is random UTF-8 characters with an occasional stray high byte; 2
        // is the same after a UTF-8 mark; 3 and 4 are any bytes after a UTF-16 mark.
        QTest::addColumn<int>("kind");
        QTest::newRow("any bytes") << 0;
        QTest::newRow("mostly valid UTF-8") << 1;
        QTest::newRow("UTF-8 with a mark") << 2;
        QTest::newRow("UTF-16 LE with its mark") << 3;
        QTest::newRow("UTF-16 BE with its mark") << 4;
    }
    void randomFilesRoundTrip()
    {
        QFETCH(int, kind);
        // A fixed seed per kind makes every run draw the same 3,000 files.
        std::mt19937 rng(1234 + kind);
        const auto below = [&](int n) {
            return static_cast<int>(rng() % static_cast<unsigned>(n));
        };
        for (int i = 0; i < 3000; ++i) {
            QByteArray bytes = kind == 2   ? Bom
                               : kind == 3 ? LeBom
                               : kind == 4 ? BeBom
                                           : QByteArray();
            // The target length is below 64 bytes. Bytes are added until it is reached, so a
            // multi-byte character can overshoot it, and a mark already counts towards it.
            const int length = below(64);
            while (bytes.size() < length) {
                if (kind == 0 || kind >= 3) {
                    bytes.append(static_cast<char>(below(256)));
                    continue;
                }
                // Characters of every UTF-8 length, and now and then a stray byte.
                const char32_t ranges[] = {0x7F, 0x7FF, 0xFFFF, 0x10FFFF};
                // Picks one of four upper bounds, then a code point from 0 up to that bound, so
                // one-, two-, three- and four-byte UTF-8 forms all occur.
                char32_t c = static_cast<char32_t>(below(static_cast<int>(ranges[below(4)]) + 1));
                // Surrogate code points have no valid UTF-8 form, so they are replaced by "x".
                if (c >= 0xD800 && c <= 0xDFFF)
                    c = u'x';
                bytes += QString::fromUcs4(&c, 1).toUtf8();
                // About one time in 40, a byte from 0x80 to 0xFF is appended, which can make the
                // UTF-8 invalid.
                if (below(40) == 0)
                    bytes.append(static_cast<char>(0x80 + below(128)));
            }
            const StoredText stored = lrc::decodeStoredText(bytes);
            QCOMPARE(lrc::encodeStoredText(stored), bytes);

            // An even length after either UTF-16 mark is the UTF-16 case: each byte pair after the
            // mark is one character.
            const bool utf16 =
                bytes.size() % 2 == 0 && (bytes.startsWith(LeBom) || bytes.startsWith(BeBom));
            if (utf16) {
                QCOMPARE(stored.encoding,
                         bytes.startsWith(LeBom) ? TextEncoding::Utf16Le : TextEncoding::Utf16Be);
                QCOMPARE(stored.text.size(), (bytes.size() - 2) / 2);
                continue;
            }

            // Qt's own decoder as a second opinion on what is valid UTF-8.
            const bool mark = bytes.startsWith(Bom);
            const QByteArray body = mark ? bytes.mid(3) : bytes;
            // Stateless decodes the body in one call. ConvertInitialBom keeps a leading U+FEFF in
            // the output, matching how decodeStoredText keeps a second mark in the text.
            QStringDecoder decoder(QStringDecoder::Utf8,
                                   QStringDecoder::Flag::Stateless
                                       | QStringDecoder::Flag::ConvertInitialBom);
            const QString decoded = decoder.decode(body);
            QCOMPARE(lrc::isValidUtf8(body), !decoder.hasError());
            const bool hasHighByte =
                std::any_of(body.begin(), body.end(), [](char b) { return b & 0x80; });
            // UTF-8 is expected only for valid input that has a high byte or a mark; valid pure
            // ASCII without a mark reads as Windows-1252.
            const bool utf8 = !decoder.hasError() && (hasHighByte || mark);
            QCOMPARE(stored.encoding, utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
            QCOMPARE(stored.byteOrderMark, mark);
            // The text is compared with Qt's decoding only in the UTF-8 case.
            if (utf8)
                QCOMPARE(stored.text, decoded);
        }
    }
};

QTEST_APPLESS_MAIN(TestStoredText)
#include "test_storedtext.moc"
