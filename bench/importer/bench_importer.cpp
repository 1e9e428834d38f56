// How fast lyrimport converts: the whole file at once, piece by piece as
// the command line streams it, and in the window's timer ticks.
#include "bench/benchmain.h"
#include "core/importstream.h"
#include "importer/importwindow.h"
#include "importer/txtconversion.h"
#include "platform/files/filesystem.h"
#include "platform/testing/fakes.h"

#include <QByteArray>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// About size bytes of lyrics: mostly plain lines, some tagged, some empty,
// a few accented letters when latin1 is set (Windows-1252).
QByteArray lyrics(qsizetype size, bool accents)
{
    static const char* const words[] = {"love", "night", "heart", "fire", "dance",   "rain",
                                        "moon", "sky",   "sing",  "away", "tonight", "dream"};
    QByteArray text;
    text.reserve(size + 128);
    for (int line = 0; text.size() < size; ++line) {
        if (line % 9 == 0) {
            text += "\r\n";
            continue;
        }
        if (line % 5 == 0)
            text += "[01:23]";
        for (int w = 0; w < 3 + line % 6; ++w) {
            text += words[(line * 7 + w * 3) % 12];
            text += ' ';
        }
        if (accents && line % 4 == 0)
            text += "perch\xE9";
        text += "\r\n";
    }
    return text;
}

void wholeFile(benchmark::State& state)
{
    const QByteArray text = lyrics(state.range(0), state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(importer::convertTxtBytes(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(wholeFile)->ArgsProduct({{1 << 20, 10 << 20}, {0, 1}})->Unit(benchmark::kMillisecond);

// The command line's stream: the file fed in pieces of the given size.
void inPieces(benchmark::State& state)
{
    const QByteArray text = lyrics(10 << 20, state.range(1));
    const qsizetype pieceSize = state.range(0);
    QByteArray out;
    for (auto _ : state) {
        lrc::ImportStream stream(text.size());
        qsizetype written = 0;
        for (qsizetype at = 0; at < text.size(); at += pieceSize) {
            out.resize(0);
            stream.feed(QByteArrayView(text).sliced(at, std::min(pieceSize, text.size() - at)),
                        out);
            written += out.size();
        }
        out.resize(0);
        benchmark::DoNotOptimize(stream.finish(out));
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(inPieces)
    ->ArgsProduct({{16 << 10, 256 << 10, 4 << 20}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Open to finished run in the window, ticks and all; the counter says how
// many times the window got back to its event loop on the way.
void windowRun(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(lyrics(state.range(0), false)) < 0) {
        state.SkipWithError("cannot write the input");
        return;
    }
    file.close();

    platform::testing::ScriptedFileDialogs dialogs;
    platform::testing::RecordingMessageBoxes messages;
    platform::LocalFileSystem files;
    platform::QtTimers timers;
    importer::ImportWindow window(dialogs, messages, files, timers);
    qint64 loops = 0;
    for (auto _ : state) {
        dialogs.answer(path);
        window.openButton->click();
        while (window.running()) {
            QCoreApplication::processEvents();
            ++loops;
        }
    }
    state.counters["event_loops"] =
        benchmark::Counter(static_cast<double>(loops), benchmark::Counter::kAvgIterations);
}
BENCHMARK(windowRun)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWidgetBenchmarks(argc, argv);
}
