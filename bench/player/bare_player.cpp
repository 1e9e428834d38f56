// The yardstick of command_line_start.sh: a bare Qt Multimedia program
// that shows a window and plays the same song with a QMediaPlayer, timed
// from the moment the process began until the window is shown and until
// the player's position first moves. It prints the two times and ends.
//
//   bench_bare_player SONG
#include "processage.h"

#include <QApplication>
#include <QAudioOutput>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: bench_bare_player SONG\n");
        return 2;
    }

    QWidget window;
    window.resize(400, 300);
    window.show();
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    player.setSource(QUrl::fromLocalFile(args.at(1)));
    player.play();

    double shown = -1;
    double playing = -1;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (shown < 0 && window.isVisible())
            shown = processAgeMs();
        if (player.position() > 0) {
            playing = processAgeMs();
            QCoreApplication::exit(0);
        }
    });
    poll.start();
    QTimer::singleShot(30'000, &app, [] { QCoreApplication::exit(1); });
    QApplication::exec();

    if (playing < 0) {
        std::fprintf(stderr, "the song did not play within 30 s\n");
        return 1;
    }
    std::printf("window shown %.0f ms, playing %.0f ms\n", shown, playing);
    return 0;
}
