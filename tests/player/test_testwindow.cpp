// The karaoke test window on the test double of the player in scripted
// time, and once on the real player.
#include "localisation/catalogue.h"
#include "localisation/language.h"
#include "platform/audio/qtaudioplayers.h"
#include "platform/files/filesystem.h"
#include "platform/testing/fakeaudioplayer.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scriptedclock.h"
#include "platform/timer.h"
#include "player/testskin.h"
#include "player/testwindow.h"
#include "testhostdouble.h"

#include <QDir>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using platform::testing::FakeAudioPlayer;
using player::TestPlayerWindow;

// Lets AudioError travel as a QTest data column in unplayableAudioCloses.
Q_DECLARE_METATYPE(platform::AudioError)

namespace {

using Shown = QList<std::pair<qint64, QString>>; // time in ms, lineLabel

// The case on disk; tests that pass the name in other letter case check that the window still
// finds this file.
const QString Song = QStringLiteral("/music/song.mp3"); // as it lies on disk

// Bundles everything a window needs, with one scripted clock shared by the fake players and the
// window, and three files known to the players: the 65-second song, a 3-second track, and the
// 30-second welcome tune in the temporary program folder.
struct Rig {
    Rig()
    {
        players.addFile(Song, 65'000);
        players.addFile(QStringLiteral("/music/short.mp3"), 3'000);
        players.addFile(QDir(program.path()).filePath(QStringLiteral("Welcome.mp3")), 30'000);
    }
    // window is a QPointer, so a window that has already deleted itself is not deleted twice.
    ~Rig() { delete window; }

    void lines(const QString& text) { host.lyricText = text; }
    // The window as the Test command opens it.
    TestPlayerWindow& open()
    {
        window = new TestPlayerWindow({players, clock, files, settings, locale, host});
        window->setUpForTestCommand();
        return *window;
    }
    // The fake player made last, the one the window is using now.
    FakeAudioPlayer& player() { return *players.made.last(); }
    // Plays on in steps of a millisecond, noting each new line shown.
    Shown run(qint64 ms)
    {
        Shown shown;
        // Stops early once the window is gone; the label is read before and after each
        // millisecond, so each change is stamped with the clock time at which it first showed.
        for (qint64 i = 0; i < ms && window; ++i) {
            const QString before = window->lineLabel->text();
            clock.advance(1);
            // Checked again because the advance itself can close and delete the window.
            if (window && window->lineLabel->text() != before)
                shown.append({clock.now(), window->lineLabel->text()});
        }
        return shown;
    }

    QTemporaryDir program;
    platform::LocalFileSystem files;
    platform::testing::MemorySettingsStore settings;
    platform::testing::FakeSystemLocale locale;
    platform::testing::ScriptedClock clock;
    platform::testing::FakeAudioPlayers players{clock};
    TestHostDouble host;
    QPointer<TestPlayerWindow> window;
};

// A double click on the button as the desktop delivers it: press,
// release, press, double click, release.
void doubleClick(TestPlayerWindow& w)
{
    // QTest::mouseDClick sends the whole sequence at the button's centre, mapped into window
    // coordinates since the event goes to the window handle.
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {},
                       w.button->mapTo(&w, w.button->rect().center()));
}

QStringList lastCommands(const FakeAudioPlayer& p, int n)
{
    // The tail of the command log, for checks where the earlier commands depend on how the window
    // got there.
    return p.commands.mid(p.commands.size() - n);
}

} // namespace

class TestTestWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Silences the qt.multimedia logging categories for the whole run.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
    }

    void partsAndTexts()
    {
        Rig r;
        r.window =
            new TestPlayerWindow({r.players, r.clock, r.files, r.settings, r.locale, r.host});
        TestPlayerWindow& w = *r.window;
        // Without setUpForTestCommand no lyric file is known, so the title ends after the arrow
        // with nothing.
        QCOMPARE(w.windowTitle(), "Dravik© Songlade -> Test LRC file -> ");
        // A fixed tool window without control box, and without a title
        // bar, on which some window managers always put the three buttons.
        QCOMPARE(w.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.windowFlags()
                     & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                        | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint),
                 Qt::WindowFlags{});
        // Equal minimum and maximum sizes fix the window's size.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        // Each part's object name and tooltip are checked together.
        const QList<std::tuple<QWidget*, const char*, QString>> parts{
            {w.body, "body", "Redaziri VA3 Duzevo"},
            {w.button, "button", "1 Click: Play-Pause | 2 Clicks: Stop-Close"},
            {w.display, "display", "LCD Display"},
            {w.statusLabel, "statusLabel", "Status"},
            {w.positionLabel, "positionLabel", "Current position (MM:SS) of audio track"},
            {w.formatLabel, "formatLabel", "Audio Format (MP3 or WMA)"},
            {w.lineLabel, "lineLabel", "Lyrics"},
        };
        for (const auto& [widget, name, tip] : parts) {
            QCOMPARE(widget->objectName(), QLatin1String(name));
            QCOMPARE(widget->toolTip(), tip);
        }
        // Before any set-up every label shows its placeholder and no audio file or folder is
        // known.
        QCOMPARE(w.statusLabel->text(), "Stop");
        QCOMPARE(w.positionLabel->text(), "00:00");
        QCOMPARE(w.formatLabel->text(), "---");
        QCOMPARE(w.lineLabel->text(), "---");
        QVERIFY(!w.playing);
        QVERIFY(w.audioFileName.isEmpty());
        QVERIFY(w.audioFolder.isEmpty());
        // The button lies at the left of the body, the display to its right.
        QVERIFY(w.button->geometry().right() < w.display->geometry().left());
        QCOMPARE(QColor(player::PlayerDisplay::Colour), QColor(0xC0, 0xFF, 0xFF));
    }

    void testCommandSetsUpAndWaits_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("title");
        // An empty lang saves nothing and the window stays in English; only the exact value
        // "Italian" switches language, so lowercase "italian" keeps the English title with no file
        // name.
        QTest::newRow("English") << ""
                                 << "Dravik© Songlade -> Test LRC file -> song.lrc";
        QTest::newRow("Italian") << "Italian"
                                 << localisation::lookup(localisation::Caption::TestTitle,
                                                         platform::testing::FakeSystemLocale{})
                                        + "song.lrc";
        QTest::newRow("other language value") << "italian"
                                              << "Dravik© Songlade -> Test LRC file -> ";
    }
    void testCommandSetsUpAndWaits()
    {
        QFETCH(QString, lang);
        QFETCH(QString, title);
        Rig r;
        if (!lang.isEmpty())
            r.settings.save(localisation::SettingsApplication, localisation::SettingsSection,
                            localisation::LangKey, lang);
        TestPlayerWindow& w = r.open();
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(w.audioFileName, "song.mp3");
        // Before playing, the line label shows the audio file's name without its extension.
        QCOMPARE(w.lineLabel->text(), "song");
        QCOMPARE(w.formatLabel->text(), "MP3");
        // The folder keeps its trailing slash.
        QCOMPARE(w.audioFolder, "/music/");
        QCOMPARE(r.player().fileName(), "/music/song.mp3");
        // Nothing plays and nothing ticks until the first click.
        QVERIFY(r.player().commands.isEmpty());
        QCOMPARE(w.statusLabel->text(), "Stop");
        // Five seconds of scripted time with no firing shows that nothing is scheduled before the
        // first click.
        r.clock.advance(5000);
        QCOMPARE(r.clock.firings(), 0);
    }

    void clickPlaysAndPauses()
    {
        Rig r;
        // The host gives the name with a capital extension while the file lies on disk in lower
        // case.
        r.host.audio = QStringLiteral("/music/song.MP3");
        TestPlayerWindow& w = r.open();
        // fileName keeps the name as given; openFile, checked after the click, is the file
        // actually opened.
        QCOMPARE(r.player().fileName(), "/music/song.MP3");
        w.clickPlayer();
        QCOMPARE(r.player().commands, (QStringList{"Open", "Play"}));
        QCOMPARE(r.player().openFile(), Song); // found whatever the letter case
        QCOMPARE(w.statusLabel->text(), "Play");
        QVERIFY(w.playing);
        // 2500 ms shows as 00:02: the seconds are cut, not rounded.
        r.clock.advance(2500);
        QCOMPARE(w.positionLabel->text(), "00:02");

        w.clickPlayer();
        QCOMPARE(r.player().commands.last(), "Pause");
        QCOMPARE(w.statusLabel->text(), "Pause");
        QVERIFY(!w.playing);
        QVERIFY(!w.following());
        r.clock.advance(100);
        const qint64 firings = r.clock.firings();
        r.clock.advance(10'000); // nothing ticks while paused
        QCOMPARE(r.clock.firings(), firings);

        w.clickPlayer();
        // Resuming opens and plays again; the position carries on from where the pause left it.
        QCOMPARE(lastCommands(r.player(), 2), (QStringList{"Open", "Play"}));
        // Worked: resumed at 2500 ms, after 499 ms the position is 2999 and still shows 00:02; one
        // more millisecond reaches 3000 and 00:03.
        r.clock.advance(499);
        QCOMPARE(w.positionLabel->text(), "00:02");
        r.clock.advance(1);
        QCOMPARE(w.positionLabel->text(), "00:03");
    }

    // The first click of a double click is a click: from waiting it plays
    // for an instant, while playing it pauses; then the window closes.
    void doubleClickCloses_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QStringList>("commands");
        // From waiting, the double click's first click plays (Open, Play) before Stop and Close;
        // while playing it pauses first.
        QTest::newRow("waiting") << false << QStringList{"Open", "Play", "Stop", "Close"};
        QTest::newRow("playing") << true << QStringList{"Open", "Play", "Pause", "Stop", "Close"};
    }
    void doubleClickCloses()
    {
        QFETCH(bool, playing);
        QFETCH(QStringList, commands);
        Rig r;
        TestPlayerWindow& w = r.open();
        w.show();
        // The double click goes through the window handle, so the window has to be shown and
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (playing) {
            w.clickPlayer();
            r.clock.advance(1200);
        }
        doubleClick(w); // the window may be gone after this
        // Flushes deferred deletes, so a window that scheduled its own deletion is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(r.window.isNull()); // closed, and deleted itself
        // Compared as a prefix: commands after the close do not matter here.
        QCOMPARE(r.players.commands.mid(0, commands.size()), commands);
        QCOMPARE(r.host.told, (QStringList{"enable test menu items", "bring back"}));
        // No timer may be left running after the close.
        QCOMPARE(r.clock.activeTimers(), 0);
    }

    void endOfTheTrackCloses()
    {
        Rig r;
        r.host.lyrics = QStringLiteral("short.lrc");
        r.host.audio = QStringLiteral("/music/short.mp3");
        // One line at 2 s in a 3-second track: at the track's end, 3000 ms, the label goes back to
        // the base name and the window closes.
        r.lines(QStringLiteral("[00:02]Last\r\n"));
        TestPlayerWindow& w = r.open();
        w.clickPlayer();
        // Asks for 3100 ms, past the end; run goes on only while the window exists.
        const Shown shown = r.run(3100);
        QCOMPARE(shown, (Shown{{2000, "Last"}, {3000, "short"}}));
        QVERIFY(!w.isVisible());
        QCOMPARE(w.statusLabel->text(), "Stop");
        QVERIFY(!w.playing);
        QCOMPARE(lastCommands(r.player(), 2), (QStringList{"Stop", "Close"}));
        QCOMPARE(r.host.told, (QStringList{"enable test menu items", "bring back"}));
    }

    void welcomeDemonstrationStartsAndEnds()
    {
        Rig r;
        // With the demonstration flag the constructor opens and plays at once, without
        // setUpForTestCommand and without a click.
        r.host.demonstration = true;
        r.host.lyrics = QStringLiteral("Welcome.lrc");
        r.host.audio = QDir(r.program.path()).filePath(QStringLiteral("Welcome.MP3"));
        r.lines(QStringLiteral("[00:00]Hello\r\n"));
        r.window =
            new TestPlayerWindow({r.players, r.clock, r.files, r.settings, r.locale, r.host});
        TestPlayerWindow& w = *r.window;
        QCOMPARE(w.audioFileName, "Welcome.MP3");
        QCOMPARE(w.formatLabel->text(), "MP3");
        QCOMPARE(w.audioFolder, r.program.path() + u'/');
        // On this path the title carries a version mark, unlike the Test command's title.
        QCOMPARE(w.windowTitle(), "Dravik© Songlade v1.7 -> Test LRC file -> Welcome.lrc");
        QCOMPARE(r.player().commands, (QStringList{"Open", "Play"}));
        QCOMPARE(w.statusLabel->text(), "Play");

        w.setUpForHandOver();
        QCOMPARE(w.audioFolder, r.program.path() + u'/');
        QCOMPARE(r.player().fileName(), QDir(r.program.path()).filePath("Welcome.MP3"));
        // fileName keeps the capital extension as given, while openFile is the file found on disk
        // with its lower-case extension.
        QCOMPARE(r.player().openFile(), QDir(r.program.path()).filePath("Welcome.mp3"));
        QCOMPARE(w.lineLabel->text(), "Welcome");
        // The [00:00] line shows after the first millisecond, not at the start itself.
        QCOMPARE(r.run(5), (Shown{{1, "Hello"}})); // "[00:00]Hello"

        // A double click ends the demonstration: the flag is cleared and the host is told to reset
        // instead of enabling the test menu items.
        w.doubleClickPlayer();
        QVERIFY(!r.host.demonstration);
        QCOMPARE(r.host.told, (QStringList{"reset", "bring back"}));
    }

    // The editor gives the lyric file's name and the audio file's path;
    // only the lyric file's own extension is taken off for the display.
    void fileFromTheCommandLineStartsAtOnce_data()
    {
        QTest::addColumn<QString>("lyrics");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("shown");
        QTest::newRow("song.mp3") << "/music/song.lrc"
                                  << "/music/song.mp3"
                                  << "/music/song";
        // A folder whose name ends in .lrc must stay whole; only the lyric file's own extension
        // goes.
        QTest::newRow("a folder named old.lrc") << "/music/old.lrc/song.lrc"
                                                << "/music/old.lrc/song.mp3"
                                                << "/music/old.lrc/song";
        // Here the folder's whole name is .lrc, with WMA audio.
        QTest::newRow("a folder named .lrc") << "/music/.lrc/song.lrc"
                                             << "/music/.lrc/song.wma"
                                             << "/music/.lrc/song";
    }
    void fileFromTheCommandLineStartsAtOnce()
    {
        QFETCH(QString, lyrics);
        QFETCH(QString, audio);
        QFETCH(QString, shown);
        Rig r;
        // Each row's audio path is made known to the fake players as a 4-second file.
        r.players.addFile(audio, 4'000);
        r.host.commandLineFile = true;
        r.host.lyrics = lyrics;
        r.host.audio = audio;
        r.window =
            new TestPlayerWindow({r.players, r.clock, r.files, r.settings, r.locale, r.host});
        QVERIFY(!r.host.commandLineFile); // taken
        // The constructor has already opened and started the file, before setUpForHandOver runs.
        QCOMPARE(r.player().openFile(), audio);
        QVERIFY(r.player().isPlaying());
        r.window->setUpForHandOver();
        QCOMPARE(r.window->windowTitle(), "Dravik© Songlade v1.7 -> Test LRC file -> " + lyrics);
        QCOMPARE(r.window->lineLabel->text(), shown);
        // The format label is the last three characters in capitals, so ".wma" shows WMA.
        QCOMPARE(r.window->formatLabel->text(), audio.right(3).toUpper());
        QCOMPARE(r.player().fileName(), audio);
        r.clock.advance(1000);
        QCOMPARE(r.window->positionLabel->text(), "00:01");
    }

    void lineStep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("clicks"); // ms of the clicks after the first
        QTest::addColumn<Shown>("shown");
        QTest::newRow("each line at its second")
            << "[00:01]One\r\n[00:03]Two\r\n"
            << QList<int>{} << Shown{{1000, "One"}, {3000, "Two"}};
        // A [00:00] line appears at 1 ms, on the first tick after the click.
        QTest::newRow("[00:00] at once") << "[00:00]Zero\r\n[00:02]Two\r\n"
                                         << QList<int>{} << Shown{{1, "Zero"}, {2000, "Two"}};
        QTest::newRow("an empty line clears the display")
            << "[00:01]A\r\n[00:02]\r\n[00:03]C\r\n"
            << QList<int>{} << Shown{{1000, "A"}, {2000, ""}, {3000, "C"}};
        QTest::newRow("the same time twice: the first line")
            << "[00:01]A\r\n[00:01]B\r\n[00:02]C\r\n"
            << QList<int>{} << Shown{{1000, "A"}, {2000, "C"}};
        // Lines come in time order, not text order: B at 1 s shows first though written second.
        QTest::newRow("an earlier time comes in its turn")
            << "[00:03]A\r\n[00:01]B\r\n[00:05]C\r\n"
            << QList<int>{} << Shown{{1000, "B"}, {3000, "A"}, {5000, "C"}};
        QTest::newRow("an untagged line is not shown")
            << "[00:01]A\r\nhalf\r\n[00:03]B\r\n[00:05]C\r\n"
            << QList<int>{} << Shown{{1000, "A"}, {3000, "B"}, {5000, "C"}};
        // A blank in place of a leading zero still reads as 00:02.
        QTest::newRow("blank digits in a tag")
            << "[00:01]A\r\n[ 0:02]B\r\n[00:03]C\r\n"
            << QList<int>{} << Shown{{1000, "A"}, {2000, "B"}, {3000, "C"}};
        // Worked: A shows at 1000; the pause at 1500 holds the position at 1500; from the resume
        // at 4000 it needs 1500 ms more to reach 3000, so B shows at 5500 on the clock.
        QTest::newRow("pause and resume go on from the same place")
            << "[00:01]A\r\n[00:03]B\r\n"
            << QList<int>{1500, 4000} << Shown{{1000, "A"}, {5500, "B"}};
        QTest::newRow("the last line stays") << "[00:01]A\r\n"
                                             << QList<int>{} << Shown{{1000, "A"}};
        // Hundredths count: 01.50 and 01.51 show 10 ms apart, though the display shows only MM:SS.
        QTest::newRow("hundredths: each line at its hundredth")
            << "[00:01.50]A\r\n[00:01.51]B\r\n[00:02]C\r\n"
            << QList<int>{} << Shown{{1500, "A"}, {1510, "B"}, {2000, "C"}};
        // Word tags are removed and only one space is left where a tag stood: "and <00:07.50> you"
        // shows as "and you".
        QTest::newRow("words without their word tags")
            << "[00:05.00]Hello <00:06.00>world\r\n[00:07.00]and <00:07.50> you\r\n"
            << QList<int>{} << Shown{{5000, "Hello world"}, {7000, "and you"}};
    }
    void lineStep()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, clicks);
        QFETCH(Shown, shown);
        Rig r;
        r.lines(text);
        TestPlayerWindow& w = r.open();
        w.clickPlayer();
        Shown seen;
        // Click times are clock times, so run is given the distance from the current time to each
        // click.
        for (const int at : clicks) {
            seen += r.run(at - r.clock.now());
            w.clickPlayer();
            // A click leaves the label alone: it still shows the last line, or the base name
            // before any line.
            QCOMPARE(w.lineLabel->text(), seen.isEmpty() ? "song" : seen.last().second);
        }
        // Every row plays on until 8000 ms on the clock.
        seen += r.run(8000 - r.clock.now());
        QCOMPARE(seen, shown);
    }

    // Audio that cannot be played: the window closes by itself, through
    // its ordinary close (the editor comes back), and then tells the editor
    // why, once.
    void unplayableAudioCloses_data()
    {
        QTest::addColumn<QString>("audio");
        QTest::addColumn<bool>("automatic"); // the welcome demonstration's start
        QTest::addColumn<bool>("whilePlaying");
        QTest::addColumn<platform::AudioError>("error");
        QTest::addColumn<QStringList>("told");
        using Kind = platform::AudioError::Kind;
        // What the window's ordinary close tells the host; the failure message comes after these,
        // last.
        const QStringList test{"enable test menu items", "bring back"};
        const QStringList demonstration{"reset", "bring back"};
        QTest::newRow("missing") << "/music/gone.mp3" << false << false
                                 << platform::AudioError{Kind::FileMissing, {}}
                                 << test + QStringList{"cannot play /music/gone.mp3"};
        QTest::newRow("refused") << "/music/notaudio.mp3" << false << false
                                 << platform::AudioError{Kind::Unplayable, "Could not determine"}
                                 << test + QStringList{"cannot play /music/notaudio.mp3"};
        QTest::newRow("failing while it plays")
            << Song << false << true
            << platform::AudioError{Kind::Unplayable, "Internal data stream error"}
            << test + QStringList{"cannot play /music/song.mp3"};
        // When the demonstration's tune fails, the close resets instead of enabling the test menu
        // items.
        QTest::newRow("the demonstration's tune refused")
            << "/music/notaudio.mp3" << true << false
            << platform::AudioError{Kind::Unplayable, "Could not determine"}
            << demonstration + QStringList{"cannot play /music/notaudio.mp3"};
    }
    // Nothing can play without the audio module: the window closes by
    // itself with the reason, without a click.
    void noAudioModuleClosesAtOnce()
    {
        Rig r;
        r.players.setModuleMissing(true);
        TestPlayerWindow& w = r.open();
        w.show();
        // QTRY_VERIFY spins the event loop, since the close comes on its own, without a click or a
        // clock advance.
        QTRY_VERIFY(r.host.failure.failed());
        QCOMPARE(r.host.failure.kind, platform::AudioError::Kind::ModuleMissing);
        // The window may already have deleted itself, or still exist but be hidden.
        QVERIFY(r.window.isNull() || !r.window->isVisible());
        QVERIFY(r.host.told.contains(QStringLiteral("bring back")));
        QCOMPARE(r.host.told.last(), QStringLiteral("cannot play /music/song.mp3"));
    }

    void unplayableAudioCloses()
    {
        QFETCH(QString, audio);
        QFETCH(bool, automatic);
        QFETCH(bool, whilePlaying);
        QFETCH(platform::AudioError, error);
        QFETCH(QStringList, told);
        Rig r;
        // Known to the fake players but refused with this detail when played.
        r.players.addUnplayableFile(QStringLiteral("/music/notaudio.mp3"),
                                    QStringLiteral("Could not determine"));
        r.host.audio = audio;
        r.lines(QStringLiteral("[00:00]Start\r\n[00:01]Never\r\n"));
        if (automatic) {
            r.host.demonstration = true;
            r.window =
                new TestPlayerWindow({r.players, r.clock, r.files, r.settings, r.locale, r.host});
            // On the demonstration path playing begins at construction, so no click follows.
            r.window->setUpForHandOver();
        } else {
            r.open();
        }
        r.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(r.window));
        if (!automatic)
            r.window->clickPlayer();
        QCOMPARE(r.window->statusLabel->text(), "Play");
        // Failing after 2.5 s of play checks a failure that arrives in the middle of the track.
        if (whilePlaying) {
            r.run(2500);
            r.player().failWhilePlaying(error.detail);
        }
        // Nothing is told yet: the failure is acted on only after one more scripted millisecond.
        QVERIFY(r.host.told.isEmpty());
        r.clock.advance(1);
        QVERIFY(!r.window->isVisible());
        QCOMPARE(r.window->statusLabel->text(), "Stop");
        QCOMPARE(lastCommands(r.player(), 2), (QStringList{"Stop", "Close"}));
        QCOMPARE(r.host.told, told);
        QCOMPARE(r.host.failure, error);
        QCOMPARE(r.clock.activeTimers(), 0);
        // The window deletes itself after closing; flushing deferred deletes makes that visible
        // through the QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(r.window.isNull());
    }

    // The real player: a three-second tone whose name asks for capitals.
    void playsARealFileToItsEnd()
    {
        platform::LocalFileSystem files;
        platform::testing::MemorySettingsStore settings;
        platform::testing::FakeSystemLocale locale;
        // Real timers and real players replace the scripted clock, so this test runs in real time,
        // waiting at most ten seconds.
        platform::QtTimers timers;
        platform::QtAudioPlayers players(QCoreApplication::applicationDirPath());
        TestHostDouble host;
        host.lyrics = QStringLiteral("tone.lrc");
        host.audio = QStringLiteral(SONGLADE_TEST_DATA "/tone.MP3");
        host.lyricText = QStringLiteral("[00:00]A\r\n[00:01]B\r\n[00:02]C\r\n");
        QPointer window = new TestPlayerWindow({players, timers, files, settings, locale, host});
        window->setUpForTestCommand();
        window->show();
        window->clickPlayer();
        QStringList lines;
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Notes each distinct label as the poll sees it; later entries are not compared,
                // since only the first four are checked.
                if (window && (lines.isEmpty() || lines.last() != window->lineLabel->text()))
                    lines << window->lineLabel->text();
                // Done once the window has been deleted or hidden.
                return !window || !window->isVisible();
            },
            10'000));
        // The base name, then each line at its second.
        QCOMPARE(lines.mid(0, 4), (QStringList{"tone", "A", "B", "C"}));
        QCOMPARE(host.told, (QStringList{"enable test menu items", "bring back"}));
        delete window;
    }

    // A text file named .mp3 on the real player: the window closes by
    // itself, and the backend's reason reaches the editor.
    void realUnplayableFileCloses()
    {
        platform::LocalFileSystem files;
        platform::testing::MemorySettingsStore settings;
        platform::testing::FakeSystemLocale locale;
        platform::QtTimers timers;
        platform::QtAudioPlayers players(QCoreApplication::applicationDirPath());
        TestHostDouble host;
        host.lyrics = QStringLiteral("notaudio.lrc");
        host.audio = QStringLiteral(SONGLADE_TEST_DATA "/notaudio.mp3");
        QPointer window = new TestPlayerWindow({players, timers, files, settings, locale, host});
        window->setUpForTestCommand();
        window->show();
        window->clickPlayer();
        // The real backend reports the failure while playing; the window must close within ten
        // seconds.
        QVERIFY(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 10'000));
        QCOMPARE(host.told, (QStringList{"enable test menu items", "bring back",
                                         "cannot play " + host.audio}));
        QCOMPARE(host.failure.kind, platform::AudioError::Kind::Unplayable);
        // The backend's own reason is passed on unchanged, so only its presence is checked, not
        // its wording.
        QVERIFY(!host.failure.detail.isEmpty());
        delete window;
    }
};

QTEST_MAIN(TestTestWindow)
#include "test_testwindow.moc"
