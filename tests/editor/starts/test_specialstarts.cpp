// The two starts that end in the test player, on the scripted player: the
// welcome demonstration of a first start (its markers, the locked window,
// the hand-over, the reset at its end, the demonstration flag), a
// read-only first start, and the start with a file named on the command
// line (found, and not found in both message forms).

#include "tests/editor/starteditor.h"

#include "editor/documents/filedate.h"
#include "editor/documents/textjobs.h"
#include "editor/textbox/lyricedit.h"

#include <QLabel>
#include <QMenu>

using platform::Message;
using platform::MessageIcon;

namespace {

const QString WelcomeMessage =
    QStringLiteral("Welcome to Dravik© Songlade.\r\nThis is the first time that you start this "
                   "program.\r\nNow, will be reproduced an LRC example file with a MP3 audio file");

} // namespace

class TestSpecialStarts : public QObject {
    Q_OBJECT
private slots:
    void commandLineFiles_data();
    void commandLineFiles();
    void plainStart();
    void readOnlyInstallation();
    void welcomeDemonstration_data();
    void welcomeDemonstration();
    void welcomeOnAnItalianDesktop();
    void demonstrationWithoutItsText();
    void demonstrationWithAnUnplayableTune();
    void commandLine_data();
    void commandLine();
    void lyricFileWithoutItsSong();
    void commandLineNotFound_data();
    void commandLineNotFound();
    void commandLineOnTheFirstStart();
};

void TestSpecialStarts::commandLineFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("lyrics");
    QTest::newRow("relative") << "song.mp3"
                              << "/m/song.mp3"
                              << "mp3"
                              << "/m/song.lrc";
    QTest::newRow("absolute") << "/music/tune.wma"
                              << "/music/tune.wma"
                              << "wma"
                              << "/music/tune.lrc";
    QTest::newRow("spaces") << "my song.mp3"
                            << "/m/my song.mp3"
                            << "mp3"
                            << "/m/my song.lrc";
    QTest::newRow("dots and capitals") << "a/../Song.MP3"
                                       << "/m/Song.MP3"
                                       << "MP3"
                                       << "/m/Song.lrc";
    QTest::newRow("only the file's extension") << "/best.mp3s/song.mp3"
                                               << "/best.mp3s/song.mp3"
                                               << "mp3"
                                               << "/best.mp3s/song.lrc";
    QTest::newRow("a lyric file") << "words.lrc"
                                  << "/m/words.lrc"
                                  << "lrc"
                                  << "/m/words.lrc";
    QTest::newRow("no extension") << "song"
                                  << "/m/song"
                                  << "ong"
                                  << "/m/song";
}

void TestSpecialStarts::commandLineFiles()
{
    QFETCH(QString, text);
    QFETCH(QString, audio);
    QFETCH(QString, format);
    QFETCH(QString, lyrics);
    const editor::CommandLineFiles files = editor::commandLineFiles(text, QStringLiteral("/m"));
    QCOMPARE(files.audio, audio);
    QCOMPARE(files.format, format);
    QCOMPARE(files.lyrics, lyrics);
}

// Without frst000.tmp nothing more happens than the start itself.
void TestSpecialStarts::plainStart()
{
    StartEditor e;
    e.install();
    QFile::remove(e.path(QStringLiteral("program/frst000.tmp")));
    e.start();
    QVERIFY(e.messages.shown.isEmpty());
    QCOMPARE(e.w->state().demonstrationRunning, false);
    QVERIFY(!e.w->specialStarts().handOverPending());
    QCOMPARE(e.markersLeft(), (QStringList{"frst001.tmp", "frst002.tmp", "frst003.tmp"}));
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7"));
}

// A marker that cannot be deleted counts as absent: a read-only
// installation starts plainly, every time.
void TestSpecialStarts::readOnlyInstallation()
{
    StartEditor e;
    e.install();
    e.files.undeletable << QStringLiteral("frst000.tmp");
    e.start();
    QVERIFY(e.messages.shown.isEmpty());
    QCOMPARE(e.w->state().demonstrationRunning, false);
    QVERIFY(e.w->textBox->isEnabled() && e.w->newButton->isEnabled());
    QCOMPARE(e.markersLeft().size(), 4);
}

// The whole demonstration; it ends with its track or with a double click.
void TestSpecialStarts::welcomeDemonstration_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("to the end of the tune") << false;
    QTest::newRow("closed by a double click") << true;
}

void TestSpecialStarts::welcomeDemonstration()
{
    QFETCH(bool, doubleClick);
    StartEditor e;
    e.install(5'500);
    e.start();

    // The greeting, then the example text in the locked window.
    QCOMPARE(e.messages.shown,
             (QList<Message>{{WelcomeMessage, QStringLiteral("Welcome to Songlade"),
                              MessageIcon::Information}}));
    const editor::EditorState& s = e.w->state();
    QCOMPARE(s.demonstrationRunning, true);
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - Welcome.lrc"));
    QCOMPARE((QStringList{s.documentName, s.panel(2), s.documentDate}),
             (QStringList{"Welcome.lrc", "MP3", ""}));
    QCOMPARE(e.w->textBox->lyricText(), QString::fromLatin1(WelcomeText));
    // The change rule gave Save and the toggle back; the rest is locked.
    QCOMPARE(
        e.enabledStates(),
        QStringLiteral("saveButton autoCheckButton newAction openAction saveAction clearAction "
                       "attachAction recognizeAction minimizeAction infoAction exitAction"));
    QVERIFY(!e.w->textBox->isEnabled() && !e.w->fileMenu->isEnabled());
    QVERIFY(e.markersLeft().isEmpty()); // all used up by the start

    // The recogniser runs, then the test player opens and plays by itself.
    QVERIFY(e.waitForTestPlayer());
    player::TestPlayerWindow& t = *e.testPlayer();
    QVERIFY(e.w->state().demonstrationRunning);
    QVERIFY(!e.w->isVisible() && !e.w->isEnabled());
    QVERIFY(!e.w->testAction->isEnabled() && !e.w->transferAction->isEnabled());
    QCOMPARE(t.windowTitle(),
             QStringLiteral("Dravik© Songlade v1.7 -> Test LRC file -> Welcome.lrc"));
    QCOMPARE(t.statusLabel->text(), QStringLiteral("Play"));
    QCOMPARE(t.formatLabel->text(), QStringLiteral("MP3"));
    QVERIFY(e.audio.made.last()->isPlaying());
    QCOMPARE(e.audio.made.last()->openFile(), e.path(QStringLiteral("program/Welcome.MP3")));
    QCOMPARE(s.textStatus, editor::TextStatus::Loaded); // no pass counts during the demonstration
    e.play(2'100);
    QCOMPARE(t.lineLabel->text(), QStringLiteral("second line"));

    if (doubleClick)
        t.doubleClickPlayer();
    else
        e.play(3'500);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!e.testPlayer());

    // The end: an empty document, ready for work, and the demonstration over.
    QVERIFY(e.markersLeft().isEmpty());
    QVERIFY(e.w->isVisible() && e.w->isEnabled());
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7"));
    QCOMPARE((QStringList{s.documentName, s.panel(2), s.documentDate}), (QStringList{"", "", ""}));
    QVERIFY(e.w->textBox->isEmpty() && s.sheet.isEmpty() && !s.song);
    QCOMPARE(s.demonstrationRunning, false);
    QCOMPARE(s.textStatus, editor::TextStatus::Loaded);
    QCOMPARE(
        e.enabledStates(),
        QStringLiteral(
            "openButton exitButton newButton infoButton clearButton minimizeButton languageButton "
            "textBox newAction openAction clearAction minimizeAction infoAction exitAction "
            "fileMenu"));
    QCOMPARE(e.messages.shown.size(), 1);

    // A later pass of the recogniser counts and unlocks the commands.
    e.w->textBox->setLyricText(QStringLiteral("[00:01]mine\r\n"));
    e.w->jobs().recognizeText();
    QTRY_VERIFY(!e.w->jobs().recognizerRunning());
    QCOMPARE(s.textStatus, editor::TextStatus::Recognised);
    QVERIFY(e.w->newButton->isEnabled() && e.w->recognizeButton->isEnabled());
}

// The first start on an Italian desktop speaks Italian from the first
// window: the window behind the welcome already wears its Italian captions.
void TestSpecialStarts::welcomeOnAnItalianDesktop()
{
    StartEditor e;
    e.desktop.locale.lang = QLocale::Italian;
    e.install(4'500);
    QString captionBehind;
    e.messages.onShow([&](const Message&) { captionBehind = e.w->newButton->text(); });
    e.start();
    QCOMPARE(e.messages.shown,
             (QList<Message>{{QStringLiteral("Benvenuto in Dravik© Songlade.\r\n"
                                             "È la prima volta che avvii questo programma.\r\n"
                                             "Ora verrà riprodotto un file LRC di esempio con un "
                                             "file audio MP3"),
                              QStringLiteral("Benvenuto in Songlade"), MessageIcon::Information}}));
    QCOMPARE(captionBehind, QStringLiteral("Nuovo"));
}

// Without its text the demonstration cannot run: the window is given back
// empty and ready, and the markers are gone, so no later test player
// takes them for a demonstration.
void TestSpecialStarts::demonstrationWithoutItsText()
{
    StartEditor e;
    e.install(5'000, false);
    e.start();
    QCOMPARE(e.messages.shown.size(), 1); // the greeting only
    QVERIFY(e.markersLeft().isEmpty());
    QVERIFY(!e.w->specialStarts().handOverPending());
    QCOMPARE(e.w->state().demonstrationRunning, false);
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7"));
    QVERIFY(e.w->textBox->isEnabled() && e.w->newButton->isEnabled() && e.w->fileMenu->isEnabled());
}

// The demonstration's tune cannot be played: the test player closes by
// itself, the demonstration ends as it ends after its tune, and the editor,
// back and empty, says why.
void TestSpecialStarts::demonstrationWithAnUnplayableTune()
{
    StartEditor e;
    e.install();
    e.audio.addUnplayableFile(e.path(QStringLiteral("program/Welcome.MP3")),
                              QStringLiteral("Could not determine type of stream."));
    e.start();
    QVERIFY(e.waitForTestPlayer());
    QVERIFY(!e.w->isVisible());
    e.play(1);

    QVERIFY(!e.testPlayer());
    QVERIFY(e.markersLeft().isEmpty());
    QVERIFY(e.w->isVisible() && e.w->isEnabled());
    QVERIFY(e.w->textBox->isEmpty() && e.w->textBox->isEnabled());
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7"));
    QCOMPARE(e.messages.shown.size(), 2);
    QCOMPARE(
        e.messages.last(),
        (Message{QStringLiteral("Cannot play Welcome.MP3: Could not determine type of stream."),
                 QStringLiteral("Songlade"), MessageIcon::Error}));
    e.play(10'000);
    QCOMPARE(e.messages.shown.size(), 2);
}

// A file named on the command line, found: its lyrics load and are
// recognised, and the test player opens with the song, playing.
void TestSpecialStarts::commandLine_data()
{
    QTest::addColumn<QString>("commandLine"); // "MUSIC/" stands for the music folder
    QTest::addColumn<QString>("song");
    QTest::newRow("relative, in the folder started from") << "song.mp3"
                                                          << "song.mp3";
    QTest::newRow("absolute") << "MUSIC/song.wma"
                              << "song.wma";
    QTest::newRow("spaces in the name") << "my old song.mp3"
                                        << "my old song.mp3";
    // Only the song's own extension makes the lyric file's name.
    QTest::newRow("a folder named old.lrc") << "MUSIC/old.lrc/song.mp3"
                                            << "old.lrc/song.mp3";
    // A lyric file named itself plays with the song of its name beside it.
    QTest::newRow("a lyric file, its MP3 beside it") << "song.lrc"
                                                     << "song.mp3";
    QTest::newRow("a lyric file, its WMA in capitals") << "MUSIC/tune.lrc"
                                                       << "tune.WMA";
}

void TestSpecialStarts::commandLine()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, song);
    StartEditor e;
    const QByteArray lyrics = "[00:00]one\r\n[00:02]two\r\n";
    e.song(song, lyrics, 4'000);
    e.start(
        QString(commandLine).replace(QStringLiteral("MUSIC/"), e.path(QStringLiteral("music/"))));

    const QString lrc = e.path(QStringLiteral("music/") + song.chopped(4) + QStringLiteral(".lrc"));
    const editor::EditorState& s = e.w->state();
    QVERIFY(e.messages.shown.isEmpty());
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - ") + lrc);
    QCOMPARE(s.documentName, lrc);
    QCOMPARE(s.panel(2), song.right(3).toUpper());
    QCOMPARE(s.documentDate, editor::fileDateText(QFileInfo(lrc).lastModified()));
    QCOMPARE(e.w->textBox->lyricText(), QString::fromLatin1(lyrics));
    QCOMPARE(s.fileWaitsForTest, true);
    QCOMPARE(s.textStatus, editor::TextStatus::Loaded);
    QVERIFY(e.w->saveButton->isEnabled() && !e.w->attachButton->isEnabled());
    QVERIFY(!e.w->testButton->isEnabled() && !e.w->testAction->isEnabled());
    QVERIFY(e.w->textBox->isEnabled() && e.w->isVisible());

    QVERIFY(e.waitForTestPlayer());
    player::TestPlayerWindow& t = *e.testPlayer();
    QCOMPARE(s.fileWaitsForTest, false);
    QCOMPARE(s.textStatus, editor::TextStatus::Recognised);
    QVERIFY(!e.w->isVisible());
    QCOMPARE(t.windowTitle(), QStringLiteral("Dravik© Songlade v1.7 -> Test LRC file -> ") + lrc);
    QCOMPARE(t.statusLabel->text(), QStringLiteral("Play"));
    QCOMPARE(e.audio.made.last()->openFile(), e.path(QStringLiteral("music/") + song));
    QCOMPARE(t.lineLabel->text(), lrc.chopped(4));
    e.play(2'100);
    QCOMPARE(t.lineLabel->text(), QStringLiteral("two"));
    e.play(2'000);
    QVERIFY(!e.testPlayer());

    // An ordinary test ended: the editor is back with its text.
    QVERIFY(e.w->isVisible() && e.w->isEnabled());
    QVERIFY(e.w->testAction->isEnabled() && e.w->transferAction->isEnabled());
    QCOMPARE(e.w->textBox->lyricText(), QString::fromLatin1(lyrics));
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - ") + lrc);
}

// A lyric file without a song of its name opens in the editor alone: no
// test player with nothing to play, no message.
void TestSpecialStarts::lyricFileWithoutItsSong()
{
    StartEditor e;
    const QByteArray lyrics = "[00:00]one\r\n[00:02]two\r\n";
    e.write(QStringLiteral("music/words.lrc"), lyrics);
    e.start(QStringLiteral("words.lrc"));

    const QString lrc = e.path(QStringLiteral("music/words.lrc"));
    const editor::EditorState& s = e.w->state();
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - ") + lrc);
    QCOMPARE(e.w->textBox->lyricText(), QString::fromLatin1(lyrics));
    QCOMPARE(s.fileWaitsForTest, false);
    QVERIFY(QTest::qWaitFor([&] { return s.textStatus == editor::TextStatus::Recognised; }));
    QTest::qWait(50); // the hand-over's turn, had there been one
    QVERIFY(!e.testPlayer());
    QVERIFY(e.messages.shown.isEmpty());
    QVERIFY(e.w->isVisible() && e.w->isEnabled());
    QVERIFY(e.w->saveButton->isEnabled());
    QVERIFY(!e.w->testButton->isEnabled());
}

// Not found: the message names the missing file as it is, in its own
// letters, and the song whose lyric file it is; a lyric file that is there
// but cannot be read (here a folder) is named with the system's reason.
void TestSpecialStarts::commandLineNotFound_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("present"); // "song", "song and a folder for its lyrics", ""
    QTest::addColumn<QString>("text");    // %A: the file named, %L: its lyric file, %R: reason
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("document"); // the title's document part after it

    const QString lyricsMissing =
        QStringLiteral("File %L doesn't exist.\r\nIt should hold the lyrics of %A.\r\nTry again!");
    QTest::newRow("missing, English") << ""
                                      << "Gone.mp3"
                                      << ""
                                      << "File %A doesn't exist.\r\nTry again!"
                                      << "File not found"
                                      << "";
    QTest::newRow("missing, Italian") << "Italian"
                                      << "Gone.mp3"
                                      << ""
                                      << "Il file %A non esiste.\r\nRiprova!"
                                      << "File non trovato"
                                      << "";
    QTest::newRow("missing, another language value") << "it"
                                                     << "gone.mp3"
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "";
    QTest::newRow("lyric file missing") << ""
                                        << "Song.mp3"
                                        << "song" << lyricsMissing << "File not found"
                                        << "L";
    QTest::newRow("lyric file missing, Italian")
        << "Italian"
        << "Song.mp3"
        << "song"
        << "Il file %L non esiste.\r\nDovrebbe contenere il testo di %A.\r\nRiprova!"
        << "File non trovato"
        << "L";
    QTest::newRow("lyric file named, English") << ""
                                               << "gone.lrc"
                                               << ""
                                               << "File %A doesn't exist.\r\nTry again!"
                                               << "File not found"
                                               << "";
    QTest::newRow("lyric file named, Italian") << "Italian"
                                               << "gone.lrc"
                                               << ""
                                               << "Il file %A non esiste.\r\nRiprova!"
                                               << "File non trovato"
                                               << "";
    QTest::newRow("quotes around the name") << ""
                                            << "\"Song.mp3\""
                                            << "song"
                                            << "File %A doesn't exist.\r\nTry again!"
                                            << "File not found"
                                            << "";
    QTest::newRow("lyric file unreadable") << ""
                                           << "Song.mp3"
                                           << "song and a folder for its lyrics"
                                           << "File %L cannot be read: %R\r\nTry again!"
                                           << "File not readable"
                                           << "L";
    QTest::newRow("lyric file unreadable, Italian")
        << "Italian"
        << "Song.mp3"
        << "song and a folder for its lyrics"
        << "Il file %L non può essere letto: %R\r\nRiprova!"
        << "File non leggibile"
        << "L";
}

void TestSpecialStarts::commandLineNotFound()
{
    QFETCH(QString, lang);
    QFETCH(QString, commandLine);
    QFETCH(QString, present);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, document);

    StartEditor e;
    e.setLang(lang);
    if (!present.isEmpty())
        e.song(QStringLiteral("Song.mp3"), QByteArray());
    if (present.contains(u"folder"))
        QVERIFY(QDir(e.path(QStringLiteral("music"))).mkdir(QStringLiteral("Song.lrc")));
    e.start(commandLine);

    const editor::CommandLineFiles named =
        editor::commandLineFiles(commandLine, e.path(QStringLiteral("music")));
    const QString reason = e.files.readAll(named.lyrics).error;
    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.messages.last(), (Message{QString(text)
                                             .replace(QStringLiteral("%A"), named.audio)
                                             .replace(QStringLiteral("%L"), named.lyrics)
                                             .replace(QStringLiteral("%R"), reason),
                                         title, MessageIcon::Error}));
    QCOMPARE(e.w->state().workCopy, e.messages.last().text);
    QCOMPARE(e.w->state().documentTitle, document == u"L" ? named.lyrics : QString());
    // Nothing waits for the test player; the window is ready for work.
    QCOMPARE(e.w->state().fileWaitsForTest, false);
    QVERIFY(!e.w->specialStarts().handOverPending());
    QVERIFY(e.w->isEnabled() && e.w->openButton->isEnabled() && e.w->textBox->isEnabled());
}

// The first start with a song on the command line, to its end: the
// demonstration plays to its end and uses up its markers, then the user's
// song plays with its lyrics, looked for in the folder the program was
// started from although the demonstration moved the files' current folder,
// and the editor is left with them.
void TestSpecialStarts::commandLineOnTheFirstStart()
{
    StartEditor e;
    e.install(4'500);
    const QByteArray lyrics = "[00:00]one\r\n[00:02]two\r\n";
    e.song(QStringLiteral("song.mp3"), lyrics, 4'000);
    e.start(QStringLiteral("song.mp3"));

    QCOMPARE(e.messages.shown,
             (QList<Message>{{WelcomeMessage, QStringLiteral("Welcome to Songlade"),
                              MessageIcon::Information}}));
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - Welcome.lrc"));
    QVERIFY(e.waitForTestPlayer());
    QCOMPARE(e.audio.made.last()->openFile(), e.path(QStringLiteral("program/Welcome.MP3")));
    e.play(5'000);
    QVERIFY(e.markersLeft().isEmpty());

    const QString lrc = e.path(QStringLiteral("music/song.lrc"));
    QVERIFY(e.waitForTestPlayer());
    player::TestPlayerWindow& t = *e.testPlayer();
    QCOMPARE(t.windowTitle(), QStringLiteral("Dravik© Songlade v1.7 -> Test LRC file -> ") + lrc);
    QCOMPARE(t.statusLabel->text(), QStringLiteral("Play"));
    QCOMPARE(e.audio.made.last()->openFile(), e.path(QStringLiteral("music/song.mp3")));
    e.play(2'100);
    QCOMPARE(t.lineLabel->text(), QStringLiteral("two"));
    e.play(2'000);
    QVERIFY(!e.testPlayer());

    QVERIFY(e.w->isVisible() && e.w->isEnabled());
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - ") + lrc);
    QCOMPARE(e.w->state().documentName, lrc);
    QCOMPARE(e.w->textBox->lyricText(), QString::fromLatin1(lyrics));
    QCOMPARE(e.w->state().demonstrationRunning, false);
    QVERIFY(e.w->testAction->isEnabled() && e.w->newButton->isEnabled());
    QCOMPARE(e.messages.shown.size(), 1);
}

QTEST_MAIN(TestSpecialStarts)
#include "test_specialstarts.moc"
