/*
 * Checks the Normaliser. It is started on a text and then advanced one CR LF line per step, or
 * several per run, and each line is written with a time tag into normalisedText while workCopy
 * keeps the input unchanged. The Editor variant leaves empty lines empty and the Importer variant
 * gives them [00:00]. In both, a text with no CR LF stalls, and text after the last CR LF is not
 * written. The tests cover results per variant, the state a step leaves behind, run's line budget,
 * and what start and release reset.
 */
#include "core/normaliser.h"

#include <QTest>

#include <limits>

using lrc::Normaliser;
using Variant = Normaliser::Variant;
using Progress = Normaliser::Progress;

Q_DECLARE_METATYPE(Normaliser::Variant)
Q_DECLARE_METATYPE(Normaliser::Progress)

namespace {

// A line budget so large that run never stops early.
constexpr qsizetype AllLines = std::numeric_limits<qsizetype>::max();

} // namespace

class TestNormaliser : public QObject {
    Q_OBJECT
private slots:
    void normalise_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QString>("input");
        QTest::addColumn<Progress>("progress");
        QTest::addColumn<QString>("result");

        const auto E = Variant::Editor;
        const auto I = Variant::Importer;
        const auto done = Progress::Finished;
        const auto stalled = Progress::Stalled;
        // clang-format off
        QTest::newRow("untagged lines get the default tag") << E << "hello\r\nworld\r\n" << done << "[00:00]hello\r\n[00:00]world\r\n";
        QTest::newRow("tagged lines stay") << E << "[00:01]hello\r\n[00:05]world\r\n" << done << "[00:01]hello\r\n[00:05]world\r\n";
        QTest::newRow("empty lines stay empty") << E << "hello\r\n\r\nworld\r\n" << done << "[00:00]hello\r\n\r\n[00:00]world\r\n";
        QTest::newRow("default tag alone") << E << "[00:00]\r\n" << done << "[00:00]\r\n";
        QTest::newRow("tag alone, then text") << E << "[00:01]\r\nx\r\n" << done << "[00:01]\r\n[00:00]x\r\n";
        QTest::newRow("letters in the tag") << E << "[ab:cd]x\r\n" << done << "[00:00][ab:cd]x\r\n";
        // Hundredths are cut to whole seconds.
        QTest::newRow("hundredths to seconds") << E << "[00:01.50]x\r\n" << done << "[00:01]x\r\n";
        QTest::newRow("bad tag left as text") << E << "[00:60.00]x\r\n" << done << "[00:00][00:60.00]x\r\n";
        // The blank does not stop the tag from being read, and it is kept as written.
        QTest::newRow("blank in the tag") << E << "[1 :30]x\r\n" << done << "[1 :30]x\r\n";
        QTest::newRow("sample line 13") << E << "[MIN:SEC]    KARAOKE TEXT\r\n" << done << "[00:00][MIN:SEC]    KARAOKE TEXT\r\n";
        // Only lines ending in CR LF are written, so the "b, CR, X" after the last one is dropped.
        QTest::newRow("CR and one char after the last line") << E << "a\r\nb\rX" << done << "[00:00]a\r\n";
        // With no CR LF, no line can be read, so the run stalls with nothing written.
        QTest::newRow("no CR LF at all") << E << "abc\rX" << stalled << "";
        QTest::newRow("empty text") << E << "" << stalled << "";
        // In the first line a lone LF is removed, joining "first" and "with LF"; in later lines
        // the next two rows keep a lone LF or CR.
        QTest::newRow("first line loses its lone LF") << E << "first\nwith LF\r\nsecond\r\n" << done << "[00:00]firstwith LF\r\n[00:00]second\r\n";
        QTest::newRow("later line keeps a lone LF inside") << E << "line1\r\nline with\nLF inside\r\n" << done << "[00:00]line1\r\n[00:00]line with\nLF inside\r\n";
        QTest::newRow("later line keeps a lone CR inside") << E << "a\r\nb\rc\r\n" << done << "[00:00]a\r\n[00:00]b\rc\r\n";
        // A lone CR just before CR LF is dropped, not kept in the line.
        QTest::newRow("lone CR at a line end") << E << "a\r\r\nb\r\n" << done << "[00:00]a\r\n[00:00]b\r\n";
        QTest::newRow("lone LF at a later line end") << E << "a\r\nb\nc\n\r\n" << done << "[00:00]a\r\n[00:00]bc\r\n";
        // The line "LF CR" loses both characters, leaving an empty line, which the Editor variant
        // keeps empty.
        QTest::newRow("break characters only") << E << "a\r\n\n\r\r\n" << done << "[00:00]a\r\n\r\n";
        // The LF inside the first line's tag is removed before the tag is read, so the tag becomes
        // [00:01].
        QTest::newRow("tag mended in the first line") << E << "[00:0\n1]x\r\n" << done << "[00:01]x\r\n";
        QTest::newRow("CR LF alone") << E << "\r\n" << done << "\r\n";
        // Repeated text is not deleted: each line is converted on its own.
        QTest::newRow("starts with an empty line") << E << "\r\nhello\r\n\r\nworld\r\n" << done << "\r\n[00:00]hello\r\n\r\n[00:00]world\r\n";
        QTest::newRow("starts with two empty lines") << E << "\r\n\r\nhello\r\n" << done << "\r\n\r\n[00:00]hello\r\n";
        // Identical lines are each kept.
        QTest::newRow("repeated line") << E << "[00:01]la\r\n[00:01]la\r\n[00:01]la\r\n" << done << "[00:01]la\r\n[00:01]la\r\n[00:01]la\r\n";

        QTest::newRow("importer: empty line gets the tag") << I << "[00:01]hello\r\n\r\n[00:05]world\r\n" << done << "[00:01]hello\r\n[00:00]\r\n[00:05]world\r\n";
        QTest::newRow("importer: CR LF alone") << I << "\r\n" << done << "[00:00]\r\n";
        QTest::newRow("importer: last line without break") << I << "a\r\nb" << done << "[00:00]a\r\n";
        // Each of the two lines is empty once its lone breaks are dropped, and each is given
        // [00:00].
        QTest::newRow("importer: break characters only") << I << "\n\r\n\r\r\n" << done << "[00:00]\r\n[00:00]\r\n";
        QTest::newRow("importer: no CR LF at all") << I << "a\nb\n" << stalled << "";
        // clang-format on
    }
    void normalise()
    {
        QFETCH(Variant, variant);
        QFETCH(QString, input);
        QFETCH(Progress, progress);
        QFETCH(QString, result);

        Normaliser n(variant);
        n.start(input);
        QCOMPARE(n.run(AllLines), progress);
        QCOMPARE(n.normalisedText(), result);
        // The input must still be unchanged after the run.
        QCOMPARE(n.workCopy(), input);
        // Further steps change nothing.
        QCOMPARE(n.step(), progress);
        QCOMPARE(n.normalisedText(), result);
    }

    // lastLine holds the line of the last step and keeps it at the finish.
    void oneLinePerStep()
    {
        Normaliser n;
        n.start(QStringLiteral("[00:01]\r\nx\r\n\r\ny"));
        QCOMPARE(n.progress(), Progress::Running);
        // nextLinePosition starts at 0 and moves past each line read.
        QCOMPARE(n.nextLinePosition(), 0);
        QCOMPARE(n.lastLine(), QString());

        const QStringList lines = {"[00:01]", "[00:00]x", ""};
        for (const QString& line : lines) {
            QCOMPARE(n.step(), Progress::Running);
            QCOMPARE(n.lastLine(), line);
            QVERIFY(n.nextLinePosition() > 0);
        }
        QCOMPARE(n.normalisedText(), QString("[00:01]\r\n[00:00]x\r\n\r\n"));
        // The fourth step finds only y, which has no CR LF, so it returns Finished with an empty
        // lastLine and y left out.
        QCOMPARE(n.step(), Progress::Finished);
        QCOMPARE(n.lastLine(), QString());
        QCOMPARE(n.normalisedText(), QString("[00:01]\r\n[00:00]x\r\n\r\n"));
    }

    void runStopsAfterMaxLines()
    {
        Normaliser n;
        n.start(QStringLiteral("a\r\nb\r\nc\r\n"));
        QCOMPARE(n.run(2), Progress::Running);
        QCOMPARE(n.normalisedText(), QString("[00:00]a\r\n[00:00]b\r\n"));
        QCOMPARE(n.lastLine(), QString("[00:00]b"));
        // A budget of zero lines leaves the run Running.
        QCOMPARE(n.run(0), Progress::Running);
        QCOMPARE(n.run(AllLines), Progress::Finished);
        QCOMPARE(n.normalisedText(), QString("[00:00]a\r\n[00:00]b\r\n[00:00]c\r\n"));
    }

    // A new run starts from the beginning, whatever the last one left.
    void startDropsTheLastRun()
    {
        Normaliser n;
        n.start(QStringLiteral("a\r\nb\r\n"));
        n.step();
        n.start(QStringLiteral("abc"));
        // Nothing of the first text's run is left: the stalled run has no output and no lastLine.
        QCOMPARE(n.step(), Progress::Stalled);
        QCOMPARE(n.normalisedText(), QString());
        QCOMPARE(n.lastLine(), QString());
        n.start(QStringLiteral("[00:02]z\r\n"));
        // A later start also resets the read position to 0.
        QCOMPARE(n.nextLinePosition(), 0);
        QCOMPARE(n.run(AllLines), Progress::Finished);
        QCOMPARE(n.normalisedText(), QString("[00:02]z\r\n"));
        QCOMPARE(n.lastLine(), QString("[00:02]z"));
    }

    // release() lets go of the input and the result; nothing is left to
    // step, whether the run had ended or not.
    void release_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<Progress>("progress");
        // After release, a run that had not stalled reports Finished, even when cut short after
        // one of two lines; a stalled run stays Stalled.
        QTest::newRow("finished") << 3 << Progress::Finished;
        QTest::newRow("cut short") << 1 << Progress::Finished;
        QTest::newRow("stalled") << 0 << Progress::Stalled;
    }
    void release()
    {
        QFETCH(int, steps);
        QFETCH(Progress, progress);
        Normaliser n;
        // A step count of 0 picks a text with no CR LF so that the run stalls, and qMax makes sure
        // at least one run happens.
        n.start(steps > 0 ? QStringLiteral("a\r\nb\r\n") : QStringLiteral("a\rb"));
        n.run(qMax(steps, 1));
        n.release();
        // Both strings are null after release, not merely empty.
        QVERIFY(n.workCopy().isNull());
        QVERIFY(n.normalisedText().isNull());
        QCOMPARE(n.lastLine(), QString());
        QCOMPARE(n.progress(), progress);
        QCOMPARE(n.step(), progress);
        QVERIFY(n.normalisedText().isNull());
    }

    // Line breaks past the old 16-bit positions are found like any other.
    void longText_data()
    {
        QTest::addColumn<qsizetype>("firstLineLength");
        // Lengths around 32,767 and 65,535, the signed and unsigned 16-bit limits, and one far
        // past them.
        for (const qsizetype n : {32765, 32766, 32767, 32768, 65535, 65536, 65537, 200000})
            QTest::addRow("first line of %lld", static_cast<long long>(n)) << n;
    }
    void longText()
    {
        QFETCH(qsizetype, firstLineLength);
        const QString first(firstLineLength, u'a');
        QString input = first + "\r\n";
        QString expected = "[00:00]" + first + "\r\n";
        for (int i = 0; i < 2000; ++i) {
            const QString line =
                i % 3 == 0 ? QString()
                           : QString("[%1:00]line %2").arg(i % 100, 2, 10, QChar(u'0')).arg(i);
            input += line + "\r\n";
            expected += line + "\r\n";
        }
        input += "lyrics\r\n";
        expected += "[00:00]lyrics\r\n";

        Normaliser n;
        n.start(input);
        QCOMPARE(n.run(AllLines), Progress::Finished);
        QCOMPARE(n.normalisedText().size(), expected.size());
        QCOMPARE(n.normalisedText(), expected);
        QCOMPARE(n.lastLine(), QString("[00:00]lyrics"));
    }
};

QTEST_APPLESS_MAIN(TestNormaliser)
#include "test_normaliser.moc"
