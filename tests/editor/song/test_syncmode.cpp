// Sync mode: timing the lines by ear in the editor, in scripted song time.
// Keys go to the text box as a user's would; the song is the scripted
// player's, so every press lands at a known position.

#include "synceditor.h"

#include "editor/documents/textjobs.h"
#include "editor/editorstate.h"
#include "editor/sidewindows/testcommand.h"
#include "editor/song/sungline.h"
#include "editor/song/syncmode.h"
#include "editor/textbox/linemarks.h"
#include "editor/textbox/lyriclines.h"
#include "player/testwindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>

using editor::SongCommand;

class TestSyncMode : public QObject {
    Q_OBJECT
private slots:
    void onePassTimesEveryLine();
    void undoTakesStampsBackOneByOne();
    void nudges_data();
    void nudges();
    void stampsInHundredths();
    void nudgesInHundredths_data();
    void nudgesInHundredths();
    void sungLineAtTheHundredth();
    void identificationLinesArePassedOver();
    void stampsNeverStopOrRewindTheSong();
    void escapeOnlyLeavesTheMode();
    void startsAtALineHoldingText_data();
    void startsAtALineHoldingText();
    void textIsReadOnlyAndTheLineMarked();
    void linesMoveAndReplay();
    void speeds();
    void timedTextAttachesAgainAndTests();
    void sungLineFollowsThePlay();
    void transportKeysOutsideSyncMode();
    void availableWithASongOnly();
    void commandsEndSyncMode();
    void tabStaysInTheText();
    void stampsNeedAPlaceInTheSong();
    void marksFollowAReplacedText();
    void viewFollowsOnlyAWatcher();
    void anotherDocumentAsksForItsSong_data();
    void anotherDocumentAsksForItsSong();
};

// Space at known song times: each line gets the second of its press, also
// in the last 20 ms of a second and right after a seek; lines without text
// are passed over, and a press past the last line changes nothing.
void TestSyncMode::onePassTimesEveryLine()
{
    SyncEditor e;
    e.key(Qt::Key_F5);
    e.key(Qt::Key_F8);
    QVERIFY(e.w->state().syncMode);
    QCOMPARE(e.syncLine(), 0);

    e.playTo(3'500);
    e.key(Qt::Key_Space);
    QCOMPARE(e.syncLine(), 1);
    e.playTo(7'981); // the last 20 ms of second 7
    e.key(Qt::Key_Space);
    QCOMPARE(e.syncLine(), 3);           // the empty line is passed over
    QCOMPARE(e.w->sungLine().line(), 1); // the line just stamped is playing
    e.playTo(12'200);
    e.key(Qt::Key_Left); // back to 10.2 s
    e.key(Qt::Key_Space);
    QCOMPARE(e.syncLine(), 5); // so is the line holding only a tag
    e.playTo(10'999);
    e.key(Qt::Key_Right); // on to 12.999 s
    e.key(Qt::Key_Return);
    e.playTo(16'000);
    e.key(Qt::Key_Space);
    QCOMPARE(e.syncLine(), 7); // past the last line; the empty end is no line
    e.playTo(17'000);
    e.key(Qt::Key_Space);

    QCOMPARE(e.text(), QStringLiteral("[00:03]First line\r\n"
                                      "[00:07]Second line\r\n"
                                      "\r\n"
                                      "[00:10]Third line\r\n"
                                      "[00:00]\r\n"
                                      "[00:12]Fourth line\r\n"
                                      "[00:16]Fifth line\r\n"));
}

void TestSyncMode::undoTakesStampsBackOneByOne()
{
    SyncEditor e;
    e.key(Qt::Key_F5);
    e.key(Qt::Key_F8);
    QStringList texts{e.text()};
    for (qint64 at : {2'100, 4'200, 6'300}) {
        e.playTo(at);
        e.key(Qt::Key_Space);
        texts << e.text();
    }
    e.key(Qt::Key_Up);
    e.key(Qt::Key_Up);
    e.key(Qt::Key_Alt, Qt::NoModifier); // a lone Alt does nothing
    e.key(Qt::Key_Down, Qt::AltModifier);
    texts << e.text();
    QCOMPARE(e.lines().at(3), QStringLiteral("[00:07]Third line"));
    e.key(Qt::Key_F8);
    QVERIFY(!e.w->state().syncMode);

    for (qsizetype i = texts.size() - 1; i > 0; --i) {
        QCOMPARE(e.text(), texts[i]);
        e.key(Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(e.text(), texts.first());
    QCOMPARE(e.text(), Plain);
}

void TestSyncMode::nudges_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("undoable");
    QTest::newRow("later") << "[00:09]Words" << int(Qt::Key_Down) << "[00:10]Words" << true;
    QTest::newRow("earlier") << "[01:00]Words" << int(Qt::Key_Up) << "[00:59]Words" << true;
    QTest::newRow("earlier at 00:00")
        << "[00:00]Words" << int(Qt::Key_Up) << "[00:00]Words" << false;
    QTest::newRow("later past 59:59")
        << "[59:59]Words" << int(Qt::Key_Down) << "[60:00]Words" << true;
    QTest::newRow("later at 99:59")
        << "[99:59]Words" << int(Qt::Key_Down) << "[99:59]Words" << false;
    QTest::newRow("no tag") << "Words" << int(Qt::Key_Down) << "Words" << false;
}

void TestSyncMode::nudges()
{
    QFETCH(QString, line);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(bool, undoable);
    SyncEditor e(QStringLiteral("[00:00]Before\r\n") + line + QStringLiteral("\r\n"));
    e.key(Qt::Key_F8);
    e.key(Qt::Key_Down);
    const bool couldUndo = e.w->textBox->document()->isUndoAvailable();
    e.key(Qt::Key(key), Qt::AltModifier);
    QCOMPARE(e.lines().at(1), after);
    QCOMPARE(e.w->textBox->document()->isUndoAvailable(), undoable || couldUndo);
    QCOMPARE(e.syncLine(), 1); // a nudge stays on its line
}

// With "Hundredths in Tags" on, a stamp writes the hundredth it hears,
// rounded down, in place of a shorter tag; taking the stamps back, in
// sync mode or after it, gives the text back and keeps Recognize usable.
void TestSyncMode::stampsInHundredths()
{
    SyncEditor e;
    e.w->hundredthsAction->trigger();
    QVERIFY(e.w->recognizeButton->isEnabled());
    e.key(Qt::Key_F5);
    e.key(Qt::Key_F8);
    e.playTo(3'507);
    e.key(Qt::Key_Space);
    e.playTo(7'999);
    e.key(Qt::Key_Space);
    e.playTo(12'040);
    e.key(Qt::Key_Space);
    QCOMPARE(e.lines().mid(0, 4), (QStringList{"[00:03.50]First line", "[00:07.99]Second line", "",
                                               "[00:12.04]Third line"}));
    e.key(Qt::Key_Backspace);
    QCOMPARE(e.lines().at(3), QStringLiteral("Third line"));
    QCOMPARE(e.syncLine(), 3);
    e.key(Qt::Key_F8);
    QVERIFY(e.w->recognizeButton->isEnabled());
    e.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.lines().at(1), QStringLiteral("[00:00]Second line"));
    e.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.text(), Plain);
    QVERIFY(e.w->recognizeButton->isEnabled());
}

// Alt+Up and Alt+Down move a tag by a tenth of a second, written in
// hundredths; Ctrl+Z in sync mode takes the nudge back.
void TestSyncMode::nudgesInHundredths_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("later") << "[00:09.95]Words" << int(Qt::Key_Down) << "[00:10.05]Words";
    QTest::newRow("earlier") << "[01:00.00]Words" << int(Qt::Key_Up) << "[00:59.90]Words";
    QTest::newRow("a tag in seconds") << "[00:09]Words" << int(Qt::Key_Down) << "[00:09.10]Words";
    QTest::newRow("earlier, kept at 00:00")
        << "[00:00.05]Words" << int(Qt::Key_Up) << "[00:00.00]Words";
    QTest::newRow("earlier at 00:00") << "[00:00.00]Words" << int(Qt::Key_Up) << "[00:00.00]Words";
}

void TestSyncMode::nudgesInHundredths()
{
    QFETCH(QString, line);
    QFETCH(int, key);
    QFETCH(QString, after);
    SyncEditor e(QStringLiteral("[00:00]Before\r\n") + line + QStringLiteral("\r\n"));
    e.w->hundredthsAction->trigger();
    e.key(Qt::Key_F8);
    e.key(Qt::Key_Down);
    const QString before = e.text();
    e.key(Qt::Key(key), Qt::AltModifier);
    QCOMPARE(e.lines().at(1), after);
    QCOMPARE(e.syncLine(), 1);
    e.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.text(), before);
    QCOMPARE(e.syncLine(), 1);
}

// The marked line changes at the hundredth its tag names.
void TestSyncMode::sungLineAtTheHundredth()
{
    SyncEditor e(QStringLiteral("[00:00]Intro\r\n[00:01.50]One\r\n[00:01.51]Two\r\n"));
    e.key(Qt::Key_F5);
    const auto sung = [&] {
        const auto line = e.w->lineMarks().sungLine();
        return line ? lyricdocument::read(*e.w->textBox->document(), line->from, line->to)
                    : QStringLiteral("none");
    };
    e.playTo(1'499);
    QCOMPARE(sung(), QStringLiteral("[00:00]Intro"));
    e.playTo(1'500);
    QCOMPARE(sung(), QStringLiteral("[00:01.50]One"));
    e.playTo(1'509);
    QCOMPARE(sung(), QStringLiteral("[00:01.50]One"));
    e.playTo(1'510);
    QCOMPARE(sung(), QStringLiteral("[00:01.51]Two"));
}

// Lines such as "[ar:Artist]" are no lines to sing: the mode starts below
// them and a stamp passes over them, so they keep their form.
void TestSyncMode::identificationLinesArePassedOver()
{
    SyncEditor e(QStringLiteral("[ar:Me]\r\n[00:00]One\r\n[ti:Song]\r\nTwo\r\n"));
    e.key(Qt::Key_F5);
    e.key(Qt::Key_F8);
    QCOMPARE(e.syncLine(), 1);
    e.playTo(2'000);
    e.key(Qt::Key_Space);
    QCOMPARE(e.syncLine(), 3);
    e.playTo(4'000);
    e.key(Qt::Key_Space);
    QCOMPARE(e.text(), QStringLiteral("[ar:Me]\r\n[00:02]One\r\n[ti:Song]\r\n[00:04]Two\r\n"));
}

// The change rule runs for every stamp, and the song plays on: no command
// reaches the player but the ones the keys ask for.
void TestSyncMode::stampsNeverStopOrRewindTheSong()
{
    SyncEditor e;
    e.key(Qt::Key_F5);
    e.key(Qt::Key_F8);
    e.forgetCommands();
    for (qint64 at : {1'000, 2'500, 4'000, 5'500, 7'000}) {
        e.playTo(at);
        e.key(Qt::Key_Space);
        e.key(Qt::Key_Down, Qt::AltModifier);
        QVERIFY(e.audioPlayer().isPlaying());
    }
    e.playTo(9'000);
    QCOMPARE(e.w->positionLabel->text(), QStringLiteral("00:09"));
    QCOMPARE(e.audioPlayer().commands, QStringList());
    QCOMPARE(e.w->state().textStatus, editor::TextStatus::Changed);
    QVERIFY(!e.w->testButton->isEnabled());
}

void TestSyncMode::escapeOnlyLeavesTheMode()
{
    SyncEditor e;
    e.key(Qt::Key_F8);
    e.key(Qt::Key_Escape);
    QVERIFY(!e.w->state().syncMode);
    QVERIFY(!e.w->textBox->isReadOnly());
    // Also with the keyboard focus elsewhere in the window.
    e.key(Qt::Key_F8);
    QTest::keyClick(e.w->newButton, Qt::Key_Escape);
    QVERIFY(!e.w->state().syncMode);
    QTest::keyClick(e.w.get(), Qt::Key_F8);
    QTest::keyClick(e.w.get(), Qt::Key_Escape);
    QVERIFY(!e.w->state().syncMode);
    // Escape held down: the first press leaves the mode, the repeats that
    // follow close nothing.
    e.key(Qt::Key_F8);
    QTest::keyClick(e.w->textBox, Qt::Key_Escape);
    for (int i = 0; i < 5; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, {}, true);
        QApplication::sendEvent(e.w->textBox, &repeat);
    }
    // Some desktops send a held key's repeats as fresh presses.
    QTest::keyClick(e.w->textBox, Qt::Key_Escape);
    QTest::keyClick(e.w->textBox, Qt::Key_Escape);
    QVERIFY(!e.w->state().syncMode);
    QCOMPARE(e.desktop.quitter.quits, 0);
    QVERIFY(e.messages.shown.isEmpty());
}

void TestSyncMode::startsAtALineHoldingText_data()
{
    QTest::addColumn<int>("cursorLine");
    QTest::addColumn<int>("startLine");
    QTest::newRow("a line with words") << 3 << 3;
    QTest::newRow("an empty line: the next") << 2 << 3;
    QTest::newRow("a tag alone: the next") << 4 << 5;
    // A click below the text puts the cursor at its empty end.
    QTest::newRow("the end of the text: from the top") << 7 << 0;
}

void TestSyncMode::startsAtALineHoldingText()
{
    QFETCH(int, cursorLine);
    QFETCH(int, startLine);
    SyncEditor e;
    QTextCursor cursor = e.w->textBox->textCursor();
    cursor.setPosition(e.w->lyricLines().range(cursorLine).from);
    e.w->textBox->setTextCursor(cursor);
    e.key(Qt::Key_F8);
    QCOMPARE(e.syncLine(), startLine);
    // Nothing moves onto the empty end, and nothing is stamped there.
    for (int i = 0; i < 10; ++i)
        e.key(Qt::Key_Down);
    QCOMPARE(e.syncLine(), 6);
    e.key(Qt::Key_Space);
    e.key(Qt::Key_Space);
    QVERIFY(e.text().endsWith(QStringLiteral("[00:00]Fifth line\r\n")));
}

void TestSyncMode::textIsReadOnlyAndTheLineMarked()
{
    SyncEditor e;
    QTextCursor cursor = e.w->textBox->textCursor();
    cursor.setPosition(e.w->lyricLines().range(3).from + 2);
    e.w->textBox->setTextCursor(cursor);
    e.key(Qt::Key_F8);
    QVERIFY(e.w->textBox->isReadOnly());
    QCOMPARE(e.syncLine(), 3); // sync mode starts at the cursor's line
    QTest::keyClicks(e.w->textBox, QStringLiteral("xy"));
    QTest::keyClick(e.w->textBox, Qt::Key_Backspace);
    QCOMPARE(e.text(), Plain);
    const auto marked = e.w->lineMarks().syncLine();
    QVERIFY(marked);
    QCOMPARE(lyricdocument::read(*e.w->textBox->document(), marked->from, marked->to),
             QStringLiteral("Third line"));
    // The line to stamp, and the line playing: sync mode started the song.
    QCOMPARE(e.w->textBox->extraSelections().size(), 2);
    QVERIFY(e.w->syncLabel->isVisibleTo(e.w.get()));
    QCOMPARE(e.w->syncLabel->text(), QStringLiteral("SYNC"));
    QCOMPARE(e.w->syncLabel->property("on"), QVariant(true));

    e.key(Qt::Key_Down);
    e.key(Qt::Key_Down);
    e.key(Qt::Key_F8);
    QVERIFY(!e.w->textBox->isReadOnly());
    QVERIFY(!e.w->lineMarks().syncLine());
    QVERIFY(e.w->syncLabel->isVisibleTo(e.w.get())); // grey, ready for a click
    QCOMPARE(e.w->syncLabel->property("on"), QVariant(false));
    // The cursor waits at the start of the line the mode stood on.
    QCOMPARE(e.w->textBox->textCursor().position(), e.w->lyricLines().range(5).from);
    QTest::keyClicks(e.w->textBox, QStringLiteral("x"));
    QCOMPARE(e.lines().at(5), QStringLiteral("x[01:10]Fourth line"));
}

void TestSyncMode::linesMoveAndReplay()
{
    SyncEditor e;
    e.key(Qt::Key_F5);
    e.key(Qt::Key_F8);
    e.key(Qt::Key_Up);
    QCOMPARE(e.syncLine(), 0); // stays at the top
    for (int i = 0; i < 5; ++i)
        e.key(Qt::Key_Down);
    QCOMPARE(e.syncLine(), 5);
    e.playTo(30'000);
    e.forgetCommands();
    e.key(Qt::Key_R); // from 2 s before [01:10]
    QCOMPARE(e.audioPlayer().position(), 68'000);
    QVERIFY(e.audioPlayer().isPlaying());
    QCOMPARE(e.w->positionLabel->text(), QStringLiteral("01:08"));
    e.key(Qt::Key_Up);
    e.key(Qt::Key_Up); // "Third line": no tag, so the closest one above
    e.key(Qt::Key_R);
    QCOMPARE(e.audioPlayer().position(), 0);
    QVERIFY(e.audioPlayer().isPlaying());
    e.key(Qt::Key_P);
    QVERIFY(!e.audioPlayer().isPlaying());
    e.key(Qt::Key_P);
    QVERIFY(e.audioPlayer().isPlaying());
    QCOMPARE(e.text(), Plain);
}

// S slows the song to 75 % and 50 % and back; stamps stay in song time.
void TestSyncMode::speeds()
{
    SyncEditor e;
    e.key(Qt::Key_F5);
    e.key(Qt::Key_F8);
    e.key(Qt::Key_S);
    QCOMPARE(e.w->transport().speed(), 75);
    QCOMPARE(e.w->syncLabel->text(), QStringLiteral("SYNC 75 %"));
    e.key(Qt::Key_S);
    QCOMPARE(e.w->transport().speed(), 50);
    e.advance(9'000);
    QCOMPARE(e.audioPlayer().position(), 4'500);
    e.key(Qt::Key_Space);
    QCOMPARE(e.lines().first(), QStringLiteral("[00:04]First line"));
    // Leaving the mode plays the song as it is again.
    e.key(Qt::Key_F8);
    QCOMPARE(e.w->transport().speed(), 100);
    QCOMPARE(e.w->syncLabel->text(), QStringLiteral("SYNC"));
    QCOMPARE(e.w->syncLabel->property("on"), QVariant(false));
    e.w->runSongCommand(SongCommand::SyncMode);
    e.key(Qt::Key_S);
    e.key(Qt::Key_S);
    e.key(Qt::Key_S);
    QCOMPARE(e.w->transport().speed(), 100);
    e.key(Qt::Key_F8);
    QCOMPARE(e.w->syncLabel->text(), QStringLiteral("SYNC"));
    // A click on the sign turns the mode on and off too.
    QTest::mouseClick(e.w->syncLabel, Qt::LeftButton);
    QVERIFY(e.w->state().syncMode);
    QTest::mouseClick(e.w->syncLabel, Qt::LeftButton);
    QVERIFY(!e.w->state().syncMode);
}

// The whole way from a timed text to its test: Recognize, then Attach,
// which writes beside the same song without asking while it plays on;
// Attach to another song asks.
void TestSyncMode::timedTextAttachesAgainAndTests()
{
    SyncEditor e(QStringLiteral("[00:00]One\r\n[00:00]Two\r\n"));
    e.key(Qt::Key_F5);
    e.key(Qt::Key_F8);
    e.playTo(1'500);
    e.key(Qt::Key_Space);
    e.playTo(4'250);
    e.key(Qt::Key_Space);
    e.key(Qt::Key_F8);
    // The change rule ran: Test waits for Recognize. The stamps kept the
    // text well formed, so Attach and Recognize are back as they were.
    QVERIFY(!e.w->testButton->isEnabled());
    QCOMPARE(e.w->state().textStatus, editor::TextStatus::Changed);
    QVERIFY(e.w->attachButton->isEnabled() && e.w->recognizeButton->isEnabled());
    e.w->recognizeButton->click();
    QTRY_VERIFY(!e.w->jobs().recognizerRunning());
    e.w->attachButton->click(); // no dialog: the strict doubles would fail
    QCOMPARE(e.read(QStringLiteral("music/song.lrc")), QByteArray("[00:01]One\r\n[00:04]Two\r\n"));
    QVERIFY(e.audioPlayer().isPlaying());
    QVERIFY(e.audioPlayer().position() >= 4'250);
    QVERIFY(e.w->testButton->isEnabled());
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - song.lrc"));

    e.song(QStringLiteral("other.wma"));
    e.dialogs.answer(e.music(QStringLiteral("other.wma")));
    e.w->songActions[std::size_t(SongCommand::AnotherSong)]->trigger();
    QCOMPARE(e.read(QStringLiteral("music/other.lrc")), QByteArray("[00:01]One\r\n[00:04]Two\r\n"));
    QCOMPARE(e.audioPlayer().openFile(), e.music(QStringLiteral("other.wma")));
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - other.lrc"));

    // Test plays the song on its own: the editor's pauses, so the two are
    // not heard at once.
    e.key(Qt::Key_F5);
    QVERIFY(e.audioPlayer().isPlaying());
    e.w->testButton->click();
    QVERIFY(e.w->testCommand().window());
    QVERIFY(!e.audioPlayer().isPlaying());
    QCOMPARE(e.w->transport().state(), player::TransportState::Paused);
}

void TestSyncMode::sungLineFollowsThePlay()
{
    SyncEditor e(QStringLiteral("[00:00]Intro\r\n[00:05]One\r\n\r\n[00:09]Two\r\n[00:07]Back\r\n"));
    QVERIFY(!e.w->lineMarks().sungLine()); // ready, not playing
    e.key(Qt::Key_F5);
    const auto sung = [&] {
        const auto line = e.w->lineMarks().sungLine();
        return line ? lyricdocument::read(*e.w->textBox->document(), line->from, line->to)
                    : QStringLiteral("none");
    };
    QCOMPARE(sung(), QStringLiteral("[00:00]Intro"));
    e.playTo(4'999);
    QCOMPARE(sung(), QStringLiteral("[00:00]Intro"));
    e.playTo(5'000);
    QCOMPARE(sung(), QStringLiteral("[00:05]One"));
    e.playTo(7'500);
    QCOMPARE(sung(), QStringLiteral("[00:07]Back"));
    e.playTo(9'000);
    QCOMPARE(sung(), QStringLiteral("[00:09]Two"));
    e.key(Qt::Key_F5); // paused: the mark stays
    QCOMPARE(sung(), QStringLiteral("[00:09]Two"));
    e.key(Qt::Key_F6);
    QCOMPARE(sung(), QStringLiteral("[00:07]Back"));
    // A mark, not a change: the text and its history are as they were.
    QCOMPARE(e.text(),
             QStringLiteral("[00:00]Intro\r\n[00:05]One\r\n\r\n[00:09]Two\r\n[00:07]Back\r\n"));
    QVERIFY(!e.w->textBox->document()->isUndoAvailable());
    QVERIFY(e.w->textBox->textCursor().position() == 0);
    e.w->stopButton->click();
    QCOMPARE(sung(), QStringLiteral("none"));
    QVERIFY(e.w->textBox->extraSelections().isEmpty());
}

void TestSyncMode::transportKeysOutsideSyncMode()
{
    SyncEditor e;
    e.key(Qt::Key_F5);
    QVERIFY(e.audioPlayer().isPlaying());
    e.playTo(10'000);
    e.key(Qt::Key_F6);
    QCOMPARE(e.audioPlayer().position(), 8'000);
    QVERIFY(e.audioPlayer().isPlaying());
    QCOMPARE(e.w->positionLabel->text(), QStringLiteral("00:08"));
    QTest::keyClick(e.w->newButton, Qt::Key_F7); // from any control of the window
    QCOMPARE(e.audioPlayer().position(), 10'000);
    e.key(Qt::Key_F5);
    QVERIFY(!e.audioPlayer().isPlaying());
    QVERIFY(e.w->playButton->isEnabled());
    e.key(Qt::Key_F6);
    QCOMPARE(e.audioPlayer().position(), 8'000);
    QVERIFY(!e.audioPlayer().isPlaying()); // still paused
    // The keys the text box uses stay the text box's.
    e.key(Qt::Key_Space);
    QCOMPARE(e.text(), QStringLiteral(" ") + Plain);
    QVERIFY(!e.audioPlayer().isPlaying());
}

void TestSyncMode::availableWithASongOnly()
{
    AudioEditor e;
    e.write(QStringLiteral("work/song.lrc"), Plain.toUtf8());
    e.open(QStringLiteral("work/song.lrc"));
    QTest::keyClick(e.w->textBox, Qt::Key_F8);
    QVERIFY(!e.w->state().syncMode);
    QVERIFY(!e.w->songActions[std::size_t(SongCommand::SyncMode)]->isEnabled());
    QVERIFY(!e.w->syncLabel->isVisibleTo(e.w.get()));
    QTest::mouseClick(e.w->syncLabel, Qt::LeftButton);
    QVERIFY(!e.w->state().syncMode);
    QTest::keyClick(e.w->textBox, Qt::Key_F5); // nothing to play: nothing happens
    QCOMPARE(e.w->textBox->lyricText(), Plain);
}

// A click on any command but Save and Minimize, or its menu item, ends
// sync mode first.
void TestSyncMode::commandsEndSyncMode()
{
    SyncEditor e;
    e.key(Qt::Key_F8);
    QTest::mouseClick(e.w->infoButton, Qt::LeftButton);
    QVERIFY(!e.w->state().syncMode);
    QTRY_VERIFY(!e.messages.shown.isEmpty()); // the About box
    e.key(Qt::Key_F8);
    QVERIFY(e.w->state().syncMode);
    e.dialogs.cancel();
    e.w->openAction->trigger();
    QVERIFY(!e.w->state().syncMode);
}

// Tab would take the keyboard to the buttons, where the next Space would
// click one: in sync mode it stays in the text.
void TestSyncMode::tabStaysInTheText()
{
    SyncEditor e;
    e.w->show();
    e.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e.w.get()));
    e.key(Qt::Key_F5);
    e.key(Qt::Key_F8);
    QCOMPARE(QApplication::focusWidget(), e.w->textBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), e.w->textBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), e.w->textBox);
    e.playTo(2'500);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(e.lines().first(), QStringLiteral("[00:02]First line"));
    QVERIFY(e.w->state().syncMode);
}

// After Stop or the song's end there is no place to stamp; a line that has
// the tag already is not changed again (no step of history for nothing),
// and the mode moves on.
void TestSyncMode::stampsNeedAPlaceInTheSong()
{
    SyncEditor e(QStringLiteral("[00:03]One\r\n[00:00]Two\r\n"));
    e.key(Qt::Key_F5);
    e.key(Qt::Key_F8);
    e.playTo(3'400);
    e.key(Qt::Key_Space);
    QCOMPARE(e.syncLine(), 1);
    QVERIFY(!e.w->textBox->document()->isUndoAvailable());
    e.w->stopButton->click();
    e.key(Qt::Key_Space);
    QCOMPARE(e.syncLine(), 1);
    QCOMPARE(e.text(), QStringLiteral("[00:03]One\r\n[00:00]Two\r\n"));
}

// The marks are cursors in the document: a text replaced by one of the
// same lines (AutoCheck, Open) must not leave them at its end.
void TestSyncMode::marksFollowAReplacedText()
{
    SyncEditor e;
    e.key(Qt::Key_F5);
    e.playTo(1'000);
    e.key(Qt::Key_F5); // paused on the first line
    const int start = e.w->lyricLines().range(0).from;
    QCOMPARE(e.w->textBox->extraSelections().first().cursor.position(), start);
    e.w->textBox->setLyricText(e.text());
    QCOMPARE(e.w->textBox->extraSelections().size(), 1);
    QCOMPARE(e.w->textBox->extraSelections().first().cursor.position(), start);
}

// Outside sync mode the view follows the playing line while the user
// watches it, and stays where someone edits further down.
void TestSyncMode::viewFollowsOnlyAWatcher()
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("[%1:%2]Line %3\r\n")
                    .arg(i / 60, 2, 10, QLatin1Char('0'))
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .arg(i);
    SyncEditor e(text, 300'000);
    e.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(e.w.get()));
    QScrollBar* bar = e.w->textBox->verticalScrollBar();
    e.key(Qt::Key_F5);
    e.playTo(60'500);
    QVERIFY(e.w->textBox->showsPosition(e.w->lyricLines().range(60).from));
    QVERIFY(bar->value() > 0);

    // Someone edits line 190: the song goes on, the view stays there.
    QTextCursor cursor = e.w->textBox->textCursor();
    cursor.setPosition(e.w->lyricLines().range(190).from);
    e.w->textBox->setTextCursor(cursor);
    e.w->textBox->ensureCursorVisible();
    const int editing = bar->value();
    e.playTo(90'500);
    QCOMPARE(bar->value(), editing);
    QCOMPARE(e.w->sungLine().line(), 90);
}

// Attach writes beside the same song without asking only for the document
// it attached: after New or Open it asks again, so another text is never
// written over that song's lyric file unasked.
void TestSyncMode::anotherDocumentAsksForItsSong_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Open") << "Open";
    QTest::newRow("New") << "New";
}

void TestSyncMode::anotherDocumentAsksForItsSong()
{
    QFETCH(QString, command);
    SyncEditor e;
    const QByteArray attached = e.read(QStringLiteral("music/song.lrc"));
    if (command == u"Open") {
        e.write(QStringLiteral("work/other.lrc"), "[00:00]Another text\r\n");
        e.open(QStringLiteral("work/other.lrc"));
    } else {
        e.w->newButton->click();
        QTest::keyClicks(e.w->textBox, QStringLiteral("A new text"));
    }
    e.dialogs.cancel(); // the strict double fails the test unless asked
    e.w->attachAction->trigger();
    QCOMPARE(e.read(QStringLiteral("music/song.lrc")), attached);
}

QTEST_MAIN(TestSyncMode)
#include "test_syncmode.moc"
