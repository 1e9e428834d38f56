// The transport strip along the top of the editor, driven through its
// widgets as a user drives it (buttons, a press and a release on the
// slider), on the scripted player: the widgets' states in each state of
// the strip, the display, seeking, the end of the track, and no timer left
// running while nothing plays.

#include "tests/editor/audioeditor.h"

#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>

namespace {

// "Play+ Pause- Stop- Slider- followTimer-": the widgets, and the follow timer
// as the strip's rules set it.
QString strip(AudioEditor& e)
{
    const auto mark = [](const char* name, bool on) {
        return QString::fromLatin1(name) + (on ? u'+' : u'-');
    };
    return QStringList{mark("Play", e.w->playButton->isEnabled()),
                       mark("Pause", e.w->pauseButton->isEnabled()),
                       mark("Stop", e.w->stopButton->isEnabled()),
                       mark("Slider", e.w->positionSlider->isEnabled()),
                       mark("followTimer", e.w->transport().controls().followTimer)}
        .join(u' ');
}

// Where on the slider's groove a press puts the handle on this value.
QPoint pointOf(QSlider& slider, int value)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    const QRect groove = slider.style()->subControlRect(QStyle::CC_Slider, &option,
                                                        QStyle::SC_SliderGroove, &slider);
    const QRect handle = slider.style()->subControlRect(QStyle::CC_Slider, &option,
                                                        QStyle::SC_SliderHandle, &slider);
    const int span = groove.width() - handle.width();
    const int x =
        groove.x() + handle.width() / 2
        + QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), value, span);
    return {x, slider.height() / 2};
}

// Steps: "attach" (song.mp3), "attach other" (other.wma), "play", "pause",
// "stop" (the buttons), "press N" (a
// press on the slider where it means second N), "move N" (the pressed
// handle dragged there), "release", "wait MS".
void run(AudioEditor& e, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QString what = step.section(u' ', 0, 0);
        const int n = step.section(u' ', 1, 1).toInt();
        if (what == u"attach")
            e.attach(step == u"attach other" ? QStringLiteral("other.wma")
                                             : QStringLiteral("song.mp3"));
        else if (what == u"play")
            e.w->playButton->click();
        else if (what == u"pause")
            e.w->pauseButton->click();
        else if (what == u"stop")
            e.w->stopButton->click();
        else if (what == u"press")
            QTest::mousePress(e.w->positionSlider, Qt::LeftButton, {},
                              pointOf(*e.w->positionSlider, n));
        else if (what == u"move")
            QTest::mouseMove(e.w->positionSlider, pointOf(*e.w->positionSlider, n));
        else if (what == u"release")
            QTest::mouseRelease(e.w->positionSlider, Qt::LeftButton, {},
                                pointOf(*e.w->positionSlider, e.w->positionSlider->value()));
        else if (what == u"wait")
            e.advance(n);
        else
            QFAIL(qPrintable(step));
    }
}

} // namespace

class TestTransportStrip : public QObject {
    Q_OBJECT
private slots:
    void states_data();
    void states();
    void seekResumesAtTheNextStatusEvent();
    void focusGoesBackToTheLyrics();
    void otherButtonsAndTheWheelDoNothing();
};

void TestTransportStrip::states_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("position"); // the player's, in ms; -1: nothing open
    QTest::addColumn<bool>("quiet");   // no timer armed: nothing ticks

    QTest::newRow("no audio") << QStringList{} << "Play- Pause- Stop- Slider- followTimer-"
                              << "00:00" << 0 << -1 << true;
    QTest::newRow("ready") << QStringList{"attach", "wait 100"}
                           << "Play+ Pause- Stop- Slider- followTimer-"
                           << "00:00" << 0 << 0 << true;
    QTest::newRow("playing") << QStringList{"attach", "play", "wait 2500"}
                             << "Play- Pause+ Stop+ Slider+ followTimer+"
                             << "00:02" << 2 << 2500 << false;
    // While the user holds the slider the display goes on showing the
    // playing position.
    QTest::newRow("dragging") << QStringList{"attach",   "play",      "wait 2500",
                                             "press 40", "wait 1000", "move 45"}
                              << "Play- Pause+ Stop+ Slider+ followTimer-"
                              << "00:03" << 45 << 3500 << false;
    // The player holds at the chosen second until the next status event.
    QTest::newRow("seeking") << QStringList{"attach", "play", "wait 2500", "press 40", "release"}
                             << "Play- Pause+ Stop+ Slider+ followTimer-"
                             << "00:02" << 40 << 40'000 << false;
    QTest::newRow("resumed at the chosen second")
        << QStringList{"attach", "play", "wait 2500", "press 40", "release", "wait 1500"}
        << "Play- Pause+ Stop+ Slider+ followTimer+"
        << "00:41" << 41 << 41'450 << false;
    QTest::newRow("paused") << QStringList{"attach", "play", "wait 3200", "pause", "wait 5000"}
                            << "Play+ Pause- Stop+ Slider- followTimer+"
                            << "00:03" << 3 << 3200 << true;
    QTest::newRow("play after pause resumes")
        << QStringList{"attach", "play", "wait 3200", "pause", "wait 5000", "play", "wait 1000"}
        << "Play- Pause+ Stop+ Slider+ followTimer+"
        << "00:04" << 4 << 4200 << false;
    QTest::newRow("stopped") << QStringList{"attach", "play", "wait 3200", "stop", "wait 1000"}
                             << "Play+ Pause- Stop+ Slider- followTimer-"
                             << "00:00" << 0 << -1 << true;
    QTest::newRow("play after stop starts at 0")
        << QStringList{"attach", "play", "wait 3200", "stop", "play", "wait 1200"}
        << "Play- Pause+ Stop+ Slider+ followTimer+"
        << "00:01" << 1 << 1200 << false;
    QTest::newRow("ended") << QStringList{"attach", "play", "wait 66000"}
                           << "Play+ Pause- Stop- Slider- followTimer-"
                           << "00:00" << 0 << -1 << true;
    QTest::newRow("play after the end starts at 0")
        << QStringList{"attach", "play", "wait 66000", "play", "wait 2000"}
        << "Play- Pause+ Stop+ Slider+ followTimer+"
        << "00:02" << 2 << 2000 << false;
    // A second Attach while playing: slider and display at 0 of the file
    // attached, the same one again too.
    QTest::newRow("another song attached while playing")
        << QStringList{"attach", "play", "wait 9500", "attach other", "wait 100"}
        << "Play+ Pause+ Stop+ Slider+ followTimer+"
        << "00:00" << 0 << 0 << true;
    QTest::newRow("the same song attached again while playing")
        << QStringList{"attach", "play", "wait 9500", "attach", "wait 100"}
        << "Play+ Pause+ Stop+ Slider+ followTimer+"
        << "00:00" << 0 << 0 << true;
    QTest::newRow("past a minute")
        << QStringList{"attach", "play", "wait 65200"} << "Play- Pause+ Stop+ Slider+ followTimer+"
        << "01:05" << 65 << 65'200 << false;
}

void TestTransportStrip::states()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, strip);
    QFETCH(QString, display);
    QFETCH(int, slider);
    QFETCH(int, position);
    QFETCH(bool, quiet);

    AudioEditor e;
    e.song(QStringLiteral("song.mp3"), 65'500);
    e.song(QStringLiteral("other.wma"), 30'000);
    e.w->show();
    // The window's own wake-ups (the date, the emblem) stay; quiet means no
    // other.
    const int resting = e.audioClock.activeTimers();
    run(e, steps);

    QCOMPARE(::strip(e), strip);
    QCOMPARE(e.w->positionLabel->text(), display);
    QCOMPARE(e.w->positionSlider->value(), slider);
    if (position < 0)
        QVERIFY(e.audio.made.isEmpty() || !e.audioPlayer().isOpen());
    else
        QCOMPARE(e.audioPlayer().position(), position);
    QCOMPARE(e.audioClock.activeTimers() == resting, quiet);
}

// The release pauses and seeks; playback goes on from the second under
// the slider at the next status event, not at once.
void TestTransportStrip::seekResumesAtTheNextStatusEvent()
{
    AudioEditor e;
    e.song(QStringLiteral("song.mp3"), 65'500);
    e.w->show();
    run(e, {"attach", "play", "wait 2500", "press 30"});
    e.audioPlayer().commands.clear();
    run(e, {"release"});
    QCOMPARE(e.audioPlayer().commands, (QStringList{"Pause", "Seek 30000"}));
    QCOMPARE(e.audioPlayer().lastCommand(), platform::AudioCommand::Seek);
    run(e, {"wait 49"});
    QCOMPARE(e.audioPlayer().commands, (QStringList{"Pause", "Seek 30000"}));
    QVERIFY(!e.audioPlayer().isPlaying());
    run(e, {"wait 1"});
    QCOMPARE(e.audioPlayer().commands, (QStringList{"Pause", "Seek 30000", "Play"}));
    QVERIFY(e.audioPlayer().isPlaying());
    QCOMPARE(e.audioPlayer().position(), 30'000);
}

void TestTransportStrip::focusGoesBackToTheLyrics()
{
    AudioEditor e;
    e.song(QStringLiteral("song.mp3"));
    e.w->show();
    QApplication::setActiveWindow(e.w.get());
    QVERIFY(QTest::qWaitForWindowActive(e.w.get()));
    run(e, {"attach", "play", "wait 1000", "press 10"});
    e.w->newButton->setFocus();
    run(e, {"release"});
    QCOMPARE(QApplication::focusWidget(), e.w->textBox);

    // With the lyrics locked by a job the focus stays where it is.
    run(e, {"wait 100", "press 20"});
    e.w->newButton->setFocus();
    e.w->textBox->setEnabled(false);
    run(e, {"release"});
    QCOMPARE(QApplication::focusWidget(), e.w->newButton);
}

// A right click or the wheel would move the slider without a seek.
void TestTransportStrip::otherButtonsAndTheWheelDoNothing()
{
    AudioEditor e;
    e.song(QStringLiteral("song.mp3"));
    e.w->show();
    run(e, {"attach", "play", "wait 1000"});
    e.audioPlayer().commands.clear();
    QTest::mouseClick(e.w->positionSlider, Qt::RightButton, {}, pointOf(*e.w->positionSlider, 50));
    QWheelEvent wheel(QPointF(10, 5), e.w->positionSlider->mapToGlobal(QPointF(10, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(e.w->positionSlider, &wheel);
    QCOMPARE(e.w->positionSlider->value(), 1);
    QCOMPARE(e.w->transport().state(), player::TransportState::Playing);
    QCOMPARE(e.audioPlayer().commands, QStringList{});
    QCOMPARE(e.w->positionSlider->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(TestTransportStrip)
#include "test_transportstrip.moc"
