// The playing position read from a backend that reports its place only now
// and then, step by step on a clock of the test's own.
#include "platform/audio/positionreading.h"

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
        QTest::addColumn<int>("speed");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<Steps>("steps");
        QTest::newRow("held until the backend first moves")
            << 100 << End << Steps{{50, 1000, 1000}, {100, 1000, 1000}};
        QTest::newRow("runs on between reports")
            << 100 << End << Steps{{100, 1100, 1100}, {180, 1100, 1180}, {200, 1200, 1200}};
        QTest::newRow("runs on at half speed")
            << 50 << End << Steps{{100, 1100, 1100}, {180, 1100, 1140}, {300, 1200, 1200}};
        QTest::newRow("runs on at three quarters")
            << 75 << End << Steps{{100, 1100, 1100}, {180, 1100, 1160}};
        QTest::newRow("runs on at twice the speed")
            << 200 << End << Steps{{100, 1100, 1100}, {180, 1100, 1260}};
        QTest::newRow("no further than 250 ms past a report")
            << 100 << End << Steps{{100, 1100, 1100}, {1000, 1100, 1350}};
        QTest::newRow("no further than 250 ms of the song at half speed")
            << 50 << End << Steps{{100, 1100, 1100}, {1000, 1100, 1350}};
        QTest::newRow("never back while playing")
            << 100 << End
            << Steps{{100, 1100, 1100}, {200, 1100, 1200}, {210, 1150, 1200}, {300, 1150, 1240}};
        QTest::newRow("at most the end")
            << 100 << qint64{1150} << Steps{{100, 1100, 1100}, {200, 1100, 1150}};
    }
    void readsWhilePlaying()
    {
        QFETCH(int, speed);
        QFETCH(qint64, end);
        QFETCH(Steps, steps);
        PositionReading reading;
        reading.setSpeed(speed, -5000);
        reading.settle(1000);
        reading.start(1000, 0);
        for (const Step& step : steps)
            QCOMPARE(reading.read(step.backend, step.at, end), step.expected);
    }

    // A seek back from 2500 to 500 (forward from 500 to 2500), then Play at
    // time 0. The backend may answer with its old place for a moment, even
    // after it has answered with the target: the position is the target,
    // running on from the start, until the backend reports another place.
    void aSeekReadsTheTargetAtOnce_data()
    {
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<Steps>("steps");
        QTest::newRow("the old place at first")
            << qint64{2500} << qint64{500}
            << Steps{{0, 2500, 500}, {10, 2500, 510}, {30, 505, 510}, {50, 505, 525}};
        QTest::newRow("the target, then the old place")
            << qint64{2500} << qint64{500}
            << Steps{
                   {0, 500, 500}, {10, 500, 510}, {20, 2500, 520}, {40, 520, 520}, {60, 520, 540}};
        QTest::newRow("forward") << qint64{500} << qint64{2500}
                                 << Steps{{0, 500, 2500}, {100, 500, 2600}, {300, 2800, 2800}};
        QTest::newRow("the old place no further than 250 ms on")
            << qint64{2500} << qint64{500} << Steps{{0, 2500, 500}, {400, 2500, 750}};
        QTest::newRow("once moved, the old place is a place like any other")
            << qint64{2500} << qint64{500}
            << Steps{{0, 2500, 500}, {20, 520, 520}, {2000, 2500, 2500}};
    }
    void aSeekReadsTheTargetAtOnce()
    {
        QFETCH(qint64, before);
        QFETCH(qint64, target);
        QFETCH(Steps, steps);
        PositionReading reading;
        reading.settle(0);
        reading.start(0, -3000);
        QCOMPARE(reading.read(before, -1, End), before);
        reading.hold(before);
        reading.seek(before, target);
        QCOMPARE(reading.held(), target);
        reading.start(steps.first().backend, 0);
        for (const Step& step : steps)
            QCOMPARE(reading.read(step.backend, step.at, End), step.expected);
    }

    // The run-on before a change of speed went at the old speed.
    void aChangeOfSpeedCountsFromThen()
    {
        PositionReading reading;
        reading.settle(1000);
        reading.start(1000, 0);
        QCOMPARE(reading.read(1100, 100, End), 1100);
        QCOMPARE(reading.read(1100, 140, End), 1140);
        reading.setSpeed(50, 140);
        QCOMPARE(reading.read(1100, 200, End), 1170);
        QCOMPARE(reading.read(1170, 210, End), 1170);
        QCOMPARE(reading.read(1170, 250, End), 1190);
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
