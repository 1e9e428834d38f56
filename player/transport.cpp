#include "player/transport.h"

#include "platform/audio/audioplayer.h"
#include "platform/timer.h"
#include "player/followclock.h"

#include <algorithm>

namespace player {

namespace {
// "Start the timer": its first tick comes at once, as a 1 ms timer's would.
constexpr int FirstTickMs = 1;
} // namespace

Transport::Transport(platform::AudioPlayer& player, platform::Timers& timers, QObject* parent)
    : QObject{parent}, audioPlayer{player}, followTimer{timers.create()}
{
    followTimer->setHandler([this] { followTick(); });
    audioPlayer.setStatusHandler([this] { onPlayerStatus(); });
    audioPlayer.setErrorHandler([this] { onPlayerError(); });
}

Transport::~Transport()
{
    audioPlayer.setStatusHandler({});
    audioPlayer.setErrorHandler({});
}

bool Transport::following() const
{
    return followTimer->isActive();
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
    followTimer->stop();
    // Released first, so even the file playing now opens again at 0.
    audioPlayer.close();
    audioPlayer.setFileName(audioPath);
    audioPlayer.open();
    setSliderMaximum(audioPlayer.length() / 1000);
    // The new file stands at its start, whatever the last one showed.
    setSliderValue(0);
    reportPosition(audioPlayer.position());
    apply(TransportEvent::Attach);
    follow();
}

void Transport::play()
{
    if (!apply(TransportEvent::Play))
        return;
    audioPlayer.open();
    audioPlayer.play();
    follow();
}

void Transport::pause()
{
    if (!apply(TransportEvent::Pause))
        return;
    audioPlayer.pause();
    follow();
}

void Transport::stop()
{
    if (apply(TransportEvent::Stop))
        closeTrack();
}

void Transport::playPause()
{
    // Pause stays enabled through an Attach made while playing, though the
    // new file stands ready and nothing plays.
    if (status_.controls.pauseButton && status_.state != TransportState::Ready)
        pause();
    else
        play();
}

void Transport::skip(qint32 deltaMs)
{
    const bool playing = status_.state == TransportState::Playing;
    if (!apply(TransportEvent::Skip))
        return;
    const qint64 to =
        std::clamp<qint64>(qint64{audioPlayer.position()} + deltaMs, 0, audioPlayer.length());
    audioPlayer.seek(static_cast<qint32>(to));
    // Played on at once, not at the next status event as after a drag.
    if (playing)
        audioPlayer.play();
    showPosition();
    follow();
}

void Transport::playFrom(qint32 ms)
{
    const bool closed =
        status_.state == TransportState::Stopped || status_.state == TransportState::Ended;
    if (!apply(TransportEvent::PlayFrom))
        return;
    if (closed)
        audioPlayer.open();
    audioPlayer.seek(std::clamp(ms, 0, audioPlayer.length()));
    audioPlayer.play();
    showPosition();
    follow();
}

void Transport::setSpeed(int percent)
{
    percent = platform::AudioPlayer::clampedSpeed(percent);
    if (percent == audioPlayer.speed())
        return;
    audioPlayer.setSpeed(percent);
    emit speedChanged(percent);
    // The next whole second comes sooner or later than the timer thought.
    follow();
}

int Transport::speed() const
{
    return audioPlayer.speed();
}

qint32 Transport::position() const
{
    return audioPlayer.position();
}

void Transport::pressSlider()
{
    if (apply(TransportEvent::SliderPressed))
        follow();
}

void Transport::releaseSlider()
{
    if (!apply(TransportEvent::SliderReleased))
        return;
    audioPlayer.pause();
    audioPlayer.seek(value_ * 1000);
    emit focusToLyrics();
}

void Transport::moveSlider(int value)
{
    value = std::clamp(value, 0, maximum_);
    if (!status_.controls.positionSlider || value == value_)
        return;
    value_ = value;
    sliderValueChanged();
}

void Transport::followTick()
{
    const qint32 position = showPosition();
    const bool moved = position != lastFollowed_;
    lastFollowed_ = position;
    if (status_.controls.followTimer && status_.state == TransportState::Playing)
        followTimer->start(msToNextSecond(position, moved, audioPlayer.speed()));
}

void Transport::onPlayerStatus()
{
    // A seek is done once the player's next status event comes: playback
    // goes on from there.
    if (audioPlayer.lastCommand() == platform::AudioCommand::Seek
        && apply(TransportEvent::SeekResumed)) {
        audioPlayer.play();
        follow();
    }
    if (audioPlayer.position() == audioPlayer.length() && apply(TransportEvent::TrackEnded))
        closeTrack();
}

void Transport::onPlayerError()
{
    const platform::AudioError error = audioPlayer.error();
    if (!error.failed())
        return;
    apply(TransportEvent::Failed);
    closeTrack();
    emit playbackFailed(audioPlayer.fileName(), error);
}

void Transport::closeTrack()
{
    follow();
    reportPosition(0);
    audioPlayer.stop();
    audioPlayer.close();
    setSliderValue(0);
}

void Transport::follow()
{
    const bool wanted = status_.controls.followTimer && status_.state == TransportState::Playing;
    if (!wanted) {
        followTimer->stop();
        return;
    }
    lastFollowed_ = -1;
    followTimer->start(FirstTickMs);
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

qint32 Transport::showPosition()
{
    const qint32 position = audioPlayer.position();
    setSliderValue(position / 1000);
    // The display too, even when the slider stays: after a seek the slider
    // already stands at the new second while the display still shows the
    // one the drag left.
    reportPosition(position);
    return position;
}

void Transport::sliderValueChanged()
{
    reportPosition(audioPlayer.position());
}

void Transport::reportPosition(qint64 milliseconds)
{
    if (milliseconds == reported_)
        return;
    reported_ = milliseconds;
    emit positionChanged(reported_);
}

} // namespace player
