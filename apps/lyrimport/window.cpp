// The window half of lyrimport, loaded only when there is a window to show.
#include "importer/importrules.h"
#include "importer/importwindow.h"
#include "platform/desktop/nodisplay.h"
#include "platform/dialogs/qtfiledialogs.h"
#include "platform/dialogs/qtmessageboxes.h"
#include "platform/files/filesystem.h"

#include <QApplication>

#include <memory>

extern "C" Q_DECL_EXPORT int lyrimport_window_main(int& argc, char** argv)
{
    // A display that is named but cannot be reached ends the program with
    // one line, as when none is named.
    auto noDisplay = std::make_unique<platform::NoDisplayExit>(
        platform::NoDisplayLine{"lyrimport", "use lyrimport IN.txt OUT.lrc for the command line"});
    QApplication app(argc, argv);
    noDisplay.reset();
    QApplication::setApplicationName(QStringLiteral("lyrimport"));
    QApplication::setApplicationVersion(QLatin1String(importer::ProgramVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.songlade.lyrimport"));

    platform::QtFileDialogs dialogs;
    platform::QtMessageBoxes messages;
    platform::LocalFileSystem files;
    platform::QtTimers timers;
    importer::ImportWindow window(dialogs, messages, files, timers);
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    return app.exec();
}
