#pragma once

// The enabled states of penmark's commands, changed only by these named
// transitions.
namespace driveicon {

// Transfer and Remove are enabled when their flag and penDrive both are.
struct CommandStates {
    bool transfer = false; // Transfer to Pen Drive
    bool open = true;      // Open ICO icon file
    bool exit = true;      // Exit
    bool remove = true;    // Remove icon
    bool driveList = true; // the drive list
    bool penDrive = true;  // the list offers a pen drive: Transfer and Remove need one

    friend constexpr bool operator==(const CommandStates&, const CommandStates&) = default;
};

enum class CommandTransition {
    Load,         // the window opens: nothing to transfer yet
    IconChosen,   // a valid icon file was chosen
    CommandEnded, // Transfer or Remove ended, well or not: choose the icon again
    NoPenDrive,   // the list holds no pen drive
    PenDrive,     // the list offers a pen drive
};

[[nodiscard]] constexpr CommandStates after(CommandTransition transition, CommandStates now)
{
    switch (transition) {
    case CommandTransition::Load:
        return {};
    case CommandTransition::IconChosen:
        now.transfer = now.open = now.exit = true;
        return now;
    case CommandTransition::NoPenDrive:
    case CommandTransition::PenDrive:
        now.penDrive = transition == CommandTransition::PenDrive;
        return now;
    case CommandTransition::CommandEnded:
        break;
    }
    now.driveList = true;
    now.transfer = false;
    return now;
}

} // namespace driveicon
