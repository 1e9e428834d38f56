/*
 * Declares the message box implementation built on Qt's dialogs.
 */
#pragma once

#include "platform/messagebox.h"

namespace platform {

class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* parent, const Message& message) override;
};

} // namespace platform
