#include "conversioncases.h"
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

    // Cutting the file into pieces must not change a single byte, wherever
    // the cuts fall.
    void inPieces_data() { addConversionRows(); }
    void inPieces()
    {
        QFETCH(QByteArray, txt);
        QFETCH(QByteArray, lrc);
        for (const qsizetype pieceSize : {1, 2, 3, 5, 8, 13, 100, 4096}) {
            QByteArray out;
            int pieces = 0;
            QVERIFY(convertTxtBytesInPieces(
                txt,
                [&](QByteArrayView piece) {
                    out += piece;
                    ++pieces;
                    return true;
                },
                pieceSize));
            QCOMPARE(out, lrc);
            if (pieceSize == 1 && txt.count('\n') > 3)
                QVERIFY(pieces > 1);
        }
    }

    void sinkFailureStops()
    {
        int calls = 0;
        QVERIFY(!convertTxtBytesInPieces(
            "a\r\nb\r\nc\r\n",
            [&](QByteArrayView) {
                ++calls;
                return false;
            },
            1));
        QCOMPARE(calls, 1);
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
