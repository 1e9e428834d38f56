#include "player/transport.h"

#include "core/positiontext.h"
#include "platform/audioplayer.h"
#include "platform/timer.h"
#include "player/followclock.h"

#include <algorithm>

namespace player {

namespace {
// "Start the timer": its first tick comes at once, as a 1 ms timer's would.
constexpr int FirstTickMs = 1;
} // namespace

Transport::Transport(platform::AudioPlayer& player, platform::Timers& timers, QObject* parent)
    : QObject{parent}, PMMC{player}, Timer4{timers.create()}
{
    Timer4->setHandler([this] { Timer4_Timer(); });
    PMMC.setStatusHandler([this] { PMMC_StatusUpdate(); });
}

Transport::~Transport()
{
    PMMC.setStatusHandler({});
}

bool Transport::following() const
{
    return Timer4->isActive();
}

bool Transport::apply(TransportEvent event)
{
    if (!accepts(status_, event))
        return false;
    const TransportStatus before = status_;
    status_ = next(status_, event);
    if (status_ != before)
        emit stateChanged(status_);
    return true;
}

void Transport::attach(const QString& audioPath)
{
    // The file playing now is going: follow nothing while the new one opens.
    Timer4->stop();
    PMMC.setTimeFormat(platform::AudioPlayer::TimeFormat::Milliseconds);
    PMMC.setFileName(audioPath);
    PMMC.open();
    setSliderMaximum(PMMC.length() / 1000);
    apply(TransportEvent::Attach);
    follow();
}

void Transport::Image1_Click()
{
    if (!apply(TransportEvent::Play))
        return;
    PMMC.open();
    PMMC.play();
    follow();
}

void Transport::Image2_Click()
{
    if (!apply(TransportEvent::Pause))
        return;
    PMMC.pause();
    follow();
}

void Transport::Image3_Click()
{
    if (apply(TransportEvent::Stop))
        closeTrack();
}

void Transport::Slider1_MouseDown()
{
    if (apply(TransportEvent::SliderPressed))
        follow();
}

void Transport::Slider1_MouseUp()
{
    if (!apply(TransportEvent::SliderReleased))
        return;
    PMMC.pause();
    PMMC.seek();
    emit focusToLyrics();
}

void Transport::Slider1_Change(int value)
{
    value = std::clamp(value, 0, maximum_);
    if (!status_.controls.Slider1 || value == value_)
        return;
    value_ = value;
    sliderValueChanged();
}

void Transport::Timer4_Timer()
{
    const qint32 position = PMMC.position();
    setSliderValue(position / 1000);
    // The display too, even when the slider stays: after a seek the slider
    // already stands at the new second while the display still shows the
    // one the drag left.
    setLabel1(lrc::positionText(position));
    const bool moved = position != lastFollowed_;
    lastFollowed_ = position;
    if (status_.controls.Timer4 && status_.state == TransportState::Playing)
        Timer4->start(msToNextSecond(position, moved));
}

void Transport::PMMC_StatusUpdate()
{
    if (PMMC.lastCommand() == QLatin1String("Seek") && apply(TransportEvent::SeekResumed)) {
        PMMC.playFrom(value_ * 1000);
        follow();
    }
    if (PMMC.position() == PMMC.length() && apply(TransportEvent::TrackEnded))
        closeTrack();
}

void Transport::closeTrack()
{
    follow();
    setLabel1(QStringLiteral("00:00"));
    PMMC.stop();
    PMMC.close();
    setSliderValue(0);
}

void Transport::follow()
{
    const bool wanted = status_.controls.Timer4 && status_.state == TransportState::Playing;
    if (!wanted) {
        Timer4->stop();
        return;
    }
    lastFollowed_ = -1;
    Timer4->start(FirstTickMs);
}

void Transport::setSliderValue(int value)
{
    value = std::clamp(value, 0, maximum_);
    if (value == value_)
        return;
    value_ = value;
    emit sliderChanged(value_, maximum_);
    sliderValueChanged();
}

void Transport::setSliderMaximum(int maximum)
{
    maximum_ = std::max(maximum, 0);
    if (value_ > maximum_) {
        value_ = maximum_;
        emit sliderChanged(value_, maximum_);
        sliderValueChanged();
    } else {
        emit sliderChanged(value_, maximum_);
    }
}

void Transport::sliderValueChanged()
{
    setLabel1(lrc::positionText(PMMC.position()));
}

void Transport::setLabel1(const QString& text)
{
    if (text == Label1_)
        return;
    Label1_ = text;
    emit positionChanged(Label1_);
}

} // namespace player
