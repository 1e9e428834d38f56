// The window half of lyrimport, loaded only when there is a window to show.
#include "importer/importrules.h"
#include "importer/txt_lrc.h"
#include "platform/filesystem.h"
#include "platform/qtfiledialogs.h"
#include "platform/qtmessageboxes.h"

#include <QApplication>

extern "C" Q_DECL_EXPORT int lyrimport_window_main(int& argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lyrimport"));
    QApplication::setApplicationVersion(QLatin1String(importer::ProgramVersion));

    platform::QtFileDialogs dialogs;
    platform::QtMessageBoxes messages;
    platform::LocalFileSystem files;
    importer::TXT_LRC window(dialogs, messages, files);
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    return app.exec();
}
