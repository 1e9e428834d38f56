#pragma once

#include "platform/dialogs/messagebox.h"

#include <functional>

namespace platform {

// Message boxes on the desktop. A Yes/No question is answered only by one
// of its buttons: Escape and the window's close box do nothing there. An
// empty title shows as an empty title bar, not as the program's name.
class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* parent, const Message& message) override;

    // Runs before each box is made: the program brings Qt's own texts (the
    // buttons' captions) into the language of its messages there.
    std::function<void()> beforeShowing;
};

} // namespace platform
