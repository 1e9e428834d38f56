#pragma once

// The states of the transfer window and what each allows. Every change of
// the window's enabled states goes through this table.
namespace pendrive {

enum class TransferPhase {
    Ready,     // just opened
    Running,   // after Start
    Completed, // every file is on the drive: the user can only close
    Failed,    // a copy failed: Start runs the failed step again
    Stopped,   // both kinds in the folder and the attached kind is neither
};

struct TransferControls {
    bool startButton = false;
    bool closeButton = false;
    bool driveList = false;
    bool stepTimer = false; // the step timer runs
    bool progress = false;  // the progress window is open

    friend constexpr bool operator==(const TransferControls&, const TransferControls&) = default;
};

// Start needs a pen drive to write to: without one in the list it stays
// disabled in every phase.
[[nodiscard]] constexpr TransferControls controlsIn(TransferPhase phase, bool penDrive = true)
{
    switch (phase) {
    case TransferPhase::Ready:
    case TransferPhase::Failed:
        return {penDrive, true, true, false, false};
    case TransferPhase::Running:
        return {false, false, false, true, true};
    case TransferPhase::Completed:
    case TransferPhase::Stopped:
        break;
    }
    return {false, true, false, false, false};
}

} // namespace pendrive
