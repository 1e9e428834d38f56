#pragma once

namespace player {

// Where the editor's transport strip stands.
enum class TransportState {
    NoAudio,  // nothing attached yet
    Ready,    // a file attached, open and stopped
    Playing,  // playing, the slider following
    Dragging, // playing while the user holds the slider
    Seeking,  // paused after a release, to resume at the next status event
    Paused,
    Stopped, // closed by Stop, or because the file could not be played
    Ended,   // closed at the end of the track
};

enum class TransportEvent {
    Attach,
    Play,  // playButton
    Pause, // pauseButton
    Stop,  // stopButton
    SliderPressed,
    SliderReleased,
    SeekResumed, // a status event after a seek: plays from the slider's second
    TrackEnded,  // a status event with the position at the length
    Failed,      // the player could not open or play the file
    Skip,        // the position moved by some seconds; playing or not, it stays so
    PlayFrom,    // plays from a given place, opening the track again if it was closed
};

// The enabled states of the strip's controls, and whether the follow timer
// is on.
struct StripControls {
    bool playButton = false;     // Play
    bool pauseButton = false;    // Pause
    bool stopButton = false;     // Stop
    bool positionSlider = false; // position slider
    bool followTimer = false;    // follow timer

    friend bool operator==(const StripControls&, const StripControls&) = default;
};

struct TransportStatus {
    TransportState state = TransportState::NoAudio;
    StripControls controls;

    friend bool operator==(const TransportStatus&, const TransportStatus&) = default;
};

// Whether the event can happen now: a command only through its enabled
// control, a release only after a press; a skip only while the open track
// stands ready, plays or is paused, and a play from a place also after
// Stop or the end; the resume after a seek only while the strip waits for
// it; other status events always.
[[nodiscard]] bool accepts(const TransportStatus& status, TransportEvent event);

// The one place the strip's states change. Some events leave some controls
// as they were (Attach touches only Play), so the result depends on more
// than the state.
[[nodiscard]] TransportStatus next(const TransportStatus& status, TransportEvent event);

[[nodiscard]] const char* stateName(TransportState state);

} // namespace player
