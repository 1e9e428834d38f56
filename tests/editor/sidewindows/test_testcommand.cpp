// Test (its button and its menu item): the hand-over to the karaoke test player,
// the editor stepping aside while it is open and coming back after, on the
// scripted player.

#include "tests/editor/audioeditor.h"

#include "editor/documents/textjobs.h"
#include "editor/sidewindows/testcommand.h"
#include "player/testwindow.h"

#include <QLabel>
#include <QToolButton>

Q_DECLARE_METATYPE(QLocale::Language)

namespace {

// The editor with a recognised text attached to music/song.mp3: Test is
// enabled.
void readyToTest(AudioEditor& e, qint32 songMs = 5'000)
{
    e.write(QStringLiteral("work/lyrics.lrc"), "[00:00]one\r\n[00:02]two\r\n");
    e.open(QStringLiteral("work/lyrics.lrc"));
    e.song(QStringLiteral("song.mp3"), songMs);
    e.attach(QStringLiteral("song.mp3"));
    e.w->recognizeButton->click();
    QTRY_VERIFY(e.w->testButton->isEnabled());
    e.w->show();
}

void letClosedWindowsGo()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestTestCommand : public QObject {
    Q_OBJECT
private slots:
    void handsOverAndComesBack_data();
    void handsOverAndComesBack();
    void menuItemAndOneAtATime();
    void editorsPlayerPausesForTheTest();
    void programEndsWithTheWindowOpen();
    void anotherTextWaitsForItsOwnSong();
    void audioThatCannotPlay_data();
    void audioThatCannotPlay();
};

void TestTestCommand::handsOverAndComesBack_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QLocale::Language>("environment");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "" << QLocale::English
                             << "Dravik© Songlade -> Test LRC file -> song.lrc";
    QTest::newRow("Italian") << "Italian" << QLocale::Italian
                             << "Dravik© Songlade -> Prova file LRC -> song.lrc";
    // Any other language leaves the window's own caption.
    QTest::newRow("another language value")
        << "Deutsch" << QLocale::English << "Dravik© Songlade -> Test LRC file -> ";
}

void TestTestCommand::handsOverAndComesBack()
{
    QFETCH(QString, lang);
    QFETCH(QLocale::Language, environment);
    QFETCH(QString, title);
    AudioEditor e;
    e.desktop.locale.lang = environment;
    readyToTest(e);
    e.setLang(lang);
    const QString before = e.w->state().enabled.toString();
    e.w->testButton->click();

    // The editor steps aside: disabled, off the screen, Test and Transfer
    // gone from its menu (their buttons stay).
    player::TestPlayerWindow* t = e.w->testCommand().window();
    QVERIFY(t && t->isVisible());
    QVERIFY(!e.w->isVisible() && !e.w->isEnabled());
    QCOMPARE(e.w->state().enabled.toString(),
             QString(before)
                 .replace(QStringLiteral("transferAction+"), "transferAction-")
                 .replace(QStringLiteral("testAction+"), "testAction-"));

    // The window, set up from the editor, waits for a click.
    QCOMPARE(t->windowTitle(), title);
    QCOMPARE(t->audioFileName, QStringLiteral("song.mp3"));
    QCOMPARE(t->lineLabel->text(), QStringLiteral("song"));
    QCOMPARE(t->formatLabel->text(), QStringLiteral("MP3"));
    QCOMPARE(t->audioFolder, e.w->state().song->folder());
    QCOMPARE(t->audioPlayer().fileName(), e.music(QStringLiteral("song.mp3")));
    QCOMPARE(t->statusLabel->text(), QStringLiteral("Stop"));
    platform::testing::FakeAudioPlayer& testPlayer = *e.audio.made.last();
    QVERIFY(!testPlayer.isOpen());

    // One click plays the attached song; its lines come at their seconds.
    t->clickPlayer();
    QCOMPARE(testPlayer.openFile(), e.music(QStringLiteral("song.mp3")));
    e.advance(2'100);
    QCOMPARE(t->lineLabel->text(), QStringLiteral("two"));

    // The end of the track closes it, and the editor comes back as it was.
    e.advance(3'000);
    letClosedWindowsGo();
    QVERIFY(!e.w->testCommand().window());
    QVERIFY(e.w->isVisible() && e.w->isEnabled());
    QCOMPARE(e.w->state().enabled.toString(), before);
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - song.lrc"));
}

void TestTestCommand::menuItemAndOneAtATime()
{
    AudioEditor e;
    readyToTest(e);
    e.w->testAction->trigger();
    player::TestPlayerWindow* t = e.w->testCommand().window();
    QVERIFY(t);
    const qsizetype players = e.audio.made.size();
    e.w->testCommand().Test(); // the window is already open
    QCOMPARE(e.w->testCommand().window(), t);
    QCOMPARE(e.audio.made.size(), players);
    t->doubleClickPlayer(); // closes it while it waits
    letClosedWindowsGo();
    QVERIFY(!e.w->testCommand().window());
    QVERIFY(e.w->isVisible() && e.w->testAction->isEnabled());
}

// Opening the test player pauses the editor's own, which would otherwise
// play the song a second time over the test; it keeps its place, and stops
// nothing.
void TestTestCommand::editorsPlayerPausesForTheTest()
{
    AudioEditor e;
    readyToTest(e, 60'000);
    e.w->playButton->click();
    e.advance(1'000);
    e.w->testButton->click();
    e.advance(2'000);
    QVERIFY(!e.audioPlayer().isPlaying());
    QCOMPARE(e.audioPlayer().position(), 1'000);
    QCOMPARE(e.w->transport().state(), player::TransportState::Paused);
}

// The program ends while the test player is open (the session ends): the
// window goes with the editor, without speaking to it on the way.
void TestTestCommand::programEndsWithTheWindowOpen()
{
    AudioEditor e;
    readyToTest(e);
    e.w->testButton->click();
    QPointer<QWidget> t = e.w->testCommand().window();
    static_cast<player::TestPlayerWindow*>(t.data())->clickPlayer();
    e.w.reset();
    QVERIFY(t.isNull());
    e.advance(10'000);
}

// Lyrics opened after a song was attached are not that song's: Test waits
// for their own Attach, then plays the song they were attached to.
void TestTestCommand::anotherTextWaitsForItsOwnSong()
{
    AudioEditor e;
    readyToTest(e);
    e.write(QStringLiteral("work/other.lrc"), "[00:00]other\r\n");
    e.open(QStringLiteral("work/other.lrc"));
    e.w->recognizeButton->click();
    QTRY_VERIFY(e.w->recognizeButton->isEnabled());
    QCOMPARE(e.w->state().textStatus, editor::TextStatus::Recognised);
    QVERIFY(!e.w->testButton->isEnabled());
    QVERIFY(!e.w->testAction->isEnabled());
    e.attach(QStringLiteral("song.mp3"));
    QVERIFY(e.w->testButton->isEnabled());
    e.w->testButton->click();
    player::TestPlayerWindow* t = e.w->testCommand().window();
    QVERIFY(t);
    // The lyric file is now the one Attach wrote beside the song.
    QCOMPARE(t->lineLabel->text(), QStringLiteral("song"));
    t->clickPlayer();
    QCOMPARE(e.audio.made.last()->openFile(), e.music(QStringLiteral("song.mp3")));
    e.advance(100);
    QCOMPARE(t->lineLabel->text(), QStringLiteral("other"));
}

// The song can no longer be played when Test plays it: the test player
// closes, the editor comes back, and then it says which file and why.
void TestTestCommand::audioThatCannotPlay_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << ""
                             << "Cannot play song.mp3: Stream contains no data.";
    QTest::newRow("Italian") << "Italian"
                             << "Impossibile riprodurre song.mp3: Stream contains no data.";
}

void TestTestCommand::audioThatCannotPlay()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    AudioEditor e;
    readyToTest(e);
    e.setLang(lang);
    const QString before = e.w->state().enabled.toString();
    e.audio.addUnplayableFile(e.music(QStringLiteral("song.mp3")),
                              QStringLiteral("Stream contains no data."));
    bool editorBackFirst = false;
    e.messages.onShow(
        [&](const platform::Message&) { editorBackFirst = e.w->isVisible() && e.w->isEnabled(); });
    e.w->testButton->click();
    e.w->testCommand().window()->clickPlayer();
    e.advance(1);
    letClosedWindowsGo();

    QVERIFY(!e.w->testCommand().window());
    QCOMPARE(e.messages.shown, (QList<platform::Message>{{text, QStringLiteral("Songlade"),
                                                          platform::MessageIcon::Error}}));
    QVERIFY(editorBackFirst);
    QVERIFY(e.w->isVisible() && e.w->isEnabled());
    QCOMPARE(e.w->state().enabled.toString(), before);
}

QTEST_MAIN(TestTestCommand)
#include "test_testcommand.moc"
