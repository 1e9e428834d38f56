#include "core/storedtext.h"

#include <QTest>

#include <QStringDecoder>

#include <algorithm>
#include <random>

using lrc::StoredText;
using lrc::TextEncoding;

Q_DECLARE_METATYPE(lrc::TextEncoding)

namespace {

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}
QString str(QStringView text)
{
    return text.toString();
}

const QByteArray Bom = hex("efbbbf");

} // namespace

class TestStoredText : public QObject {
    Q_OBJECT
private slots:
    // Every byte value is read as one character and written back as the
    // same byte, the five unassigned ones included.
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        all += all; // also after a CR LF and after a high byte

        const StoredText stored = lrc::decodeStoredText(all);
        QCOMPARE(stored.encoding, TextEncoding::Windows1252);
        QCOMPARE(stored.byteOrderMark, false);
        QCOMPARE(stored.text.size(), all.size());
        QCOMPARE(lrc::encodeStoredText(stored), all);

        const QString& t = stored.text;
        QCOMPARE(t[0x0D], QChar(u'\r'));
        QCOMPARE(t[0x41], QChar(u'A'));
        QCOMPARE(t[0x80], QChar(u'\u20AC'));
        QCOMPARE(t[0x9F], QChar(u'\u0178'));
        QCOMPARE(t[0xE9], QChar(u'\u00E9'));
        QCOMPARE(t[0xFF], QChar(u'\u00FF'));
        for (const int unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            QCOMPARE(t[unassigned].unicode(), char16_t(unassigned));
    }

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
        // clang-format off
        QTest::newRow("empty") << QByteArray() << cp << false << QString();
        QTest::newRow("ASCII") << QByteArray("[00:01]la\r\n") << cp << false << "[00:01]la\r\n";
        QTest::newRow("UTF-8 two bytes") << hex("636166c3a90d0a") << utf8 << false << str(u"caf\u00E9\r\n");
        QTest::newRow("UTF-8 three bytes") << hex("e282ac") << utf8 << false << str(u"\u20AC");
        QTest::newRow("UTF-8 four bytes") << hex("f09f8eb5") << utf8 << false << str(u"\U0001F3B5");
        QTest::newRow("UTF-8 highest") << hex("f48fbfbf") << utf8 << false << str(u"\U0010FFFF");
        QTest::newRow("Windows-1252 e acute") << hex("636166e9") << cp << false << str(u"caf\u00E9");
        QTest::newRow("Windows-1252 quotes") << hex("93686993") << cp << false << str(u"\u201Chi\u201C");
        QTest::newRow("mark and ASCII") << Bom + "abc" << utf8 << true << "abc";
        QTest::newRow("mark and UTF-8") << Bom + hex("c591") << utf8 << true << str(u"\u0151");
        QTest::newRow("mark alone") << Bom << utf8 << true << QString();
        QTest::newRow("mark twice") << Bom + Bom << utf8 << true << str(u"\uFEFF");
        QTest::newRow("mark and invalid UTF-8") << Bom + hex("e9") << cp << false << str(u"\u00EF\u00BB\u00BF\u00E9");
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
        QTest::newRow("valid, then invalid") << hex("c3a9e9") << cp << false << str(u"\u00C3\u00A9\u00E9");
        // clang-format on
    }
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
        const QByteArray bytes = hex("61c3a9e282ac");
        QVERIFY(lrc::isValidUtf8(bytes));
        QVERIFY(!lrc::isValidUtf8(QByteArrayView(bytes).first(2)));
        QVERIFY(!lrc::isValidUtf8(QByteArrayView(bytes).first(4)));
        QVERIFY(!lrc::isValidUtf8(QByteArrayView(bytes).first(5)));
        QCOMPARE(lrc::decodeStoredText(QByteArrayView(bytes).first(2)).text, str(u"a\u00C3"));
    }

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
        QTest::newRow("new text with o double acute") << str(u"Pet\u0151fi") << cp << false << utf8 << hex("506574c5916669");
        QTest::newRow("U+0080 is not in Windows-1252") << str(u"\u0080") << cp << false << utf8 << hex("c280");
        QTest::newRow("music note") << str(u"\U0001F3B5") << cp << false << utf8 << hex("f09f8eb5");
        QTest::newRow("UTF-8 text stays UTF-8") << str(u"caf\u00E9") << utf8 << false << utf8 << hex("636166c3a9");
        QTest::newRow("UTF-8 ASCII text") << "abc" << utf8 << false << utf8 << QByteArray("abc");
        QTest::newRow("mark written back") << "abc" << utf8 << true << utf8 << Bom + "abc";
        QTest::newRow("mark of an empty text") << "" << utf8 << true << utf8 << Bom;
        // clang-format on
    }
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
    }
    void lyricFileReadsBackAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QByteArray written = lrc::encodeLyricFile({text});
        QCOMPARE(written, bytes);
        QCOMPARE(lrc::decodeStoredText(written).text, text);
    }
    void lyricFileKeepsFileBytes()
    {
        const QByteArray file = hex("c39f0d0a810d0a"); // valid UTF-8 but for the 81
        const StoredText stored = lrc::decodeStoredText(file);
        QCOMPARE(stored.encoding, TextEncoding::Windows1252);
        QCOMPARE(lrc::encodeLyricFile(stored), file);
    }

    // A file cut at its line breaks decodes piece by piece to the text of
    // the whole, also where a piece starts with U+FEFF.
    void piecesDecodeLikeTheWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8, U+FEFF after a break") << hex("c3a90d0aefbbbf620d0a0d0aefbbbf");
        QTest::newRow("UTF-8 with its mark") << Bom + hex("efbbbf0d0a410d0a");
        QTest::newRow("Windows-1252") << hex("800d0a9d0d0ae90d0a");
    }
    void piecesDecodeLikeTheWhole()
    {
        QFETCH(QByteArray, bytes);
        bool bom = false;
        const TextEncoding encoding = lrc::detectEncoding(bytes, bom);
        const QByteArray body = bom ? bytes.mid(3) : bytes;
        const StoredText whole = lrc::decodeStoredText(bytes);
        QCOMPARE(encoding, whole.encoding);
        QCOMPARE(bom, whole.byteOrderMark);

        QString pieces;
        qsizetype start = 0;
        while (start < body.size()) {
            const qsizetype lf = body.indexOf('\n', start);
            const qsizetype end = lf < 0 ? body.size() : lf + 1;
            pieces += lrc::decodeText(QByteArrayView(body).sliced(start, end - start), encoding);
            start = end;
        }
        QCOMPARE(pieces, whole.text);
        QCOMPARE(lrc::encodeStoredText(whole), bytes);
    }

    // Random files, read and written back unchanged, keep their bytes.
    void randomFilesRoundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("any bytes") << 0;
        QTest::newRow("mostly valid UTF-8") << 1;
        QTest::newRow("UTF-8 with a mark") << 2;
    }
    void randomFilesRoundTrip()
    {
        QFETCH(int, kind);
        std::mt19937 rng(1234 + kind);
        const auto below = [&](int n) {
            return static_cast<int>(rng() % static_cast<unsigned>(n));
        };
        for (int i = 0; i < 3000; ++i) {
            QByteArray bytes = kind == 2 ? Bom : QByteArray();
            const int length = below(64);
            while (bytes.size() < length) {
                if (kind == 0) {
                    bytes.append(static_cast<char>(below(256)));
                    continue;
                }
                // Characters of every UTF-8 length, and now and then a stray byte.
                const char32_t ranges[] = {0x7F, 0x7FF, 0xFFFF, 0x10FFFF};
                char32_t c = static_cast<char32_t>(below(static_cast<int>(ranges[below(4)]) + 1));
                if (c >= 0xD800 && c <= 0xDFFF)
                    c = u'x';
                bytes += QString::fromUcs4(&c, 1).toUtf8();
                if (below(40) == 0)
                    bytes.append(static_cast<char>(0x80 + below(128)));
            }
            const StoredText stored = lrc::decodeStoredText(bytes);
            QCOMPARE(lrc::encodeStoredText(stored), bytes);

            // Qt's own decoder as a second opinion on what is valid UTF-8.
            const QByteArray body = bytes.startsWith(Bom) ? bytes.mid(3) : bytes;
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString decoded = decoder.decode(body);
            QCOMPARE(lrc::isValidUtf8(body), !decoder.hasError());
            const bool hasHighByte =
                std::any_of(body.begin(), body.end(), [](char b) { return b & 0x80; });
            const bool utf8 = !decoder.hasError() && (hasHighByte || bytes.startsWith(Bom));
            QCOMPARE(stored.encoding, utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
            if (utf8)
                QCOMPARE(stored.text, decoded);
        }
    }
};

QTEST_APPLESS_MAIN(TestStoredText)
#include "test_storedtext.moc"
