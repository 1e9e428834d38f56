#include "editor/traycontrol.h"

#include "editor/mainwindow.h"
#include "editor/version.h"
#include "localisation/language.h"
#include "platform/trayicon.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

TrayControl::TrayControl(MAIN& window) : QObject(&window), w{window}
{
    connect(w.Command11, &QPushButton::clicked, this, &TrayControl::Minimize);
    connect(w.restwin, &QAction::triggered, this, &TrayControl::Restore);

    platform::TrayIcon& tray = w.services.tray;
    connect(&tray, &platform::TrayIcon::leftButtonUp, this, &TrayControl::iconLeftButton);
    connect(&tray, &platform::TrayIcon::leftDoubleClick, this, &TrayControl::iconLeftButton);
    connect(&tray, &platform::TrayIcon::rightButtonUp, this, &TrayControl::iconRightButton);
}

void TrayControl::addIcon()
{
    w.services.tray.add(w.windowIcon(),
                        QStringLiteral("Dravik© Songlade v") + version::shortForm());
}

void TrayControl::removeIcon()
{
    w.services.tray.remove();
}

void TrayControl::setMinWinCaption(const QString& english, const QString& italian)
{
    // Chosen like a message: read "Lang" now.
    w.min_win->setText(
        localisation::pick(localisation::messageLanguage(w.services.settings), english, italian));
}

void TrayControl::Minimize()
{
    if (w.isMinimized()) {
        Restore();
        return;
    }
    setMinWinCaption(QStringLiteral("&Restore"), QStringLiteral("&Ripristina finestra"));
    w.setWindowState((w.windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
}

void TrayControl::Restore()
{
    setMinWinCaption(QStringLiteral("M&inimize"), QStringLiteral("R&iduci"));
    w.setWindowState(w.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    w.show();
    w.raise();
    w.activateWindow();
}

void TrayControl::windowStateChanged()
{
    // A minimised editor leaves the task bar; the icon brings it back.
    // Without a notification area nothing could, so it stays there. The
    // hiding waits for the event loop: showMinimized() shows the window
    // again right after changing its state.
    if (!w.isMinimized() || !w.services.tray.available())
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (w.isMinimized())
                w.hide();
        },
        Qt::QueuedConnection);
}

void TrayControl::iconLeftButton()
{
    if (w.isEnabled())
        Restore();
}

void TrayControl::iconRightButton()
{
    // New is disabled while a job or the welcome demonstration runs: no
    // menu then.
    if (!w.isEnabled() || !w.Command4->isEnabled())
        return;
    w.raise();
    w.activateWindow();
    if (w.isMinimized())
        w.services.tray.popUp(w.rest_menu);
    else
        w.services.tray.popUp(w.mPopupMenu);
}
