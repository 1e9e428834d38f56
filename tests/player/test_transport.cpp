// The editor's transport on the test double of the player, in scripted
// time: states, controls, the display, the follow timer and seeking.
#include "platform/testing/fakeaudioplayer.h"
#include "platform/testing/scriptedclock.h"
#include "player/transport.h"

#include <QSignalSpy>
#include <QTest>

using namespace player;
using platform::testing::FakeAudioPlayer;

Q_DECLARE_METATYPE(platform::AudioError)

namespace {

const QString Song = QStringLiteral("/music/song.mp3");
const QString Other = QStringLiteral("/music/other.wma");

struct Strip {
    Strip()
    {
        players.addFile(Song, 65'500);
        players.addFile(Other, 9'000);
        players.addFile(QStringLiteral("/music/blip.mp3"), 800);
        players.addFile(QStringLiteral("/music/long.mp3"), 2 * 3'600'000);
        QObject::connect(&transport, &Transport::positionChanged, [this](const QString& text) {
            shown.append({clock.now(), text});
        });
    }
    FakeAudioPlayer& audioPlayer() { return *players.made.first(); }
    void attachAndPlay(const QString& file = Song)
    {
        transport.attach(file);
        transport.play();
    }

    platform::testing::ScriptedClock clock;
    platform::testing::FakeAudioPlayers players{clock};
    std::unique_ptr<platform::AudioPlayer> player = players.create();
    Transport transport{*player, clock};
    QList<std::pair<qint64, QString>> shown; // every new display, with its time
};

StripControls controls(bool play, bool pause, bool stop, bool slider, bool timer)
{
    return {play, pause, stop, slider, timer};
}

} // namespace

class TestTransport : public QObject {
    Q_OBJECT
private slots:
    void startsWithNoAudio()
    {
        Strip s;
        QCOMPARE(s.transport.state(), TransportState::NoAudio);
        QCOMPARE(s.transport.controls(), StripControls{});
        QCOMPARE(s.transport.positionText(), "00:00");
        QCOMPARE(s.transport.sliderMaximum(), 0);
        QCOMPARE(s.clock.activeTimers(), 0);
    }

    void attachOpensTheFileStoppedAtZero_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("maximum");
        QTest::newRow("65.5 seconds") << Song << 65;
        QTest::newRow("shorter than a second") << "/music/blip.mp3" << 0;
    }
    void attachOpensTheFileStoppedAtZero()
    {
        QFETCH(QString, file);
        QFETCH(int, maximum);
        Strip s;
        s.transport.attach(file);
        QCOMPARE(s.audioPlayer().commands, (QStringList{"Close", "Open"}));
        QCOMPARE(s.audioPlayer().fileName(), file);
        QCOMPARE(s.transport.sliderMaximum(), maximum);
        QCOMPARE(s.transport.state(), TransportState::Ready);
        QCOMPARE(s.transport.controls(), controls(true, false, false, false, false));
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
        QCOMPARE(s.audioPlayer().commands.mid(2), (QStringList{"Open", "Play"}));
        QCOMPARE(s.transport.state(), TransportState::Playing);
        QCOMPARE(s.transport.controls(), controls(false, true, true, true, true));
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
        QCOMPARE(s.clock.firings(), firings);
        QCOMPARE(s.transport.positionText(), "00:02");

        s.transport.play();
        QCOMPARE(s.audioPlayer().commands.mid(s.audioPlayer().commands.size() - 2),
                 (QStringList{"Open", "Play"}));
        s.clock.advance(499);
        QCOMPARE(s.transport.positionText(), "00:02");
        s.clock.advance(1);
        QCOMPARE(s.transport.positionText(), "00:03");
    }

    void stopClosesAndStartsAgainAtZero()
    {
        Strip s;
        s.attachAndPlay();
        s.clock.advance(3500);
        s.transport.stop();
        QCOMPARE(s.transport.state(), TransportState::Stopped);
        QCOMPARE(s.transport.controls(), controls(true, false, true, false, false));
        QCOMPARE(s.transport.positionText(), "00:00");
        QCOMPARE(s.transport.sliderValue(), 0);
        QCOMPARE(s.audioPlayer().commands.mid(s.audioPlayer().commands.size() - 2),
                 (QStringList{"Stop", "Close"}));
        QCOMPARE(s.clock.activeTimers(), 0);

        s.transport.play();
        s.clock.advance(1500);
        QCOMPARE(s.transport.positionText(), "00:01");
    }

    // While the user drags, the display shows where the audio plays; after
    // the release playback resumes at the slider's second at the next
    // status event, not at once.
    void dragThenSeekAtTheNextStatusEvent()
    {
        Strip s;
        QSignalSpy focus(&s.transport, &Transport::focusToLyrics);
        s.attachAndPlay();
        s.clock.advance(2000);
        s.transport.pressSlider();
        QCOMPARE(s.transport.state(), TransportState::Dragging);
        QVERIFY(!s.transport.controls().followTimer);
        s.clock.advance(1510);
        QCOMPARE(s.transport.positionText(), "00:02"); // nothing moved the slider
        s.transport.moveSlider(40);
        QCOMPARE(s.transport.sliderValue(), 40);
        QCOMPARE(s.transport.positionText(), "00:03");

        s.transport.releaseSlider();
        QCOMPARE(s.transport.state(), TransportState::Seeking);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(s.audioPlayer().commands.mid(s.audioPlayer().commands.size() - 2),
                 (QStringList{"Pause", "Seek 40000"}));
        QCOMPARE(s.audioPlayer().position(), 40'000);
        QVERIFY(!s.audioPlayer().isPlaying());
        const int events = s.audioPlayer().statusEvents();
        while (s.audioPlayer().statusEvents() == events) {
            QCOMPARE(s.audioPlayer().lastCommand(), platform::AudioCommand::Seek);
            s.clock.advance(1);
        }
        QCOMPARE(s.audioPlayer().commands.last(), "Play");
        QCOMPARE(s.transport.state(), TransportState::Playing);
        QCOMPARE(s.transport.controls(), controls(false, true, true, true, true));
        s.clock.advance(1);
        QCOMPARE(s.transport.positionText(), "00:40");
        s.clock.advance(1000);
        QCOMPARE(s.transport.positionText(), "00:41");
    }

    void endOfTheTrack()
    {
        Strip s;
        s.attachAndPlay(QStringLiteral("/music/blip.mp3"));
        s.clock.advance(799);
        QCOMPARE(s.transport.state(), TransportState::Playing);
        s.clock.advance(1); // the status event at 800 ms sees the end
        QCOMPARE(s.transport.state(), TransportState::Ended);
        QCOMPARE(s.transport.controls(), controls(true, false, false, false, false));
        QCOMPARE(s.transport.positionText(), "00:00");
        QCOMPARE(s.transport.sliderValue(), 0);
        QCOMPARE(s.audioPlayer().commands.mid(s.audioPlayer().commands.size() - 2),
                 (QStringList{"Stop", "Close"}));
        QCOMPARE(s.clock.activeTimers(), 0);
        // Play after the end starts from the beginning.
        s.transport.play();
        s.clock.advance(500);
        QCOMPARE(s.audioPlayer().position(), 500);
    }

    // The new file, or the same one again, stands at 0, and so do the
    // slider and the display.
    void attachWhilePlayingOpensTheFileStoppedAtZero_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("maximum");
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
        QCOMPARE(s.transport.controls(), controls(true, true, true, true, true));
        QCOMPARE(s.transport.sliderMaximum(), maximum);
        QCOMPARE(s.transport.sliderValue(), 0);
        QCOMPARE(s.transport.positionText(), "00:00");
        QVERIFY(!s.transport.following());
        s.clock.advance(5000);
        QCOMPARE(s.audioPlayer().position(), 0);
        QCOMPARE(s.transport.positionText(), "00:00");
        s.transport.play();
        s.clock.advance(1500);
        QCOMPARE(s.transport.positionText(), "00:01");
    }

    void anHourOrMoreCountsMinutes()
    {
        Strip s;
        s.attachAndPlay(QStringLiteral("/music/long.mp3"));
        s.transport.pressSlider();
        s.transport.moveSlider(4530);
        s.transport.releaseSlider();
        s.clock.advance(51);
        QCOMPARE(s.transport.positionText(), "75:30");
    }

    // A file the player cannot open or play on: the track closes, the strip
    // stops with only Play enabled, and the failure is reported once with
    // the player's reason. Play tries again.
    void failureStopsAndIsReported_data()
    {
        QTest::addColumn<QString>("file");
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
        s.players.addUnplayableFile(QStringLiteral("/music/notaudio.mp3"),
                                    QStringLiteral("Could not determine type"));
        s.players.setModuleMissing(error.kind == platform::AudioError::Kind::ModuleMissing);
        QSignalSpy failed(&s.transport, &Transport::playbackFailed);
        s.transport.attach(file);
        if (when != u"attach")
            s.transport.play();
        if (when == u"playing") {
            s.clock.advance(2500);
            QCOMPARE(s.transport.positionText(), "00:02");
            s.audioPlayer().failWhilePlaying(error.detail);
        }
        s.clock.advance(1);

        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), file);
        QCOMPARE(failed.first().at(1).value<platform::AudioError>(), error);
        QCOMPARE(s.transport.state(), TransportState::Stopped);
        QCOMPARE(s.transport.controls(), controls(true, false, false, false, false));
        QCOMPARE(s.transport.positionText(), "00:00");
        QCOMPARE(s.transport.sliderValue(), 0);
        QVERIFY(!s.audioPlayer().isOpen());
        s.clock.advance(5000);
        QCOMPARE(s.clock.activeTimers(), 0);
        QCOMPARE(failed.size(), 1);

        s.transport.play();
        s.clock.advance(1);
        QCOMPARE(failed.size(), when == u"playing" ? 1 : 2);
    }

    // Clicks on disabled controls do nothing.
    void disabledControlsDoNothing()
    {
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

QTEST_GUILESS_MAIN(TestTransport)
#include "test_transport.moc"
