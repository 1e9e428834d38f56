// Sync mode without surprises: no stamp lost to a command that replaces the
// text, no key that edits by surprise when the mode ends, one stamp for a
// held key, and the steps that take a timing from plain text to its test.

#include "synceditor.h"

#include "editor/documents/messages.h"
#include "editor/documents/textjobs.h"
#include "editor/editorstate.h"
#include "editor/sidewindows/testcommand.h"
#include "editor/song/syncmode.h"
#include "editor/statusbar.h"
#include "editor/textbox/lyriclines.h"
#include "editor/traycontrol.h"
#include "player/testwindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

using editor::SongCommand;
using platform::MessageAnswer;

namespace {

const QString Checked =
    QStringLiteral("[00:00]One\r\n[00:00]Two\r\n[00:00]Three\r\n[00:00]Four\r\n");

// A key event of the window system, with its time in ms.
void sendKey(QWidget* to, QEvent::Type type, Qt::Key key, quint64 at, bool marked = false)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent event(type, key, Qt::NoModifier, text, marked);
    event.setTimestamp(at);
    QApplication::sendEvent(to, &event);
}

// Stamps the first lines of Checked at 2, 4 and 6 s.
void stampThree(SyncEditor& e)
{
    e.key(Qt::Key_F8);
    for (qint64 at : {2'000, 4'000, 6'000}) {
        e.playTo(at);
        e.key(Qt::Key_Space);
    }
}

} // namespace

class TestSyncModeSafety : public QObject {
    Q_OBJECT
private slots:
    void replacingUnwrittenStampsAsks_data();
    void replacingUnwrittenStampsAsks();
    void writtenStampsReplaceQuietly();
    void saveAndMinimizeKeepTheMode();
    void stampKeysRightAfterTheModeTypeNothing();
    void heldSpaceStampsOnce_data();
    void heldSpaceStampsOnce();
    void replaySkipsPlaceholders();
    void undoOfStampsKeepsTheTextChecked();
    void undoInSyncMode();
    void stampsThatCannotBeWrittenSaySo_data();
    void stampsThatCannotBeWrittenSaySo();
    void clickOnAnEmptyLineMarksTheNextWithWords();
    void syncModeStartsTheSong_data();
    void syncModeStartsTheSong();
    void finishWritesAndTestsPlaying();
    void finishStopsAtARefusedText();
    void finishAsksForTheSongOfAnotherText();
    void nothingToTimeInAnEmptyText();
    void openTakesAPlainText();
    void plainTextTagsAsChosen_data();
    void plainTextTagsAsChosen();
    void droppedFilesOpen();
};

// New and Open would throw the timing away: they ask first, as for any
// text not saved; No goes on, Yes saves.
void TestSyncModeSafety::replacingUnwrittenStampsAsks_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("save");
    QTest::newRow("New, not saved") << "New" << false;
    QTest::newRow("Open, not saved") << "Open" << false;
    QTest::newRow("New, saved") << "New" << true;
}

void TestSyncModeSafety::replacingUnwrittenStampsAsks()
{
    QFETCH(QString, command);
    QFETCH(bool, save);
    SyncEditor e(Checked);
    stampThree(e);
    const QString timed = e.text();
    e.messages.answer(save ? MessageAnswer::Yes : MessageAnswer::No);
    if (save)
        e.dialogs.answer(e.path(QStringLiteral("work/timed.lrc")));
    if (command == u"New") {
        e.w->newButton->click();
    } else {
        e.write(QStringLiteral("work/other.lrc"), "[00:00]Other\r\n");
        e.open(QStringLiteral("work/other.lrc"));
    }
    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.messages.shown.first().text, editor_messages::notSaved(e.settings).text);
    QCOMPARE(e.read(QStringLiteral("work/timed.lrc")),
             save ? timed.toUtf8() + "\r\n" : QByteArray("<missing>"));
    QVERIFY(!e.w->state().syncMode);
    QVERIFY(e.text() != timed);
}

// Stamps written by Attach or Save are safe: nothing is asked.
void TestSyncModeSafety::writtenStampsReplaceQuietly()
{
    {
        SyncEditor e(Checked);
        stampThree(e);
        e.w->attachAction->trigger(); // the same song, no dialog
        e.w->newButton->click();
        QVERIFY(e.messages.shown.isEmpty());
    }
    SyncEditor e(Checked);
    stampThree(e);
    e.dialogs.answer(e.path(QStringLiteral("work/timed.lrc")));
    e.w->saveButton->click();
    e.w->newButton->click();
    QVERIFY(e.messages.shown.isEmpty());
}

// Save writes the timing and the mode goes on; so does a minimised one,
// with the song playing on hidden.
void TestSyncModeSafety::saveAndMinimizeKeepTheMode()
{
    SyncEditor e(Checked);
    stampThree(e);
    e.dialogs.answer(e.path(QStringLiteral("work/timed.lrc")));
    e.w->saveButton->click();
    QVERIFY(e.w->state().syncMode);
    QCOMPARE(e.read(QStringLiteral("work/timed.lrc")), e.text().toUtf8());
    QVERIFY(e.w->textBox->isReadOnly());

    e.w->minimizeButton->click();
    QVERIFY(e.w->state().syncMode);
    QVERIFY(e.audioPlayer().isPlaying());
    e.w->trayControl().Restore();
    QVERIFY(e.w->state().syncMode);
    e.playTo(8'000);
    e.key(Qt::Key_Space);
    QCOMPARE(e.lines().at(3), QStringLiteral("[00:08]Four"));
}

// Space and Enter meant for a stamp, a moment after the mode ended, type
// nothing; later they type as ever.
void TestSyncModeSafety::stampKeysRightAfterTheModeTypeNothing()
{
    SyncEditor e(Checked);
    stampThree(e);
    const QString timed = e.text();
    e.key(Qt::Key_F8);
    QCOMPARE(e.w->syncLabel->property("on"), QVariant(false));
    e.key(Qt::Key_Space);
    e.key(Qt::Key_Return);
    e.key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(e.text(), timed);
    QVERIFY(e.w->attachButton->isEnabled() && e.w->recognizeButton->isEnabled());
    // Also when a command ended it.
    e.key(Qt::Key_F8);
    e.messages.answer(MessageAnswer::No); // the stamps were never written
    e.dialogs.cancel();
    e.w->openAction->trigger();
    e.key(Qt::Key_Space);
    QCOMPARE(e.text(), timed);

    // The cursor waits at the start of the line the mode stood on.
    QTest::qWait(1'100);
    e.key(Qt::Key_Space);
    QCOMPARE(e.lines().at(3), QStringLiteral(" [00:00]Four"));
}

// Held down, Space stamps one line, however the desktop sends the repeats.
void TestSyncModeSafety::heldSpaceStampsOnce_data()
{
    QTest::addColumn<QString>("repeats");
    QTest::newRow("a release and a press at the same moment") << "pairs";
    QTest::newRow("marked repeats") << "marked";
    QTest::newRow("presses only") << "presses";
}

void TestSyncModeSafety::heldSpaceStampsOnce()
{
    QFETCH(QString, repeats);
    SyncEditor e(Checked);
    e.key(Qt::Key_F8);
    e.playTo(3'000);
    QWidget* box = e.w->textBox;
    sendKey(box, QEvent::KeyPress, Qt::Key_Space, 10'000);
    // 660 ms, then 25 repeats a second, while the song plays on.
    for (quint64 at = 10'660; at < 11'500; at += 40) {
        e.advance(40);
        if (repeats == u"pairs") {
            sendKey(box, QEvent::KeyRelease, Qt::Key_Space, at);
            sendKey(box, QEvent::KeyPress, Qt::Key_Space, at);
        } else if (repeats == u"marked") {
            sendKey(box, QEvent::KeyRelease, Qt::Key_Space, at, true);
            sendKey(box, QEvent::KeyPress, Qt::Key_Space, at, true);
        } else {
            sendKey(box, QEvent::KeyPress, Qt::Key_Space, at);
        }
    }
    sendKey(box, QEvent::KeyRelease, Qt::Key_Space, 11'500);
    QCOMPARE(e.lines().mid(0, 4),
             QStringList({QStringLiteral("[00:03]One"), QStringLiteral("[00:00]Two"),
                          QStringLiteral("[00:00]Three"), QStringLiteral("[00:00]Four")}));
    QCOMPARE(e.syncLine(), 1);
    // The next press is a press.
    sendKey(box, QEvent::KeyPress, Qt::Key_Space, 11'700);
    sendKey(box, QEvent::KeyRelease, Qt::Key_Space, 11'780);
    QCOMPARE(e.syncLine(), 2);
}

// The next line's placeholder [00:00] is no time: R replays from 2 s
// before the last real tag above it.
void TestSyncModeSafety::replaySkipsPlaceholders()
{
    SyncEditor e(Checked);
    stampThree(e);
    e.playTo(10'000);
    e.key(Qt::Key_R);
    QCOMPARE(e.audioPlayer().position(), 4'000);
    QVERIFY(e.audioPlayer().isPlaying());
}

// Stamps, nudges and their undo only change tags: the text stays as well
// formed as it was, so Attach and Recognize stay; a typed key still takes
// them.
void TestSyncModeSafety::undoOfStampsKeepsTheTextChecked()
{
    SyncEditor e(Checked);
    QVERIFY(e.w->attachButton->isEnabled() && e.w->recognizeButton->isEnabled());
    stampThree(e);
    e.key(Qt::Key_Up);
    e.key(Qt::Key_Down, Qt::AltModifier);
    e.key(Qt::Key_F8);
    for (int step = 0; step < 4; ++step) {
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(e.w->attachButton->isEnabled() && e.w->recognizeButton->isEnabled());
    }
    QCOMPARE(e.text(), Checked);
    const QKeyCombination redo = QKeySequence(QKeySequence::Redo)[0];
    QTest::keyClick(e.w->textBox, redo.key(), redo.keyboardModifiers());
    QCOMPARE(e.lines().first(), QStringLiteral("[00:02]One"));
    QVERIFY(e.w->attachButton->isEnabled() && e.w->recognizeButton->isEnabled());
    QVERIFY(!e.w->testButton->isEnabled()); // Test waits for Recognize

    QTest::keyClicks(e.w->textBox, QStringLiteral("x"));
    QVERIFY(!e.w->attachButton->isEnabled() && !e.w->recognizeButton->isEnabled());
}

// Ctrl+Z and Backspace in the mode take the last stamp back, one by one,
// and mark its line again; what came before the mode stays.
void TestSyncModeSafety::undoInSyncMode()
{
    SyncEditor e(Checked);
    QTest::keyClicks(e.w->textBox, QStringLiteral("x")); // typed before the mode
    stampThree(e);
    e.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.syncLine(), 2);
    QCOMPARE(e.lines().at(2), QStringLiteral("[00:00]Three"));
    e.key(Qt::Key_Backspace);
    QCOMPARE(e.syncLine(), 1);
    QCOMPARE(e.lines().at(1), QStringLiteral("[00:00]Two"));
    QVERIFY(e.w->state().syncMode);
    e.playTo(7'000);
    e.key(Qt::Key_Space);
    QCOMPARE(e.lines().at(1), QStringLiteral("[00:07]Two"));
    e.key(Qt::Key_Backspace);
    e.key(Qt::Key_Backspace);
    e.key(Qt::Key_Backspace); // the typed x is no stamp
    QCOMPARE(e.text(), QStringLiteral("x") + Checked);
    QCOMPARE(e.syncLine(), 0);
}

// A stamp that cannot be written says why in the status bar, in the
// messages' language.
void TestSyncModeSafety::stampsThatCannotBeWrittenSaySo_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("note");
    QTest::newRow("ended") << ""
                           << "ended"
                           << "The song has ended: press P to play it again";
    QTest::newRow("stopped") << ""
                             << "stopped"
                             << "The song has ended: press P to play it again";
    QTest::newRow("past the last line") << ""
                                        << "past"
                                        << "All lines are timed";
    QTest::newRow("ended, Italian") << "Italian"
                                    << "ended"
                                    << "Il brano \u00e8 finito: premi P per riascoltarlo";
    QTest::newRow("past the last line, Italian") << "Italian"
                                                 << "past"
                                                 << "Tutte le righe hanno il loro tempo";
}

void TestSyncModeSafety::stampsThatCannotBeWrittenSaySo()
{
    QFETCH(QString, lang);
    QFETCH(QString, where);
    QFETCH(QString, note);
    SyncEditor e(QStringLiteral("[00:00]One\r\n[00:00]Two\r\n"), 5'000);
    e.setLang(lang);
    e.w->show();
    e.key(Qt::Key_F8);
    QLabel* notePanel = e.w->statusBar->notePanel();
    QVERIFY(!notePanel->isVisible());
    if (where == u"ended") {
        e.advance(6'000);
    } else if (where == u"stopped") {
        e.w->stopButton->click();
    } else {
        e.playTo(1'000);
        e.key(Qt::Key_Space);
        e.key(Qt::Key_Space);
    }
    const QString before = e.text();
    e.key(Qt::Key_Space);
    QCOMPARE(e.text(), before);
    QVERIFY(notePanel->isVisible());
    QCOMPARE(notePanel->text(), note);
    QCOMPARE(e.w->panelText(1), QStringLiteral("song.lrc")); // beneath, as it was
}

void TestSyncModeSafety::clickOnAnEmptyLineMarksTheNextWithWords()
{
    SyncEditor e;
    e.key(Qt::Key_F8);
    QTextCursor cursor = e.w->textBox->textCursor();
    cursor.setPosition(e.w->lyricLines().range(2).from); // an empty line
    e.w->textBox->setTextCursor(cursor);
    QCOMPARE(e.syncLine(), 3);
    cursor.setPosition(e.w->lyricLines().range(4).from); // a tag alone
    e.w->textBox->setTextCursor(cursor);
    QCOMPARE(e.syncLine(), 5);
    e.playTo(2'000);
    e.key(Qt::Key_Space);
    QCOMPARE(e.lines().at(5), QStringLiteral("[00:02]Fourth line"));
    QCOMPARE(e.lines().at(4), QStringLiteral("[00:00]"));
}

// F8 starts the song that is not playing, so timing starts with one key.
void TestSyncModeSafety::syncModeStartsTheSong_data()
{
    QTest::addColumn<QString>("song");
    QTest::newRow("ready") << "ready";
    QTest::newRow("paused") << "paused";
    QTest::newRow("stopped") << "stopped";
}

void TestSyncModeSafety::syncModeStartsTheSong()
{
    QFETCH(QString, song);
    SyncEditor e;
    if (song != u"ready") {
        e.key(Qt::Key_F5);
        e.playTo(5'000);
        if (song == u"paused")
            e.key(Qt::Key_F5);
        else
            e.w->stopButton->click();
    }
    QVERIFY(!e.audioPlayer().isPlaying());
    e.key(Qt::Key_F8);
    QVERIFY(e.audioPlayer().isPlaying());
    QCOMPARE(e.audioPlayer().position(), song == u"paused" ? 5'000 : 0);
    // Leaving the mode leaves the song playing.
    e.key(Qt::Key_F8);
    QVERIFY(e.audioPlayer().isPlaying());
}

// F9: Recognize, Attach beside the same song, and the test player playing
// from the start, in one key.
void TestSyncModeSafety::finishWritesAndTestsPlaying()
{
    SyncEditor e(Checked);
    stampThree(e);
    e.playTo(8'000);
    e.key(Qt::Key_Space);
    const qsizetype dialogsBefore = e.dialogs.shown.size();
    e.key(Qt::Key_F9);
    QVERIFY(!e.w->state().syncMode);
    QTRY_VERIFY(e.w->testCommand().window());
    QCOMPARE(e.read(QStringLiteral("music/song.lrc")),
             QByteArray("[00:02]One\r\n[00:04]Two\r\n[00:06]Three\r\n[00:08]Four\r\n"));
    QVERIFY(e.w->testCommand().window()->playing);
    QCOMPARE(e.audio.made.size(), 2);
    QVERIFY(e.audio.made.last()->isPlaying());
    QCOMPARE(e.audio.made.last()->position(), 0);
    QVERIFY(!e.audioPlayer().isPlaying()); // the editor's own waits
    QVERIFY(e.messages.shown.isEmpty());
    QCOMPARE(e.dialogs.shown.size(), dialogsBefore);
}

// A text Recognize refuses stops the way with its message: nothing is
// written, no player opens.
void TestSyncModeSafety::finishStopsAtARefusedText()
{
    SyncEditor e(QStringLiteral("[00:00]One\r\n[00:00]Two"));
    const QByteArray attached = e.read(QStringLiteral("music/song.lrc"));
    e.key(Qt::Key_F9);
    QTRY_VERIFY(!e.w->jobs().recognizerRunning());
    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.messages.shown.first().title, QStringLiteral("File non standard"));
    QVERIFY(!e.w->testCommand().window());
    QCOMPARE(e.read(QStringLiteral("music/song.lrc")), attached);
}

// A text opened after the song was attached has no song of its own yet:
// F9's Attach asks for it, as Attach does, and goes on to the test.
void TestSyncModeSafety::finishAsksForTheSongOfAnotherText()
{
    SyncEditor e(Checked);
    e.write(QStringLiteral("work/other.lrc"), "[00:01]Other\r\n");
    e.open(QStringLiteral("work/other.lrc"));
    e.dialogs.answer(e.music(QStringLiteral("song.mp3")));
    e.key(Qt::Key_F9);
    QTRY_VERIFY(e.w->testCommand().window());
    QCOMPARE(e.dialogs.shown.last().request.title, QStringLiteral("Open MP3-WMA file..."));
    QCOMPARE(e.read(QStringLiteral("music/song.lrc")), QByteArray("[00:01]Other\r\n"));
    QVERIFY(e.w->testCommand().window()->playing);
}

// With no line to time, F8 leaves the song and the text alone.
void TestSyncModeSafety::nothingToTimeInAnEmptyText()
{
    SyncEditor e(Checked);
    e.messages.answer(MessageAnswer::No);
    e.w->clearButton->click();
    e.key(Qt::Key_F8);
    QVERIFY(!e.w->state().syncMode);
    QVERIFY(!e.audioPlayer().isPlaying());
    QVERIFY(e.w->textBox->lyricText().isEmpty());
}

// Open takes a plain text: its lines come in tagged, as lyrimport gives
// them, as a new document ready for Attach.
void TestSyncModeSafety::openTakesAPlainText()
{
    AudioEditor e;
    e.write(QStringLiteral("work/lyrics.txt"), "First\nSecond\n\nThird");
    e.open(QStringLiteral("work/lyrics.txt"));
    QVERIFY(e.messages.shown.isEmpty());
    QCOMPARE(e.w->textBox->lyricText(),
             QStringLiteral("[00:00]First\r\n[00:00]Second\r\n[00:00]\r\n[00:00]Third\r\n"));
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - New KaraOKe file.lrc"));
    QVERIFY(e.w->attachButton->isEnabled() && e.w->recognizeButton->isEnabled());
    QVERIFY(!e.w->testButton->isEnabled());
    // The text file itself is never written over.
    e.dialogs.answer(e.path(QStringLiteral("work/lyrics.lrc")));
    e.w->saveButton->click();
    QCOMPARE(e.dialogs.shown.last().request.fileName, QStringLiteral("New KaraOKe file.lrc"));
    QCOMPARE(e.read(QStringLiteral("work/lyrics.txt")), QByteArray("First\nSecond\n\nThird"));

    // Attach offers the song of the same name beside the text.
    e.write(QStringLiteral("work/lyrics.mp3"), "ID3");
    e.dialogs.cancel();
    e.w->attachButton->click();
    QCOMPARE(e.dialogs.shown.last().request.fileName, e.path(QStringLiteral("work/lyrics.mp3")));
}

// A plain text's tags come in as the Hundredths item says; the first tag
// that could not be read is named in the status bar.
void TestSyncModeSafety::plainTextTagsAsChosen_data()
{
    QTest::addColumn<bool>("hundredths");
    QTest::addColumn<QString>("text");
    QTest::newRow("seconds") << false << "[00:01]A\r\n[00:03]B\r\n[00:12]B\r\n[00:00][0:6]C\r\n";
    QTest::newRow("hundredths") << true
                                << "[00:01.50]A\r\n[00:03.25]B\r\n[00:12.00]B\r\n[00:00][0:6]C\r\n";
}

void TestSyncModeSafety::plainTextTagsAsChosen()
{
    QFETCH(bool, hundredths);
    QFETCH(QString, text);
    AudioEditor e;
    if (hundredths)
        e.w->hundredthsAction->trigger();
    e.write(QStringLiteral("work/lyrics.txt"), "[00:01.50]A\n[00:12.00][00:03.25]B\n[0:6]C\n");
    e.open(QStringLiteral("work/lyrics.txt"));
    QVERIFY(e.messages.shown.isEmpty());
    QCOMPARE(e.w->textBox->lyricText(), text);
    QCOMPARE(e.w->statusBar->notePanel()->text(),
             QStringLiteral("Tag not read, left as text: [0:6]"));
}

void TestSyncModeSafety::droppedFilesOpen()
{
    AudioEditor e;
    e.write(QStringLiteral("work/lyrics.txt"), "Dropped\n");
    e.write(QStringLiteral("work/notes.doc"), "not lyrics");
    // A drag over the widget and a drop: whether the drag was taken.
    const auto dropFile = [&](const QString& name, QWidget* on) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(e.path(name))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &dropped);
        return enter.isAccepted();
    };
    QVERIFY(!dropFile(QStringLiteral("work/notes.doc"), e.w.get()));
    QVERIFY(e.w->textBox->lyricText().isEmpty());
    QVERIFY(dropFile(QStringLiteral("work/lyrics.txt"), e.w->textBox->viewport()));
    QVERIFY(e.waitMovingClock([&] { return !e.w->documents().isOpening(); }));
    QCOMPARE(e.w->textBox->lyricText(), QStringLiteral("[00:00]Dropped\r\n"));
    QVERIFY(e.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestSyncModeSafety)
#include "test_syncmode_safety.moc"
