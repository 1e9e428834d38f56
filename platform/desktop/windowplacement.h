#pragma once

class QWidget;

namespace platform {

// Puts a top-level window in the middle of its screen's free area.
void centreOnScreen(QWidget& window);

} // namespace platform
