#pragma once

// The enabled states of penmark's commands, changed only by these named
// transitions.
namespace driveicon {

struct CommandStates {
    bool transfer = false; // Transfer to Pen Drive
    bool open = true;      // Open ICO icon file
    bool exit = true;      // Exit
    bool remove = true;    // Remove icon
    bool driveList = true; // the drive list

    friend constexpr bool operator==(const CommandStates&, const CommandStates&) = default;
};

enum class CommandTransition {
    Load,         // the window opens: nothing to transfer yet
    IconChosen,   // a valid icon file was chosen
    CommandEnded, // Transfer or Remove ended, well or not: choose the icon again
};

[[nodiscard]] constexpr CommandStates after(CommandTransition transition, CommandStates now)
{
    switch (transition) {
    case CommandTransition::Load:
        return {};
    case CommandTransition::IconChosen:
        now.transfer = now.open = now.exit = true;
        return now;
    case CommandTransition::CommandEnded:
        break;
    }
    now.driveList = true;
    now.transfer = false;
    return now;
}

} // namespace driveicon
