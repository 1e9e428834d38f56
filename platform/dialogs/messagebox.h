#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Warning, Error };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// A message box as the windows describe it. Texts use CR LF between lines.
struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    friend bool operator==(const Message&, const Message&) = default;
};

// Shows modal message boxes; a test double answers them without a person.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Blocks until the user answers; returns the button pressed.
    virtual MessageAnswer show(QWidget* parent, const Message& message) = 0;
};

} // namespace platform
