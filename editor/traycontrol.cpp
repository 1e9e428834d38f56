#include "editor/traycontrol.h"

#include "editor/editorservices.h"
#include "editor/editorstate.h"
#include "editor/version.h"
#include "localisation/messagetexts.h"
#include "platform/desktop/trayicon.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

TrayControl::TrayControl(QWidget& window, const editor::EditorState& state,
                         const EditorServices& services, Menus menus)
    : QObject(&window), w{window}, state_{state}, services_{services}, menus_{menus}
{
    connect(menus_.restoreAction, &QAction::triggered, this, &TrayControl::Restore);

    platform::TrayIcon& tray = services_.tray;
    connect(&tray, &platform::TrayIcon::leftButtonUp, this, &TrayControl::iconLeftButton);
    connect(&tray, &platform::TrayIcon::leftDoubleClick, this, &TrayControl::iconLeftButton);
    connect(&tray, &platform::TrayIcon::rightButtonUp, this, &TrayControl::iconRightButton);
}

void TrayControl::addIcon()
{
    services_.tray.add(w.windowIcon(), QStringLiteral("Dravik© Songlade v") + version::shortForm());
}

void TrayControl::removeIcon()
{
    services_.tray.remove();
}

void TrayControl::setMinWinCaption(localisation::MessageText caption)
{
    // Chosen like a message: read "Lang" now.
    menus_.minimizeAction->setText(localisation::pick(
        localisation::messageLanguage(services_.settings), localisation::messageText(caption)));
}

bool TrayControl::onScreen() const
{
    return w.isVisible() && !w.isMinimized();
}

namespace {
// A minimise this soon after a Restore is the window manager's late answer
// to a minimise asked for before it.
constexpr qint64 LateMinimiseMs = 1000;
} // namespace

void TrayControl::Minimize()
{
    if (!onScreen()) {
        Restore();
        return;
    }
    setMinWinCaption(localisation::MessageText::RestoreWindowItem);
    leaveScreen();
}

void TrayControl::leaveScreen()
{
    // With a notification area the editor goes straight to it. Asking the
    // window manager to minimise it first and hiding it once that is done
    // races the window manager, which may still be minimising a window
    // that is gone, and then keeps it off the screen at the next Restore.
    // Without a notification area nothing could bring a hidden editor
    // back, so it is only minimised and stays in the task bar.
    if (services_.tray.available())
        w.hide();
    else
        w.setWindowState((w.windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
}

void TrayControl::Restore()
{
    setMinWinCaption(localisation::MessageText::MinimizeWindowItem);
    if (w.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        w.setWindowState(w.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    w.show();
    w.raise();
    w.activateWindow();
    sinceRestore_.start();
}

void TrayControl::windowStateChanged()
{
    // Minimised by other means (the window manager): the editor leaves the
    // task bar too. The hiding waits for the event loop: showMinimized()
    // shows the window again right after changing its state.
    // A side window that closes at once (a test player that cannot play)
    // brings the editor back before the window manager has minimised it:
    // that late minimise must not keep the editor off the screen.
    if (w.isMinimized() && sinceRestore_.isValid() && sinceRestore_.elapsed() < LateMinimiseMs
        && w.isEnabled()) {
        QMetaObject::invokeMethod(this, &TrayControl::Restore, Qt::QueuedConnection);
        return;
    }
    if (!w.isMinimized() || !services_.tray.available())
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
    if (!w.isEnabled() || !state_.enabled[editor::Control::New])
        return;
    w.raise();
    w.activateWindow();
    // The menu follows what the user sees: Restore for an editor that is
    // off the screen, however it got there.
    services_.tray.popUp(onScreen() ? menus_.file : menus_.restore);
}
