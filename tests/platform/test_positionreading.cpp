// The playing position read from a backend that reports its place only now
// and then, step by step on a clock of the test's own.
#include "platform/positionreading.h"

#include <QTest>

using platform::PositionReading;

namespace {

// At this time the backend reads this; the position reads as expected.
struct Step {
    qint64 at;
    qint64 backend;
    qint64 expected;
};
using Steps = QList<Step>;

constexpr qint64 End = 65'000;

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestPositionReading : public QObject {
    Q_OBJECT
private slots:
    // Playing starts at time 0 from 1000, where the backend reads 1000.
    void readsWhilePlaying_data()
    {
        QTest::addColumn<qint64>("end");
        QTest::addColumn<Steps>("steps");
        QTest::newRow("held until the backend first moves")
            << End << Steps{{50, 1000, 1000}, {100, 1000, 1000}};
        QTest::newRow("runs on between reports")
            << End << Steps{{100, 1100, 1100}, {180, 1100, 1180}, {200, 1200, 1200}};
        QTest::newRow("no further than 250 ms past a report")
            << End << Steps{{100, 1100, 1100}, {1000, 1100, 1350}};
        QTest::newRow("never back while playing")
            << End
            << Steps{{100, 1100, 1100}, {200, 1100, 1200}, {210, 1150, 1200}, {300, 1150, 1240}};
        QTest::newRow("at most the end")
            << qint64{1150} << Steps{{100, 1100, 1100}, {200, 1100, 1150}};
    }
    void readsWhilePlaying()
    {
        QFETCH(qint64, end);
        QFETCH(Steps, steps);
        PositionReading reading;
        reading.settle(1000);
        reading.start(1000, 0);
        for (const Step& step : steps)
            QCOMPARE(reading.read(step.backend, step.at, end), step.expected);
    }

    // A pause holds the last reading; Play runs on from there.
    void holdsWhileNothingPlays()
    {
        PositionReading reading;
        reading.settle(0);
        reading.start(0, 0);
        QCOMPARE(reading.read(100, 100, End), 100);
        QCOMPARE(reading.read(100, 150, End), 150);
        reading.hold(150);
        QCOMPARE(reading.held(), 150);
        reading.start(100, 1000);
        QCOMPARE(reading.read(100, 1100, End), 150);
        QCOMPARE(reading.read(180, 1130, End), 180);
    }
};

QTEST_APPLESS_MAIN(TestPositionReading)
#include "test_positionreading.moc"
