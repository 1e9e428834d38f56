#include "conversioncases.h"
#include "core/importstream.h"
#include "importer/importrules.h"
#include "importer/txtconversion.h"

#include <QTest>

using namespace importer;

class TestTxtConversion : public QObject {
    Q_OBJECT
private slots:
    void wholeFile_data() { addConversionRows(); }
    void wholeFile()
    {
        QFETCH(QByteArray, txt);
        QFETCH(QByteArray, lrc);
        QCOMPARE(convertTxtBytes(txt), lrc);
    }

    // The command line's stream gives the same bytes, wherever the pieces
    // of the file are cut, with or without the file's size.
    void inPieces_data() { addConversionRows(); }
    void inPieces()
    {
        QFETCH(QByteArray, txt);
        QFETCH(QByteArray, lrc);
        for (const qsizetype pieceSize : {1, 2, 3, 5, 8, 13, 100, 4096}) {
            for (const qint64 knownSize : {qint64(txt.size()), qint64(-1)}) {
                if (knownSize < 0 && txt.size() % 2 != 0
                    && (txt.startsWith("\xFF\xFE") || txt.startsWith("\xFE\xFF")))
                    continue; // utf16CutShort()
                lrc::ImportStream stream(knownSize);
                QByteArray out;
                for (qsizetype at = 0; at < txt.size(); at += pieceSize)
                    stream.feed(
                        QByteArrayView(txt).sliced(at, std::min(pieceSize, txt.size() - at)), out);
                QVERIFY(stream.finish(out));
                QCOMPARE(out, lrc);
            }
        }
    }

    // A UTF-16 file that ends in half a code unit: with its size known it
    // is no UTF-16 file (as the window reads it); without, the stream fails.
    void utf16CutShort()
    {
        const QByteArray txt("\xFF\xFEh\0i\0\r", 7);
        lrc::ImportStream known(txt.size());
        QByteArray out;
        known.feed(txt, out);
        QVERIFY(known.finish(out));
        QCOMPARE(out, convertTxtBytes(txt));
        QCOMPARE(out, QByteArray("[00:00]\xFF\xFEh\0i\0\r\n", 15));

        lrc::ImportStream unknown;
        out.clear();
        unknown.feed(txt, out);
        QVERIFY(!unknown.finish(out));
    }

    // Memory stays small on a line of any length that cannot hold a tag:
    // what goes out goes out as it comes.
    void longLineStreams()
    {
        lrc::ImportStream stream;
        const QByteArray piece(64 * 1024, 'x');
        QByteArray out;
        stream.feed("Words", out);
        for (int i = 0; i < 100; ++i) {
            out.resize(0);
            stream.feed(piece, out);
            QCOMPARE(out.size(), piece.size());
        }
        out.resize(0);
        QVERIFY(stream.finish(out));
        QCOMPARE(out, QByteArray("\r\n"));
    }

    void txtNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("format");
        QTest::newRow("lower case") << "/home/me/song.txt" << true << "TXT";
        QTest::newRow("upper case") << "/home/me/SONG.TXT" << false << "TXT";
        QTest::newRow("mixed case") << "song.Txt" << false << "TXT";
        QTest::newRow("lyric file") << "song.lrc" << false << "LRC";
        QTest::newRow("txt inside the name") << "song.txt.bak" << false << "BAK";
        QTest::newRow("no extension") << "README" << false << "DME";
        QTest::newRow("bare .txt") << ".txt" << true << "TXT";
        QTest::newRow("short name") << "ab" << false << "AB";
    }
    void txtNames()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QFETCH(QString, format);
        QCOMPARE(isTxtPath(path), accepted);
        QCOMPARE(refusedFormat(path), format);
    }
};

QTEST_GUILESS_MAIN(TestTxtConversion)
#include "test_txtconversion.moc"
