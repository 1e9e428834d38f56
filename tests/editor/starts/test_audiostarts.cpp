// The editor on the real player, in real time, with the three-second tones
// of tests/data: the welcome demonstration end to end on a short tune, the
// start with a song on the command line, and audio that cannot be played
// (attached, or named on the command line), which must neither crash nor
// hang the editor.

#include "tests/editor/starteditor.h"

#include "editor/song/attachcommand.h"
#include "editor/textbox/lyricedit.h"
#include "platform/audio/qtaudioplayers.h"
#include "platform/timer.h"
#include "player/transport.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QSlider>
#include <QToolButton>

namespace {

const QDir Data(QStringLiteral(SONGLADE_TEST_DATA));

// The start's services with the real player and timers; the module lies
// beside this test.
struct RealAudio {
    platform::QtAudioPlayers audio{QCoreApplication::applicationDirPath()};
    platform::QtTimers timers;

    void start(StartEditor& e, const QString& commandLine = {})
    {
        e.players = &audio;
        e.timers = &timers;
        e.start(commandLine);
    }
};

void copyData(StartEditor& e, const QString& from, const QString& to)
{
    QVERIFY(QFile::copy(Data.filePath(from), e.path(to)));
}

// Follows the test player until it closes: the texts of its display in
// turn.
QStringList linesUntilClosed(StartEditor& e, int timeoutMs = 20'000)
{
    QStringList shown;
    const bool closed = QTest::qWaitFor(
        [&] {
            const player::TestPlayerWindow* t = e.testPlayer();
            if (t && (shown.isEmpty() || shown.last() != t->lineLabel->text()))
                shown << t->lineLabel->text();
            return t == nullptr;
        },
        timeoutMs);
    if (!closed)
        shown << QStringLiteral("<still open>");
    return shown;
}

} // namespace

class TestAudioStarts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
    }
    void welcomeDemonstrationOnAShortTune();
    void songOnTheCommandLine_data();
    void songOnTheCommandLine();
    void unplayableOnTheCommandLine();
    void unplayableAttached_data();
    void unplayableAttached();
    void deletedWhilePlaying();
};

void TestAudioStarts::welcomeDemonstrationOnAShortTune()
{
    StartEditor e;
    RealAudio real;
    e.write(QStringLiteral("program/Welcome.lrc"), "[00:00]A\r\n[00:01]B\r\n[00:02]C\r\n");
    copyData(e, QStringLiteral("tone.mp3"), QStringLiteral("program/Welcome.mp3"));
    for (const char* marker : Markers)
        e.write(QStringLiteral("program/") + QLatin1String(marker), {});
    real.start(e);
    QCOMPARE(e.messages.shown.size(), 1);
    QVERIFY(e.waitForTestPlayer());
    QVERIFY(!e.w->isVisible());

    // Each line at its second, then the track's end closes the player.
    QCOMPARE(linesUntilClosed(e), (QStringList{"Welcome", "A", "B", "C"}));
    QVERIFY(e.markersLeft().isEmpty());
    QVERIFY(e.w->isVisible() && e.w->isEnabled());
    QVERIFY(e.w->textBox->isEmpty() && e.w->textBox->isEnabled());
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Songlade v1.7"));
    QCOMPARE(e.w->state().demonstrationRunning, false);
}

void TestAudioStarts::songOnTheCommandLine_data()
{
    QTest::addColumn<QString>("song"); // in the music folder
    QTest::newRow("song.wma") << "song.wma";
    QTest::newRow("in a folder named old.lrc") << "old.lrc/song.wma";
}

void TestAudioStarts::songOnTheCommandLine()
{
    QFETCH(QString, song);
    StartEditor e;
    RealAudio real;
    QVERIFY(QDir(e.path(QStringLiteral("music"))).mkpath(QFileInfo(song).path()));
    copyData(e, QStringLiteral("tone.wma"), QStringLiteral("music/") + song);
    const QString lyrics = QStringLiteral("music/") + song.chopped(4);
    e.write(lyrics + QStringLiteral(".lrc"), "[00:00]one\r\n[00:02]two\r\n");
    real.start(e, song);
    QVERIFY(e.waitForTestPlayer());
    // The display starts with the lyric file's name, its full path.
    QCOMPARE(linesUntilClosed(e), (QStringList{e.path(lyrics), "one", "two"}));
    QVERIFY(e.w->isVisible() && e.w->isEnabled());
    QCOMPARE(e.w->textBox->lyricText(), QStringLiteral("[00:00]one\r\n[00:02]two\r\n"));
    QVERIFY(e.messages.shown.isEmpty());
}

// A text file named .mp3: the test player closes by itself, the editor
// comes back and says why.
void TestAudioStarts::unplayableOnTheCommandLine()
{
    StartEditor e;
    RealAudio real;
    copyData(e, QStringLiteral("notaudio.mp3"), QStringLiteral("music/song.mp3"));
    e.write(QStringLiteral("music/song.lrc"), "[00:00]one\r\n");
    real.start(e, QStringLiteral("song.mp3"));
    QVERIFY(e.waitForTestPlayer());
    QVERIFY(QTest::qWaitFor([&] { return !e.testPlayer(); }, 10'000));
    QVERIFY(e.w->isVisible() && e.w->isEnabled());
    QCOMPARE(e.messages.shown, (QList<platform::Message>{
                                   {QStringLiteral("Cannot play song.mp3: Could not determine "
                                                   "type of stream."),
                                    QStringLiteral("Songlade"), platform::MessageIcon::Error}}));
}

// Attached audio that cannot be played: the editor says why, at the
// Attach and again at Play, and the strip stays stopped. A truncated MP3
// is a short one: it plays what it has and ends.
void TestAudioStarts::unplayableAttached_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // the message; empty: none
    QTest::newRow("text renamed .mp3")
        << "notaudio.mp3"
        << "song.mp3"
        << "Cannot play song.mp3: Could not determine type of stream.";
    QTest::newRow("text renamed .wma")
        << "notaudio.mp3"
        << "song.wma"
        << "Cannot play song.wma: Could not determine type of stream.";
    QTest::newRow("empty .mp3") << "EMPTY"
                                << "song.mp3"
                                << "Cannot play song.mp3: Stream contains no data.";
    QTest::newRow("truncated MP3") << "truncated.mp3"
                                   << "song.mp3" << QString();
}

void TestAudioStarts::unplayableAttached()
{
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(QString, text);
    StartEditor e;
    RealAudio real;
    if (fixture == u"EMPTY")
        e.write(QStringLiteral("music/") + name, {});
    else
        copyData(e, fixture, QStringLiteral("music/") + name);
    real.start(e);
    e.w->textBox->setLyricText(QStringLiteral("[00:00]one\r\n"));
    e.dialogs.answer(e.path(QStringLiteral("music/") + name));
    e.w->attachCommand().Attach();
    QVERIFY(e.w->playButton->isEnabled());
    const platform::Message message{text, QStringLiteral("Songlade"), platform::MessageIcon::Error};
    QTest::qWait(300);
    QCOMPARE(e.messages.shown,
             text.isEmpty() ? QList<platform::Message>{} : QList<platform::Message>{message});
    e.w->playButton->click();
    QVERIFY(QTest::qWaitFor(
        [&] { return !e.w->stopButton->isEnabled() && e.w->positionLabel->text() == u"00:00"; },
        10'000));
    const QList<platform::Message> twice{message, message};
    QCOMPARE(e.messages.shown, text.isEmpty() ? QList<platform::Message>{} : twice);
    QVERIFY(e.w->playButton->isEnabled() && !e.w->pauseButton->isEnabled());
    QCOMPARE(e.w->positionLabel->text(), QStringLiteral("00:00"));
}

// The song vanishes from the disk while it plays: it ends there (and the
// editor may say so), or plays on from what was read; either way the
// editor answers and Stop works.
void TestAudioStarts::deletedWhilePlaying()
{
    StartEditor e;
    RealAudio real;
    copyData(e, QStringLiteral("tone.mp3"), QStringLiteral("music/song.mp3"));
    real.start(e);
    e.w->textBox->setLyricText(QStringLiteral("[00:00]one\r\n"));
    e.dialogs.answer(e.path(QStringLiteral("music/song.mp3")));
    e.w->attachCommand().Attach();
    e.w->playButton->click();
    QTest::qWait(500);
    QVERIFY(QFile::remove(e.path(QStringLiteral("music/song.mp3"))));
    QTest::qWait(1'000);
    if (e.w->stopButton->isEnabled())
        e.w->stopButton->click();
    QCOMPARE(e.w->positionLabel->text(), QStringLiteral("00:00"));
    e.w->playButton->click(); // the file is gone: nothing plays, and the editor says so
    QTest::qWait(500);
    QCOMPARE(e.w->positionLabel->text(), QStringLiteral("00:00"));
    QVERIFY(e.w->playButton->isEnabled() && !e.w->stopButton->isEnabled());
    QVERIFY(!e.messages.shown.isEmpty());
    QCOMPARE(e.messages.last().text,
             QStringLiteral("Cannot play song.mp3: the file does not exist"));
}

QTEST_MAIN(TestAudioStarts)
#include "test_audiostarts.moc"
