/*
 * Wraps one QSystemTrayIcon, made on the first add and owned as a Qt child, and turns its
 * activation reasons into the three TrayIcon signals.
 */
#include "platform/desktop/qttrayicon.h"

#include <QCursor>
#include <QMenu>

namespace platform {

QtTrayIcon::QtTrayIcon(QObject* parent) : TrayIcon(parent) {}

bool QtTrayIcon::available() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::add(const QIcon& icon, const QString& tip)
{
    // Made when first added, so that a program shows its window first.
    if (!icon_) {
        // Parented to this object, so it is deleted with it; later adds reuse it and only change
        // its icon and tip.
        icon_ = new QSystemTrayIcon(this);
        connect(icon_, &QSystemTrayIcon::activated, this, &QtTrayIcon::onActivated);
    }
    icon_->setIcon(icon);
    icon_->setToolTip(tip);
    icon_->show();
}

void QtTrayIcon::remove()
{
    // Hidden, not deleted, so a later add shows the same icon again.
    if (icon_)
        icon_->hide();
}

bool QtTrayIcon::visible() const
{
    return icon_ && icon_->isVisible();
}

void QtTrayIcon::popUp(QMenu* menu)
{
    if (menu)
        menu->popup(QCursor::pos());
}

void QtTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        emit leftButtonUp();
        break;
    case QSystemTrayIcon::DoubleClick:
        emit leftDoubleClick();
        break;
    case QSystemTrayIcon::Context:
        emit rightButtonUp();
        break;
    case QSystemTrayIcon::MiddleClick:
    // Middle clicks and unknown reasons are dropped.
    case QSystemTrayIcon::Unknown:
        break;
    }
}

} // namespace platform
