// The time from `lyredit song.mp3` to the test player playing. This program
// starts the way lyredit's main does (the same desktop services, window and
// start-up, the song named on its command line) and notes, counted from
// the moment the process began, when the editor is first shown, when the
// test player is shown, and when the test player's position first moves:
// the audio plays. It prints the three times and ends.
//
//   bench_command_line_start MODULE_FOLDER SONG
//
// Run it through command_line_start.sh, which starts it afresh for each run
// on a private display and prints the medians. Its program folder is a
// scratch folder without first-run markers; the audio module comes from
// MODULE_FOLDER.
#include "editor/desktopservices.h"
#include "editor/mainwindow.h"
#include "editor/sidewindows/testcommand.h"
#include "editor/starts/startup.h"
#include "player/testwindow.h"
#include "processage.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: bench_command_line_start MODULE_FOLDER SONG\n");
        return 2;
    }

    QTemporaryDir program;
    DesktopEditorServices desktop(program.path(), args.at(1));
    EditorWindow window(desktop.services(program.path(), args.at(2)));

    double editorShown = -1;
    double testShown = -1;
    double playing = -1;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (editorShown < 0 && window.isVisible())
            editorShown = processAgeMs();
        player::TestPlayerWindow* t = window.testCommand().window();
        if (!t)
            return;
        if (testShown < 0 && t->isVisible())
            testShown = processAgeMs();
        if (t->audioPlayer().position() > 0) {
            playing = processAgeMs();
            QCoreApplication::exit(0); // without closing the editor, which would offer to save
        }
    });
    poll.start();
    QTimer::singleShot(30'000, &app, [] { QCoreApplication::exit(1); });
    startUp(window);
    if (editorShown < 0 && window.isVisible())
        editorShown = processAgeMs();
    QApplication::exec();

    if (playing < 0) {
        std::fprintf(stderr, "the test player did not play within 30 s\n");
        return 1;
    }
    std::printf("editor shown %.0f ms, test player shown %.0f ms, playing %.0f ms\n", editorShown,
                testShown, playing);
    return 0;
}
