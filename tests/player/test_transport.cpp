// The editor's transport on the test double of the player, in scripted
// time: states, controls, the display, the follow timer, seeking, skips,
// playing from a place and the speed.
#include "core/positiontext.h"
#include "platform/testing/fakeaudioplayer.h"
#include "platform/testing/scriptedclock.h"
#include "player/transport.h"

#include <QSignalSpy>
#include <QTest>

using namespace player;
using platform::testing::FakeAudioPlayer;

// Registering AudioError as a metatype lets it be stored in a QVariant. The QFETCH column in the
// failure test needs that, and so does reading the error argument back from the QSignalSpy with
// value<AudioError>().
Q_DECLARE_METATYPE(platform::AudioError)

namespace {

// Strip registers the lengths of these two files as 65 500 ms and 9 000 ms. Their slider maxima in
// whole seconds are therefore 65 and 9.
const QString Song = QStringLiteral("/music/song.mp3");
const QString Other = QStringLiteral("/music/other.wma");

// A fresh fixture for each test: a scripted clock, a factory of fake players, one player made from
// it, and the transport driving that player. Members are built in declaration order, so the clock
// must come before the factory that takes it, and the player before the transport that holds a
// reference to it. Destruction runs in reverse, so the transport goes first.
struct Strip {
    Strip()
    {
        // Lengths are in milliseconds. The 800 ms file is shorter than a second, so its slider
        // maximum is 0. The two-hour file lets a test go past an hour.
        players.addFile(Song, 65'500);
        players.addFile(Other, 9'000);
        players.addFile(QStringLiteral("/music/blip.mp3"), 800);
        players.addFile(QStringLiteral("/music/long.mp3"), 2 * 3'600'000);
        // The display as the strip shows it: a new text at each change of
        // the second.
        QObject::connect(&transport, &Transport::positionChanged, [this](qint64 milliseconds) {
            // Only a change of the displayed text is recorded. Before anything is shown, the
            // baseline is "00:00", so reports from 0 to 999 ms at the start add nothing. A report
            // at 1000 ms adds {now, "00:01"}.
            const QString text = lrc::positionText(milliseconds);
            if (text != (shown.isEmpty() ? QStringLiteral("00:00") : shown.last().second))
                shown.append({clock.now(), text});
        });
    }
    // The fake behind the transport's player, taken as the first one the factory has made.
    FakeAudioPlayer& audioPlayer() { return *players.made.first(); }
    void attachAndPlay(const QString& file = Song)
    {
        transport.attach(file);
        transport.play();
    }
    // Brings the strip to the state with Song attached, played for 5.5 s
    // where it plays at all.
    void reach(TransportState state)
    {
        // The steps build on one another: each state runs every step of the states before it.
        // Every state past Ready has first played for 5.5 s from zero.
        if (state == TransportState::NoAudio)
            return;
        transport.attach(Song);
        if (state == TransportState::Ready)
            return;
        transport.play();
        clock.advance(5500);
        if (state == TransportState::Paused)
            transport.pause();
        if (state == TransportState::Stopped)
            transport.stop();
        // Pressing the slider without moving it leaves it at second 5. Releasing it for Seeking
        // asks for a seek to 5 000 ms, and nothing advances the clock afterwards.
        if (state == TransportState::Dragging || state == TransportState::Seeking)
            transport.pressSlider();
        if (state == TransportState::Seeking)
            transport.releaseSlider();
        // A seek to second 65 lands 500 ms before the end of the 65 500 ms song. The following
        // second of clock takes in the status event that resumes play and the one that sees the
        // end.
        if (state == TransportState::Ended) {
            transport.pressSlider();
            transport.moveSlider(65);
            transport.releaseSlider();
            clock.advance(1000);
        }
    }
    // The commands issued to the player since it had issued this many.
    QStringList commandsSince(qsizetype issued) { return audioPlayer().commands.mid(issued); }

    platform::testing::ScriptedClock clock;
    platform::testing::FakeAudioPlayers players{clock};
    std::unique_ptr<platform::AudioPlayer> player = players.create();
    // The transport keeps references to the player and the clock, both owned by this Strip, which
    // outlives it.
    Transport transport{*player, clock};
    QList<std::pair<qint64, QString>> shown; // every new display, with its time
};

// Arguments are given in the order Play, Pause, Stop, slider, follow timer. That is the order this
// helper assumes for StripControls' fields.
StripControls controls(bool play, bool pause, bool stop, bool slider, bool timer)
{
    return {play, pause, stop, slider, timer};
}

// While playing, everything but Play is enabled. Tests that start playback in other ways expect
// this same set.
const StripControls PlayingControls = controls(false, true, true, true, true);

} // namespace

namespace QTest {
// Lets QCOMPARE print a TransportState by its name when a comparison fails. The string is copied
// with qstrdup because QTest frees what toString returns with delete[].
template <> char* toString(const TransportState& state)
{
    return qstrdup(stateName(state));
}
} // namespace QTest

class TestTransport : public QObject {
    Q_OBJECT
private slots:
    void startsWithNoAudio()
    {
        Strip s;
        QCOMPARE(s.transport.state(), TransportState::NoAudio);
        QCOMPARE(s.transport.controls(), StripControls{});
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:00");
        QCOMPARE(s.transport.sliderMaximum(), 0);
        // Nothing is scheduled on the clock before a file is attached.
        QCOMPARE(s.clock.activeTimers(), 0);
    }

    void attachOpensTheFileStoppedAtZero_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("maximum");
        // The maximum is the length in whole seconds, rounded down: 65 500 ms gives 65 and 800 ms
        // gives 0.
        QTest::newRow("65.5 seconds") << Song << 65;
        QTest::newRow("shorter than a second") << "/music/blip.mp3" << 0;
    }
    void attachOpensTheFileStoppedAtZero()
    {
        QFETCH(QString, file);
        QFETCH(int, maximum);
        Strip s;
        s.transport.attach(file);
        // An attach issues Close before Open even when nothing was open.
        QCOMPARE(s.audioPlayer().commands, (QStringList{"Close", "Open"}));
        QCOMPARE(s.audioPlayer().fileName(), file);
        QCOMPARE(s.transport.sliderMaximum(), maximum);
        QCOMPARE(s.transport.state(), TransportState::Ready);
        QCOMPARE(s.transport.controls(), controls(true, false, false, false, false));
        // Five seconds of clock leave the position at 0, since an attach does not start playback.
        s.clock.advance(5000);
        QCOMPARE(s.audioPlayer().position(), 0);
        QVERIFY(!s.transport.following());
    }

    // The display changes in the very millisecond the position crosses a
    // second, and the follow timer wakes only then.
    void playFollowsEachSecond()
    {
        Strip s;
        s.attachAndPlay();
        // The first two commands, Close and Open, come from the attach. Play then issues another
        // Open before Play itself.
        QCOMPARE(s.audioPlayer().commands.mid(2), (QStringList{"Open", "Play"}));
        QCOMPARE(s.transport.state(), TransportState::Playing);
        QCOMPARE(s.transport.controls(), controls(false, true, true, true, true));
        // The baseline is taken after Play so that the count covers only the 5.5 s that follow.
        const qint64 firings = s.clock.firings();
        s.clock.advance(5500);
        const QList<std::pair<qint64, QString>> expected{
            {1000, "00:01"}, {2000, "00:02"}, {3000, "00:03"}, {4000, "00:04"}, {5000, "00:05"}};
        QCOMPARE(s.shown, expected);
        QCOMPARE(s.transport.sliderValue(), 5);
        // 6 follow ticks (one at once, then one per second) and a status
        // event every 50 ms.
        QCOMPARE(s.clock.firings() - firings, 6 + 5500 / 50);
    }

    void pauseHoldsAndPlayResumes()
    {
        Strip s;
        s.attachAndPlay();
        s.clock.advance(2500);
        s.transport.pause();
        QCOMPARE(s.transport.state(), TransportState::Paused);
        QCOMPARE(s.transport.controls(), controls(true, false, true, false, true));
        QCOMPARE(s.audioPlayer().commands.last(), "Pause");
        // Nothing ticks while paused, but one status event after the pause.
        s.clock.advance(100);
        const qint64 firings = s.clock.firings();
        s.clock.advance(10'000);
        // Not a single firing in 10 s shows that no timer wakes while paused.
        QCOMPARE(s.clock.firings(), firings);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:02");

        // Resuming re-issues Open before Play.
        s.transport.play();
        QCOMPARE(s.audioPlayer().commands.mid(s.audioPlayer().commands.size() - 2),
                 (QStringList{"Open", "Play"}));
        // Playback goes on from 2 500 ms: 499 ms later the position is at 2 999, still "00:02",
        // and one more millisecond crosses into "00:03".
        s.clock.advance(499);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:02");
        s.clock.advance(1);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:03");
    }

    void stopClosesAndStartsAgainAtZero()
    {
        Strip s;
        s.attachAndPlay();
        s.clock.advance(3500);
        s.transport.stop();
        QCOMPARE(s.transport.state(), TransportState::Stopped);
        QCOMPARE(s.transport.controls(), controls(true, false, true, false, false));
        // Stop resets the display and the slider to zero, closes the track and leaves no timer
        // running.
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:00");
        QCOMPARE(s.transport.sliderValue(), 0);
        QCOMPARE(s.audioPlayer().commands.mid(s.audioPlayer().commands.size() - 2),
                 (QStringList{"Stop", "Close"}));
        QCOMPARE(s.clock.activeTimers(), 0);

        // After a stop, Play starts from the beginning, so 1.5 s shows "00:01".
        s.transport.play();
        s.clock.advance(1500);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:01");
    }

    // While the user drags, the display shows where the audio plays; after
    // the release playback resumes at the slider's second at the next
    // status event, not at once.
    void dragThenSeekAtTheNextStatusEvent()
    {
        Strip s;
        // The test expects a release of the slider to emit focusToLyrics exactly once.
        QSignalSpy focus(&s.transport, &Transport::focusToLyrics);
        s.attachAndPlay();
        s.clock.advance(2000);
        s.transport.pressSlider();
        QCOMPARE(s.transport.state(), TransportState::Dragging);
        QVERIFY(!s.transport.controls().followTimer);
        // Audio plays on while the slider is held, to 3 510 ms in all. The display stays at
        // "00:02" until something moves the slider.
        s.clock.advance(1510);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()),
                 "00:02"); // nothing moved the slider
        // Moving the slider sets its value to 40. The display catches up only to where the audio
        // is, 3.51 s, so it shows "00:03", not "00:40".
        s.transport.moveSlider(40);
        QCOMPARE(s.transport.sliderValue(), 40);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:03");

        s.transport.releaseSlider();
        QCOMPARE(s.transport.state(), TransportState::Seeking);
        QCOMPARE(focus.size(), 1);
        // The release pauses and seeks to the slider's second times 1000 ms, and nothing plays
        // yet.
        QCOMPARE(s.audioPlayer().commands.mid(s.audioPlayer().commands.size() - 2),
                 (QStringList{"Pause", "Seek 40000"}));
        QCOMPARE(s.audioPlayer().position(), 40'000);
        QVERIFY(!s.audioPlayer().isPlaying());
        // Steps the clock one millisecond at a time until the fake counts a new status event.
        // Every step checks that Seek is still the last command, so Play must not come before that
        // event.
        const int events = s.audioPlayer().statusEvents();
        while (s.audioPlayer().statusEvents() == events) {
            QCOMPARE(s.audioPlayer().lastCommand(), platform::AudioCommand::Seek);
            s.clock.advance(1);
        }
        QCOMPARE(s.audioPlayer().commands.last(), "Play");
        QCOMPARE(s.transport.state(), TransportState::Playing);
        QCOMPARE(s.transport.controls(), controls(false, true, true, true, true));
        // One millisecond of play after the resume already reports second 40. A further second
        // reports 41.
        s.clock.advance(1);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:40");
        s.clock.advance(1000);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:41");
    }

    void endOfTheTrack()
    {
        Strip s;
        s.attachAndPlay(QStringLiteral("/music/blip.mp3"));
        s.clock.advance(799);
        QCOMPARE(s.transport.state(), TransportState::Playing);
        // At 800 ms the position reaches the 800 ms length of the file.
        s.clock.advance(1); // the status event at 800 ms sees the end
        QCOMPARE(s.transport.state(), TransportState::Ended);
        QCOMPARE(s.transport.controls(), controls(true, false, false, false, false));
        // Ended resets the display and the slider, closes the track with Stop and Close, and
        // leaves no timers.
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:00");
        QCOMPARE(s.transport.sliderValue(), 0);
        QCOMPARE(s.audioPlayer().commands.mid(s.audioPlayer().commands.size() - 2),
                 (QStringList{"Stop", "Close"}));
        QCOMPARE(s.clock.activeTimers(), 0);
        // Play after the end starts from the beginning.
        s.transport.play();
        // Play after the end starts over, so 500 ms of clock gives a position of 500.
        s.clock.advance(500);
        QCOMPARE(s.audioPlayer().position(), 500);
    }

    // The new file, or the same one again, stands at 0, and so do the
    // slider and the display.
    void attachWhilePlayingOpensTheFileStoppedAtZero_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("maximum");
        // The maxima are the lengths of the files in whole seconds, 9 000 ms and 65 500 ms.
        QTest::newRow("another file") << Other << 9;
        QTest::newRow("the same file") << Song << 65;
    }
    void attachWhilePlayingOpensTheFileStoppedAtZero()
    {
        QFETCH(QString, second);
        QFETCH(int, maximum);
        Strip s;
        s.attachAndPlay();
        s.clock.advance(12'300);
        s.transport.attach(second);
        QCOMPARE(s.audioPlayer().openFile(), second);
        QCOMPARE(s.audioPlayer().position(), 0);
        QCOMPARE(s.transport.state(), TransportState::Ready);
        // The state is Ready, yet all five controls stay enabled. After an attach from nothing,
        // only Play is.
        QCOMPARE(s.transport.controls(), controls(true, true, true, true, true));
        QCOMPARE(s.transport.sliderMaximum(), maximum);
        QCOMPARE(s.transport.sliderValue(), 0);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:00");
        QVERIFY(!s.transport.following());
        // Nothing plays after this attach either: five seconds leave the position and the display
        // at zero.
        s.clock.advance(5000);
        QCOMPARE(s.audioPlayer().position(), 0);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:00");
        s.transport.play();
        s.clock.advance(1500);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:01");
    }

    void anHourOrMoreCountsMinutes()
    {
        Strip s;
        s.attachAndPlay(QStringLiteral("/music/long.mp3"));
        s.transport.pressSlider();
        // Second 4530 is 75 minutes and 30 seconds. The text counts minutes past 60 rather than
        // showing hours, so it reads "75:30".
        s.transport.moveSlider(4530);
        s.transport.releaseSlider();
        // Status events come every 50 ms, so 51 ms takes in the one that resumes play and updates
        // the display.
        s.clock.advance(51);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "75:30");
    }

    // A file the player cannot open or play on: the track closes, the strip
    // stops with only Play enabled, and the failure is reported once with
    // the player's reason. Play tries again.
    void failureStopsAndIsReported_data()
    {
        QTest::addColumn<QString>("file");
        // "attach" only attaches, "play" also calls Play, and "playing" plays for 2.5 s before the
        // fake fails.
        QTest::addColumn<QString>("when"); // "attach", "play", "playing"
        QTest::addColumn<platform::AudioError>("error");
        using Kind = platform::AudioError::Kind;
        QTest::newRow("missing, at Attach")
            << "/music/missing.mp3"
            << "attach" << platform::AudioError{Kind::FileMissing, {}};
        QTest::newRow("refused, at Attach")
            << "/music/notaudio.mp3"
            << "attach" << platform::AudioError{Kind::Unplayable, "Could not determine type"};
        QTest::newRow("refused, at Play")
            << "/music/notaudio.mp3"
            << "play" << platform::AudioError{Kind::Unplayable, "Could not determine type"};
        QTest::newRow("no audio module")
            << Song << "play"
            << platform::AudioError{Kind::ModuleMissing, "songlade_audio.so: missing"};
        QTest::newRow("failing while it plays")
            << Song << "playing"
            << platform::AudioError{Kind::Unplayable, "Internal data stream error"};
    }
    void failureStopsAndIsReported()
    {
        QFETCH(QString, file);
        QFETCH(QString, when);
        QFETCH(platform::AudioError, error);
        Strip s;
        // The unplayable file's detail matches the detail of the rows that use it, so the reported
        // error compares equal.
        s.players.addUnplayableFile(QStringLiteral("/music/notaudio.mp3"),
                                    QStringLiteral("Could not determine type"));
        // The module is missing only for the row that expects it. Every other row opens normally.
        s.players.setModuleMissing(error.kind == platform::AudioError::Kind::ModuleMissing);
        QSignalSpy failed(&s.transport, &Transport::playbackFailed);
        s.transport.attach(file);
        if (when != u"attach")
            s.transport.play();
        if (when == u"playing") {
            s.clock.advance(2500);
            QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:02");
            // The fake fails in the middle of playback with the row's detail as the reason.
            s.audioPlayer().failWhilePlaying(error.detail);
        }
        // The checks run after one more millisecond of clock, the same for every row.
        s.clock.advance(1);

        // Exactly one report, carrying the file name and the player's error, compared whole with
        // ==.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), file);
        QCOMPARE(failed.first().at(1).value<platform::AudioError>(), error);
        QCOMPARE(s.transport.state(), TransportState::Stopped);
        QCOMPARE(s.transport.controls(), controls(true, false, false, false, false));
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:00");
        QCOMPARE(s.transport.sliderValue(), 0);
        QVERIFY(!s.audioPlayer().isOpen());
        // Five seconds later no timer is left and the failure has not been reported again.
        s.clock.advance(5000);
        QCOMPARE(s.clock.activeTimers(), 0);
        QCOMPARE(failed.size(), 1);

        // Play tries again. Each row fails again except "failing while it plays": there the file
        // is fine and only the earlier playback broke, so the count stays 1.
        s.transport.play();
        s.clock.advance(1);
        QCOMPARE(failed.size(), when == u"playing" ? 1 : 2);
    }

    // The position to the millisecond as it plays, 0 while nothing is open.
    void positionAndAttachedAudio()
    {
        Strip s;
        // Before any attach, the position is 0 and no audio is attached.
        QCOMPARE(s.transport.position(), 0);
        QVERIFY(!s.transport.hasAudio());
        s.attachAndPlay();
        QVERIFY(s.transport.hasAudio());
        s.clock.advance(2750);
        QCOMPARE(s.transport.position(), 2750);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:02");
        // Stop sets the position back to 0 but keeps the file attached, so hasAudio stays true.
        s.transport.stop();
        QCOMPARE(s.transport.position(), 0);
        QVERIFY(s.transport.hasAudio());
    }

    // A skip moves the position, the slider and the display at once.
    // Playing goes on from there at once; ready or paused stays so, also
    // past the status event that follows the seek.
    void skipMovesAtOnce_data()
    {
        // Playing and Paused start at 5 500 ms through reach, and Ready starts at 0. The target is
        // the start position plus delta, held at 0 from below: for example, 5 500 − 8 000 ends at
        // 0.
        QTest::addColumn<TransportState>("from");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("text");
        using S = TransportState;
        // While playing, the seek is followed by Play at once. Ready and Paused issue only the
        // Seek.
        QTest::newRow("back while playing")
            << S::Playing << -2000 << 3500 << QStringList{"Seek 3500", "Play"} << "00:03";
        QTest::newRow("forward while playing")
            << S::Playing << 2000 << 7500 << QStringList{"Seek 7500", "Play"} << "00:07";
        QTest::newRow("back past the start while playing")
            << S::Playing << -8000 << 0 << QStringList{"Seek 0", "Play"} << "00:00";
        QTest::newRow("back while paused")
            << S::Paused << -2000 << 3500 << QStringList{"Seek 3500"} << "00:03";
        QTest::newRow("forward while paused")
            << S::Paused << 10'000 << 15'500 << QStringList{"Seek 15500"} << "00:15";
        QTest::newRow("forward when ready")
            << S::Ready << 2000 << 2000 << QStringList{"Seek 2000"} << "00:02";
        QTest::newRow("back when ready")
            << S::Ready << -2000 << 0 << QStringList{"Seek 0"} << "00:00";
    }
    void skipMovesAtOnce()
    {
        QFETCH(TransportState, from);
        QFETCH(int, delta);
        QFETCH(int, target);
        QFETCH(QStringList, commands);
        QFETCH(QString, text);
        Strip s;
        s.reach(from);
        // The status snapshot is compared again after the skip, which must leave it unchanged.
        const TransportStatus before = s.transport.status();
        const QString textBefore = lrc::positionText(s.transport.reportedPosition());
        const qsizetype issued = s.audioPlayer().commands.size();

        s.transport.skip(delta);
        QCOMPARE(s.commandsSince(issued), commands);
        QCOMPARE(s.transport.status(), before);
        QCOMPARE(s.transport.position(), target);
        QCOMPARE(s.transport.sliderValue(), target / 1000);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), text);
        // When the text changed, the last recorded display carries the current clock time, so it
        // was updated at the skip itself and not at a later tick.
        if (text != textBefore)
            QCOMPARE(s.shown.last(), std::make_pair(s.clock.now(), text));
        const bool playing = from == TransportState::Playing;
        QCOMPARE(s.audioPlayer().isPlaying(), playing);

        // A second later the state is the same and no command has been added. So the status event
        // after this seek starts nothing for Ready or Paused, unlike a slider release. The
        // position moves on only while playing.
        s.clock.advance(1000);
        QCOMPARE(s.transport.state(), from);
        QCOMPARE(s.transport.position(), target + (playing ? 1000 : 0));
        QCOMPARE(s.commandsSince(issued), commands);
    }

    // A place at or past the end, by a skip or a play from it, is the end
    // of the track at the status event that follows.
    void aPlaceAtTheEndEndsTheTrack_data()
    {
        QTest::addColumn<TransportState>("from");
        QTest::addColumn<bool>("playFrom"); // else a skip
        QTest::addColumn<QStringList>("commands");
        using S = TransportState;
        // 70 000 ms is past the 65 500 ms length, and the Seek is held at 65 500.
        QTest::newRow("skip while playing")
            << S::Playing << false << QStringList{"Seek 65500", "Play", "Stop", "Close"};
        QTest::newRow("skip while paused")
            << S::Paused << false << QStringList{"Seek 65500", "Stop", "Close"};
        QTest::newRow("play from while playing")
            << S::Playing << true << QStringList{"Seek 65500", "Play", "Stop", "Close"};
        // Stop closed the track, so play from a place opens it again before seeking.
        QTest::newRow("play from after stop")
            << S::Stopped << true << QStringList{"Open", "Seek 65500", "Play", "Stop", "Close"};
    }
    void aPlaceAtTheEndEndsTheTrack()
    {
        QFETCH(TransportState, from);
        QFETCH(bool, playFrom);
        QFETCH(QStringList, commands);
        Strip s;
        s.reach(from);
        const qsizetype issued = s.audioPlayer().commands.size();
        if (playFrom)
            s.transport.playFrom(70'000);
        else
            s.transport.skip(70'000);
        // The display jumps to the held place, second 65, before the end is seen.
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "01:05");
        // One status interval is enough for the event that sees the end, which then issues Stop
        // and Close.
        s.clock.advance(platform::AudioPlayer::StatusIntervalMs);
        QCOMPARE(s.transport.state(), TransportState::Ended);
        QCOMPARE(s.transport.controls(), controls(true, false, false, false, false));
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:00");
        QCOMPARE(s.commandsSince(issued), commands);
    }

    // Play from a place plays from there at once, whatever the strip was
    // doing; a closed track opens again first.
    void playFromPlaysFromThereAtOnce_data()
    {
        QTest::addColumn<TransportState>("from");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("text");
        using S = TransportState;
        // From Ready, Playing and Paused the commands are Seek then Play. Paused sits at 5 500 ms,
        // so playing from 1 000 goes back.
        QTest::newRow("ready") << S::Ready << 10'000 << 10'000 << QStringList{"Seek 10000", "Play"}
                               << "00:10";
        QTest::newRow("playing") << S::Playing << 30'000 << 30'000
                                 << QStringList{"Seek 30000", "Play"} << "00:30";
        QTest::newRow("paused") << S::Paused << 1000 << 1000 << QStringList{"Seek 1000", "Play"}
                                << "00:01";
        // Stopped and Ended have closed the track, so Open comes first.
        QTest::newRow("stopped") << S::Stopped << 20'000 << 20'000
                                 << QStringList{"Open", "Seek 20000", "Play"} << "00:20";
        QTest::newRow("ended") << S::Ended << 3000 << 3000
                               << QStringList{"Open", "Seek 3000", "Play"} << "00:03";
        // A place before the start is held at 0.
        QTest::newRow("before the start")
            << S::Playing << -3000 << 0 << QStringList{"Seek 0", "Play"} << "00:00";
    }
    void playFromPlaysFromThereAtOnce()
    {
        QFETCH(TransportState, from);
        QFETCH(int, ms);
        QFETCH(int, target);
        QFETCH(QStringList, commands);
        QFETCH(QString, text);
        Strip s;
        s.reach(from);
        const qsizetype issued = s.audioPlayer().commands.size();
        s.transport.playFrom(ms);
        QCOMPARE(s.commandsSince(issued), commands);
        QCOMPARE(s.transport.state(), TransportState::Playing);
        QCOMPARE(s.transport.controls(), PlayingControls);
        QCOMPARE(s.transport.position(), target);
        QCOMPARE(s.transport.sliderValue(), target / 1000);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), text);
        QVERIFY(s.audioPlayer().isPlaying());
        s.clock.advance(1000);
        // A second of play moves the position by 1000 and the slider by one: playing from 10 000
        // gives slider 10, then 11.
        QCOMPARE(s.transport.position(), target + 1000);
        QCOMPARE(s.transport.sliderValue(), target / 1000 + 1);
        QCOMPARE(s.commandsSince(issued), commands);
    }

    // Where the strip does not take them, a skip and a play from a place
    // do nothing.
    void skipAndPlayFromRefused_data()
    {
        QTest::addColumn<TransportState>("state");
        QTest::addColumn<bool>("playFrom"); // else a skip
        using S = TransportState;
        // A skip is refused in five states. Play from a place is refused only in NoAudio, Dragging
        // and Seeking, because it reopens a stopped or ended track.
        for (const S state : {S::NoAudio, S::Stopped, S::Ended, S::Dragging, S::Seeking})
            QTest::addRow("skip, %s", stateName(state)) << state << false;
        for (const S state : {S::NoAudio, S::Dragging, S::Seeking})
            QTest::addRow("play from, %s", stateName(state)) << state << true;
    }
    void skipAndPlayFromRefused()
    {
        QFETCH(TransportState, state);
        QFETCH(bool, playFrom);
        Strip s;
        s.reach(state);
        // Checks that reach arrived in the state, since nothing advanced the clock after a
        // release.
        QCOMPARE(s.transport.state(), state);
        const TransportStatus before = s.transport.status();
        const QString text = lrc::positionText(s.transport.reportedPosition());
        const int slider = s.transport.sliderValue();
        const qsizetype issued = s.audioPlayer().commands.size();
        if (playFrom)
            s.transport.playFrom(10'000);
        else
            s.transport.skip(2000);
        QCOMPARE(s.transport.status(), before);
        // The fake player exists even with no audio, so its command list can be read and must stay
        // empty.
        QCOMPARE(s.commandsSince(issued), QStringList{});
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), text);
        QCOMPARE(s.transport.sliderValue(), slider);
    }

    // One key plays and pauses: Pause while something plays, else Play.
    void playPause_data()
    {
        QTest::addColumn<TransportState>("from");
        QTest::addColumn<bool>("attachedWhilePlaying");
        QTest::addColumn<TransportState>("to");
        QTest::addColumn<QStringList>("commands");
        using S = TransportState;
        QTest::newRow("no audio") << S::NoAudio << false << S::NoAudio << QStringList{};
        QTest::newRow("ready") << S::Ready << false << S::Playing << QStringList{"Open", "Play"};
        QTest::newRow("playing") << S::Playing << false << S::Paused << QStringList{"Pause"};
        QTest::newRow("paused") << S::Paused << false << S::Playing << QStringList{"Open", "Play"};
        QTest::newRow("stopped") << S::Stopped << false << S::Playing
                                 << QStringList{"Open", "Play"};
        QTest::newRow("ended") << S::Ended << false << S::Playing << QStringList{"Open", "Play"};
        // During a seek, the key pauses rather than plays, and only Pause is issued.
        QTest::newRow("seeking") << S::Seeking << false << S::Paused << QStringList{"Pause"};
        // Pause stays enabled through the Attach, but nothing plays.
        QTest::newRow("ready after an attach while playing")
            << S::Playing << true << S::Playing << QStringList{"Close", "Open", "Open", "Play"};
    }
    void playPause()
    {
        QFETCH(TransportState, from);
        QFETCH(bool, attachedWhilePlaying);
        QFETCH(TransportState, to);
        QFETCH(QStringList, commands);
        Strip s;
        s.reach(from);
        const qsizetype issued = s.audioPlayer().commands.size();
        if (attachedWhilePlaying)
            s.transport.attach(Other);
        s.transport.playPause();
        QCOMPARE(s.transport.state(), to);
        QCOMPARE(s.commandsSince(issued), commands);
        QCOMPARE(s.audioPlayer().isPlaying(), to == TransportState::Playing);
        // The status event after a Pause during a seek starts nothing.
        s.clock.advance(1000);
        QCOMPARE(s.transport.state(), to);
    }

    // At any speed the display changes as the song crosses each of its
    // seconds, never before, and the follow timer wakes only then. The
    // position is in whole milliseconds of the song, so below normal speed
    // the display may come up to one of them later.
    void followsTheSongsSecondsAtAnySpeed_data()
    {
        QTest::addColumn<int>("speed");
        // The clock's millisecond at which the song reaches each second.
        QTest::addColumn<QList<qint64>>("crossings");
        QTest::newRow("50 %") << 50 << QList<qint64>{2000, 4000};
        QTest::newRow("75 %") << 75 << QList<qint64>{1334, 2667, 4000, 5334};
        QTest::newRow("100 %") << 100 << QList<qint64>{1000, 2000, 3000, 4000, 5000};
        QTest::newRow("200 %") << 200 << QList<qint64>{500,  1000, 1500, 2000, 2500,
                                                       3000, 3500, 4000, 4500, 5000};
    }
    void followsTheSongsSecondsAtAnySpeed()
    {
        QFETCH(int, speed);
        QFETCH(QList<qint64>, crossings);
        Strip s;
        s.transport.setSpeed(speed);
        // The speed is set and the baseline taken before the attach, so the count includes the
        // follow tick at the start of Play.
        const qint64 firings = s.clock.firings();
        s.attachAndPlay();
        s.clock.advance(5499);
        QCOMPARE(s.shown.size(), crossings.size());
        for (qsizetype i = 0; i < crossings.size(); ++i) {
            const auto& [at, text] = s.shown.at(i);
            QCOMPARE(text, QStringLiteral("00:%1").arg(i + 1, 2, 10, QLatin1Char('0')));
            // The lag times the speed must stay under 100, which is less than one song
            // millisecond. That allows up to 1 clock ms late at 50 % and 75 %, and none at 100 %
            // or 200 %.
            QVERIFY2(at >= crossings.at(i) && (at - crossings.at(i)) * speed < 100,
                     qPrintable(QStringLiteral("%1 at %2 ms").arg(text).arg(at)));
        }
        // A follow tick at once, then one at each second, and a status
        // event every 50 ms.
        QCOMPARE(s.clock.firings() - firings, 1 + crossings.size() + 5499 / 50);
    }

    // A change of speed while playing: the position keeps the song's time
    // from then on, and the display its seconds.
    void speedChangesWhilePlaying()
    {
        Strip s;
        s.attachAndPlay();
        s.clock.advance(1500);
        // The new speed is passed to the player at once as "Speed 50".
        s.transport.setSpeed(50);
        QCOMPARE(s.audioPlayer().commands.last(), "Speed 50");
        // At half speed, 999 clock ms add 499.5 song ms to 1 500. Whole milliseconds give 1 999,
        // which still shows "00:01".
        s.clock.advance(999);
        QCOMPARE(s.transport.position(), 1999);
        QCOMPARE(lrc::positionText(s.transport.reportedPosition()), "00:01");
        // 1 001 more clock ms add 500.5 song ms, for 2 500 in all. Second 2 was crossed at clock 2
        // 500, so its display is stamped no later than 2 501.
        s.clock.advance(1001);
        QCOMPARE(s.transport.position(), 2500);
        QCOMPARE(s.shown.size(), 2);
        QVERIFY(s.shown.last().first <= 2501);
        QCOMPARE(s.shown.last().second, "00:02");
    }

    // The speed is passed to the player and told only when it changes,
    // clamped to what the player takes; it holds for files attached later.
    void speedIsToldWhenItChanges()
    {
        Strip s;
        QSignalSpy changed(&s.transport, &Transport::speedChanged);
        QCOMPARE(s.transport.speed(), 100);
        // Setting the speed it already has emits nothing.
        s.transport.setSpeed(100);
        QCOMPARE(changed.size(), 0);
        s.transport.setSpeed(75);
        s.transport.setSpeed(75);
        // The repeated 75 emits nothing. 10 is raised to 25, which does change the speed and is
        // reported as 25.
        s.transport.setSpeed(10);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), 75);
        QCOMPARE(changed.at(1).at(0).toInt(), 25);
        QCOMPARE(s.transport.speed(), 25);
        // The speed reaches the player even before any file is attached.
        QCOMPARE(s.audioPlayer().commands, (QStringList{"Speed 75", "Speed 25"}));
        s.transport.setSpeed(50);
        // The speed set earlier holds for this later attach: 4 000 clock ms at 50 % reach 2 000
        // song ms.
        s.attachAndPlay();
        s.clock.advance(4000);
        QCOMPARE(s.transport.position(), 2000);
        QCOMPARE(s.transport.speed(), 50);
    }

    // Clicks on disabled controls do nothing.
    void disabledControlsDoNothing()
    {
        // With nothing attached, every control is disabled. None of these calls issues a command,
        // changes the state or moves the slider.
        Strip s;
        s.transport.play();
        s.transport.pause();
        s.transport.stop();
        s.transport.pressSlider();
        s.transport.moveSlider(5);
        s.transport.releaseSlider();
        QCOMPARE(s.transport.state(), TransportState::NoAudio);
        QVERIFY(s.audioPlayer().commands.isEmpty());
        QCOMPARE(s.transport.sliderValue(), 0);
    }
};

// Builds a main with a QCoreApplication for the test class. The moc include is required because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTransport)
#include "test_transport.moc"
