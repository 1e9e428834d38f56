/*
 * Checks the import path that turns raw lyric text into tagged lines ending in CR LF. It does this
 * first through the one-shot functions and then through an ImportJob that is started once and
 * advanced by run calls with a line budget. prepareImportText is expected to turn each lone CR,
 * lone LF or missing final break into CR LF. importText is expected to give [00:00] to each line
 * without a tag, empty lines included. A stepped job must end with the same result as importText,
 * and a new start must drop what the earlier one produced.
 */
#include "core/importjob.h"

#include <QTest>

using lrc::ImportJob;

class TestImportJob : public QObject {
    Q_OBJECT
private slots:
    // Break pairs count by their order: CR LF is one break, but CR CR LF, LF CR LF and LF CR are
    // each two, so an empty line appears between a and b.
    void prepare_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prepared");
        // clang-format off
        QTest::newRow("empty file") << "" << "";
        QTest::newRow("CR LF text") << "a\r\nb\r\n" << "a\r\nb\r\n";
        QTest::newRow("last line mended") << "a\r\nb" << "a\r\nb\r\n";
        QTest::newRow("lone LF and CR break lines in a CR LF text") << "a\nb\r\nc\rd\r\n" << "a\r\nb\r\nc\r\nd\r\n";
        QTest::newRow("last line ending in CR") << "a\r\nb\r" << "a\r\nb\r\n";
        // The first CR stands alone and ends the a line, then CR LF ends the empty line after it:
        // a, empty, b.
        QTest::newRow("CR CR LF is two breaks") << "a\r\r\nb" << "a\r\n\r\nb\r\n";
        QTest::newRow("LF CR LF is two breaks") << "a\n\r\nb" << "a\r\n\r\nb\r\n";
        QTest::newRow("LF line ends") << "a\nb\n" << "a\r\nb\r\n";
        QTest::newRow("CR line ends") << "a\rb\r" << "a\r\nb\r\n";
        QTest::newRow("LF, last line open") << "a\nb" << "a\r\nb\r\n";
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << "a\r\n\r\nb\r\n";
        QTest::newRow("single line") << "abc" << "abc\r\n";
        QTest::newRow("LF alone") << "\n" << "\r\n";
        QTest::newRow("CR LF alone") << "\r\n" << "\r\n";
        // clang-format on
    }
    void prepare()
    {
        QFETCH(QString, text);
        QFETCH(QString, prepared);
        QCOMPARE(lrc::prepareImportText(text), prepared);
    }

    // Tagged lines are kept as they are; every other line, even an empty one, is expected to start
    // with [00:00].
    void import_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // clang-format off
        QTest::newRow("two lines") << "hello\r\nworld\r\n" << "[00:00]hello\r\n[00:00]world\r\n";
        QTest::newRow("empty line gets the tag") << "[00:01]hello\r\n\r\n[00:05]world\r\n" << "[00:01]hello\r\n[00:00]\r\n[00:05]world\r\n";
        QTest::newRow("last line without break is kept") << "a\r\nb" << "[00:00]a\r\n[00:00]b\r\n";
        QTest::newRow("CR LF alone") << "\r\n" << "[00:00]\r\n";
        QTest::newRow("empty file") << "" << "";
        QTest::newRow("one line, no break") << "one line" << "[00:00]one line\r\n";
        QTest::newRow("LF line ends") << "a\n\n[00:03]b\n" << "[00:00]a\r\n[00:00]\r\n[00:03]b\r\n";
        QTest::newRow("CR line ends") << "a\rb" << "[00:00]a\r\n[00:00]b\r\n";
        QTest::newRow("last line ends in CR") << "a\r\nb\r" << "[00:00]a\r\n[00:00]b\r\n";
        QTest::newRow("lone LF inside a CR LF text") << "x\r\nline\nwith LF\r\n" << "[00:00]x\r\n[00:00]line\r\n[00:00]with LF\r\n";
        // The lone LF ends the first line, so [00:02] opens its own line and is kept as its tag
        // rather than read as text.
        QTest::newRow("LF in the first line of a CR LF text") << "first\n[00:02]b\r\nc\r\n" << "[00:00]first\r\n[00:02]b\r\n[00:00]c\r\n";
        QTest::newRow("lone CR before a tag") << "a\r[00:03]b\r\n" << "[00:00]a\r\n[00:03]b\r\n";
        // clang-format on
    }
    void import()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(lrc::importText(text), result);

        // In steps, as the window runs it, the result is the same.
        ImportJob job;
        job.start(text);
        // Each run(1) call may handle one line, and the lines never outnumber the characters plus
        // one, so the cap turns a job that never finishes into a failure instead of an endless
        // loop.
        int runs = 0;
        while (!job.run(1))
            QVERIFY(++runs <= text.size() + 1);
        QVERIFY(job.finished());
        QCOMPARE(job.result(), result);
    }

    void jobRunsLineByLine()
    {
        ImportJob job;
        // Three lines and a budget of two: run returns false because c is still pending, the
        // result holds the two lines done, and the normaliser's last line is the tagged b without
        // its break.
        job.start(QStringLiteral("a\nb\nc"));
        QVERIFY(!job.finished());
        QVERIFY(!job.run(2));
        QCOMPARE(job.result(), QString("[00:00]a\r\n[00:00]b\r\n"));
        QCOMPARE(job.normaliser().lastLine(), QString("[00:00]b"));
        QVERIFY(job.run(100));
        QCOMPARE(job.result(), QString("[00:00]a\r\n[00:00]b\r\n[00:00]c\r\n"));

        // A new start forgets the last file.
        job.start(QString());
        // With a null text the very first run already reports the job finished, and nothing of a,
        // b or c is left in the result.
        QVERIFY(job.run(1));
        QCOMPARE(job.result(), QString());
    }
};

QTEST_APPLESS_MAIN(TestImportJob)
#include "test_importjob.moc"
