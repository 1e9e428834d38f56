// lyredit: the lyrics editor. Builds the desktop services, the window, and
// runs the start-up; everything slow waits until the window is shown.
#include "editor/editorservices.h"
#include "editor/mainwindow.h"
#include "editor/startup.h"
#include "editor/version.h"
#include "localisation/qttranslations.h"
#include "platform/filesystem.h"
#include "platform/qtfiledialogs.h"
#include "platform/qtmessageboxes.h"
#include "platform/qttrayicon.h"
#include "platform/settingsstore.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lyredit"));
    QApplication::setApplicationVersion(version::longForm());
    // Qt's own buttons and dialogs speak the desktop's language.
    localisation::installQtTranslations(app, QLocale::system());

    platform::QtFileDialogs dialogs;
    platform::QtMessageBoxes messages;
    platform::QtSettingsStore settings;
    platform::LocalFileSystem files;
    platform::QtTrayIcon tray;
    const EditorServices services{dialogs,
                                  messages,
                                  settings,
                                  files,
                                  tray,
                                  QCoreApplication::applicationDirPath(),
                                  QCoreApplication::arguments().mid(1).join(u' ')};

    MAIN window(services);
    startUp(window);
    return QApplication::exec();
}
