// Attach to MP3-WMA: the dialog, the checks and their messages in both
// languages, the lyric file it writes beside the audio file (its bytes, and
// how a common LRC reader reads it), and the editor's state after it.

#include "tests/editor/audioeditor.h"

#include "core/lyricrules.h"
#include "editor/documents/textjobs.h"
#include "editor/editorstate.h"
#include "editor/statusbar.h"

#include <QLabel>
#include <QProcess>
#include <QSlider>
#include <QStandardPaths>
#include <QToolButton>

using editor::TextStatus;
using platform::Message;
using platform::MessageIcon;

Q_DECLARE_METATYPE(TextStatus)

namespace {

const QString Lyrics = QStringLiteral("[00:00]Hello\r\n[00:02]World\r\n");

// The editor holding a text, with Attach enabled as Open leaves it.
void openText(AudioEditor& e, const QByteArray& bytes)
{
    e.write(QStringLiteral("work/lyrics.lrc"), bytes);
    e.open(QStringLiteral("work/lyrics.lrc"));
}

// What Attach may change, in one line.
QString snapshot(AudioEditor& e)
{
    const editor::EditorState& s = e.w->state();
    return QStringList{e.w->windowTitle(),
                       e.w->statusBar->panel(2)->text(),
                       s.song ? s.song->path : QStringLiteral("no song"),
                       e.w->playButton->isEnabled() ? "Play+" : "Play-",
                       QString::number(e.w->positionSlider->maximum()),
                       e.enabledStates()}
        .join(u'|');
}

} // namespace

class TestAttach : public QObject {
    Q_OBJECT
private slots:
    void dialogAndCancel();
    void commandAndMenuItem();
    void states_data();
    void states();
    void recogniserAfterAttach();
    void fileBytes_data();
    void fileBytes();
    void utf8WithoutMark_data();
    void utf8WithoutMark();
    void replacesOnlyTheSongsLyricFile();
    void refused_data();
    void refused();
    void cannotWrite();
    void secondFileWhilePlaying();
    void audioThatCannotPlay_data();
    void audioThatCannotPlay();
    void readsInACommonLrcReader_data();
    void readsInACommonLrcReader();
    void anotherTextLeavesTheSong_data();
    void anotherTextLeavesTheSong();
};

void TestAttach::dialogAndCancel()
{
    AudioEditor e;
    openText(e, Lyrics.toLatin1());
    const QString before = snapshot(e);
    e.w->fileDialog.selectFile(QStringLiteral("left over"));
    e.dialogs.cancel();
    e.w->attachCommand().Attach();

    QCOMPARE(e.dialogs.shown.size(), 2); // Open's, then Attach's
    const platform::FileDialogRequest& asked = e.dialogs.shown.last().request;
    QCOMPARE(asked.title, QStringLiteral("Open MP3-WMA file..."));
    QCOMPARE(asked.filter, QStringLiteral("MP3-WMA file (*.mp3;*.wma)|*.mp3;*.wma"));
    QCOMPARE(asked.fileName, QString());
    QCOMPARE(snapshot(e), before);
    QVERIFY(e.messages.shown.isEmpty());
    QVERIFY(e.audio.commands.isEmpty());
    QCOMPARE(e.w->fileDialog.selectedFile(), QString());
}

void TestAttach::commandAndMenuItem()
{
    AudioEditor e;
    openText(e, Lyrics.toLatin1());
    e.dialogs.cancel();
    e.w->attachButton->click();
    e.dialogs.cancel();
    e.w->attachAction->trigger();
    QCOMPARE(e.dialogs.shown.size(), 3);
    QCOMPARE(e.dialogs.shown.last().request.title, QStringLiteral("Open MP3-WMA file..."));
}

// After Attach: the title names the lyric file, panel 2 the format, the
// song is the one chosen; the file is open in the transport, ready to
// play; Test and Transfer open only for a recognised text.
void TestAttach::states_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("length");
    QTest::addColumn<TextStatus>("ok");
    QTest::addColumn<QString>("panel2");
    QTest::addColumn<int>("sliderMaximum");
    QTest::addColumn<bool>("testOpens");
    QTest::newRow("mp3, recognised")
        << "song.mp3" << 65'900 << TextStatus::Recognised << "MP3" << 65 << true;
    QTest::newRow("wma, loaded") << "tune.wma" << 3'000 << TextStatus::Loaded << "WMA" << 3
                                 << false;
    QTest::newRow("changed since")
        << "song.mp3" << 1'000 << TextStatus::Changed << "MP3" << 1 << false;
    QTest::newRow("shorter than a second")
        << "blip.mp3" << 999 << TextStatus::Recognised << "MP3" << 0 << true;
    QTest::newRow("name with spaces and dots")
        << "my.best song.mp3" << 2'000 << TextStatus::Loaded << "MP3" << 2 << false;
}

void TestAttach::states()
{
    QFETCH(QString, name);
    QFETCH(qint32, length);
    QFETCH(TextStatus, ok);
    QFETCH(QString, panel2);
    QFETCH(int, sliderMaximum);
    QFETCH(bool, testOpens);

    AudioEditor e;
    openText(e, Lyrics.toLatin1());
    e.w->state().textStatus = ok;
    e.song(name, length);
    e.attach(name);

    const QString lrcName = name.chopped(4) + QStringLiteral(".lrc");
    const editor::EditorState& s = e.w->state();
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - ") + lrcName);
    QCOMPARE(s.documentName, QStringLiteral("lyrics.lrc")); // the other panels stay
    QCOMPARE(e.w->statusBar->panel(2)->text(), panel2);
    QVERIFY(s.song);
    QCOMPARE(s.song->folder(), e.folder(QStringLiteral("music")) + u'/');
    QCOMPARE(s.textStatus, ok);
    QCOMPARE(e.w->fileDialog.selectedFile(), QString());
    QVERIFY(e.messages.shown.isEmpty());
    QCOMPARE(e.read(QStringLiteral("music/") + lrcName), Lyrics.toLatin1());

    const QString opened = testOpens ? QStringLiteral("Transfer+ Test+") : "Transfer- Test-";
    const QString items =
        testOpens ? QStringLiteral("transferAction+ testAction+") : "transferAction- testAction-";
    QCOMPARE(e.enabledStates(), QStringLiteral("Save+ Check+ Attach+ Recognize+ ") + opened
                                    + QStringLiteral(" saveAction+ attachAction+ recognizeAction+ ")
                                    + items);

    // The transport: the file open at 0, Play enabled.
    QCOMPARE(e.audioPlayer().commands, (QStringList{"Close", "Open"}));
    QCOMPARE(e.audioPlayer().fileName(), e.music(name));
    QCOMPARE(s.song->path, e.music(name)); // what the test player plays
    QVERIFY(e.audioPlayer().isOpen());
    QCOMPARE(e.w->transport().state(), player::TransportState::Ready);
    QVERIFY(e.w->playButton->isEnabled());
    QVERIFY(!e.w->pauseButton->isEnabled() && !e.w->stopButton->isEnabled());
    QCOMPARE(e.w->positionSlider->maximum(), sliderMaximum);
    QCOMPARE(e.w->positionSlider->value(), 0);
    QCOMPARE(e.w->positionLabel->text(), QStringLiteral("00:00"));
}

// Attached first, then recognised: the end of the pass opens Test and
// Transfer.
void TestAttach::recogniserAfterAttach()
{
    AudioEditor e;
    openText(e, Lyrics.toLatin1());
    e.song(QStringLiteral("song.mp3"));
    e.attach(QStringLiteral("song.mp3"));
    QVERIFY(!e.w->testButton->isEnabled());
    e.w->recognizeButton->click();
    QTRY_VERIFY(!e.w->jobs().recognizerRunning());
    QCOMPARE(e.w->state().textStatus, editor::TextStatus::Recognised);
    QVERIFY(e.w->testButton->isEnabled() && e.w->transferButton->isEnabled());
    QVERIFY(e.w->testAction->isEnabled() && e.w->transferAction->isEnabled());
}

// The editor text as it is written: CR LF added unless it ends in one.
void TestAttach::fileBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ends in CR LF") << "[00:01]a\r\n" << QByteArray("[00:01]a\r\n");
    QTest::newRow("no final line break") << "[00:01]a" << QByteArray("[00:01]a\r\n");
    QTest::newRow("two final line breaks") << "a\r\n\r\n" << QByteArray("a\r\n\r\n");
    QTest::newRow("lone LF at the end") << "a\n" << QByteArray("a\n\r\n");
    QTest::newRow("lone CR at the end") << "a\r" << QByteArray("a\r\r\n");
    QTest::newRow("empty") << "" << QByteArray("\r\n");
    QTest::newRow("accents: UTF-8") << "[00:01]città €\r\n"
                                    << QByteArray("[00:01]citt\xc3\xa0 \xe2\x82\xac\r\n");
    QTest::newRow("beyond Windows-1252") << "[00:01]łódź\r\n"
                                         << QByteArray("[00:01]\xc5\x82\xc3\xb3\x64\xc5\xba\r\n");
}

void TestAttach::fileBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    AudioEditor e;
    e.w->textBox->setLyricText(text);
    e.song(QStringLiteral("song.mp3"));
    e.attach(QStringLiteral("song.mp3"));
    QCOMPARE(e.read(QStringLiteral("music/song.lrc")), bytes);
}

// Whatever file the document came from, the lyric file is UTF-8 without
// a mark.
void TestAttach::utf8WithoutMark_data()
{
    QTest::addColumn<QByteArray>("document");
    QByteArray utf16("\xff\xfe", 2);
    for (const QChar c : QStringLiteral("[00:01]città\r\n"))
        utf16 += char(c.unicode() & 0xff), utf16 += char(c.unicode() >> 8);
    QTest::newRow("UTF-16 with its mark") << utf16;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbf[00:01]citt\xc3\xa0\r\n");
    QTest::newRow("Windows-1252") << QByteArray("[00:01]citt\xe0\r\n");
}

void TestAttach::utf8WithoutMark()
{
    QFETCH(QByteArray, document);
    AudioEditor e;
    openText(e, document);
    e.song(QStringLiteral("song.wma"));
    e.attach(QStringLiteral("song.wma"));
    QCOMPARE(e.read(QStringLiteral("music/song.lrc")), QByteArray("[00:01]citt\xc3\xa0\r\n"));
}

// An earlier song.lrc beside the song is replaced without asking; the
// lyric file the text was opened from is left as it was.
void TestAttach::replacesOnlyTheSongsLyricFile()
{
    AudioEditor e;
    e.write(QStringLiteral("music/song.lrc"), "old words\r\n");
    openText(e, Lyrics.toLatin1());
    e.w->textBox->setLyricText(QStringLiteral("[00:03]new words\r\n"));
    e.song(QStringLiteral("song.mp3"));
    e.attach(QStringLiteral("song.mp3"));
    QCOMPARE(e.read(QStringLiteral("music/song.lrc")), QByteArray("[00:03]new words\r\n"));
    QCOMPARE(e.read(QStringLiteral("work/lyrics.lrc")), Lyrics.toLatin1());
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - song.lrc"));
}

// A name that is not an .mp3 or .wma in small letters, and a file that is
// not there: the message, and nothing else changes.
void TestAttach::refused_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("text"); // NAME: the full path in capitals
    QTest::addColumn<QString>("title");

    const QString badEn = QStringLiteral("Format %1 is invalid. Open only an MP3-WMA audio file "
                                         "format.\r\nTry again.");
    const QString badIt =
        QStringLiteral("Il formato %1 non è valido. Aprire solo i file audio MP3-WMA.\r\nRiprova.");
    QTest::newRow("capitals, English")
        << ""
        << "SONG.MP3" << true << badEn.arg("MP3") << "Unsupported file";
    QTest::newRow("capitals, Italian")
        << "Italian"
        << "Song.Wma" << true << badIt.arg("WMA") << "File non supportato";
    QTest::newRow("another format") << ""
                                    << "song.ogg" << true << badEn.arg("OGG") << "Unsupported file";
    QTest::newRow("another language value") << "italian"
                                            << "song.txt" << true << ""
                                            << "";
    QTest::newRow("missing, English")
        << ""
        << "song.mp3" << false << "File NAME doesn't exist.\r\nTry again!"
        << "File not found";
    QTest::newRow("missing, Italian")
        << "Italian"
        << "song.mp3" << false << "Il file NAME non esiste.\r\nRiprova!"
        << "File non trovato";
    QTest::newRow("missing, another language value") << "English"
                                                     << "x.wma" << false << ""
                                                     << "";
    // Missing and of another format: the file is looked for first.
    QTest::newRow("missing capitals")
        << ""
        << "GONE.MP3" << false << "File NAME doesn't exist.\r\nTry again!"
        << "File not found";
}

void TestAttach::refused()
{
    QFETCH(QString, lang);
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(QString, text);
    QFETCH(QString, title);

    AudioEditor e;
    openText(e, Lyrics.toLatin1());
    e.setLang(lang);
    if (exists)
        e.song(name);
    const QString before = snapshot(e);
    e.attach(name);

    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.messages.last(),
             (Message{QString(text).replace(QStringLiteral("NAME"), e.music(name).toUpper()), title,
                      MessageIcon::Error}));
    QCOMPARE(snapshot(e), before);
    QCOMPARE(e.w->state().textStatus, editor::TextStatus::Loaded);
    QCOMPARE(QDir(e.folder(QStringLiteral("music"))).entryList(QDir::Files),
             exists ? QStringList{name} : QStringList{});
    QVERIFY(e.audio.commands.isEmpty());
    QCOMPARE(e.w->fileDialog.selectedFile(), QString());
}

// A lyric file that cannot be written is reported as such, with the
// system's reason; the audio is not attached.
void TestAttach::cannotWrite()
{
    AudioEditor e;
    openText(e, Lyrics.toLatin1());
    e.song(QStringLiteral("song.mp3"));
    e.files.unwritable << e.folder(QStringLiteral("music"));
    const QString before = snapshot(e);
    e.attach(QStringLiteral("song.mp3"));
    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.messages.last(),
             (Message{QStringLiteral("File %1 cannot be written.\r\nlocked\r\nTry again!")
                          .arg(e.music(QStringLiteral("song.lrc"))),
                      QStringLiteral("Save error"), MessageIcon::Error}));
    QCOMPARE(snapshot(e), before);
    QVERIFY(e.audio.commands.isEmpty());
}

// A second Attach while the first song plays: the new file opens stopped
// at 0 with its own length, and the slider and the display show 0; Pause
// and Stop keep their states.
void TestAttach::secondFileWhilePlaying()
{
    AudioEditor e;
    openText(e, Lyrics.toLatin1());
    e.song(QStringLiteral("one.mp3"), 120'000);
    e.song(QStringLiteral("two.wma"), 30'000);
    e.attach(QStringLiteral("one.mp3"));
    e.w->playButton->click();
    e.advance(5'000);
    QCOMPARE(e.w->positionLabel->text(), QStringLiteral("00:05"));

    e.attach(QStringLiteral("two.wma"));
    QCOMPARE(e.audioPlayer().openFile(), e.music(QStringLiteral("two.wma")));
    QCOMPARE(e.audioPlayer().position(), 0);
    QVERIFY(!e.audioPlayer().isPlaying());
    QCOMPARE(e.w->positionSlider->maximum(), 30);
    QCOMPARE(e.w->positionSlider->value(), 0);
    QCOMPARE(e.w->positionLabel->text(), QStringLiteral("00:00"));
    e.advance(2'000);
    QCOMPARE(e.w->positionLabel->text(), QStringLiteral("00:00"));
    QVERIFY(e.w->playButton->isEnabled() && e.w->pauseButton->isEnabled()
            && e.w->stopButton->isEnabled());
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - two.lrc"));
    QCOMPARE(e.w->state().song->kind, lrc::AudioKind::Wma);
    QCOMPARE(e.w->statusBar->panel(2)->text(), QStringLiteral("WMA"));
}

// Audio that cannot be played: Attach still writes the lyric file, then
// the editor says which file and why, and the strip is stopped with only
// Play enabled. The reason is the player's own words where it gave any.
void TestAttach::audioThatCannotPlay_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("failure"); // "refused: REASON", "no module", "gone"
    QTest::addColumn<QString>("text");

    const QString refused = QStringLiteral("refused: Could not determine type of stream.");
    QTest::newRow("refused, English")
        << "" << refused << "Cannot play song.mp3: Could not determine type of stream.";
    QTest::newRow("refused, Italian")
        << "Italian" << refused
        << "Impossibile riprodurre song.mp3: Could not determine type of stream.";
    QTest::newRow("refused without a reason, English")
        << ""
        << "refused: "
        << "Cannot play song.mp3: not an audio file that can be played";
    QTest::newRow("refused without a reason, Italian")
        << "Italian"
        << "refused: "
        << "Impossibile riprodurre song.mp3: non è un file audio riproducibile";
    QTest::newRow("no audio module, English")
        << ""
        << "no module"
        << "Cannot play song.mp3: the audio module songlade_audio.so is missing or cannot be "
           "loaded";
    QTest::newRow("no audio module, Italian")
        << "Italian"
        << "no module"
        << "Impossibile riprodurre song.mp3: il modulo audio songlade_audio.so manca o non può "
           "essere caricato";
    QTest::newRow("gone before Play, English") << ""
                                               << "gone"
                                               << "Cannot play song.mp3: the file does not exist";
    QTest::newRow("gone before Play, Italian")
        << "Italian"
        << "gone"
        << "Impossibile riprodurre song.mp3: il file non esiste";
    QTest::newRow("another language value") << "it" << refused << "";
}

void TestAttach::audioThatCannotPlay()
{
    QFETCH(QString, lang);
    QFETCH(QString, failure);
    QFETCH(QString, text);

    AudioEditor e;
    openText(e, Lyrics.toLatin1());
    e.setLang(lang);
    const QString song = QStringLiteral("song.mp3");
    e.song(song);
    if (failure.startsWith(u"refused: "))
        e.audio.addUnplayableFile(e.music(song), failure.mid(9));
    e.audio.setModuleMissing(failure == u"no module");
    e.w->show();
    // The window's own wake-ups (the date, the emblem) stay; no other may.
    const int resting = e.audioClock.activeTimers();
    e.attach(song);
    QCOMPARE(e.read(QStringLiteral("music/song.lrc")), Lyrics.toLatin1());
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7 - song.lrc"));
    if (failure == u"gone") {
        e.w->playButton->click();
        e.advance(3'000);
        e.w->stopButton->click();
        e.audio.removeFile(e.music(song));
        QVERIFY(e.messages.shown.isEmpty());
        e.w->playButton->click();
    }
    QVERIFY(e.messages.shown.isEmpty()); // from the event loop, after the command
    e.advance(1);

    QCOMPARE(e.messages.shown,
             QList<Message>{(Message{text, QStringLiteral("Songlade"), MessageIcon::Error})});
    QCOMPARE(e.w->transport().state(), player::TransportState::Stopped);
    QVERIFY(e.w->playButton->isEnabled() && !e.w->pauseButton->isEnabled()
            && !e.w->stopButton->isEnabled() && !e.w->positionSlider->isEnabled());
    QCOMPARE(e.w->positionLabel->text(), QStringLiteral("00:00"));
    QCOMPARE(e.w->positionSlider->value(), 0);
    e.advance(5'000);
    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.audioClock.activeTimers(), resting);
}

// What ffmpeg's LRC reader makes of the lyric file: each line at its time,
// with its text, whatever file the document came from.
void TestAttach::readsInACommonLrcReader_data()
{
    QTest::addColumn<QByteArray>("document"); // the file the text was opened from
    QTest::addColumn<QStringList>("cues");    // "start|text"

    const QStringList cues{"00:00:00,000|Welcome to the song", "00:00:02,000|a second line",
                           "00:01:05,000|after a minute", "00:59:59,000|the last"};
    const QByteArray text = "[00:00]Welcome to the song\r\n[00:02]a second line\r\n"
                            "[01:05]after a minute\r\n[59:59]the last";
    QTest::newRow("ASCII, no final line break") << text << cues;
    QTest::newRow("UTF-8 with its mark")
        << QByteArray("\xef\xbb\xbf[00:01]citt\xc3\xa0\r\n[00:03]\xc5\x82\xc3\xb3\x64\xc5\xba\r\n")
        << QStringList{"00:00:01,000|città", "00:00:03,000|łódź"};
    QTest::newRow("Windows-1252") << QByteArray("[00:01]caf\xe9 cr\xe8me\r\n[00:02]\x80\r\n")
                                  << QStringList{"00:00:01,000|café crème", "00:00:02,000|€"};
    QByteArray utf16("\xfe\xff", 2);
    for (const QChar c : QStringLiteral("[00:04]Grüße\r\n"))
        utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xff);
    QTest::newRow("UTF-16, high byte first") << utf16 << QStringList{"00:00:04,000|Grüße"};
}

void TestAttach::readsInACommonLrcReader()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, cues);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed (scripts/setup.sh installs it)");

    AudioEditor e;
    openText(e, document);
    e.song(QStringLiteral("song.mp3"));
    e.attach(QStringLiteral("song.mp3"));

    QProcess reader;
    reader.start(ffmpeg, {"-hide_banner", "-loglevel", "error", "-i",
                          e.music(QStringLiteral("song.lrc")), "-f", "srt", "-"});
    QVERIFY(reader.waitForFinished(60'000));
    QCOMPARE(reader.exitCode(), 0);
    QCOMPARE(reader.readAllStandardError(), QByteArray());

    // An SRT cue: its number, "start --> end", its text, an empty line.
    QStringList got;
    const QStringList blocks = QString::fromUtf8(reader.readAllStandardOutput())
                                   .split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (const QString& block : blocks) {
        const QStringList lines = block.split(u'\n');
        QVERIFY2(lines.size() >= 3, qPrintable(block));
        got << lines[1].section(QStringLiteral(" --> "), 0, 0) + u'|' + lines.mid(2).join(u'\n');
    }
    QCOMPARE(got, cues);
}

// A text opened after Attach is not attached: Test and Transfer wait for
// Attach of that text, whatever its name and folder, and never open on the
// song of the text before.
void TestAttach::anotherTextLeavesTheSong_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Open of a lyric file elsewhere") << "open";
    QTest::newRow("New") << "new";
}

void TestAttach::anotherTextLeavesTheSong()
{
    QFETCH(QString, how);
    AudioEditor e;
    openText(e, Lyrics.toLatin1());
    e.song(QStringLiteral("alpha.mp3"));
    e.attach(QStringLiteral("alpha.mp3"));
    e.w->jobs().recognizeText();
    QTRY_VERIFY(!e.w->jobs().recognizerRunning());
    QVERIFY(e.w->transferAction->isEnabled() && e.w->testAction->isEnabled());

    if (how == u"open") {
        QDir(e.root.path()).mkdir(QStringLiteral("other"));
        e.write(QStringLiteral("other/beta.lrc"), Lyrics.toLatin1());
        e.open(QStringLiteral("other/beta.lrc"));
    } else {
        e.w->documents().New();
    }
    QVERIFY(!e.w->state().song);
    e.w->jobs().recognizeText();
    QTRY_VERIFY(!e.w->jobs().recognizerRunning());
    QCOMPARE(e.w->state().textStatus, TextStatus::Recognised);
    QVERIFY(!e.w->transferAction->isEnabled());
    QVERIFY(!e.w->testAction->isEnabled());
    QVERIFY(!e.w->transferButton->isEnabled());
    QVERIFY(!e.w->testButton->isEnabled());

    // Attach of the new text opens them again, on its own song.
    e.song(QStringLiteral("beta.mp3"));
    e.attach(QStringLiteral("beta.mp3"));
    QVERIFY(e.w->transferAction->isEnabled());
    QCOMPARE(e.w->state().song->path, e.music(QStringLiteral("beta.mp3")));
}

QTEST_MAIN(TestAttach)
#include "test_attach.moc"
