#pragma once

#include "player/transportrules.h"

#include <QObject>
#include <QString>

#include <memory>

namespace platform {
class AudioPlayer;
class Timer;
class Timers;
} // namespace platform

namespace player {

// The editor's transport without its widgets: the player `PMMC`, the
// position slider `Slider1` in whole seconds, the display `Label1` and the
// buttons Play (`Image1`), Pause (`Image2`) and Stop (`Image3`). The strip
// binds its widgets to the getters and signals and passes the user's
// actions in; the enabled states come from transportrules.h.
//
// The follow timer `Timer4` makes the slider follow the player. While it
// is on and the player plays, it wakes at each whole second of the
// position, so the display changes as the audio crosses the second and
// nothing ticks in between; it sleeps while nothing plays.
class Transport : public QObject {
    Q_OBJECT
public:
    Transport(platform::AudioPlayer& PMMC, platform::Timers& timers, QObject* parent = nullptr);
    ~Transport() override;

    // Attach's part here: opens the file (a full path) stopped at 0, the
    // slider's maximum becomes its length in whole seconds, Play is enabled.
    void attach(const QString& audioPath);

    void Image1_Click(); // Play
    void Image2_Click(); // Pause
    void Image3_Click(); // Stop
    void Slider1_MouseDown();
    void Slider1_MouseUp();
    // The user moved the slider to this value.
    void Slider1_Change(int value);

    // The follow timer's tick and the player's status event; the
    // transport connects both itself, tests may call them too.
    void Timer4_Timer();
    void PMMC_StatusUpdate();

    [[nodiscard]] const TransportStatus& status() const { return status_; }
    [[nodiscard]] TransportState state() const { return status_.state; }
    [[nodiscard]] const StripControls& controls() const { return status_.controls; }
    [[nodiscard]] int sliderValue() const { return value_; }
    [[nodiscard]] int sliderMaximum() const { return maximum_; }
    // Label1: "MM:SS".
    [[nodiscard]] const QString& positionText() const { return Label1_; }
    // Whether the follow timer is waiting for its next tick.
    [[nodiscard]] bool following() const;

signals:
    void stateChanged(const player::TransportStatus& status);
    // The program moved the slider, or its maximum changed.
    void sliderChanged(int value, int maximum);
    void positionChanged(const QString& text);
    // A release of the slider gives the keyboard focus back to the lyrics.
    void focusToLyrics();

private:
    // Runs the event if the strip accepts it now.
    bool apply(TransportEvent event);
    void setSliderValue(int value);
    void setSliderMaximum(int maximum);
    // Each change of the slider's value shows the player's position.
    void sliderValueChanged();
    void setLabel1(const QString& text);
    // Wakes the follow timer when it is on and something plays; puts it to
    // sleep otherwise.
    void follow();
    // Stop and the end of the track: the player closed, the display and the
    // slider back at 0.
    void closeTrack();

    platform::AudioPlayer& PMMC;
    std::unique_ptr<platform::Timer> Timer4; // the follow timer's wake-ups
    TransportStatus status_;
    int value_ = 0;
    int maximum_ = 0;
    QString Label1_ = QStringLiteral("00:00");
    qint32 lastFollowed_ = -1;
};

} // namespace player
