// penmark: gives a pen drive its own icon. --help and --version answer
// without a display; otherwise it opens its window.
#include "driveicon/commandline.h"
#include "driveicon/driveiconwindow.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/nodisplay.h"
#include "platform/dialogs/qtfiledialogs.h"
#include "platform/dialogs/qtmessageboxes.h"
#include "platform/drives/linuxdrives.h"
#include "platform/files/filecopy.h"
#include "platform/files/filesystem.h"
#include "songlade_version.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    if (const auto status = driveicon::answerInfoOptions(argc, argv, stdout))
        return *status;

    // No display, no window: one line on standard error, not an abort.
    constexpr platform::NoDisplayLine noDisplayLine{
        "penmark", "it needs a desktop session to show its window"};
    if (!platform::displayNamed(argc, argv, noDisplayLine))
        return 1;
    auto noDisplay = std::make_unique<platform::NoDisplayExit>(noDisplayLine);
    QApplication app(argc, argv);
    noDisplay.reset();
    QApplication::setApplicationName(QStringLiteral("penmark"));
    QApplication::setApplicationVersion(QLatin1String(songlade_version::LongForm));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.songlade.penmark"));
    // The windowing system has taken its own options out of argv by now.
    if (const auto status = driveicon::refuseArguments(argc, argv, stderr))
        return *status;

    platform::QtFileDialogs dialogs;
    platform::QtMessageBoxes messages;
    platform::LocalFileSystem files;
    platform::LinuxDrives drives;
    platform::LocalFileCopier copier;
    platform::QtHomeFolder home;
    driveicon::DriveIconWindow window({dialogs, messages, files, drives, copier, home});
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    return QApplication::exec();
}
