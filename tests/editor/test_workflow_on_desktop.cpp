// The whole way a user takes, on a real X desktop (run by
// workflow_on_desktop.sh under Xvfb and openbox) with the real player, the
// desktop's drives and a FAT image as the pen drive: a plain text opened,
// the song attached, F8, a Space at each line as the song plays, F9, the
// test player's first line, and Transfer to Pen Drive, whose lyric file
// must be the timed one to the byte. Keys and clicks go in through the X
// server with xdotool; the file dialogs and message boxes are scripted.
// It counts the user's actions and prints them.

#include "../support/fatimage.h"
#include "../support/filebytes.h"
#include "core/synctags.h"
#include "editor/documents/documentcommands.h"
#include "editor/mainwindow.h"
#include "editor/sidewindows/testcommand.h"
#include "editor/song/syncmode.h"
#include "editor/textbox/lyricedit.h"
#include "editordoubles.h"
#include "platform/audio/qtaudioplayers.h"
#include "platform/drives/drivelist.h"
#include "platform/drives/linuxdrives.h"
#include "platform/files/filecopy.h"
#include "platform/files/filesystem.h"
#include "platform/timer.h"
#include "player/testskin.h"
#include "player/testwindow.h"
#include "player/transport.h"
#include "transferonedit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// SONGLADE_WORKFLOW_LINES may ask for fewer, to try the test quickly.
const int Lines = qEnvironmentVariableIsSet("SONGLADE_WORKFLOW_LINES")
                      ? qEnvironmentVariableIntValue("SONGLADE_WORKFLOW_LINES")
                      : 36;
// The first line is sung at 3.5 s, then one every 5 s: the last at 178.5 s.
// Half a second into a second, so the round trip through the X server
// cannot move a press across a second.
constexpr int FirstLineMs = 3'500;
constexpr int LineEveryMs = 5'000;

int xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// What the user did, for the closing figures.
struct Actions {
    int clicks = 0; // clicks and keys outside the listening
    int files = 0;  // files chosen in a dialog
    int stamps = 0; // keys while the song plays
};

// A click of the left button in the middle of a widget, through the X server.
void click(QWidget* widget, Actions& actions, bool twice = false)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    QCOMPARE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                      QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                      QStringLiteral("--repeat"), QString::number(twice ? 2 : 1),
                      QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}),
             0);
    ++actions.clicks;
}

void key(const char* name)
{
    QProcess::startDetached(QStringLiteral("xdotool"),
                            {QStringLiteral("key"), QString::fromLatin1(name)});
}

} // namespace

class TestWorkflowOnDesktop : public QObject {
    Q_OBJECT
private slots:
    void plainTextToThePenDrive();
};

void TestWorkflowOnDesktop::plainTextToThePenDrive()
{
    if (const QString why = FatImage::unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QString song = qEnvironmentVariable("SONGLADE_WORKFLOW_SONG");
    QVERIFY2(QFile::exists(song), "no song: run the test through workflow_on_desktop.sh");

    FatImage pen(8192);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    QTemporaryDir folder;
    QStringList plain;
    for (int i = 1; i <= Lines; ++i)
        plain << QStringLiteral("Line %1 of the song").arg(i);
    QVERIFY(testfiles::write(folder.filePath(QStringLiteral("lyrics.txt")),
                             plain.join(u'\n').toUtf8() + '\n'));
    const QString audio = folder.filePath(QStringLiteral("song.mp3"));
    QVERIFY(QFile::copy(song, audio));

    EditorDoubles d;
    platform::LocalFileSystem files;
    platform::LocalFileCopier copier;
    platform::QtAudioPlayers players{QCoreApplication::applicationDirPath()};
    platform::QtTimers timers;
    d.players = &players;
    d.timers = &timers;
    d.copier = &copier;
    // The FAT image counts as the pen drive plugged in.
    d.openDrives = [] {
        return std::make_unique<platform::LinuxDrives>(FatImage::countsAsPenDrive);
    };
    QTemporaryDir program;
    EditorWindow w(d.services(files, program.path()));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                      QString::number(w.winId())}),
             0);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    Actions actions;

    // Open the plain text.
    d.dialogs.answer(folder.filePath(QStringLiteral("lyrics.txt")));
    click(w.openButton, actions);
    ++actions.files;
    QTRY_VERIFY(w.textBox->lyricText().startsWith(u"[00:00]Line 1 of the song\r\n"));
    // Attach it to the song.
    d.dialogs.answer(audio);
    click(w.attachButton, actions);
    ++actions.files;
    QTRY_COMPARE(w.transport().state(), player::TransportState::Ready);
    w.textBox->setFocus();

    // F8 starts the song and the mode; a Space as each line is sung.
    key("F8");
    ++actions.clicks;
    QTRY_VERIFY(w.state().syncMode);
    QTRY_VERIFY_WITH_TIMEOUT(w.transport().state() == player::TransportState::Playing, 10'000);
    QList<qint32> pressedAt;
    QTimer watch;
    watch.setInterval(2);
    connect(&watch, &QTimer::timeout, &watch, [&] {
        const qint32 position = w.transport().position();
        if (pressedAt.size() < Lines && position >= FirstLineMs + LineEveryMs * pressedAt.size()) {
            pressedAt << position;
            key("space");
            ++actions.stamps;
        }
    });
    QElapsedTimer listening;
    listening.start();
    watch.start();
    QTRY_VERIFY_WITH_TIMEOUT(w.state().syncLine == Lines, 240'000);
    watch.stop();
    const qint64 listenedMs = listening.elapsed();

    QStringList timed;
    for (int i = 0; i < Lines; ++i)
        timed << lrc::tagAt(pressedAt[i]) + QStringLiteral("Line %1 of the song").arg(i + 1);
    const QByteArray expected =
        (timed.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    QCOMPARE(w.textBox->lyricText().toUtf8(), expected);

    // F9: written beside the song, and the test player plays it.
    key("F9");
    ++actions.clicks;
    QTRY_VERIFY_WITH_TIMEOUT(w.testCommand().window(), 10'000);
    player::TestPlayerWindow* player = w.testCommand().window();
    QCOMPARE(testfiles::read(folder.filePath(QStringLiteral("song.lrc"))), expected);
    QTRY_VERIFY(player->playing);
    QTRY_COMPARE_WITH_TIMEOUT(player->lineLabel->text(), QStringLiteral("Line 1 of the song"),
                              15'000);
    // A double click stops it and brings the editor back.
    QTest::qWait(300);
    click(player->button, actions, true);
    QTRY_VERIFY_WITH_TIMEOUT(!w.testCommand().window(), 10'000);
    QTRY_VERIFY(w.isVisible() && w.isEnabled());

    // Transfer to Pen Drive, onto the FAT image, once the editor is back
    // in its place.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(w.isActiveWindow());
    QTest::qWait(500);
    QVERIFY(w.transferButton->isEnabled());
    click(w.transferButton, actions);
    QTRY_VERIFY(openTransferWindow(w));
    pendrive::TransferWindow* t = openTransferWindow(w);
    QVERIFY(QTest::qWaitForWindowExposed(t));
    const QList<platform::Drive> entries = t->driveList->entries();
    int at = -1;
    for (int i = 0; i < int(entries.size()); ++i)
        if (entries[i].root == pen.mountPoint())
            at = i;
    QVERIFY2(at >= 0, "the FAT image is not in the drive list");
    if (t->driveList->currentIndex() != at) {
        t->driveList->setCurrentIndex(at); // a pick in the list: two clicks
        actions.clicks += 2;
    }
    const qsizetype before = d.messages.shown.size();
    click(t->startButton, actions);
    QTRY_COMPARE_WITH_TIMEOUT(d.messages.shown.size(), before + 1, 30'000);
    ++actions.clicks; // its OK
    QCOMPARE(d.messages.last().title, QStringLiteral("Operation complete"));
    QCOMPARE(pen.mcopy(QStringLiteral("song.lrc")), expected);
    QCOMPARE(pen.mcopy(QStringLiteral("song.mp3")), testfiles::read(audio));
    click(t->closeButton, actions);
    QTRY_VERIFY(!openTransferWindow(w));

    const int all = actions.clicks + actions.files + actions.stamps;
    const double userSeconds = 1.5 * actions.clicks + 5.0 * actions.files;
    qInfo().noquote() << QStringLiteral(
                             "whole way: %1 actions (%2 clicks and keys, %3 files chosen, %4 "
                             "stamps); listening %5 s; at 1.5 s a click and 5 s a file: %6 s "
                             "besides the listening")
                             .arg(all)
                             .arg(actions.clicks)
                             .arg(actions.files)
                             .arg(actions.stamps)
                             .arg(listenedMs / 1000.0, 0, 'f', 1)
                             .arg(userSeconds, 0, 'f', 1);
    qInfo() << "pressed at" << pressedAt << "ms of the song";
}

QTEST_MAIN(TestWorkflowOnDesktop)
#include "test_workflow_on_desktop.moc"
