/*
 * Drives lrc::Recogniser through lyric texts with CR LF line breaks, both as whole passes and step
 * by step, and compares each pass's outcome and the sheet of timed and untimed lines it builds. A
 * pass begins with start(), which sets the outcome to Running. run(n) takes up to n steps and
 * step() takes one; once a pass has ended, both keep returning its outcome. The sheet stays empty
 * while a pass runs, is emptied by the next start() and is left empty by a refusal. The last test
 * feeds Normaliser output into the recogniser.
 */
#include "core/normaliser.h"
#include "core/recogniser.h"

#include <QTest>

#include <limits>

using lrc::Recogniser;
using Outcome = Recogniser::Outcome;

// Registers Outcome with Qt's meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Recogniser::Outcome)

namespace {

// A step limit so large that run() stops only when the pass ends, never for lack of steps.
constexpr qsizetype AllSteps = std::numeric_limits<qsizetype>::max();

// Flattens a sheet into one string for QCOMPARE. Each line becomes its time in milliseconds, or
// "-" if it has none, then a space and its text. Lines are joined by "|", so a timed "A" at 1 s
// followed by an empty untimed line gives "1000 A|- ".
QString described(const lrc::LyricSheet& sheet)
{
    QStringList lines;
    for (const lrc::LyricLine& line : sheet) {
        const QString time = line.time ? QString::number(line.time->milliseconds) : "-";
        lines.append(time + ' ' + line.text);
    }
    return lines.join(u'|');
}

} // namespace

class TestRecogniser : public QObject {
    Q_OBJECT
private slots:
    void recognise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Outcome>("outcome");
        // The sheet of a completed pass: "time text" per line, "-" for a
        // line without a time, the lines joined by "|".
        QTest::addColumn<QString>("sheet");

        const auto done = Outcome::Completed;
        const auto notStandard = Outcome::RefusedNotStandard;
        const auto wrongFormat = Outcome::RefusedWrongFormat;
        // clang-format off
        QTest::newRow("two tagged lines") << "[00:01]A\r\n[00:05]B\r\n" << done << "1000 A|5000 B";
        QTest::newRow("an empty line between") << "[00:01]A\r\n\r\n[00:05]B\r\n" << done << "1000 A|- |5000 B";
        QTest::newRow("two empty lines between") << "[00:01]A\r\n\r\n\r\n[00:05]B\r\n" << done << "1000 A|- |- |5000 B";
        QTest::newRow("Hello World") << "[00:01]Hello\r\n\r\n[00:05]World\r\n" << done << "1000 Hello|- |5000 World";
        QTest::newRow("tag without text keeps its line") << "[00:01]Hello\r\n[00:05]\r\n[00:09]End\r\n" << done << "1000 Hello|5000 |9000 End";
        QTest::newRow("an untagged line has no time") << "[00:01]A\r\nB\r\n[00:05]C\r\n" << done << "1000 A|- B|5000 C";
        QTest::newRow("untagged text") << "hello\r\n" << wrongFormat << "";
        QTest::newRow("no final line break") << "[00:01]A" << notStandard << "";
        QTest::newRow("final lone LF") << "[00:01]A\n" << notStandard << "";
        // A bracket inside a line's text refuses the whole text, as does an identification tag
        // placed there.
        QTest::newRow("bracket inside a line") << "[00:01]A [x] B\r\n[00:05]C\r\n" << wrongFormat << "";
        QTest::newRow("hundredths") << "[00:01.50]A\r\n[00:02]B\r\n" << done << "1500 A|2000 B";
        QTest::newRow("tenths") << "[00:01.5]A\r\n" << wrongFormat << "";
        QTest::newRow("hundredths past the minute") << "[00:60.50]A\r\n" << wrongFormat << "";
        // Identification tags such as [ar:...] are kept whole as untimed lines, with any brackets
        // inside them.
        QTest::newRow("identification tags first") << "[ar:Someone]\r\n[ti:A [b] c]\r\n[00:01]A\r\n" << done << "- [ar:Someone]|- [ti:A [b] c]|1000 A";
        QTest::newRow("identification tag after a line") << "[00:01]A\r\n[length: 03:20]\r\n" << done << "1000 A|- [length: 03:20]";
        QTest::newRow("identification tag inside a line") << "[00:01]A [album:x]\r\n" << wrongFormat << "";
        // Only the tag at the start of a line gives its time; later word tags and line tags stay
        // in the text.
        QTest::newRow("word tags") << "[00:01.00]A <00:01.50>B [00:02.00]C\r\n" << done << "1000 A <00:01.50>B [00:02.00]C";
        QTest::newRow("short tag lands on CR") << "[00:0]\r\n" << done << "- [00:0]";
        QTest::newRow("first line empty") << "\r\n[00:01]A\r\n" << done << "- |1000 A";
        QTest::newRow("two tags in a row") << "[00:01][00:05]B\r\n" << done << "1000 [00:05]B";
        QTest::newRow("closing bracket first") << "]abc\r\n[00:01]x\r\n" << done << "- ]abc|1000 x";
        QTest::newRow("last text runs to the end") << "[00:01]A\r\n[00:05]B\r\nX\rY" << done << "1000 A|5000 B|- X\rY";
        // A tag with letters where the digits go is not read as a time, so the line is kept
        // untimed with the tag as part of its text.
        QTest::newRow("letters read as a time code") << "[ab:cd]x\r\n" << done << "- [ab:cd]x";
        QTest::newRow("sample line 13 after AutoCheck") << "[00:00][MIN:SEC]    KARAOKE TEXT\r\n" << wrongFormat << "";
        QTest::newRow("sample line 14") << "[00:00]        INSERT TEXT HERE\r\n" << done << "0         INSERT TEXT HERE";
        // An empty text completes with an empty sheet.
        QTest::newRow("empty text") << "" << done << "";
        QTest::newRow("next bracket too near the start") << "][\r\n" << done << "- ][";
        QTest::newRow("negative count") << "[abcd\n]x[yy\r\n" << done << "- [abcd\n]x[yy";
        QTest::newRow("tag cut by the end") << "[00\r\n" << wrongFormat << "";
        QTest::newRow("CR and one char at the end") << "[00:01]A\r\n[\rX" << wrongFormat << "";
        // clang-format on
    }
    void recognise()
    {
        QFETCH(QString, text);
        QFETCH(Outcome, outcome);
        QFETCH(QString, sheet);

        Recogniser r;
        r.start(text);
        // Right after start() the pass is already Running, before any step is taken.
        QCOMPARE(r.outcome(), Outcome::Running);
        QCOMPARE(r.run(AllSteps), outcome);
        QCOMPARE(described(r.sheet()), sheet);
        // One more step after the pass has ended changes nothing and returns the same outcome.
        QCOMPARE(r.step(), outcome);
    }

    // Two tagged lines take four steps. The first three leave the pass Running with an empty
    // sheet; only the fourth completes it and fills the sheet.
    void oneTagPerTwoSteps()
    {
        Recogniser r;
        r.start(QStringLiteral("[00:01]A\r\n[00:05]B\r\n"));
        QCOMPARE(r.step(), Outcome::Running);
        QCOMPARE(r.step(), Outcome::Running);
        QCOMPARE(r.run(1), Outcome::Running);
        QVERIFY(r.sheet().isEmpty());
        QCOMPARE(r.run(1), Outcome::Completed);
        QCOMPARE(described(r.sheet()), QStringLiteral("1000 A|5000 B"));
    }

    // A new pass drops the sheet of the last; a refused pass leaves none.
    void refusedPassLeavesNoSheet()
    {
        Recogniser r;
        r.start(QStringLiteral("[00:01]Hello\r\n"));
        QCOMPARE(r.run(AllSteps), Outcome::Completed);
        QCOMPARE(r.sheet().size(), 1);
        // The sheet completed by the previous pass is already gone once start() runs. This text,
        // ending in "x" after an untagged line, is then refused as not standard.
        r.start(QStringLiteral("[00:01]A\r\n[00:02]B\r\nC\r\nx"));
        QVERIFY(r.sheet().isEmpty());
        QCOMPARE(r.run(AllSteps), Outcome::RefusedNotStandard);
        QVERIFY(r.sheet().isEmpty());
        // A one-digit minute field makes the format wrong, and again no sheet is left.
        r.start(QStringLiteral("[00:01]A\r\n[0:02]B\r\n"));
        QCOMPARE(r.run(AllSteps), Outcome::RefusedWrongFormat);
        QVERIFY(r.sheet().isEmpty());
    }

    // release() lets go of the text of a pass that has ended; one under way
    // keeps it and completes.
    void releaseAfterThePass()
    {
        Recogniser r;
        r.start(QStringLiteral("[00:01]A\r\n[00:02]B\r\n"));
        r.step();
        // release() in the middle of a pass is ignored: the pass still completes with both lines.
        r.release();
        QCOMPARE(r.run(AllSteps), Outcome::Completed);
        // Once the pass has ended, release() leaves the outcome and the sheet in place.
        r.release();
        QCOMPARE(r.outcome(), Outcome::Completed);
        QCOMPARE(described(r.sheet()), QStringLiteral("1000 A|2000 B"));
        QCOMPARE(r.step(), Outcome::Completed);
        // takeSheet() hands the sheet over and leaves the recogniser's own sheet empty.
        QCOMPARE(r.takeSheet().size(), 2);
        QVERIFY(r.sheet().isEmpty());
    }

    // No position limit: tags past 32,767 and 65,536 are read like the first.
    void longText_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("about 20 KB") << 1000;
        QTest::newRow("about 40 KB") << 2000;
        QTest::newRow("about 80 KB") << 4000;
        QTest::newRow("about 2 MB") << 100000;
    }
    void longText()
    {
        QFETCH(int, lines);
        QString text;
        lrc::LyricSheet sheet;
        for (int i = 0; i < lines; ++i) {
            // Minutes are i / 60 % 100 and seconds are i % 60, so codes wrap after 100 minutes.
            // For i = 65 the code is "01:05" (65,000 ms); for i = 6000 it is "00:00" again, so
            // later tags can be earlier than earlier ones.
            const QString code = QString("%1:%2")
                                     .arg(i / 60 % 100, 2, 10, QChar(u'0'))
                                     .arg(i % 60, 2, 10, QChar(u'0'));
            const QString words = QString("line %1 of the song").arg(i);
            text += "[" + code + "]" + words + "\r\n";
            // The expected sheet is built alongside the text, with each time in milliseconds
            // matching its tag.
            sheet.append({lrc::TagTime{(i / 60 % 100 * 60 + i % 60) * 1000LL}, words});
            // Every seventh line, starting with the first, is followed by an empty line, which
            // must come back as an untimed line with empty text.
            if (i % 7 == 0) {
                text += "\r\n";
                sheet.append({std::nullopt, QString()});
            }
        }
        Recogniser r;
        r.start(text);
        QCOMPARE(r.run(AllSteps), Outcome::Completed);
        QCOMPARE(r.sheet().size(), sheet.size());
        // The size check reports a count mismatch on its own; the full comparison then checks
        // every time and text.
        QVERIFY(r.sheet() == sheet);
    }

    // AutoCheck output is what the recogniser reads: every line tagged.
    void normalisedTextIsRecognised()
    {
        lrc::Normaliser n;
        n.start(QStringLiteral("Twinkle twinkle\r\n[00:04]little star\r\n\r\nhow I wonder\r\n"));
        QCOMPARE(n.run(100), lrc::Normaliser::Progress::Finished);
        Recogniser r;
        r.start(n.normalisedText());
        QCOMPARE(r.run(AllSteps), Outcome::Completed);
        // As the expected sheet shows, both untagged lines come back tagged at 0 ms, while the
        // empty line stays untimed.
        QCOMPARE(described(r.sheet()),
                 QStringLiteral("0 Twinkle twinkle|4000 little star|- |0 how I wonder"));
    }
};

QTEST_APPLESS_MAIN(TestRecogniser)
#include "test_recogniser.moc"
