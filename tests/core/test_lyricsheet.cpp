// A lyric text as lines with times, and the line sung at a position.
#include "core/lyricsheet.h"

#include <QTest>

using lrc::LyricSheet;
using Times = QList<std::optional<qint64>>;

// Lets LyricLine be used in QTest data.
Q_DECLARE_METATYPE(lrc::LyricLine)

namespace {

// Builds a tag time from whole seconds, in milliseconds: at(5) holds 5,000.
std::optional<lrc::TagTime> at(qint64 seconds)
{
    return lrc::TagTime{seconds * 1000};
}

} // namespace

class TestLyricSheet : public QObject {
    Q_OBJECT
private slots:
    // Only CR LF splits lines. A line with no readable tag gets an empty time and keeps its whole
    // text, including tag-like brackets.
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<LyricSheet>("sheet");
        QTest::newRow("tagged lines") << "[00:01]A\r\n[00:05]B\r\n"
                                      << LyricSheet{{at(1), "A"}, {at(5), "B"}};
        QTest::newRow("empty and untagged lines keep their places")
            << "[00:01]A\r\n\r\nwords\r\n[00:05]B\r\n"
            << LyricSheet{{at(1), "A"}, {{}, ""}, {{}, "words"}, {at(5), "B"}};
        QTest::newRow("no final line break") << "[00:01]A" << LyricSheet{{at(1), "A"}};
        // Lone CR and LF characters stay inside the line's text, so the whole input is one line.
        QTest::newRow("a lone CR or LF is part of a line") << "[00:01]A\rB\nC\r\n"
                                                           << LyricSheet{{at(1), "A\rB\nC"}};
        QTest::newRow("a tag alone") << "[00:09]\r\n" << LyricSheet{{at(9), ""}};
        QTest::newRow("a blank in the tag") << "[ 0:02]x\r\n" << LyricSheet{{at(2), "x"}};
        QTest::newRow("not a tag") << "[ab:cd]x\r\n" << LyricSheet{{{}, "[ab:cd]x"}};
        // Empty text gives no lines, not a single empty line.
        QTest::newRow("empty text") << "" << LyricSheet{};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(LyricSheet, sheet);
        QCOMPARE(lrc::sheetOfText(text), sheet);
    }

    void times()
    {
        const LyricSheet sheet{{at(1), "A"}, {{}, ""}, {at(0), "B"}};
        // Times keep their line positions, with nullopt for a line that has none.
        QCOMPARE(lrc::lineTimes(sheet), (Times{1000, std::nullopt, 0}));
    }

    void playingLine_data()
    {
        QTest::addColumn<Times>("times");
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<int>("line");
        const Times song{std::nullopt, 5'000, 9'000, std::nullopt, 14'000, 0, 0};
        QTest::newRow("before the first timed tag: the first default tag")
            << song << qint64(4'999) << 5;
        QTest::newRow("first tag reached") << song << qint64(5'000) << 1;
        QTest::newRow("between tags") << song << qint64(13'999) << 2;
        QTest::newRow("last tag") << song << qint64(60'000) << 4;
        QTest::newRow("no tag reached") << Times{3'000, std::nullopt} << qint64(2'000) << -1;
        QTest::newRow("no tags") << Times{std::nullopt} << qint64(2'000) << -1;
        // The result is the line with the latest time not after the position, not the last line in
        // order: at 7,000 ms, 5,000 at index 1 wins.
        QTest::newRow("tags out of order") << Times{9'000, 5'000} << qint64(7'000) << 1;
        // Among equal times the earliest line wins.
        QTest::newRow("shared tag: the first") << Times{5'000, 5'000, 5'000} << qint64(6'000) << 0;
        QTest::newRow("a time between seconds") << Times{1'500} << qint64(1'499) << -1;
        // A time is reached only once the position is at or past it, so even a time of 0 is not
        // reached at −1.
        QTest::newRow("negative position") << Times{0} << qint64(-1) << -1;
    }
    void playingLine()
    {
        QFETCH(Times, times);
        QFETCH(qint64, milliseconds);
        QFETCH(int, line);
        QCOMPARE(lrc::playingLine(times, milliseconds), line);
    }
};

QTEST_APPLESS_MAIN(TestLyricSheet)
#include "test_lyricsheet.moc"
