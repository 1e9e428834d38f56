/*
 * Builds plain controls with the suite's common setup: object name, tooltip or centred pixmap, and
 * buttons that never become auto-default.
 */
#include "widgets/controls.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace widgets {

QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption,
                           const QString& tip)
{
    auto* button = new QPushButton(caption, parent);
    // The name is read as Latin-1, so non-ASCII bytes are not decoded as UTF-8.
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

QLabel* statusPicture(QWidget* parent, const char* name, const QPixmap& pixmap)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setPixmap(pixmap);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

} // namespace widgets
