#include "core/lyricsheet.h"

#include <QTest>

using lrc::SheetLine;
using Sheet = QList<SheetLine>;

class TestLyricSheet : public QObject {
    Q_OBJECT
private slots:
    void sheet_data()
    {
        QTest::addColumn<QString>("timeCodes");
        QTest::addColumn<QString>("textCodes");
        QTest::addColumn<QString>("car");
        QTest::addColumn<Sheet>("sheet");
        QTest::newRow("one line per code") << "00:0100:05"
                                           << "A\r\nB\r\n"
                                           << "6" << Sheet{{"00:01", "A"}, {"00:05", "B"}};
        QTest::newRow("empty line kept")
            << "00:0100:0500:09"
            << "Hello\r\n\r\nEnd\r\n"
            << "14" << Sheet{{"00:01", "Hello"}, {"00:05", ""}, {"00:09", "End"}};
        QTest::newRow("untagged line shifts the rest")
            << "00:0100:05"
            << "A\r\nB\r\nC\r\n"
            << "9" << Sheet{{"00:01", "A"}, {"00:05", "B"}};
        QTest::newRow("more codes than lines clear the display")
            << "00:0100:05"
            << "B\r\n"
            << "3" << Sheet{{"00:01", "B"}, {"00:05", ""}};
        QTest::newRow("lone CR ends a line and swallows one character")
            << "00:0100:0200:03"
            << "A\r\nX\rY"
            << "7" << Sheet{{"00:01", "A"}, {"00:02", "X"}, {"00:03", ""}};
        QTest::newRow("CR before another character")
            << "00:0100:02"
            << "A\rXB\r\n"
            << "6" << Sheet{{"00:01", "A"}, {"00:02", "B"}};
        QTest::newRow("lone LF stays in its line")
            << "00:0100:02"
            << "A\nB\r\n"
            << "5" << Sheet{{"00:01", "A\nB"}, {"00:02", ""}};
        QTest::newRow("text without a final CR is never shown")
            << "00:0100:0200:03"
            << "A\r\nB"
            << "4" << Sheet{{"00:01", "A"}, {"00:02", ""}, {"00:03", ""}};
        QTest::newRow("code cut short is left out") << "00:0100:0"
                                                    << "A\r\nB\r\n"
                                                    << "6" << Sheet{{"00:01", "A"}};
        QTest::newRow("odd codes stay text") << "ab:cd99:99"
                                             << "A\r\nB\r\n"
                                             << "6" << Sheet{{"ab:cd", "A"}, {"99:99", "B"}};
        QTest::newRow("empty columns") << ""
                                       << ""
                                       << "0" << Sheet{};
        QTest::newRow("codes without text") << "00:0000:01"
                                            << ""
                                            << "0" << Sheet{{"00:00", ""}, {"00:01", ""}};
        QTest::newRow("car never set") << "00:01"
                                       << "A\r\n"
                                       << "car" << Sheet{};
        QTest::newRow("car shorter than the first line") << "00:0100:02"
                                                         << "Hello\r\nWorld\r\n"
                                                         << "3" << Sheet{};
        QTest::newRow("car shorter than the text")
            << "00:0100:0200:03"
            << "A\r\nB\r\nC\r\n"
            << "4" << Sheet{{"00:01", "A"}, {"00:02", "B"}, {"00:03", ""}};
        QTest::newRow("car longer than the text") << "00:0100:02"
                                                  << "A\r\nB\r\n"
                                                  << "99" << Sheet{{"00:01", "A"}, {"00:02", "B"}};
    }
    void sheet()
    {
        QFETCH(QString, timeCodes);
        QFETCH(QString, textCodes);
        QFETCH(QString, car);
        QFETCH(Sheet, sheet);
        QCOMPARE(lrc::lyricSheet(timeCodes, textCodes, car), sheet);
    }
};

QTEST_APPLESS_MAIN(TestLyricSheet)
#include "test_lyricsheet.moc"
