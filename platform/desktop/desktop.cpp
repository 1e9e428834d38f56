/*
 * Answers each desktop seam at the moment it is asked, from Qt, or for caps lock from the X server
 * through Xkb; the classes keep no state of their own.
 */
#include "platform/desktop/desktop.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString QtHomeFolder::path() const
{
    return QDir::homePath();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

QLocale::Language QtSystemLocale::language() const
{
    return QLocale::system().language();
}

void QtQuitter::quit()
{
    QCoreApplication::quit();
}

} // namespace platform

// Last, because the X11 headers define names such as KeyPress.
#ifdef SONGLADE_HAVE_X11
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#endif

namespace platform {

std::optional<bool> QtCapsLock::isOn() const
{
#ifdef SONGLADE_HAVE_X11
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // The X11 interface is null unless the application runs on the xcb platform, so a Wayland
    // session falls through to nullopt.
    if (auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display* display = x11->display()) {
            XkbStateRec state{};
            // Caps lock counts as on when the Lock modifier is locked; any failed step leaves the
            // answer unknown.
            if (XkbGetState(display, XkbUseCoreKbd, &state) == Success)
                return (state.locked_mods & LockMask) != 0;
        }
    }
#endif
    return std::nullopt;
}

} // namespace platform
