/*
 * Gives a windowed program one line on standard error, instead of the toolkit's abort, when no
 * display can be used. displayNamed checks the environment before any application object exists.
 * NoDisplayExit installs a message handler that, while Qt is still starting up, turns a fatal
 * message into that line and exit status 1. The handler reads the line and the handler it replaced
 * from file-scope state, which the last NoDisplayExit constructed sets.
 */
#include "platform/desktop/nodisplay.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

QtMessageHandler previousHandler = nullptr;
// Holds copies of the caller's two pointers, so the strings they point to must outlive the guard.
NoDisplayLine guardedLine{"", ""};

void printLine(const NoDisplayLine& line, const QByteArray& reason)
{
    std::fprintf(stderr, "%s: no display: %s; %s\n", line.program, reason.constData(), line.advice);
    std::fflush(stderr);
}

// What the program was told to use, for the line.
QByteArray unreachableReason()
{
    // Checked in order. A QT_QPA_PLATFORM other than xcb or wayland is blamed first, then DISPLAY
    // unless Wayland was asked for, then WAYLAND_DISPLAY. Example: QT_QPA_PLATFORM=wayland,
    // DISPLAY=:0 and WAYLAND_DISPLAY=wayland-0 give the Wayland reason.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return "the window system \"" + platform + "\" cannot be started";
    if (const QByteArray x = qgetenv("DISPLAY"); !x.isEmpty() && !platform.startsWith("wayland"))
        return "cannot connect to the X display \"" + x + '"';
    if (const QByteArray w = qgetenv("WAYLAND_DISPLAY"); !w.isEmpty())
        return "cannot connect to the Wayland display \"" + w + '"';
    return "DISPLAY is not set";
}

void startUpHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (QCoreApplication::startingUp()) {
        if (type == QtFatalMsg) {
            printLine(guardedLine, unreachableReason());
            // _Exit ends the process at once, skipping atexit handlers and static destructors, so
            // the toolkit's abort never runs.
            std::_Exit(1);
        }
        // The platform plugins' own account of the failure: the line says it.
        if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
            return;
    }
    // Everything else goes on to the handler that was in place before.
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

bool displayNamed(int argc, char** argv, const NoDisplayLine& line)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    // Only the exact words count, not a joined form such as -platform=xcb; argv[0] is the
    // program's name and is skipped.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    printLine(line, "DISPLAY is not set");
    return false;
}

NoDisplayExit::NoDisplayExit(const NoDisplayLine& line)
{
    guardedLine = line;
    previousHandler = qInstallMessageHandler(startUpHandler);
}

NoDisplayExit::~NoDisplayExit()
{
    // Puts back the saved handler, so messages after start-up reach it again.
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

} // namespace platform
