// Reading and writing the time tag at the start of a lyric line.
#include "core/tagtime.h"

#include <QTest>

using lrc::TagPrecision;
using lrc::TagTime;

// Both types are registered so they can be QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(std::optional<TagTime>)
Q_DECLARE_METATYPE(TagTime)

class TestTagTime : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<std::optional<TagTime>>("time");
        // Built from milliseconds alone, each expected time keeps TagTime's default precision.
        const auto seconds = [](qint64 s) { return std::optional<TagTime>(TagTime{s * 1000}); };
        QTest::newRow("plain") << "[01:05]Words" << seconds(65);
        QTest::newRow("tag alone") << "[00:00]" << seconds(0);
        // Minutes go past 59: 75 × 60 + 30 = 4,530 s.
        QTest::newRow("past an hour") << "[75:30]x" << seconds(4530);
        QTest::newRow("latest") << "[99:59]x" << seconds(5999);
        // A blank in a digit pair is accepted: " 1" reads as minute 1, so 1:05 is 65 s.
        QTest::newRow("blank in a pair") << "[ 1:05]x" << seconds(65);
        QTest::newRow("blank after a digit") << "[0 :0 ]x" << seconds(0);
        QTest::newRow("no tag") << "Words" << std::optional<TagTime>();
        // 1 min 5.50 s is 65,500 ms, and the parsed time is marked as hundredths.
        QTest::newRow("hundredths")
            << "[01:05.50]x" << std::optional<TagTime>(TagTime{65'500, TagPrecision::Hundredths});
        // A hundredths tag with 65 seconds is refused rather than carried into the next minute.
        QTest::newRow("hundredths past the minute") << "[01:65.50]x" << std::optional<TagTime>();
        // Three decimal digits are not a tag form that parseTag reads.
        QTest::newRow("thousandths") << "[01:05.500]x" << std::optional<TagTime>();
        QTest::newRow("letters") << "[ab:cd]x" << std::optional<TagTime>();
        QTest::newRow("cut short") << "[01:0" << std::optional<TagTime>();
        QTest::newRow("empty") << "" << std::optional<TagTime>();
    }
    void parse()
    {
        QFETCH(QString, line);
        QFETCH(std::optional<TagTime>, time);
        QCOMPARE(lrc::parseTag(line), time);
    }

    void format_data()
    {
        QTest::addColumn<TagTime>("time");
        QTest::addColumn<QString>("tag");
        const auto inSeconds = [](qint64 ms) { return TagTime{ms, TagPrecision::Seconds}; };
        const auto inHundredths = [](qint64 ms) { return TagTime{ms, TagPrecision::Hundredths}; };
        QTest::newRow("start") << inSeconds(0) << "[00:00]";
        // Formatting truncates: 12,999 ms is still second 12.
        QTest::newRow("just before a second") << inSeconds(12'999) << "[00:12]";
        QTest::newRow("in the last 20 ms") << inSeconds(12'981) << "[00:12]";
        QTest::newRow("on the second") << inSeconds(13'000) << "[00:13]";
        QTest::newRow("minutes") << inSeconds(65'432) << "[01:05]";
        // 75 × 60,000 + 30,500 ms is 75 min 30.5 s, written "[75:30]".
        QTest::newRow("past an hour") << inSeconds(75 * 60'000 + 30'500) << "[75:30]";
        QTest::newRow("latest") << inSeconds(99 * 60'000 + 59'999) << "[99:59]";
        // 100 minutes is beyond the latest tag, so it is held at "[99:59]". Negative times are
        // likewise held at "[00:00]".
        QTest::newRow("past the latest") << inSeconds(100 * 60'000) << "[99:59]";
        QTest::newRow("negative") << inSeconds(-1) << "[00:00]";
        // 65,432 ms truncates to 65.43 s, written "[01:05.43]".
        QTest::newRow("hundredths") << inHundredths(65'432) << "[01:05.43]";
        QTest::newRow("hundredths round down") << inHundredths(12'999) << "[00:12.99]";
        QTest::newRow("hundredths at the start") << inHundredths(0) << "[00:00.00]";
        QTest::newRow("hundredths past the latest") << inHundredths(100 * 60'000) << "[99:59.99]";
    }
    void format()
    {
        QFETCH(TagTime, time);
        QFETCH(QString, tag);
        QCOMPARE(lrc::formatTag(time), tag);
        // tagAt works from bare milliseconds and must write the same tag as formatTag does in
        // seconds precision. It is only checked on rows in that precision.
        if (time.precision == TagPrecision::Seconds)
            QCOMPARE(lrc::tagAt(time.milliseconds), tag);
    }

    // What formatTag writes in whole seconds, parseTag reads back.
    void roundTrip()
    {
        // The seconds cover the first, the minute boundary, the last second before 60:00 (3599), a
        // time past an hour and the latest tag.
        for (qint64 second : {0, 1, 59, 60, 3599, 4530, 5999}) {
            const QString tag = lrc::tagAt(second * 1000);
            QCOMPARE(lrc::parseTag(tag), std::optional<TagTime>(TagTime{second * 1000}));
        }
    }
};

QTEST_APPLESS_MAIN(TestTagTime)
#include "test_tagtime.moc"
