// The strip's states and enabled controls, event by event.
#include "player/transportrules.h"

#include <QTest>

using namespace player;
using S = TransportState;
using E = TransportEvent;

namespace {

// Controls written as five letters, upper case for on: playButton (P)lay,
// pauseButton pa(U)se, stopButton (S)top, (L) slider, (T)imer4. "P.S.t" is Play
// and Stop on, the slider and the timer off.
StripControls c(const char* five)
{
    // Reads letter i and counts it on only when it is upper case, so lower case and '.' both read
    // as off; "pUSLT" gives off, on, on, on, on. The string must hold at least five characters.
    const auto on = [&](int i) { return QChar(QLatin1Char(five[i])).isUpper(); };
    // Brace initialisation fills StripControls in its declaration order, taking the letters in the
    // order written.
    return {on(0), on(1), on(2), on(3), on(4)};
}

} // namespace

namespace QTest {
// QCOMPARE calls this on a mismatch to print both statuses: the state's name, then each control's
// value after its letter. The buffer comes from qstrdup, so QTest can free it.
template <> char* toString(const TransportStatus& s)
{
    const StripControls& c = s.controls;
    return qstrdup(QStringLiteral("%1 P%2 U%3 S%4 L%5 T%6")
                       .arg(QLatin1String(stateName(s.state)))
                       .arg(c.playButton)
                       .arg(c.pauseButton)
                       .arg(c.stopButton)
                       .arg(c.positionSlider)
                       .arg(c.followTimer)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class TestTransportRules : public QObject {
    Q_OBJECT
private slots:
    void transitions_data()
    {
        // The column names must match the QFETCH names in transitions().
        QTest::addColumn<TransportStatus>("from");
        QTest::addColumn<TransportEvent>("event");
        QTest::addColumn<TransportStatus>("to");
        // Lower case "." reads as off.
        QTest::newRow("attach at start") << TransportStatus{S::NoAudio, c("pusLt")} << E::Attach
                                         << TransportStatus{S::Ready, c("PusLt")};
        // Attach moves to Ready but keeps pause, stop, slider and timer as they were, and turns
        // Play on.
        QTest::newRow("attach while playing keeps pause, stop, slider and timer")
            << TransportStatus{S::Playing, c("pUSLT")} << E::Attach
            << TransportStatus{S::Ready, c("PUSLT")};
        // Every start into Playing ends at the same strip: Play off, and pause, stop, slider and
        // timer on.
        QTest::newRow("play from ready") << TransportStatus{S::Ready, c("Pusl.")} << E::Play
                                         << TransportStatus{S::Playing, c("pUSLT")};
        QTest::newRow("play after pause") << TransportStatus{S::Paused, c("PuSlT")} << E::Play
                                          << TransportStatus{S::Playing, c("pUSLT")};
        QTest::newRow("play after stop") << TransportStatus{S::Stopped, c("PuSlt")} << E::Play
                                         << TransportStatus{S::Playing, c("pUSLT")};
        QTest::newRow("play after the end") << TransportStatus{S::Ended, c("Pusl.")} << E::Play
                                            << TransportStatus{S::Playing, c("pUSLT")};
        // Pause turns Play on and pause and the slider off, but stop and the timer stay on.
        QTest::newRow("pause keeps the timer on")
            << TransportStatus{S::Playing, c("pUSLT")} << E::Pause
            << TransportStatus{S::Paused, c("PuSlT")};
        // Stopping turns the timer off as well as pause and the slider, unlike pausing.
        QTest::newRow("stop while playing") << TransportStatus{S::Playing, c("pUSLT")} << E::Stop
                                            << TransportStatus{S::Stopped, c("PuSlt")};
        QTest::newRow("stop while paused") << TransportStatus{S::Paused, c("PuSlT")} << E::Stop
                                           << TransportStatus{S::Stopped, c("PuSlt")};
        // A repeated Stop is accepted and changes nothing.
        QTest::newRow("stop again leaves stop enabled")
            << TransportStatus{S::Stopped, c("PuSlt")} << E::Stop
            << TransportStatus{S::Stopped, c("PuSlt")};
        // Pressing the slider turns only the timer off; the other controls stay as in Playing.
        QTest::newRow("slider pressed stops the timer")
            << TransportStatus{S::Playing, c("pUSLT")} << E::SliderPressed
            << TransportStatus{S::Dragging, c("pUSLt")};
        // Releasing moves on to Seeking without changing any control.
        QTest::newRow("slider released")
            << TransportStatus{S::Dragging, c("pUSLt")} << E::SliderReleased
            << TransportStatus{S::Seeking, c("pUSLt")};
        // The timer comes back on only when the seek resumes, which returns to the full Playing
        // strip.
        QTest::newRow("resumed at the next status event")
            << TransportStatus{S::Seeking, c("pUSLt")} << E::SeekResumed
            << TransportStatus{S::Playing, c("pUSLT")};
        // Ended disables stop, pause and the slider and re-enables Play, the same strip as Ready.
        QTest::newRow("end of the track disables stop")
            << TransportStatus{S::Playing, c("pUSLT")} << E::TrackEnded
            << TransportStatus{S::Ended, c("Pusl.")};
        // In every accepted skip row the state and controls come out unchanged.
        QTest::newRow("skip while playing plays on")
            << TransportStatus{S::Playing, c("pUSLT")} << E::Skip
            << TransportStatus{S::Playing, c("pUSLT")};
        QTest::newRow("skip while paused stays paused")
            << TransportStatus{S::Paused, c("PuSlT")} << E::Skip
            << TransportStatus{S::Paused, c("PuSlT")};
        QTest::newRow("skip when ready stays ready")
            << TransportStatus{S::Ready, c("Pusl.")} << E::Skip
            << TransportStatus{S::Ready, c("Pusl.")};
        // This Ready carries the controls left by an attach while playing, and a skip keeps them
        // too.
        QTest::newRow("skip after an attach while playing keeps its controls")
            << TransportStatus{S::Ready, c("PUSLT")} << E::Skip
            << TransportStatus{S::Ready, c("PUSLT")};
        // PlayFrom lands on the same Playing strip from Ready, Playing, Paused, Stopped and Ended
        // alike.
        QTest::newRow("play from a place when ready")
            << TransportStatus{S::Ready, c("Pusl.")} << E::PlayFrom
            << TransportStatus{S::Playing, c("pUSLT")};
        QTest::newRow("play from a place while playing")
            << TransportStatus{S::Playing, c("pUSLT")} << E::PlayFrom
            << TransportStatus{S::Playing, c("pUSLT")};
        QTest::newRow("play from a place after pause")
            << TransportStatus{S::Paused, c("PuSlT")} << E::PlayFrom
            << TransportStatus{S::Playing, c("pUSLT")};
        QTest::newRow("play from a place after stop")
            << TransportStatus{S::Stopped, c("PuSlt")} << E::PlayFrom
            << TransportStatus{S::Playing, c("pUSLT")};
        QTest::newRow("play from a place after the end")
            << TransportStatus{S::Ended, c("Pusl.")} << E::PlayFrom
            << TransportStatus{S::Playing, c("pUSLT")};
    }
    void transitions()
    {
        QFETCH(TransportStatus, from);
        QFETCH(TransportEvent, event);
        QFETCH(TransportStatus, to);
        // Acceptance is checked first, so a refused event fails here instead of at the comparison
        // of next().
        QVERIFY(accepts(from, event));
        // The comparison uses TransportStatus equality and the toString above on failure.
        QCOMPARE(next(from, event), to);
    }

    // Commands come only through their enabled controls.
    void refused_data()
    {
        // No "to" column: refused rows only state that the event is not accepted.
        QTest::addColumn<TransportStatus>("from");
        QTest::addColumn<TransportEvent>("event");
        // Every Play here is refused where the Play letter is off.
        QTest::newRow("play at start") << TransportStatus{S::NoAudio, c("pusl.")} << E::Play;
        QTest::newRow("play while playing") << TransportStatus{S::Playing, c("pUSLT")} << E::Play;
        QTest::newRow("pause while paused") << TransportStatus{S::Paused, c("PuSlT")} << E::Pause;
        // Pause is refused wherever its letter is off, whatever the timer shows.
        QTest::newRow("pause after stop") << TransportStatus{S::Stopped, c("PuSl.")} << E::Pause;
        // Stop is refused in Ended and Ready, where its letter is off.
        QTest::newRow("stop after the end") << TransportStatus{S::Ended, c("Pusl.")} << E::Stop;
        QTest::newRow("stop before any play") << TransportStatus{S::Ready, c("Pusl.")} << E::Stop;
        // The slider press is refused where the slider letter is off.
        QTest::newRow("slider before any play")
            << TransportStatus{S::Ready, c("Pusl.")} << E::SliderPressed;
        QTest::newRow("slider while paused")
            << TransportStatus{S::Paused, c("PuSlT")} << E::SliderPressed;
        // A release is only a transition from Dragging.
        QTest::newRow("release without a press")
            << TransportStatus{S::Playing, c("pUSLT")} << E::SliderReleased;
        // A seek made by a skip while paused or ready does not start playing
        // at the status event that follows it.
        QTest::newRow("resume after a seek while paused")
            << TransportStatus{S::Paused, c("PuSlT")} << E::SeekResumed;
        // With these rows, SeekResumed is refused in Paused, Ready, Playing and Stopped, and among
        // the tested states it is accepted only from Seeking.
        QTest::newRow("resume after a seek when ready")
            << TransportStatus{S::Ready, c("Pusl.")} << E::SeekResumed;
        QTest::newRow("resume after a seek while playing")
            << TransportStatus{S::Playing, c("pUSLT")} << E::SeekResumed;
        QTest::newRow("resume after a seek after stop")
            << TransportStatus{S::Stopped, c("PuSlt")} << E::SeekResumed;
        // With the transition rows, Skip is accepted only in Playing, Paused and Ready among the
        // tested states.
        QTest::newRow("skip with no audio") << TransportStatus{S::NoAudio, c("pusl.")} << E::Skip;
        QTest::newRow("skip after stop") << TransportStatus{S::Stopped, c("PuSlt")} << E::Skip;
        QTest::newRow("skip after the end") << TransportStatus{S::Ended, c("Pusl.")} << E::Skip;
        QTest::newRow("skip while dragging") << TransportStatus{S::Dragging, c("pUSLt")} << E::Skip;
        QTest::newRow("skip while seeking") << TransportStatus{S::Seeking, c("pUSLt")} << E::Skip;
        // PlayFrom is refused with no audio and during a drag or seek, though any other tested
        // state accepts it.
        QTest::newRow("play from a place with no audio")
            << TransportStatus{S::NoAudio, c("pusl.")} << E::PlayFrom;
        QTest::newRow("play from a place while dragging")
            << TransportStatus{S::Dragging, c("pUSLt")} << E::PlayFrom;
        QTest::newRow("play from a place while seeking")
            << TransportStatus{S::Seeking, c("pUSLt")} << E::PlayFrom;
    }
    // Only accepts() is checked; next() is not called for a refused event.
    void refused()
    {
        QFETCH(TransportStatus, from);
        QFETCH(TransportEvent, event);
        QVERIFY(!accepts(from, event));
    }
};

// QTEST_APPLESS_MAIN builds main without an application object, which these pure rule tests do not
// need.
QTEST_APPLESS_MAIN(TestTransportRules)
#include "test_transportrules.moc"
