/*
 * Checks lrc::positionText, which formats a millisecond position as minutes and seconds, against a
 * table of positions. Partial seconds are dropped. Minutes keep counting past 59 rather than
 * rolling into hours. A negative position reads as zero.
 */
#include "core/positiontext.h"

#include <QTest>

class TestPositionText : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64{0} << "00:00";
        QTest::newRow("not yet a second") << qint64{999} << "00:00";
        QTest::newRow("one second") << qint64{1000} << "00:01";
        QTest::newRow("last second of a minute") << qint64{59'999} << "00:59";
        QTest::newRow("one minute") << qint64{60'000} << "01:00";
        QTest::newRow("one minute five") << qint64{65'000} << "01:05";
        QTest::newRow("last second of an hour") << qint64{3'599'999} << "59:59";
        QTest::newRow("an hour") << qint64{3'600'000} << "60:00";
        QTest::newRow("minutes past 59") << qint64{4'530'000} << "75:30";
        QTest::newRow("a hundred minutes") << qint64{6'000'000} << "100:00";
        // The largest 32-bit value: 2,147,483,647 ms is 2,147,483 whole seconds, which is 35,791
        // minutes and 23 seconds, so the minutes field grows to five digits.
        QTest::newRow("longest position") << qint64{2'147'483'647} << "35791:23";
        QTest::newRow("negative") << qint64{-5} << "00:00";
    }
    void text()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(lrc::positionText(milliseconds), text);
    }
};

QTEST_APPLESS_MAIN(TestPositionText)
#include "test_positiontext.moc"
