#pragma once

// The enabled states of penmark's commands, changed only by these named
// transitions.
namespace driveicon {

struct SetIconControls {
    bool Command1 = false; // Transfer to Pen Drive
    bool Command2 = true;  // Open ICO icon file
    bool Command3 = true;  // Exit
    bool Command4 = true;  // Remove icon
    bool PenDrive = true;  // the drive list

    friend constexpr bool operator==(const SetIconControls&, const SetIconControls&) = default;
};

enum class SetIconTransition {
    Load,         // the window opens: nothing to transfer yet
    IconChosen,   // a valid icon file was chosen
    CommandEnded, // Transfer or Remove ended, well or not: choose the icon again
};

[[nodiscard]] constexpr SetIconControls after(SetIconTransition transition, SetIconControls now)
{
    switch (transition) {
    case SetIconTransition::Load:
        return {};
    case SetIconTransition::IconChosen:
        now.Command1 = now.Command2 = now.Command3 = true;
        return now;
    case SetIconTransition::CommandEnded:
        break;
    }
    now.PenDrive = true;
    now.Command1 = false;
    return now;
}

} // namespace driveicon
