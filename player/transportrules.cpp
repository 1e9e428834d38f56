/*
 * Keeps the transport strip's state machine as a table: each event has one row that turns each of
 * the five controls on or off or leaves it, and names the state it leads to or keeps the current
 * one. accepts() decides from the controls or the state whether an event may happen now, next()
 * applies the event's row and checks nothing itself, and stateName() gives a state's label.
 */
#include "player/transportrules.h"

#include <array>
#include <optional>

namespace player {

namespace {

// How a row treats one control: On enables it, Off disables it, Keep copies the value the current
// status holds.
enum class Set { Keep, On, Off };

struct Rule {
    TransportEvent event;
    Set playButton, pauseButton, stopButton, positionSlider, followTimer;
    // Empty only in the Skip row, which leaves the state as it was.
    std::optional<TransportState> to;
};

using enum Set;
using S = TransportState;
using E = TransportEvent;

// The state stays as it was.
constexpr std::optional<TransportState> Stays;

// clang-format off
constexpr std::array Rules{
    //   event               playButton pauseButton stopButton positionSlider followTimer  to
    Rule{E::Attach,          On,    Keep,  Keep,  Keep,   Keep,   S::Ready},
    Rule{E::Play,            Off,   On,    On,    On,     On,     S::Playing},
    Rule{E::Pause,           On,    Off,   On,    Off,    Keep,   S::Paused},
    Rule{E::Stop,            On,    Off,   Keep,  Off,    Off,    S::Stopped},
    Rule{E::SliderPressed,   Keep,  Keep,  Keep,  Keep,   Off,    S::Dragging},
    Rule{E::SliderReleased,  Keep,  Keep,  Keep,  Keep,   Keep,   S::Seeking},
    Rule{E::SeekResumed,     Keep,  Keep,  Keep,  Keep,   On,     S::Playing},
    Rule{E::TrackEnded,      On,    Off,   Off,   Off,    Off,    S::Ended},
    Rule{E::Failed,          On,    Off,   Off,   Off,    Off,    S::Stopped},
    Rule{E::Skip,            Keep,  Keep,  Keep,  Keep,   Keep,   Stays},
    Rule{E::PlayFrom,        Off,   On,    On,    On,     On,     S::Playing},
};
// clang-format on

bool applied(Set set, bool now)
{
    return set == Keep ? now : set == On;
}

} // namespace

bool accepts(const TransportStatus& status, TransportEvent event)
{
    const StripControls& c = status.controls;
    // A command is accepted only while its own control is enabled, so once the Play row has turned
    // Play off, a second Play is refused.
    switch (event) {
    case E::Play:
        return c.playButton;
    case E::Pause:
        return c.pauseButton;
    case E::Stop:
        return c.stopButton;
    case E::SliderPressed:
        return c.positionSlider;
    case E::SliderReleased:
        return status.state == S::Dragging;
    // A seek made while paused or ready stays there: only the release of
    // the slider waits for the status event to play on.
    case E::SeekResumed:
        return status.state == S::Seeking;
    case E::Skip:
        return status.state == S::Ready || status.state == S::Playing || status.state == S::Paused;
    case E::PlayFrom:
        return status.state == S::Ready || status.state == S::Playing || status.state == S::Paused
               || status.state == S::Stopped || status.state == S::Ended;
    case E::Attach:
    case E::TrackEnded:
    case E::Failed:
        // These three fall through to the final return and are accepted in every state, NoAudio
        // included.
        break;
    }
    return true;
}

TransportStatus next(const TransportStatus& status, TransportEvent event)
{
    for (const Rule& r : Rules) {
        if (r.event != event)
            continue;
        const StripControls& c = status.controls;
        // Example: Pause from Playing with every control on gives Paused, with Play on, Pause off,
        // Stop on, the slider off and the follow timer kept on.
        return {r.to.value_or(status.state),
                {applied(r.playButton, c.playButton), applied(r.pauseButton, c.pauseButton),
                 applied(r.stopButton, c.stopButton), applied(r.positionSlider, c.positionSlider),
                 applied(r.followTimer, c.followTimer)}};
    }
    // An event without a row leaves the status unchanged; each of the eleven events has a row.
    return status;
}

const char* stateName(TransportState state)
{
    switch (state) {
    case S::NoAudio:
        return "No audio";
    case S::Ready:
        return "Ready";
    case S::Playing:
        return "Playing";
    case S::Dragging:
        return "Dragging";
    case S::Seeking:
        return "Seeking";
    case S::Paused:
        return "Paused";
    case S::Stopped:
        return "Stopped";
    case S::Ended:
        break;
    }
    // Ended breaks out of the switch, and a value outside the enumerators also ends here with the
    // same label.
    return "Ended";
}

} // namespace player
