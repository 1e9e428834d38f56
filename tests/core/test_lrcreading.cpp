// LRC as other programs write it, read line by line and written in whole
// seconds or in hundredths.
#include "core/lrcforms.h"
#include "core/lrcreading.h"
#include "core/normaliser.h"

#include <QTest>

#include <limits>

using lrc::LrcReading;
using lrc::TagPrecision;
using lrc::TimeTagReading;

// Lets Kind be used as a QTest data column.
Q_DECLARE_METATYPE(TimeTagReading::Kind)

namespace {

// A text through the editor's AutoCheck: the lines joined with CR LF.
struct Converted {
    // Normaliser output for the whole text.
    QString text;
    // The first tag the normaliser could not read, as it appears in the input; empty when every
    // tag was read.
    QString firstBadTag;
};
// Runs a Normaliser over the whole text in one call, with tags written in the given precision.
// Passing the largest qsizetype as the line budget means the run is never cut short.
Converted autoCheck(const QString& lines, TagPrecision written)
{
    lrc::Normaliser normaliser;
    normaliser.start(lines, written);
    normaliser.run(std::numeric_limits<qsizetype>::max());
    return {normaliser.normalisedText(), normaliser.firstBadTag()};
}

// Lets rows be written on one line: each '|' becomes CR LF, so "A|B|" becomes A, CR LF, B, CR LF.
QString crLf(QString text)
{
    return text.replace(u'|', QStringLiteral("\r\n"));
}

} // namespace

class TestLrcReading : public QObject {
    Q_OBJECT
private slots:
    void timeTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TimeTagReading::Kind>("kind");
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<qsizetype>("length");
        // None means the text opens no time tag, so neither length nor time is checked; Bad means
        // a tag whose fields break the rules, and its length is still checked.
        const auto time = TimeTagReading::Kind::Time;
        const auto bad = TimeTagReading::Kind::Bad;
        const auto none = TimeTagReading::Kind::None;
        // One minute five seconds is 65,000 ms; the length of 7 counts the brackets but not the
        // trailing x.
        QTest::newRow("[mm:ss]") << "[01:05]x" << time << qint64(65'000) << qsizetype(7);
        QTest::newRow("[m:ss]") << "[1:05]x" << time << qint64(65'000) << qsizetype(6);
        // 100 minutes, 5 seconds and 25 hundredths: 6,000,000 + 5,000 + 250 = 6,005,250 ms.
        QTest::newRow("[mmm:ss.xx]") << "[100:05.25]" << time << qint64(6'005'250) << qsizetype(11);
        QTest::newRow("[mm:ss.x]") << "[00:01.5]" << time << qint64(1'500) << qsizetype(9);
        QTest::newRow("[mm:ss.xx]") << "[00:01.50]" << time << qint64(1'500) << qsizetype(10);
        QTest::newRow("[mm:ss.xxx]") << "[00:01.234]" << time << qint64(1'234) << qsizetype(11);
        // A colon before the last pair reads it as hundredths: 25 gives 250 ms.
        QTest::newRow("[mm:ss:xx]") << "[00:01:25]" << time << qint64(1'250) << qsizetype(10);
        QTest::newRow("blank in a pair") << "[ 1:05]" << time << qint64(65'000) << qsizetype(7);
        // The seconds form is not range-checked: 99 × 60,000 + 99 × 1,000 = 6,039,000 ms.
        QTest::newRow("no range in the old form")
            << "[99:99]" << time << qint64(6'039'000) << qsizetype(7);
        // With a fraction, seconds of 60 or more make the tag Bad, unlike the seconds form above.
        QTest::newRow("seconds past the minute")
            << "[00:60.00]" << bad << qint64(0) << qsizetype(10);
        QTest::newRow("minus") << "[-1:00]" << bad << qint64(0) << qsizetype(7);
        QTest::newRow("letter") << "[0a:12]" << bad << qint64(0) << qsizetype(7);
        QTest::newRow("one digit of seconds") << "[1:5]" << bad << qint64(0) << qsizetype(5);
        QTest::newRow("four digits of fraction")
            << "[00:01.2345]" << bad << qint64(0) << qsizetype(12);
        // With no closing bracket the text opens no tag, so its kind is None.
        QTest::newRow("no closing bracket") << "[00:01.50" << none << qint64(0) << qsizetype(0);
        QTest::newRow("words") << "[Chorus]" << none << qint64(0) << qsizetype(0);
        QTest::newRow("identification") << "[ar:Someone]" << none << qint64(0) << qsizetype(0);
    }
    // Length and milliseconds are only compared where the kind gives them a meaning.
    void timeTags()
    {
        QFETCH(QString, text);
        QFETCH(TimeTagReading::Kind, kind);
        QFETCH(qint64, milliseconds);
        QFETCH(qsizetype, length);
        const TimeTagReading reading = lrc::readTimeTag(text);
        QCOMPARE(reading.kind, kind);
        if (kind != TimeTagReading::Kind::None)
            QCOMPARE(reading.length, length);
        if (kind == TimeTagReading::Kind::Time)
            QCOMPARE(reading.milliseconds, milliseconds);
    }

    // Lines are given with "|" for CR LF.
    void forms_data()
    {
        // Each row gives the input, the expected output in whole seconds, the expected output in
        // hundredths, and the first bad tag expected from both precisions.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("inSeconds");
        QTest::addColumn<QString>("inHundredths");
        QTest::addColumn<QString>("firstBadTag");
        // clang-format off
        QTest::newRow("seconds stay") << "[00:01]A|[ 1:05]B|" << "[00:01]A|[ 1:05]B|" << "[00:01]A|[ 1:05]B|" << "";
        QTest::newRow("hundredths") << "[00:01.50]A|" << "[00:01]A|" << "[00:01.50]A|" << "";
        // Times are cut, not rounded to the nearest: 3.999 s gives [00:03] and [00:03.99], and
        // 1:02.5 is written with two-digit minutes as [01:02.50].
        QTest::newRow("rounded down") << "[00:03.999]A|[1:02.5]B|" << "[00:03]A|[01:02]B|" << "[00:03.99]A|[01:02.50]B|" << "";
        QTest::newRow("colon hundredths") << "[00:04:25]A|" << "[00:04]A|" << "[00:04.25]A|" << "";
        QTest::newRow("one digit of minutes") << "[2:05]A|" << "[02:05]A|" << "[02:05.00]A|" << "";
        // A line with two tags is written once for each tag, and lines are ordered by time, so the
        // Chorus copy at 01:30 comes after Verse at 00:20.
        QTest::newRow("several tags in time order") << "[00:01]Intro|[00:12.00][01:30.00]Chorus|[00:20.00]Verse|"
            << "[00:01]Intro|[00:12]Chorus|[00:20]Verse|[01:30]Chorus|"
            << "[00:01]Intro|[00:12.00]Chorus|[00:20.00]Verse|[01:30.00]Chorus|" << "";
        // plain and the empty line come after [00:30]A, the last copy of the line they followed.
        // plain is given [00:00], but the empty line stays empty.
        QTest::newRow("untagged lines follow their line") << "[00:30][00:10]A|plain||[00:20]B|"
            << "[00:10]A|[00:20]B|[00:30]A|[00:00]plain||"
            << "[00:10]A|[00:20]B|[00:30]A|[00:00]plain||" << "";
        // [offset:+500] takes 500 ms off each later time and the offset line is dropped: 1.20 s
        // becomes 0.70 s, and 0.30 s is held at 0 instead of going negative.
        QTest::newRow("offset") << "[offset:+500]|[00:01.20]A|[00:00.30]B|"
            << "[00:00]A|[00:00]B|" << "[00:00.70]A|[00:00.00]B|" << "";
        // A negative offset adds time: 1.90 + 0.25 = 2.15 s. The tag above the offset line keeps
        // its time, so the offset acts only on lines after it.
        QTest::newRow("negative offset") << "[00:01]A|[offset:-250]|[00:01.90]B|"
            << "[00:01]A|[00:02]B|" << "[00:01]A|[00:02.15]B|" << "";
        QTest::newRow("identification tags stay") << "[ar:Someone]|[ti:Song]|[length: 03:20]|[#:made by hand]|[00:01.00]A|"
            << "[ar:Someone]|[ti:Song]|[length: 03:20]|[#:made by hand]|[00:01]A|"
            << "[ar:Someone]|[ti:Song]|[length: 03:20]|[#:made by hand]|[00:01.00]A|" << "";
        // Word tags in angle brackets are kept when writing hundredths and removed when writing
        // seconds.
        QTest::newRow("word tags") << "[00:12.00]<00:12.00>Some <00:12.50>words|"
            << "[00:12]Some words|" << "[00:12.00]<00:12.00>Some <00:12.50>words|" << "";
        // An unsigned offset counts as positive and also shifts inline and word tags: 12.00 →
        // 11.75, 12.50 → 12.25, 13.1 → 12.85. In seconds, 11.75 is cut to 11.
        QTest::newRow("word tags with an offset") << "[offset:250]|[00:12.00]Some <00:12.50>words [00:13.1] end|"
            << "[00:11]Some words end|" << "[00:11.75]Some <00:12.25>words [00:12.85] end|" << "";
        // Inline and word tags are rewritten with two-digit fields and two decimals: [1:06.5]
        // becomes [01:06.50] and <0:07> becomes <00:07.00>.
        QTest::newRow("word tags in other forms") << "[00:05.00] hello [1:06.5] world <0:07>!|"
            << "[00:05] hello world !|" << "[00:05.00] hello [01:06.50] world <00:07.00>!|" << "";
        // Spaces and a tab around the offset number are accepted: +500 takes 2.00 to 1.50.
        QTest::newRow("offset with blanks") << "[offset: +500\t]|[00:02.00]A|" << "[00:01]A|" << "[00:01.50]A|" << "";
        // A no-break space is not taken as a blank, so the offset line stays as text, no shift is
        // applied, and that line is reported as the bad tag.
        QTest::newRow("offset with a no-break space") << QStringLiteral("[offset:500\u00A0]|[00:02.00]A|")
            << QStringLiteral("[offset:500\u00A0]|[00:02]A|") << QStringLiteral("[offset:500\u00A0]|[00:02.00]A|")
            << QStringLiteral("[offset:500\u00A0]");
        QTest::newRow("inline tags") << "[00:05.00] hello [00:06.00] world|"
            << "[00:05] hello world|" << "[00:05.00] hello [00:06.00] world|" << "";
        // Brackets holding no time are text, so the line is given the default tag in front of
        // them.
        QTest::newRow("words in brackets") << "[Chorus]|[ab:cd]x|" << "[00:00][Chorus]|[00:00][ab:cd]x|"
            << "[00:00][Chorus]|[00:00][ab:cd]x|" << "";
        // Bad tags stay in the text behind [00:00]. Only the first one, [00:60.00], is reported,
        // though [00:61.00] is bad too.
        QTest::newRow("seconds past the minute") << "[00:60.00]A|[00:61.00]B|" << "[00:00][00:60.00]A|[00:00][00:61.00]B|"
            << "[00:00][00:60.00]A|[00:00][00:61.00]B|" << "[00:60.00]";
        QTest::newRow("minus") << "[-1:00]A|" << "[00:00][-1:00]A|" << "[00:00][-1:00]A|" << "[-1:00]";
        QTest::newRow("letters") << "[01:0x.00]A|" << "[00:00][01:0x.00]A|" << "[00:00][01:0x.00]A|" << "[01:0x.00]";
        // The good tag still times the line, and the bad tag after it stays as text.
        QTest::newRow("a bad tag after a good one") << "[00:01.00][00:99.00]A|"
            << "[00:01][00:99.00]A|" << "[00:01.00][00:99.00]A|" << "[00:99.00]";
        // Here [100:00.00] is rejected, although readTimeTag above reads [100:05.25] as a time.
        QTest::newRow("past the latest time") << "[100:00.00]A|" << "[00:00][100:00.00]A|" << "[00:00][100:00.00]A|" << "[100:00.00]";
        QTest::newRow("offset not a number") << "[offset:soon]|[00:01]A|" << "[offset:soon]|[00:01]A|"
            << "[offset:soon]|[00:01]A|" << "[offset:soon]";
        // clang-format on
    }
    // Both precisions run on the same input and must report the same bad tag. Each output is then
    // fed back at its own precision and must come out unchanged.
    void forms()
    {
        QFETCH(QString, input);
        QFETCH(QString, inSeconds);
        QFETCH(QString, inHundredths);
        QFETCH(QString, firstBadTag);
        const Converted seconds = autoCheck(crLf(input), TagPrecision::Seconds);
        QCOMPARE(seconds.text, crLf(inSeconds));
        QCOMPARE(seconds.firstBadTag, firstBadTag);
        const Converted hundredths = autoCheck(crLf(input), TagPrecision::Hundredths);
        QCOMPARE(hundredths.text, crLf(inHundredths));
        QCOMPARE(hundredths.firstBadTag, firstBadTag);
        // What was written is read again as it stands.
        QCOMPARE(autoCheck(hundredths.text, TagPrecision::Hundredths).text, hundredths.text);
        QCOMPARE(autoCheck(seconds.text, TagPrecision::Seconds).text, seconds.text);
    }

    // Input with no end of tags: read in one pass, the line kept as it is.
    void tagsWithoutEnd_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("firstBadTag");
        // Each tag is 10 characters, [mm:ss.00], with minutes wrapped at 100 to keep two digits.
        // The expected bad tag, mid(10,000, 10), is the tag at index 1000: 1000 / 60 = 16 and 1000
        // % 60 = 40, giving [16:40.00].
        QString many;
        for (int i = 0; i < 100'000; ++i)
            many += QStringLiteral("[%1:%2.00]")
                        .arg(i / 60 % 100, 2, 10, QChar(u'0'))
                        .arg(i % 60, 2, 10, QChar(u'0'));
        QTest::newRow("100,000 tags on a line")
            << many + QStringLiteral("Words") << many.mid(1000 * 10, 10);
        QString repeated;
        // Counted in characters; since [00:01] is 7 characters, the loop may go up to 6 past this
        // size. All tags are alike, so the one reported is [00:01] as well.
        const qsizetype tenMegabytes = 10 * 1024 * 1024;
        repeated.reserve(tenMegabytes);
        while (repeated.size() < tenMegabytes)
            repeated += QStringLiteral("[00:01]");
        QTest::newRow("10 MB of tags") << repeated << QStringLiteral("[00:01]");
    }
    void tagsWithoutEnd()
    {
        QFETCH(QString, line);
        QFETCH(QString, firstBadTag);
        // The expected text is the line exactly: no default tag is added, and even the hundredths
        // in the first row are not cut to seconds.
        const Converted seconds = autoCheck(line + QStringLiteral("\r\n"), TagPrecision::Seconds);
        QCOMPARE(seconds.firstBadTag, firstBadTag);
        QCOMPARE(seconds.text, line + QStringLiteral("\r\n"));
    }

    // Hostile lines are read in one pass: many openings that start no word
    // tag, and words too long to copy once for each of many tags.
    void boundedWork_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("firstBadTag");
        // None of the two million '<' opens a word tag, so the line after the tag comes back as it
        // is.
        const QString angles(2'000'000, u'<');
        QTest::newRow("two million openings")
            << u"[00:01]"_qs + angles << u"[00:01]"_qs + angles << QString();
        // The leading [00:01.00] is cut to [00:01], and the 700,000 copies of [x] stay as text.
        const QString squares = QString(u"[x]"_qs).repeated(700'000);
        QTest::newRow("brackets that are no tags")
            << u"[00:01.00]"_qs + squares << u"[00:01]"_qs + squares << QString();
        const QString words(1'000'000, u'a');
        QString tags;
        // Forty tags [00:00] to [00:39] come before a word of a million characters; the line is
        // expected back unchanged, with the second tag, [00:01], as the first bad tag.
        for (int i = 0; i < 40; ++i)
            tags += QStringLiteral("[00:%1]").arg(i, 2, 10, QChar(u'0'));
        QTest::newRow("long words, many tags") << tags + words << tags + words << u"[00:01]"_qs;
    }
    void boundedWork()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QFETCH(QString, firstBadTag);
        const Converted seconds = autoCheck(line + u"\r\n"_qs, TagPrecision::Seconds);
        QCOMPARE(seconds.text, expected + u"\r\n"_qs);
        QCOMPARE(seconds.firstBadTag, firstBadTag);
    }

    // A thousand tags are read; the line holds as many copies.
    void aThousandTags()
    {
        QString tags;
        // Tags run from MostTagsOnALine − 1 seconds down to 0, so the output has to reorder them;
        // the last, at 999 s, is 16 × 60 + 39, written [16:39].
        for (int i = LrcReading::MostTagsOnALine - 1; i >= 0; --i)
            tags += QStringLiteral("[%1:%2]")
                        .arg(i / 60, 2, 10, QChar(u'0'))
                        .arg(i % 60, 2, 10, QChar(u'0'));
        const Converted seconds = autoCheck(tags + QStringLiteral("la\r\n"), TagPrecision::Seconds);
        QVERIFY(seconds.firstBadTag.isEmpty());
        // Every tag gives its own copy of the line.
        QCOMPARE(seconds.text.count(u"la\r\n"), LrcReading::MostTagsOnALine);
        QVERIFY(seconds.text.startsWith(u"[00:00]la\r\n[00:01]la\r\n"));
        QVERIFY(seconds.text.endsWith(u"[16:39]la\r\n"));
    }

    // A tag with blanks on both sides leaves a single blank: "a <00:01.00> b" becomes "a b".
    // Brackets without a valid time, such as <1:5> with one seconds digit, stay as they are.
    void withoutWordTags_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("shown");
        QTest::newRow("word tags") << "<00:01.00>Some <00:01.50>words"
                                   << "Some words";
        QTest::newRow("blanks round a tag") << "a <00:01.00> b"
                                            << "a b";
        QTest::newRow("inline tag") << " hello [00:06.00] world"
                                    << " hello world";
        QTest::newRow("not a time") << "a <b> [c] <1:5>"
                                    << "a <b> [c] <1:5>";
        QTest::newRow("none") << "words"
                              << "words";
    }
    void withoutWordTags()
    {
        QFETCH(QString, words);
        QFETCH(QString, shown);
        QCOMPARE(lrc::withoutWordTags(words), shown);
        // holdsWordTags must be true exactly when removing the tags changed the text.
        QCOMPARE(lrc::holdsWordTags(words), words != shown);
    }
};

QTEST_APPLESS_MAIN(TestLrcReading)
#include "test_lrcreading.moc"
