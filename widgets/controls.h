#pragma once

#include <QString>

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

// The plain controls every window of the suite builds the same way.
namespace widgets {

// A command button under its control name, with its tooltip. It is never a
// dialog's default button, so Enter goes where the user's focus is.
[[nodiscard]] QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption,
                                         const QString& tip);

// A picture that shows a state, centred in its place.
[[nodiscard]] QLabel* statusPicture(QWidget* parent, const char* name, const QPixmap& pixmap);

} // namespace widgets
