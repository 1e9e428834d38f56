// lyrimport: with no arguments, the window; with arguments, the command
// line, which needs no display and starts no GUI.
#include "importer/commandline.h"
#include "importer/txt_lrc.h"
#include "platform/filesystem.h"
#include "platform/qtfiledialogs.h"
#include "platform/qtmessageboxes.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

int runWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lyrimport"));
    QApplication::setApplicationVersion(QLatin1String(importer::ProgramVersion));

    platform::QtFileDialogs dialogs;
    platform::QtMessageBoxes messages;
    platform::LocalFileSystem files;
    importer::TXT_LRC window(dialogs, messages, files);
    window.show();
    return app.exec();
}

int runCommandLine(int argc, char** argv)
{
#ifdef __GLIBC__
    // The conversion goes piece by piece through buffers of the same few
    // sizes; keep them in the heap instead of handing them back to the
    // system after every piece and faulting them in again.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
    const QCoreApplication app(argc, argv);
    return importer::runCommandLine(QCoreApplication::arguments().mid(1), stdout, stderr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc <= 1)
        return runWindow(argc, argv);
    return runCommandLine(argc, argv);
}
