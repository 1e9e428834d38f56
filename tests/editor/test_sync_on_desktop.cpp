// Sync mode as a person uses it: the editor on a real X desktop (run by
// sync_on_desktop.sh under Xvfb and openbox), the real player on a
// generated one-minute song, and every key pressed by xdotool through the
// X server. Space goes in at chosen moments after Play; each line must get
// the second of its press.

#include "starteditor.h"

#include "editor/song/attachcommand.h"
#include "editor/song/syncmode.h"
#include "editor/textbox/lyricedit.h"
#include "platform/audio/qtaudioplayers.h"
#include "platform/timer.h"
#include "player/transport.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

namespace {

const QDir Data(QStringLiteral(SONGLADE_TEST_DATA));

// A key pressed by xdotool into the window that has the focus.
void press(const char* key)
{
    QProcess::startDetached(QStringLiteral("xdotool"),
                            {QStringLiteral("key"), QString::fromLatin1(key)});
}

} // namespace

class TestSyncOnDesktop : public QObject {
    Q_OBJECT
private slots:
    void spacePressesTimeTheLines();
};

void TestSyncOnDesktop::spacePressesTimeTheLines()
{
    StartEditor e;
    platform::QtAudioPlayers audio{QCoreApplication::applicationDirPath()};
    platform::QtTimers timers;
    e.players = &audio;
    e.timers = &timers;
    e.start();
    QVERIFY(QFile::copy(Data.filePath(QStringLiteral("minute.mp3")),
                        e.path(QStringLiteral("music/minute.mp3"))));

    QStringList lines;
    for (int i = 1; i <= 8; ++i)
        lines << QStringLiteral("[00:00]Line %1").arg(i);
    e.w->textBox->setLyricText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    e.dialogs.answer(e.path(QStringLiteral("music/minute.mp3")));
    e.w->attachCommand().Attach();
    QCOMPARE(e.w->transport().state(), player::TransportState::Ready);

    // The editor has the keyboard, as after a click on its title bar.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                QString::number(e.w->winId())}),
             0);
    QTRY_COMPARE(QApplication::activeWindow(), e.w.get());
    e.w->textBox->setFocus();

    // F8 starts the mode and the song.
    press("F8");
    QTRY_VERIFY(e.w->state().syncMode);
    QTRY_VERIFY_WITH_TIMEOUT(e.w->transport().position() > 0, 10'000);
    // Each press goes in as the song reaches its moment: half a second
    // into a second, so the X server's round trip cannot move it across.
    // The song's own clock decides, not the wall clock: a loaded machine
    // may hold the song back.
    const QList<int> pressesMs{1'500, 4'500, 7'500, 11'500, 15'500, 19'500};
    QList<qint32> pressedAt;
    QTimer watch;
    watch.setInterval(2);
    connect(&watch, &QTimer::timeout, &watch, [&] {
        const qint32 position = e.w->transport().position();
        if (pressedAt.size() < pressesMs.size() && position >= pressesMs[pressedAt.size()]) {
            pressedAt << position;
            press("space");
        }
    });
    watch.start();
    QTRY_VERIFY_WITH_TIMEOUT(e.w->state().syncLine == int(pressesMs.size()), 40'000);

    const QStringList timed = e.w->textBox->lyricText().split(QStringLiteral("\r\n"));
    qInfo() << "pressed at" << pressedAt << "ms of the song; the last stamp read"
            << e.w->syncMode().lastStampPosition();
    for (int i = 0; i < int(pressesMs.size()); ++i)
        QCOMPARE(timed[i], QStringLiteral("[00:%1]Line %2")
                               .arg(pressesMs[i] / 1000, 2, 10, QLatin1Char('0'))
                               .arg(i + 1));
    QCOMPARE(timed[int(pressesMs.size())], QStringLiteral("[00:00]Line 7"));
    QCOMPARE(e.w->transport().state(), player::TransportState::Playing);

    // Escape, held down as a person may, leaves the mode and nothing else:
    // its repeats must not go on to Exit (the question of the closing
    // sequence is not scripted, so it would fail the test).
    QProcess::startDetached(QStringLiteral("xdotool"),
                            {QStringLiteral("keydown"), QStringLiteral("Escape")});
    QTRY_VERIFY(!e.w->state().syncMode);
    QTest::qWait(1'500);
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("keyup"), QStringLiteral("Escape")}),
             0);
    QTest::qWait(300);
    QVERIFY(e.w->isVisible());
    QCOMPARE(e.desktop.quitter.quits, 0);
    QVERIFY(e.messages.shown.isEmpty());
}

QTEST_MAIN(TestSyncOnDesktop)
#include "test_sync_on_desktop.moc"
