// lyredit: the lyrics editor. Builds the desktop services, the window, and
// runs the start-up; everything slow waits until the window is shown.
#include "editor/desktopservices.h"
#include "editor/mainwindow.h"
#include "editor/starts/commandline.h"
#include "editor/starts/startup.h"
#include "editor/version.h"
#include "localisation/qttranslations.h"
#include "platform/desktop/nodisplay.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    if (const auto status = editor::answerInfoOptions(argc, argv, stdout))
        return *status;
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
    // The menu entry org.songlade.lyredit.desktop: the desktop ties the
    // windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.songlade.lyredit"));

    // The folder of the program file itself, a link to it followed: the
    // files of the installation lie there.
    const QString programFolder = QCoreApplication::applicationDirPath();
    DesktopEditorServices desktop({}, programFolder);
    // A settings file the store will not read (one grown to millions of
    // entries, say) is left as it is; the editor starts without it, and
    // says so where it was started from.
    desktop.settings.onRefused = [](const platform::RefusedSettingsFile& refused) {
        std::fprintf(stderr, "lyredit: %s is not read and is left as it is: %s\n",
                     QFile::encodeName(refused.file).constData(), qPrintable(refused.reason));
    };
    // The arguments arrive split at the spaces of the path; the editor
    // takes them as one text again.
    const EditorServices services =
        desktop.services(programFolder, QCoreApplication::arguments().mid(1).join(u' '));
    // Qt's own buttons and dialogs speak the language of the editor's
    // messages, read as each one is shown.
    localisation::QtTextsLanguage qtTexts(desktop.settings);
    desktop.messages.beforeShowing = [&qtTexts] { qtTexts.follow(); };
    desktop.dialogs.beforeShowing = [&qtTexts] { qtTexts.follow(); };

    EditorWindow window(services);
    // The test player, the transfer and the other windows wear it too.
    QApplication::setWindowIcon(window.windowIcon());
    startUp(window);
    return QApplication::exec();
}
