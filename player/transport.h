#pragma once

#include "platform/audio/audioplayer.h"
#include "player/transportrules.h"

#include <QObject>
#include <QString>

#include <memory>

namespace platform {
class Timer;
class Timers;
} // namespace platform

namespace player {

// The editor's transport without its widgets: the audio player, the
// position slider in whole seconds, the position display and the buttons
// Play, Pause and Stop. The strip binds its widgets to the getters and
// signals and passes the user's actions in; the enabled states come from
// transportrules.h.
//
// A file the player cannot open or play closes the track as Stop does and
// is reported through playbackFailed(), whose listener tells the user.
//
// The follow timer makes the slider and the display follow the player. While it
// is on and the player plays, it wakes at each whole second of the
// position, so the display changes as the audio crosses the second and
// nothing ticks in between; it sleeps while nothing plays. Positions are in
// the song's own time whatever the speed: at 50 % a second of the song
// takes two of the clock, and the timer wakes once in them.
class Transport : public QObject {
    Q_OBJECT
public:
    Transport(platform::AudioPlayer& audioPlayer, platform::Timers& timers,
              QObject* parent = nullptr);
    ~Transport() override;

    // Attach's part here: opens the file (a full path) stopped at 0, the
    // slider's maximum becomes its length in whole seconds, the slider and
    // the display show 0, Play is enabled.
    void attach(const QString& audioPath);

    void play();  // Play
    void pause(); // Pause
    void stop();  // Stop
    // Pause when it is enabled and something plays; else Play when it is
    // enabled; else nothing.
    void playPause();
    // Moves the position by deltaMs (back when negative), within the track.
    // Playing goes on from the new place at once; a strip that is ready or
    // paused stays so there. Only in those three states; a place at or past
    // the end is the end of the track.
    void skip(qint32 deltaMs);
    // Plays from ms (within the track) at once: when ready, playing or
    // paused, and after Stop or the end of the track, where it opens the
    // track again first as Play does. Not while nothing is attached, nor
    // while the slider is held or its seek is under way.
    void playFrom(qint32 ms);
    // The speed of playing in percent (100, 75, 50; clamped to what the
    // player takes). It holds for the files attached later.
    void setSpeed(int percent);
    [[nodiscard]] int speed() const;
    void pressSlider();
    void releaseSlider();
    // The user moved the slider to this value.
    void moveSlider(int value);

    // The follow timer's tick and the player's status and error events;
    // the transport connects them itself, tests may call them too.
    void followTick();
    void onPlayerStatus();
    void onPlayerError();

    // The player's position in ms, as it plays (not only whole seconds); 0
    // while no file is open.
    [[nodiscard]] qint32 position() const;
    // A file has been attached (it may not have opened).
    [[nodiscard]] bool hasAudio() const { return status_.state != TransportState::NoAudio; }
    [[nodiscard]] const TransportStatus& status() const { return status_; }
    [[nodiscard]] TransportState state() const { return status_.state; }
    [[nodiscard]] const StripControls& controls() const { return status_.controls; }
    [[nodiscard]] int sliderValue() const { return value_; }
    [[nodiscard]] int sliderMaximum() const { return maximum_; }
    // The position last reported by positionChanged, in ms.
    [[nodiscard]] qint64 reportedPosition() const { return reported_; }
    // Whether the follow timer is waiting for its next tick.
    [[nodiscard]] bool following() const;

signals:
    void stateChanged(const player::TransportStatus& status);
    // The program moved the slider, or its maximum changed.
    void sliderChanged(int value, int maximum);
    // The position to show changed: at each look of the follow timer, a
    // seek, a move of the slider, Attach and Stop. In the song's ms.
    void positionChanged(qint64 milliseconds);
    // setSpeed() changed the speed.
    void speedChanged(int percent);
    // A release of the slider gives the keyboard focus back to the lyrics.
    void focusToLyrics();
    // The file (a full path) could not be opened or played on; the strip
    // is back in its stopped state.
    void playbackFailed(const QString& audioPath, const platform::AudioError& error);

private:
    // Runs the event if the strip accepts it now.
    bool apply(TransportEvent event);
    void setSliderValue(int value);
    void setSliderMaximum(int maximum);
    // Each change of the slider's value shows the player's position.
    void sliderValueChanged();
    void reportPosition(qint64 milliseconds);
    // The slider and the display at the player's position now, which it
    // returns.
    qint32 showPosition();
    // Wakes the follow timer when it is on and something plays; puts it to
    // sleep otherwise.
    void follow();
    // Stop, the end of the track and a failure: the player closed, the
    // display and the slider back at 0.
    void closeTrack();

    platform::AudioPlayer& audioPlayer;
    std::unique_ptr<platform::Timer> followTimer; // the follow timer's wake-ups
    TransportStatus status_;
    int value_ = 0;
    int maximum_ = 0;
    qint64 reported_ = 0;
    qint32 lastFollowed_ = -1;
};

} // namespace player
