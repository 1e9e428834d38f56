/*
 * Records what a window asks of the tray icon: add() stores the icon and tip and shows it, and
 * remove() hides it, each counted.
 */
#include "platform/testing/faketrayicon.h"

#include <QMenu>

namespace platform::testing {

void FakeTrayIcon::add(const QIcon& newIcon, const QString& newTip)
{
    icon = newIcon;
    tip = newTip;
    visible_ = true;
    ++added;
}

void FakeTrayIcon::remove()
{
    visible_ = false;
    ++removed;
}

void FakeTrayIcon::popUp(QMenu* menu)
{
    poppedUp.append(menu);
}

} // namespace platform::testing
