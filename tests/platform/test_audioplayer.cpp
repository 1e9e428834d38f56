// The audio player on real MP3 and WMA files, and its test double on the
// same rules in scripted time.
#include "audiorig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {

const QString Data = QStringLiteral(SONGLADE_TEST_DATA);

// Joins a name onto the test data folder, so data("tone.mp3") gives the folder path followed by
// "/tone.mp3".
QString data(const char* name)
{
    return QDir(Data).filePath(QLatin1String(name));
}

// The three-second tones; their exact lengths depend on the format.
constexpr qint32 ShortestTone = 2900;
// Every tone's length must fall between these two bounds for the length checks to pass, and the
// test double's 3000 falls between them too.
constexpr qint32 LongestTone = 3200;

// Looks for the library name as a substring of this process's memory map. If the map cannot be
// opened the answer is false, so a check that wants the library present fails rather than passes.
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

// Most tests run on three rows: the real player on an MP3, the real player on a WMA, and the
// scripted double given the MP3 path.
class TestAudioPlayer : public QObject {
    Q_OBJECT

    std::unique_ptr<AudioRig> rig_;

    // The rig of the current row, with its file open.
    platform::AudioPlayer& opened()
    {
        // Each call replaces rig_, so the rig of an earlier call is destroyed before the new one
        // plays.
        QFETCH(QString, kind);
        QFETCH(QString, file);
        // The double knows only the two tones, each listed with 3000, which falls inside the
        // ShortestTone..LongestTone window.
        if (kind == u"double")
            rig_ = std::make_unique<ScriptedRig>(platform::testing::AudioCatalogue{
                {data("tone.mp3"), 3000}, {data("tone.wma"), 3000}});
        else
            rig_ = std::make_unique<RealRig>();
        // open() takes the name set here, so the name must be set first.
        rig_->player().setFileName(file);
        rig_->player().open();
        return rig_->player();
    }

    // This is the shared _data function, so every paired test gets the same three rows.
    static void rows()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::newRow("MP3") << "real" << data("tone.mp3");
        QTest::newRow("WMA") << "real" << data("tone.wma");
        QTest::newRow("test double") << "double" << data("tone.mp3");
    }

private slots:
    // Without a sound server the backend says so at every file it opens.
    void initTestCase()
    {
        // Turns off every qt.multimedia logging category so that log output stays quiet.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
    }
    // Dropping the rig after each row means no player outlives its row.
    void cleanup() { rig_.reset(); }

    // Runs first, while this process has played nothing.
    void loadsQtMultimediaAtTheFirstOpenOfAFile()
    {
        // QtTest runs slots in the order they are declared, and this check only holds while
        // nothing has loaded the module yet.
        RealRig rig;
        QVERIFY(!mapped("libQt6Multimedia"));
        // A file that does not exist must not load the module, as the two checks that follow show.
        rig.player().setFileName(data("missing.mp3"));
        rig.player().open();
        QVERIFY(!platform::QtAudioPlayers::moduleLoaded());
        QVERIFY(!mapped("libQt6Multimedia"));
        // The first file that really opens is what loads the module.
        rig.player().setFileName(data("tone.mp3"));
        rig.player().open();
        QVERIFY(platform::QtAudioPlayers::moduleLoaded());
        QVERIFY(mapped("libQt6Multimedia"));
    }

    void opensStoppedAtZero_data() { rows(); }
    void opensStoppedAtZero()
    {
        platform::AudioPlayer& p = opened();
        QVERIFY2(p.length() >= ShortestTone && p.length() <= LongestTone,
                 qPrintable(QString::number(p.length())));
        QCOMPARE(p.position(), 0);
        QCOMPARE(p.lastCommand(), "Open");
        // Without play, 200 ms of waiting must leave the position at 0.
        rig_->wait(200);
        QCOMPARE(p.position(), 0);
    }

    void positionRunsWhilePlaying_data() { rows(); }
    void positionRunsWhilePlaying()
    {
        platform::AudioPlayer& p = opened();
        // The clock starts before play so the position can be bounded by the real time that has
        // passed.
        QElapsedTimer clock;
        clock.start();
        p.play();
        QCOMPARE(p.lastCommand(), "Play");
        qint32 last = 0;
        // The position is sampled 40 times, 10 ms apart, and must never go back.
        for (int i = 0; i < 40; ++i) {
            rig_->wait(10);
            const qint32 now = p.position();
            QVERIFY2(now >= last, "the position went back");
            last = now;
        }
        // A real player may still report 0 after these waits, so the test waits until it moves.
        // For the double, 40 waits of 10 give exactly 400.
        QVERIFY(rig_->waitFor([&] { return p.position() > 0; }));
        // Never ahead of the time that passed (a real player may lag).
        if (dynamic_cast<RealRig*>(rig_.get()))
            QVERIFY(p.position() <= clock.elapsed() + 100);
        else
            QCOMPARE(p.position(), 400);
    }

    void pauseThenOpenAndPlayResume_data() { rows(); }
    // Opening again while paused keeps the position. Play must then carry on from held, reaching
    // held + 100 but staying below held + 2000.
    void pauseThenOpenAndPlayResume()
    {
        platform::AudioPlayer& p = opened();
        p.play();
        rig_->wait(300);
        QVERIFY(rig_->waitFor([&] { return p.position() > 0; }));
        p.pause();
        const qint32 held = p.position();
        rig_->wait(250);
        QCOMPARE(p.position(), held);
        p.open();
        QCOMPARE(p.position(), held);
        QCOMPARE(p.lastCommand(), "Open");
        p.play();
        QVERIFY(rig_->waitFor([&] { return p.position() > held + 100; }));
        QVERIFY(p.position() < held + 2000);
    }

    void stopAndCloseStartAgainAtZero_data() { rows(); }
    // Stop freezes the position where it was. Close drops both the length and the position to 0,
    // and opening again starts at 0.
    void stopAndCloseStartAgainAtZero()
    {
        platform::AudioPlayer& p = opened();
        p.play();
        QVERIFY(rig_->waitFor([&] { return p.position() > 200; }));
        p.stop();
        QCOMPARE(p.lastCommand(), "Stop");
        const qint32 stopped = p.position();
        rig_->wait(200);
        QCOMPARE(p.position(), stopped);
        p.close();
        QCOMPARE(p.lastCommand(), "Close");
        QCOMPARE(p.length(), 0);
        QCOMPARE(p.position(), 0);
        p.open();
        QVERIFY(p.length() >= ShortestTone);
        QCOMPARE(p.position(), 0);
    }

    void seekIsSeenUntilTheNextCommand_data() { rows(); }
    // The counter is cleared before the seek so the wait sees only the events that come after it.
    void seekIsSeenUntilTheNextCommand()
    {
        platform::AudioPlayer& p = opened();
        p.play();
        QVERIFY(rig_->waitFor([&] { return p.position() > 100; }));
        p.pause();
        const qint32 held = p.position();
        rig_->statusEvents = 0;
        p.seek();
        QCOMPARE(p.lastCommand(), "Seek");
        // The seek shows at the next status event, and moves nothing.
        QVERIFY(rig_->waitFor([&] { return rig_->statusEvents > 0; }));
        QCOMPARE(p.lastCommand(), "Seek");
        QCOMPARE(p.position(), held);
        // playFrom moves the position at once; it is checked before any wait, and the command
        // becomes "Play".
        p.playFrom(2000);
        QCOMPARE(p.lastCommand(), "Play");
        QVERIFY(p.position() >= 2000);
        QVERIFY(rig_->waitFor([&] { return p.position() > 2100; }));
    }

    void endOfTrack_data() { rows(); }
    // Starting 400 before the end (for example at 2600 of 3000) lets the end come in about 400 ms.
    // The length must not change when the end is reached.
    void endOfTrack()
    {
        platform::AudioPlayer& p = opened();
        const qint32 length = p.length();
        p.playFrom(length - 400);
        QVERIFY(rig_->waitFor([&] { return p.position() == p.length(); }));
        QCOMPARE(p.length(), length);
        // The end is seen at a status event, then the events stop (the
        // last may come late on a busy machine).
        rig_->wait(10 * platform::AudioPlayer::StatusIntervalMs);
        // Only events after the late margin are counted, and 300 quiet ms show that the events
        // have stopped.
        rig_->statusEvents = 0;
        rig_->wait(300);
        QCOMPARE(rig_->statusEvents, 0);
        // Play at the end has no effect but a status event.
        p.play();
        QVERIFY(rig_->waitFor([&] { return rig_->statusEvents > 0; }));
        QCOMPARE(p.position(), length);
    }

    void statusEventsOnlyWhilePlaying_data() { rows(); }
    // Before play, at most the one status event that follows the Open may arrive.
    void statusEventsOnlyWhilePlaying()
    {
        platform::AudioPlayer& p = opened();
        rig_->wait(300);
        QVERIFY(rig_->statusEvents <= 1); // one after the Open
        rig_->statusEvents = 0;
        p.play();
        // 600 ms of playing must give at least four status events.
        rig_->wait(600);
        QVERIFY2(rig_->statusEvents >= 4, qPrintable(QString::number(rig_->statusEvents)));
        p.pause();
        // The event that follows the pause may come late on a busy machine.
        rig_->wait(10 * platform::AudioPlayer::StatusIntervalMs);
        rig_->statusEvents = 0;
        rig_->wait(300);
        QCOMPARE(rig_->statusEvents, 0);
    }

    void openingAnotherFileClosesTheFirst_data() { rows(); }
    void openingAnotherFileClosesTheFirst()
    {
        platform::AudioPlayer& p = opened();
        QFETCH(QString, file);
        // The WMA row switches to the MP3, and the other rows, the double included, switch to the
        // WMA.
        const QString other = data(file.endsWith(u".wma") ? "tone.mp3" : "tone.wma");
        p.play();
        QVERIFY(rig_->waitFor([&] { return p.position() > 200; }));
        p.setFileName(other);
        QCOMPARE(p.fileName(), other);
        // Opening the other file while the first plays must start at 0 and not play, which the 200
        // ms wait confirms.
        p.open();
        QCOMPARE(p.position(), 0);
        QVERIFY(p.length() >= ShortestTone);
        rig_->wait(200);
        QCOMPARE(p.position(), 0);
    }

    void letterCaseOfTheNameDoesNotMatter_data() { rows(); }
    void letterCaseOfTheNameDoesNotMatter()
    {
        platform::AudioPlayer& p = opened();
        QFETCH(QString, file);
        // Only the file name is upper-cased, not the folder, so the result is a path such as
        // <folder>/TONE.MP3.
        const QString upper = QFileInfo(file).path() + u'/' + QFileInfo(file).fileName().toUpper();
        p.close();
        p.setFileName(upper);
        p.open();
        QVERIFY(p.length() >= ShortestTone);
        // The player keeps the name as it was given, not the name as it is on disk.
        QCOMPARE(p.fileName(), upper);
    }

    void unplayableFilesDoNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("text renamed .mp3") << data("notaudio.mp3");
        QTest::newRow("missing") << data("missing.mp3");
        // The data folder itself stands as a path that is not a file.
        QTest::newRow("a folder") << Data;
        QTest::newRow("no name") << QString();
    }
    // This runs only on the real player. Play is still recorded as the last command, but no
    // command moves the position or sends a status event.
    void unplayableFilesDoNothing()
    {
        QFETCH(QString, file);
        RealRig rig;
        platform::AudioPlayer& p = rig.player();
        p.setFileName(file);
        p.open();
        QCOMPARE(p.length(), 0);
        p.play();
        QCOMPARE(p.lastCommand(), "Play");
        rig.wait(300);
        QCOMPARE(p.position(), 0);
        p.playFrom(1000);
        p.pause();
        p.seek();
        rig.wait(200);
        QCOMPARE(p.position(), 0);
        QCOMPARE(rig.statusEvents, 0);
    }

    // Its header promises three seconds: it plays what there is and ends.
    void truncatedFileEnds()
    {
        RealRig rig;
        platform::AudioPlayer& p = rig.player();
        p.setFileName(data("truncated.mp3"));
        p.open();
        p.play();
        // The test waits until the position equals whatever length the player reports.
        QVERIFY(rig.waitFor([&] { return p.position() == p.length(); }));
    }

    void fileDeletedWhilePlayingEnds()
    {
        // The test works on a copy so that deleting it leaves the test data alone.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("song.mp3"));
        QVERIFY(QFile::copy(data("tone.mp3"), copy));
        RealRig rig;
        platform::AudioPlayer& p = rig.player();
        p.setFileName(copy);
        p.open();
        p.play();
        QVERIFY(rig.waitFor([&] { return p.position() > 200; }));
        // The file is deleted mid-play; the player must still reach its end.
        QVERIFY(QFile::remove(copy));
        QVERIFY(rig.waitFor([&] { return p.position() == p.length(); }));
        p.stop();
        p.close();
        // Opening the removed file again gives a length of 0.
        p.open();
        QCOMPARE(p.length(), 0);
    }
};

// QTEST_MAIN provides the application object and the event loop that the players run in.
QTEST_MAIN(TestAudioPlayer)
#include "test_audioplayer.moc"
