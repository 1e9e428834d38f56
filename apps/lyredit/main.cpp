// lyredit: the lyrics editor. Builds the desktop services, the window, and
// runs the start-up; everything slow waits until the window is shown.
#include "editor/editorservices.h"
#include "editor/mainwindow.h"
#include "editor/startup.h"
#include "editor/version.h"
#include "localisation/qttranslations.h"
#include "platform/desktop.h"
#include "platform/filecopy.h"
#include "platform/filesystem.h"
#include "platform/linuxdrives.h"
#include "platform/nodisplay.h"
#include "platform/qtfiledialogs.h"
#include "platform/qtmessageboxes.h"
#include "platform/qttrayicon.h"
#include "platform/settingsstore.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>

#include <memory>

int main(int argc, char** argv)
{
    // No display, no window: one line on standard error, not an abort.
    constexpr platform::NoDisplayLine noDisplayLine{
        "lyredit", "the editor needs a desktop session (lyrimport IN.txt OUT.lrc converts text "
                   "on the command line)"};
    if (!platform::displayNamed(argc, argv, noDisplayLine))
        return 1;
    auto noDisplay = std::make_unique<platform::NoDisplayExit>(noDisplayLine);
    QApplication app(argc, argv);
    noDisplay.reset();
    QApplication::setApplicationName(QStringLiteral("lyredit"));
    QApplication::setApplicationVersion(version::longForm());
    // Qt's own buttons and dialogs speak the desktop's language.
    localisation::installQtTranslations(app, QLocale::system());

    platform::QtFileDialogs dialogs;
    platform::QtMessageBoxes messages;
    platform::QtSettingsStore settings;
    platform::LocalFileSystem files;
    platform::QtTrayIcon tray;
    platform::QtDesktop desktop;
    platform::LocalFileCopier copier;
    const EditorServices services{dialogs,
                                  messages,
                                  settings,
                                  files,
                                  tray,
                                  desktop.home,
                                  desktop.clock,
                                  desktop.capsLock,
                                  desktop.locale,
                                  desktop.quitter,
                                  QCoreApplication::applicationDirPath(),
                                  QCoreApplication::arguments().mid(1).join(u' '),
                                  [] { return std::make_unique<platform::LinuxDrives>(); },
                                  copier};

    MAIN window(services);
    startUp(window);
    return QApplication::exec();
}
