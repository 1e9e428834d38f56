// The karaoke test window on the test double of the player in scripted
// time, and once on the real player.
#include "localisation/catalogue.h"
#include "localisation/language.h"
#include "platform/filesystem.h"
#include "platform/qtaudioplayers.h"
#include "platform/testing/fakeaudioplayer.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scriptedclock.h"
#include "platform/timer.h"
#include "player/testskin.h"
#include "player/testwindow.h"
#include "testhostdouble.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using platform::testing::FakeAudioPlayer;
using player::TestPlayerWindow;

namespace {

using Shown = QList<std::pair<qint64, QString>>; // time in ms, NOME_FILE

const QString Song = QStringLiteral("/music/song.mp3"); // as it lies on disk

struct Rig {
    Rig()
    {
        host.program = program.path();
        players.addFile(Song, 65'000);
        players.addFile(QStringLiteral("/music/short.mp3"), 3'000);
        players.addFile(QDir(program.path()).filePath(QStringLiteral("Welcome.mp3")), 30'000);
    }
    ~Rig() { delete window; }

    void marker(const char* name)
    {
        QVERIFY(
            QFile(QDir(program.path()).filePath(QLatin1String(name))).open(QIODevice::WriteOnly));
    }
    [[nodiscard]] bool hasMarker(const char* name) const
    {
        return QFile::exists(QDir(program.path()).filePath(QLatin1String(name)));
    }
    void lines(const QString& timeCodes, const QString& textCodes)
    {
        host.timeCodesColumn = timeCodes;
        host.textCodesColumn = textCodes;
        host.carColumn = QString::number(textCodes.size());
    }
    // The window as the Test command opens it.
    TestPlayerWindow& open()
    {
        window = new TestPlayerWindow({players, clock, files, settings, locale, host});
        window->setUpForTestCommand();
        return *window;
    }
    FakeAudioPlayer& MMC() { return *players.made.last(); }
    // Plays on in steps of a millisecond, noting each new line shown.
    Shown run(qint64 ms)
    {
        Shown shown;
        for (qint64 i = 0; i < ms && window; ++i) {
            const QString before = window->NOME_FILE->text();
            clock.advance(1);
            if (window && window->NOME_FILE->text() != before)
                shown.append({clock.now(), window->NOME_FILE->text()});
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
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {},
                       w.Picture2->mapTo(&w, w.Picture2->rect().center()));
}

QStringList lastCommands(const FakeAudioPlayer& p, int n)
{
    return p.commands.mid(p.commands.size() - n);
}

} // namespace

class TestTestWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
    }

    void partsAndTexts()
    {
        Rig r;
        r.window =
            new TestPlayerWindow({r.players, r.clock, r.files, r.settings, r.locale, r.host});
        TestPlayerWindow& w = *r.window;
        QCOMPARE(w.windowTitle(), "Dravik© Songlade -> Test LRC file -> ");
        QVERIFY(w.windowFlags() & Qt::Tool);
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        const QList<std::tuple<QWidget*, const char*, QString>> parts{
            {w.Picture1, "Picture1", "Redaziri VA3 Duzevo"},
            {w.Picture2, "Picture2", "1 Click: Play-Pause | 2 Clicks: Stop-Close"},
            {w.Frame1, "Frame1", "LCD Display"},
            {w.STATUS, "STATUS", "Status"},
            {w.positionLabel, "positionLabel", "Current position (MM:SS) of audio track"},
            {w.EST_FILE, "EST_FILE", "Audio Format (MP3 or WMA)"},
            {w.NOME_FILE, "NOME_FILE", "Lyrics"},
        };
        for (const auto& [widget, name, tip] : parts) {
            QCOMPARE(widget->objectName(), QLatin1String(name));
            QCOMPARE(widget->toolTip(), tip);
        }
        QCOMPARE(w.STATUS->text(), "Stop");
        QCOMPARE(w.positionLabel->text(), "00:00");
        QCOMPARE(w.EST_FILE->text(), "---");
        QCOMPARE(w.NOME_FILE->text(), "---");
        QCOMPARE(w.playingFlag, "0");
        QCOMPARE(w.audioFileName, "file_play");
        QCOMPARE(w.audioFolder, "path_file");
        // The button lies at the left of the body, the display to its right.
        QVERIFY(w.Picture2->geometry().right() < w.Frame1->geometry().left());
        QCOMPARE(QColor(player::PlayerDisplay::Colour), QColor(0xC0, 0xFF, 0xFF));
    }

    void testCommandSetsUpAndWaits_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("title");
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
        r.host.panel2 = QStringLiteral("mp3");
        TestPlayerWindow& w = r.open();
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(w.audioFileName, "song.mp3");
        QCOMPARE(w.NOME_FILE->text(), "song");
        QCOMPARE(w.EST_FILE->text(), "MP3");
        QCOMPARE(w.audioFolder, "/music/");
        QCOMPARE(w.workingFolder(), "/music/");
        QCOMPARE(r.MMC().fileName(), "/music/song.mp3");
        // Nothing plays and nothing ticks until the first click.
        QVERIFY(r.MMC().commands.isEmpty());
        QCOMPARE(w.STATUS->text(), "Stop");
        r.clock.advance(5000);
        QCOMPARE(r.clock.firings(), 0);
    }

    void clickPlaysAndPauses()
    {
        Rig r;
        TestPlayerWindow& w = r.open();
        QCOMPARE(r.MMC().fileName(), "/music/song.MP3");
        w.clickPlayer();
        QCOMPARE(r.MMC().commands, (QStringList{"Open", "Play"}));
        QCOMPARE(r.MMC().openFile(), Song); // found whatever the letter case
        QCOMPARE(w.STATUS->text(), "Play");
        QCOMPARE(w.playingFlag, "1");
        r.clock.advance(2500);
        QCOMPARE(w.positionLabel->text(), "00:02");

        w.clickPlayer();
        QCOMPARE(r.MMC().commands.last(), "Pause");
        QCOMPARE(w.STATUS->text(), "Pause");
        QCOMPARE(w.playingFlag, "0");
        QVERIFY(!w.TimerOn() && !w.karaokeOn());
        r.clock.advance(100);
        const qint64 firings = r.clock.firings();
        r.clock.advance(10'000); // nothing ticks while paused
        QCOMPARE(r.clock.firings(), firings);

        w.clickPlayer();
        QCOMPARE(lastCommands(r.MMC(), 2), (QStringList{"Open", "Play"}));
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
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (playing) {
            w.clickPlayer();
            r.clock.advance(1200);
        }
        doubleClick(w); // the window may be gone after this
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(r.window.isNull()); // closed, and deleted itself
        QCOMPARE(r.players.commands.mid(0, commands.size()), commands);
        QCOMPARE(r.host.told, (QStringList{"enable test menu items", "bring back"}));
        QCOMPARE(r.clock.activeTimers(), 0);
    }

    void endOfTheTrackCloses()
    {
        Rig r;
        r.host.document = QStringLiteral("short.lrc");
        r.lines(QStringLiteral("00:02"), QStringLiteral("Last\r\n"));
        TestPlayerWindow& w = r.open();
        w.clickPlayer();
        const Shown shown = r.run(3100);
        QCOMPARE(shown, (Shown{{2000, "Last"}, {3000, "short"}}));
        QVERIFY(!w.isVisible());
        QCOMPARE(w.STATUS->text(), "Stop");
        QCOMPARE(w.playingFlag, "0");
        QCOMPARE(lastCommands(r.MMC(), 2), (QStringList{"Stop", "Close"}));
        QCOMPARE(r.host.told, (QStringList{"enable test menu items", "bring back"}));
    }

    void welcomeDemonstrationStartsAndEnds()
    {
        Rig r;
        r.marker("frst002.tmp");
        r.marker("frst003.tmp");
        r.host.document = r.host.panel1 = QStringLiteral("Welcome.lrc");
        r.host.folder = QStringLiteral("file_path"); // nothing attached
        r.lines(QStringLiteral("00:00"), QStringLiteral("Hello\r\n"));
        r.window =
            new TestPlayerWindow({r.players, r.clock, r.files, r.settings, r.locale, r.host});
        TestPlayerWindow& w = *r.window;
        QVERIFY(!r.hasMarker("frst002.tmp"));
        QCOMPARE(w.audioFileName, "Welcome.MP3");
        QCOMPARE(w.EST_FILE->text(), "MP3");
        QCOMPARE(w.audioFolder, r.program.path());
        QCOMPARE(w.windowTitle(), "Dravik© Songlade v1.7 -> Test LRC file -> Welcome.lrc");
        QCOMPARE(r.MMC().commands, (QStringList{"Open", "Play"}));
        QCOMPARE(w.STATUS->text(), "Play");

        w.setUpForHandOver();
        QCOMPARE(w.audioFolder, "file_path");
        QCOMPARE(w.workingFolder(), r.program.path());
        QCOMPARE(r.MMC().fileName(), QDir(r.program.path()).filePath("Welcome.MP3"));
        QCOMPARE(w.NOME_FILE->text(), "Welcome");
        QCOMPARE(r.run(5), (Shown{{1, "Hello"}})); // "[00:00]Hello"

        w.doubleClickPlayer();
        QVERIFY(!r.hasMarker("frst003.tmp"));
        QCOMPARE(r.host.told, (QStringList{"reset", "bring back"}));
    }

    void fileFromTheCommandLineStartsAtOnce()
    {
        Rig r;
        r.marker("frst002.tmp");
        r.host.loadFile = QStringLiteral("1");
        r.host.document = r.host.panel1 = QStringLiteral("/music/song.lrc");
        r.window =
            new TestPlayerWindow({r.players, r.clock, r.files, r.settings, r.locale, r.host});
        QCOMPARE(r.host.loadFile, "0");
        QVERIFY(r.hasMarker("frst002.tmp")); // not looked for
        QCOMPARE(r.MMC().fileName(), "/music/song.MP3");
        QCOMPARE(r.MMC().openFile(), Song);
        r.window->setUpForHandOver();
        QCOMPARE(r.window->windowTitle(),
                 "Dravik© Songlade v1.7 -> Test LRC file -> /music/song.lrc");
        QCOMPARE(r.window->NOME_FILE->text(), "/music/song");
        QCOMPARE(r.MMC().fileName(), "/music/song.MP3");
    }

    void lineStep_data()
    {
        QTest::addColumn<QString>("timeCodes");
        QTest::addColumn<QString>("textCodes");
        QTest::addColumn<QList<int>>("clicks"); // ms of the clicks after the first
        QTest::addColumn<Shown>("shown");
        QTest::newRow("each line at its second")
            << "00:0100:03"
            << "One\r\nTwo\r\n"
            << QList<int>{} << Shown{{1000, "One"}, {3000, "Two"}};
        QTest::newRow("[00:00] at once") << "00:0000:02"
                                         << "Zero\r\nTwo\r\n"
                                         << QList<int>{} << Shown{{1, "Zero"}, {2000, "Two"}};
        QTest::newRow("an empty line clears the display")
            << "00:0100:0200:03"
            << "A\r\n\r\nC\r\n"
            << QList<int>{} << Shown{{1000, "A"}, {2000, ""}, {3000, "C"}};
        QTest::newRow("the same code twice: the second follows at once")
            << "00:0100:0100:02"
            << "A\r\nB\r\nC\r\n"
            << QList<int>{} << Shown{{1000, "A"}, {1001, "B"}, {2000, "C"}};
        QTest::newRow("an earlier code stops the lines") << "00:0300:0100:05"
                                                         << "A\r\nB\r\nC\r\n"
                                                         << QList<int>{} << Shown{{3000, "A"}};
        QTest::newRow("an untagged line shifts the rest")
            << "00:0100:0300:05"
            << "A\r\nhalf\r\nB\r\nC\r\n"
            << QList<int>{} << Shown{{1000, "A"}, {3000, "half"}, {5000, "B"}};
        QTest::newRow("pause and resume go on from the same place")
            << "00:0100:03"
            << "A\r\nB\r\n"
            << QList<int>{1500, 4000} << Shown{{1000, "A"}, {5500, "B"}};
        QTest::newRow("the last line stays") << "00:01"
                                             << "A\r\n"
                                             << QList<int>{} << Shown{{1000, "A"}};
    }
    void lineStep()
    {
        QFETCH(QString, timeCodes);
        QFETCH(QString, textCodes);
        QFETCH(QList<int>, clicks);
        QFETCH(Shown, shown);
        Rig r;
        r.lines(timeCodes, textCodes);
        TestPlayerWindow& w = r.open();
        w.clickPlayer();
        Shown seen;
        for (const int at : clicks) {
            seen += r.run(at - r.clock.now());
            w.clickPlayer();
            QCOMPARE(w.NOME_FILE->text(), seen.isEmpty() ? "song" : seen.last().second);
        }
        seen += r.run(8000 - r.clock.now());
        QCOMPARE(seen, shown);
    }

    // A file that cannot be played leaves the display at 00:00; the lines
    // of 00:00 still show, and a double click still closes the window.
    void unplayableAudio()
    {
        Rig r;
        r.host.document = QStringLiteral("gone.lrc");
        r.lines(QStringLiteral("00:0000:01"), QStringLiteral("Start\r\nNever\r\n"));
        TestPlayerWindow& w = r.open();
        w.clickPlayer();
        QCOMPARE(w.STATUS->text(), "Play");
        QCOMPARE(r.run(5000), (Shown{{1, "Start"}}));
        QCOMPARE(w.positionLabel->text(), "00:00");
        QCOMPARE(r.MMC().statusEvents(), 0);
        w.doubleClickPlayer();
        QVERIFY(!w.isVisible());
        QCOMPARE(r.host.told, (QStringList{"enable test menu items", "bring back"}));
    }

    // The real player: a three-second tone whose name asks for capitals.
    void playsARealFileToItsEnd()
    {
        QTemporaryDir program;
        platform::LocalFileSystem files;
        platform::testing::MemorySettingsStore settings;
        platform::testing::FakeSystemLocale locale;
        platform::QtTimers timers;
        platform::QtAudioPlayers players(QCoreApplication::applicationDirPath());
        TestHostDouble host;
        host.program = program.path();
        host.document = QStringLiteral("tone.lrc");
        host.folder = QStringLiteral(SONGLADE_TEST_DATA "/");
        host.timeCodesColumn = QStringLiteral("00:0000:0100:02");
        host.textCodesColumn = QStringLiteral("A\r\nB\r\nC\r\n");
        host.carColumn = QStringLiteral("9");
        QPointer window = new TestPlayerWindow({players, timers, files, settings, locale, host});
        window->setUpForTestCommand();
        window->show();
        window->clickPlayer();
        QStringList lines;
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (window && (lines.isEmpty() || lines.last() != window->NOME_FILE->text()))
                    lines << window->NOME_FILE->text();
                return !window || !window->isVisible();
            },
            10'000));
        // The base name, then each line at its second.
        QCOMPARE(lines.mid(0, 4), (QStringList{"tone", "A", "B", "C"}));
        QCOMPARE(host.told, (QStringList{"enable test menu items", "bring back"}));
        delete window;
    }

    void realUnplayableFileStillCloses()
    {
        QTemporaryDir program;
        platform::LocalFileSystem files;
        platform::testing::MemorySettingsStore settings;
        platform::testing::FakeSystemLocale locale;
        platform::QtTimers timers;
        platform::QtAudioPlayers players(QCoreApplication::applicationDirPath());
        TestHostDouble host;
        host.program = program.path();
        host.document = QStringLiteral("notaudio.lrc");
        host.folder = QStringLiteral(SONGLADE_TEST_DATA "/");
        QPointer window = new TestPlayerWindow({players, timers, files, settings, locale, host});
        window->setUpForTestCommand();
        window->show();
        window->clickPlayer();
        QTest::qWait(1500);
        QCOMPARE(window->positionLabel->text(), "00:00");
        QCOMPARE(window->STATUS->text(), "Play");
        doubleClick(*window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QCOMPARE(host.told, (QStringList{"enable test menu items", "bring back"}));
        delete window;
    }
};

QTEST_MAIN(TestTestWindow)
#include "test_testwindow.moc"
