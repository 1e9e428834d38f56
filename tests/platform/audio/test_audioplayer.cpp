// The audio player on real MP3 and WMA files, and its test double on the
// same rules in scripted time.
#include "audiorig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

// Registering the error kind with the meta-type system lets it be a column of test data in
// unplayableFilesSayWhy.
Q_DECLARE_METATYPE(platform::AudioError::Kind)

namespace {

// The folder of test files comes from the SONGLADE_TEST_DATA macro, which is set when the test is
// compiled.
const QString Data = QStringLiteral(SONGLADE_TEST_DATA);

QString data(const char* name)
{
    return QDir(Data).filePath(QLatin1String(name));
}

// The three-second tones; their exact lengths depend on the format.
constexpr qint32 ShortestTone = 2900;
// A length check passes from 2900 to 3200 ms, so an MP3 that reports 3050 ms passes.
constexpr qint32 LongestTone = 3200;

// Reads /proc/self/maps, the list of files this process has mapped, and looks for the library name
// as a substring; it is false when that list cannot be opened.
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

// Each data row runs a test on the real player or on the double; rig_ holds the row's rig until
// cleanup drops it.
class TestAudioPlayer : public QObject {
    Q_OBJECT

    std::unique_ptr<AudioRig> rig_;

    // The rig of the current row, with its file open; beforeOpen is done
    // to its fresh player first.
    platform::AudioPlayer&
    opened(const std::function<void(platform::AudioPlayer&)>& beforeOpen = {})
    {
        // Reads kind and file from the current row, so only tests whose data function adds both
        // columns may call it.
        QFETCH(QString, kind);
        QFETCH(QString, file);
        // The double knows both tones at 3000 ms, so tests that switch to the other format can
        // open either one.
        if (kind == u"double")
            rig_ = std::make_unique<ScriptedRig>(platform::testing::AudioCatalogue{
                {data("tone.mp3"), 3000}, {data("tone.wma"), 3000}});
        else
            rig_ = std::make_unique<RealRig>();
        // Runs before setFileName and open, so a test can set the speed on a player that has
        // opened nothing yet.
        if (beforeOpen)
            beforeOpen(rig_->player());
        rig_->player().setFileName(file);
        rig_->player().open();
        return rig_->player();
    }

    // Three rows: the real player on each format, and the double on MP3.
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
        // Turns off every qt.multimedia logging category, which silences those repeated messages.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
    }
    void cleanup() { rig_.reset(); }

    // Runs first, while this process has played nothing.
    void loadsQtMultimediaAtTheFirstOpenOfAFile()
    {
        // QtTest runs private slots in the order they are declared, which is why this slot sits
        // first.
        RealRig rig;
        QVERIFY(!mapped("libQt6Multimedia"));
        rig.player().setFileName(data("missing.mp3"));
        // A missing file does not load the module; only the first open of an existing file does,
        // as both the player's flag and the process's mappings show.
        rig.player().open();
        QVERIFY(!platform::QtAudioPlayers::moduleLoaded());
        QVERIFY(!mapped("libQt6Multimedia"));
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
        QCOMPARE(p.lastCommand(), platform::AudioCommand::Open);
        QCOMPARE(p.error(), platform::AudioError{});
        // Without Play, the position stays at zero however long the rig waits.
        rig_->wait(200);
        QCOMPARE(p.position(), 0);
    }

    void positionRunsWhilePlaying_data() { rows(); }
    void positionRunsWhilePlaying()
    {
        platform::AudioPlayer& p = opened();
        // A wall clock started before Play puts an upper bound on the real player's position.
        QElapsedTimer clock;
        clock.start();
        p.play();
        QCOMPARE(p.lastCommand(), platform::AudioCommand::Play);
        qint32 last = 0;
        // Forty steps of 10 ms make 400 ms, and the position may never go down between two
        // readings.
        for (int i = 0; i < 40; ++i) {
            rig_->wait(10);
            const qint32 now = p.position();
            QVERIFY2(now >= last, "the position went back");
            last = now;
        }
        // On the double, each wait(10) advanced the scripted clock, so the position is exactly 400
        // and this waitFor returns at once.
        QVERIFY(rig_->waitFor([&] { return p.position() > 0; }));
        // Never ahead of the time that passed (a real player may lag).
        if (dynamic_cast<RealRig*>(rig_.get()))
            QVERIFY(p.position() <= clock.elapsed() + 100);
        else
            QCOMPARE(p.position(), 400);
    }

    void pauseThenOpenAndPlayResume_data() { rows(); }
    void pauseThenOpenAndPlayResume()
    {
        platform::AudioPlayer& p = opened();
        p.play();
        rig_->wait(300);
        QVERIFY(rig_->waitFor([&] { return p.position() > 0; }));
        p.pause();
        // After Pause the position is frozen: it must not move during 250 ms, nor when the same
        // file is opened again.
        const qint32 held = p.position();
        rig_->wait(250);
        QCOMPARE(p.position(), held);
        p.open();
        QCOMPARE(p.position(), held);
        QCOMPARE(p.lastCommand(), platform::AudioCommand::Open);
        p.play();
        // Play resumes from the held place: the position must pass held + 100 while staying under
        // held + 2000.
        QVERIFY(rig_->waitFor([&] { return p.position() > held + 100; }));
        QVERIFY(p.position() < held + 2000);
    }

    void stopAndCloseStartAgainAtZero_data() { rows(); }
    void stopAndCloseStartAgainAtZero()
    {
        platform::AudioPlayer& p = opened();
        p.play();
        QVERIFY(rig_->waitFor([&] { return p.position() > 200; }));
        p.stop();
        QCOMPARE(p.lastCommand(), platform::AudioCommand::Stop);
        // Stop freezes the position where it was; only Close brings length and position to zero.
        const qint32 stopped = p.position();
        rig_->wait(200);
        QCOMPARE(p.position(), stopped);
        p.close();
        QCOMPARE(p.lastCommand(), platform::AudioCommand::Close);
        QCOMPARE(p.length(), 0);
        QCOMPARE(p.position(), 0);
        p.open();
        QVERIFY(p.length() >= ShortestTone);
        QCOMPARE(p.position(), 0);
    }

    // A seek moves to its target and holds there; it is seen at the next
    // status event, and Play goes on from there.
    void seekHoldsAtItsTarget_data() { rows(); }
    void seekHoldsAtItsTarget()
    {
        platform::AudioPlayer& p = opened();
        p.play();
        QVERIFY(rig_->waitFor([&] { return p.position() > 100; }));
        p.pause();
        // Zeroing the counter here means the waitFor below counts only events that come after the
        // seek.
        rig_->statusEvents = 0;
        p.seek(2000);
        QCOMPARE(p.lastCommand(), platform::AudioCommand::Seek);
        // The target is read at once, before any status event confirms it.
        QCOMPARE(p.position(), 2000);
        QVERIFY(rig_->waitFor([&] { return rig_->statusEvents > 0; }));
        // The status event does not change the last command.
        QCOMPARE(p.lastCommand(), platform::AudioCommand::Seek);
        QCOMPARE(p.position(), 2000);
        p.play();
        QCOMPARE(p.lastCommand(), platform::AudioCommand::Play);
        QVERIFY(p.position() >= 2000);
        QVERIFY(rig_->waitFor([&] { return p.position() > 2100; }));
        // Backwards too.
        p.seek(500);
        QCOMPARE(p.position(), 500);
        p.play();
        QVERIFY(rig_->waitFor([&] { return p.position() > 600; }));
        QVERIFY(p.position() < 2000);
    }

    // A seek back while playing and Play at once, as a skip does: the
    // position is the target from the first reading on and runs on from
    // there, though the backend may still answer with the old place for a
    // moment.
    void seekBackWhilePlayingReadsTheTargetAtOnce_data() { rows(); }
    void seekBackWhilePlayingReadsTheTargetAtOnce()
    {
        platform::AudioPlayer& p = opened();
        p.play();
        // Waiting for 2500 keeps the target at 500 or above; from 2530 the target is 530.
        QVERIFY(rig_->waitFor([&] { return p.position() >= 2500; }));
        const qint32 before = p.position();
        const qint32 target = before - 2000;
        p.seek(target);
        p.play();
        const qint64 start = rig_->now();
        for (qint64 elapsed = 0; elapsed <= 300; elapsed = rig_->now() - start) {
            const qint32 read = p.position();
            // Expected is the target plus the time since the seek: 100 ms after a seek to 530 it
            // is 630, and reads from 380 to 880 pass.
            const qint64 expected = target + (rig_->now() - start);
            QVERIFY2(qAbs(read - expected) <= 250,
                     qPrintable(QStringLiteral("read %1 at %2 ms after a seek from %3 to %4")
                                    .arg(read)
                                    .arg(rig_->now() - start)
                                    .arg(before)
                                    .arg(target)));
            // Steps of 1 ms during the first 20 ms watch closely just after the seek, then 5 ms
            // steps up to 300 ms.
            rig_->wait(elapsed < 20 ? 1 : 5);
        }
    }

    // The speed holds until it is changed, whatever is opened or closed; it
    // is no command, so a seek is still the last one.
    void speedHoldsAndIsClamped_data() { rows(); }
    void speedHoldsAndIsClamped()
    {
        platform::AudioPlayer& p = opened();
        QCOMPARE(p.speed(), 100);
        p.setSpeed(10);
        // Speeds are clamped to the range 25 to 200: 10 reads 25 and 1000 reads 200.
        QCOMPARE(p.speed(), 25);
        p.setSpeed(1000);
        QCOMPARE(p.speed(), 200);
        p.seek(1000);
        p.setSpeed(75);
        // setSpeed is no command, so the Seek before it is still the last one.
        QCOMPARE(p.lastCommand(), platform::AudioCommand::Seek);
        p.close();
        p.open();
        // Close and Open reset the position to zero but keep the speed at 75.
        QCOMPARE(p.speed(), 75);
        QCOMPARE(p.position(), 0);
    }

    // At half speed the position runs at half the clock's pace, whenever the
    // speed was set, and on the next file opened too.
    void halfSpeedRunsAtHalfThePace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("when");
        // Five moments for each of the three players give fifteen rows.
        for (const char* when :
             {"before Open", "before Play", "while playing", "while paused", "for the next file"}) {
            QTest::addRow("MP3, %s", when) << "real" << data("tone.mp3") << when;
            QTest::addRow("WMA, %s", when) << "real" << data("tone.wma") << when;
            QTest::addRow("test double, %s", when) << "double" << data("tone.mp3") << when;
        }
    }
    void halfSpeedRunsAtHalfThePace()
    {
        QFETCH(QString, file);
        QFETCH(QString, when);
        platform::AudioPlayer& p = opened([&](platform::AudioPlayer& fresh) {
            // The speed set before Open goes to the fresh player through opened's hook.
            if (when == u"before Open")
                fresh.setSpeed(50);
        });
        if (when == u"before Play")
            p.setSpeed(50);
        p.play();
        QVERIFY(rig_->waitFor([&] { return p.position() > 100; }));
        if (when == u"while playing") {
            p.setSpeed(50);
        } else if (when == u"while paused") {
            p.pause();
            p.setSpeed(50);
            p.play();
        } else if (when == u"for the next file") {
            p.setSpeed(50);
            // Opens the other format than the row's file; the double's row uses MP3, so it opens
            // tone.wma, which its catalogue holds.
            p.setFileName(data(file.endsWith(u".wma") ? "tone.mp3" : "tone.wma"));
            p.open();
            p.play();
            QVERIFY(rig_->waitFor([&] { return p.position() > 50; }));
        }
        QCOMPARE(p.speed(), 50);
        // Measured over 1000 ms of the rig's time: moved must be half the elapsed time within 200,
        // so 1040 ms elapsed expects 520 and accepts 320 to 720.
        const qint64 start = rig_->now();
        const qint32 from = p.position();
        rig_->wait(1000);
        const qint64 elapsed = rig_->now() - start;
        const qint32 moved = p.position() - from;
        QVERIFY2(qAbs(moved - elapsed / 2) <= 200,
                 qPrintable(QStringLiteral("moved %1 ms in %2 ms").arg(moved).arg(elapsed)));
    }

    void endOfTrack_data() { rows(); }
    void endOfTrack()
    {
        platform::AudioPlayer& p = opened();
        const qint32 length = p.length();
        // Starting 400 ms before the end reaches it quickly on every format.
        p.seek(length - 400);
        p.play();
        // The end is reached when the position equals the length, and the length does not change.
        QVERIFY(rig_->waitFor([&] { return p.position() == p.length(); }));
        QCOMPARE(p.length(), length);
        // The end is seen at a status event, then the events stop (the
        // last may come late on a busy machine).
        rig_->wait(10 * platform::AudioPlayer::StatusIntervalMs);
        rig_->statusEvents = 0;
        rig_->wait(300);
        QCOMPARE(rig_->statusEvents, 0);
        // Play at the end has no effect but a status event.
        p.play();
        QVERIFY(rig_->waitFor([&] { return rig_->statusEvents > 0; }));
        QCOMPARE(p.position(), length);
    }

    void statusEventsOnlyWhilePlaying_data() { rows(); }
    void statusEventsOnlyWhilePlaying()
    {
        platform::AudioPlayer& p = opened();
        rig_->wait(300);
        // Before Play, at most the one event that follows Open may come.
        QVERIFY(rig_->statusEvents <= 1); // one after the Open
        rig_->statusEvents = 0;
        p.play();
        rig_->wait(600);
        // 600 ms of playing must give at least four status events.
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
        const QString other = data(file.endsWith(u".wma") ? "tone.mp3" : "tone.wma");
        p.play();
        QVERIFY(rig_->waitFor([&] { return p.position() > 200; }));
        p.setFileName(other);
        QCOMPARE(p.fileName(), other);
        p.open();
        // The new file starts at zero and stays there until Play.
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
        // Only the file name is upper-cased and the folder is kept, so tone.mp3 becomes TONE.MP3;
        // fileName returns the name as it was given.
        const QString upper = QFileInfo(file).path() + u'/' + QFileInfo(file).fileName().toUpper();
        p.close();
        p.setFileName(upper);
        p.open();
        QVERIFY(p.length() >= ShortestTone);
        QCOMPARE(p.fileName(), upper);
    }

    // A file that cannot be opened says why, once, from the event loop;
    // the commands that follow do nothing.
    void unplayableFilesSayWhy_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<platform::AudioError::Kind>("kind");
        using Kind = platform::AudioError::Kind;
        QTest::newRow("text renamed .mp3") << data("notaudio.mp3") << Kind::Unplayable;
        QTest::newRow("empty") << QStringLiteral("EMPTY") << Kind::Unplayable;
        QTest::newRow("unreadable") << QStringLiteral("UNREADABLE") << Kind::Unplayable;
        QTest::newRow("missing") << data("missing.mp3") << Kind::FileMissing;
        // A folder and an empty name both count as a missing file, not as an unplayable one.
        QTest::newRow("a folder") << Data << Kind::FileMissing;
        QTest::newRow("no name") << QString() << Kind::FileMissing;
    }
    void unplayableFilesSayWhy()
    {
        QFETCH(QString, file);
        QFETCH(platform::AudioError::Kind, kind);
        QTemporaryDir dir;
        // The EMPTY row is a copy of notaudio.mp3 cut to zero bytes; the UNREADABLE row is a full
        // copy of tone.mp3 with every permission removed, and that row is skipped when the file
        // can still be opened.
        if (file == u"EMPTY" || file == u"UNREADABLE") {
            const bool unreadable = file == u"UNREADABLE";
            file = dir.filePath(QStringLiteral("song.mp3"));
            QVERIFY(QFile::copy(data(unreadable ? "tone.mp3" : "notaudio.mp3"), file));
            QVERIFY(QFile::resize(file, unreadable ? QFileInfo(file).size() : 0));
            if (unreadable) {
                QVERIFY(QFile::setPermissions(file, {}));
                if (QFile(file).open(QIODevice::ReadOnly))
                    QSKIP("Root reads any file");
            }
        }
        RealRig rig;
        int errors = 0;
        platform::AudioPlayer& p = rig.player();
        p.setErrorHandler([&] { ++errors; });
        p.setFileName(file);
        p.open();
        // The error kind is known right after Open, but the handler runs only later from the event
        // loop, once, during the wait that follows.
        QCOMPARE(errors, 0); // not from inside the command
        QCOMPARE(p.error().kind, kind);
        QCOMPARE(p.length(), 0);
        p.play();
        // Play is recorded as the last command even though it does nothing.
        QCOMPARE(p.lastCommand(), platform::AudioCommand::Play);
        rig.wait(300);
        QCOMPARE(errors, 1);
        QCOMPARE(p.position(), 0);
        p.seek(1000);
        p.play();
        p.pause();
        rig.wait(200);
        QCOMPARE(p.position(), 0);
        // A file that failed to open gives no status events.
        QCOMPARE(rig.statusEvents, 0);
        QCOMPARE(errors, 1);
        // The detail text is logged for reading but not compared.
        qInfo() << "reason:" << p.error().detail;

        // The next Open that succeeds clears it.
        p.setFileName(data("tone.mp3"));
        p.open();
        // A successful Open on tone.mp3 clears the earlier error.
        QCOMPARE(p.error(), platform::AudioError{});
        QVERIFY(p.length() > 0);
    }

    // Its header promises three seconds: it plays what there is and ends.
    void truncatedFileEnds()
    {
        RealRig rig;
        int errors = 0;
        platform::AudioPlayer& p = rig.player();
        p.setErrorHandler([&] { ++errors; });
        p.setFileName(data("truncated.mp3"));
        p.open();
        p.play();
        // Only reaching the end is required; the error count and detail are logged, not compared.
        QVERIFY(rig.waitFor([&] { return p.position() == p.length(); }));
        qInfo() << "errors:" << errors << p.error().detail;
    }

    void fileDeletedWhilePlayingEnds()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("song.mp3"));
        QVERIFY(QFile::copy(data("tone.mp3"), copy));
        RealRig rig;
        platform::AudioPlayer& p = rig.player();
        p.setFileName(copy);
        p.open();
        p.play();
        QVERIFY(rig.waitFor([&] { return p.position() > 200; }));
        // Removing the file while it plays still lets the position run to the end.
        QVERIFY(QFile::remove(copy));
        QVERIFY(rig.waitFor([&] { return p.position() == p.length(); }));
        p.stop();
        p.close();
        p.open();
        // Open on the file that is now gone leaves the length at zero.
        QCOMPARE(p.length(), 0);
    }
};

QTEST_MAIN(TestAudioPlayer)
#include "test_audioplayer.moc"
