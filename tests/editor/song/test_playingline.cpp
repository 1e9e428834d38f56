// The line sung at a position is the same in both views of a lyric text:
// the editor marks the line of its text box, and the test player shows the
// line of the recognised sheet, both by one rule.
#include "core/recogniser.h"
#include "editor/textbox/lyricedit.h"
#include "editor/textbox/lyriclines.h"
#include "platform/timer.h"
#include "player/karaokestep.h"

#include <QTest>

class TestPlayingLine : public QObject {
    Q_OBJECT
private slots:
    void bothViews_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<int>("line"); // 0-based; -1 for none
        const QString plain = QStringLiteral("[00:01]A\r\n[00:03]B\r\n[00:05]C\r\n");
        QTest::newRow("before the first") << plain << qint64(999) << -1;
        QTest::newRow("at a line's second") << plain << qint64(3'000) << 1;
        QTest::newRow("between seconds") << plain << qint64(4'999) << 1;
        QTest::newRow("blank digits")
            << QStringLiteral("[00:01]A\r\n[ 0:02]B\r\n[00:03]C\r\n") << qint64(2'500) << 1;
        QTest::newRow("blank digits, the line after")
            << QStringLiteral("[00:01]A\r\n[ 0:02]B\r\n[00:03]C\r\n") << qint64(3'000) << 2;
        QTest::newRow("[99:59]") << QStringLiteral("[00:01]A\r\n[99:59]B\r\n") << qint64(5'999'000)
                                 << 1;
        QTest::newRow("[99:59] not yet")
            << QStringLiteral("[00:01]A\r\n[99:59]B\r\n") << qint64(5'998'999) << 0;
        QTest::newRow("equal tags: the first")
            << QStringLiteral("[00:01]A\r\n[00:02]B\r\n[00:02]C\r\n") << qint64(2'000) << 1;
        QTest::newRow("out of order: the latest reached")
            << QStringLiteral("[00:05]A\r\n[00:02]B\r\n[00:08]C\r\n") << qint64(6'000) << 0;
        QTest::newRow("out of order: an earlier line comes in its turn")
            << QStringLiteral("[00:05]A\r\n[00:02]B\r\n[00:08]C\r\n") << qint64(2'000) << 1;
        QTest::newRow("untimed lines between")
            << QStringLiteral("[00:01]A\r\nwords\r\n\r\n[00:04]B\r\n") << qint64(4'000) << 3;
    }
    void bothViews()
    {
        QFETCH(QString, text);
        QFETCH(qint64, milliseconds);
        QFETCH(int, line);

        // The editor's view: the lines of its text box.
        platform::QtTimers timers;
        LyricEdit textBox(timers);
        textBox.setLyricText(text);
        LyricLines lines(*textBox.document());
        QCOMPARE(lrc::playingLine(lines.times(), milliseconds), line);

        // The test player's view: the sheet Recognize Text gave.
        lrc::Recogniser recogniser;
        recogniser.start(text);
        QCOMPARE(recogniser.run(1'000), lrc::Recogniser::Outcome::Completed);
        player::KaraokeStep step;
        step.start(recogniser.sheet());
        const std::optional<QString> shown = step.step(milliseconds);
        QCOMPARE(step.shownLine(), line);
        QCOMPARE(shown.has_value(), line >= 0);
        if (shown)
            QCOMPARE(*shown, recogniser.sheet().at(line).text);
    }
};

QTEST_MAIN(TestPlayingLine)
#include "test_playingline.moc"
