// From plain lyric lines to a previewed lyric file, as a user times a
// three-minute song of 40 lines by ear: Open of the plain text, Attach
// (choosing the song), F8, Space at each line while the song plays, and F9
// right after the last line, which writes the lyric file and opens the test
// player playing. The song plays in scripted time, so the run takes
// seconds; it reports the listening time, the program's own time for every
// command, and the user's actions, with the time a person needs for each.

#include "benchservices.h"

#include "editor/documents/textjobs.h"
#include "editor/mainwindow.h"
#include "editor/sidewindows/testcommand.h"
#include "editor/song/attachcommand.h"
#include "editor/textbox/lyricedit.h"
#include "platform/testing/fakeaudioplayer.h"
#include "platform/testing/scriptedclock.h"
#include "player/testwindow.h"
#include "player/transport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr qint64 SongMs = 180'000;
constexpr int Lines = 40;
// What a person needs for an action, in seconds: a click or a key, and a
// file chosen in a dialog.
constexpr double ClickSeconds = 1.5;
constexpr double ChooseFileSeconds = 5.0;

struct Run : BenchEditorServices {
    platform::testing::ScriptedClock clock;
    platform::testing::FakeAudioPlayers scriptedAudio{clock};
    QTemporaryDir root;

    Run()
    {
        players = &scriptedAudio;
        playerTimers = &clock;
    }

    double programMs = 0; // the program's own time for the user's commands
    int clicks = 0;
    int chosenFiles = 0;

    // One user command: its program time is counted until done holds.
    template <typename Command, typename Done> void command(Command run, Done done, bool chooses)
    {
        QElapsedTimer timer;
        timer.start();
        run();
        if (!QTest::qWaitFor(done, 30'000))
            std::fprintf(stderr, "a command did not finish\n");
        programMs += double(timer.nsecsElapsed()) / 1e6;
        ++clicks;
        chosenFiles += chooses ? 1 : 0;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Run r;
    const QString lyrics = r.root.filePath(QStringLiteral("lyrics.txt"));
    const QString song = r.root.filePath(QStringLiteral("song.mp3"));
    {
        QFile file(lyrics);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 1; i <= Lines; ++i)
            file.write(QStringLiteral("Line %1 of the song, as it is sung\n").arg(i).toUtf8());
        QFile audio(song);
        if (!audio.open(QIODevice::WriteOnly))
            return 1;
        audio.write("ID3");
    }
    r.scriptedAudio.addFile(song, qint32(SongMs));

    EditorWindow w(r.services(r.root.path()));
    w.show();
    const auto now = [] { return true; };

    r.dialogs.answer(lyrics);
    r.command([&] { w.openButton->click(); }, [&] { return !w.textBox->isEmpty(); }, true);
    r.dialogs.answer(song);
    r.command([&] { w.attachButton->click(); }, now, true);
    r.command([&] { QTest::keyClick(w.textBox, Qt::Key_F8); }, now, false);

    // The listening: Space at the first sung word of each line, then F9
    // half a second after the last.
    for (int i = 0; i < Lines; ++i) {
        const qint64 sung = 3'000 + qint64(i) * (SongMs - 6'000) / Lines;
        r.clock.advance(sung - w.transport().position());
        QTest::keyClick(w.textBox, Qt::Key_Space);
    }
    r.clock.advance(500);
    const qint64 listenedMs = w.transport().position();

    r.command([&] { QTest::keyClick(w.textBox, Qt::Key_F9); },
              [&] { return w.testCommand().window() != nullptr; }, false);
    player::TestPlayerWindow* test = w.testCommand().window();
    r.clock.advance(3'500);
    const QString shown = test->lineLabel->text();

    QFile written(r.root.filePath(QStringLiteral("song.lrc")));
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    int timedLines = 0;
    for (const QByteArray& line : bytes.split('\n'))
        timedLines += line.startsWith('[') && !line.startsWith("[00:00]") ? 1 : 0;
    const double people =
        r.clicks * ClickSeconds + r.chosenFiles * (ChooseFileSeconds - ClickSeconds);
    std::printf("song: %.0f s, %d lines; lines timed in the written file: %d\n", SongMs / 1000.0,
                Lines, timedLines);
    std::printf("test player after 3.5 s of the preview shows: \"%s\"\n", qPrintable(shown));
    std::printf("user commands: %d (%d of them choose a file), at %.1f s a click and %.1f s a "
                "file: %.1f s\n",
                r.clicks, r.chosenFiles, ClickSeconds, ChooseFileSeconds, people);
    std::printf("the program's own time for those commands: %.0f ms\n", r.programMs);
    std::printf("plain text to previewed lyric file: %.1f s = the listening up to F9 (%.1f s) + "
                "%.1f s, against the song's length of %.0f s\n",
                listenedMs / 1000.0 + people + r.programMs / 1000.0, listenedMs / 1000.0,
                people + r.programMs / 1000.0, SongMs / 1000.0);
    const bool previewed =
        test->playing && shown == QStringLiteral("Line 1 of the song, as it is sung");
    if (!previewed)
        std::fprintf(stderr, "the test player did not show the first line\n");
    return timedLines == Lines && previewed ? 0 : 1;
}
