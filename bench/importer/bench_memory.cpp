// Peak memory of lyrimport's command line on inputs far larger than memory
// should allow: a 1 GB lyric file and a single line of 500 MB. Each run is
// a real process; its peak resident size comes from the system (wait4),
// beside the target of 64 MB. The files are made in TMPDIR (about 3 GB at
// most while a run lasts) and removed afterwards.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr double TargetMb = 64;

// size bytes of lyric lines (kind 0) or of one line without a break (1).
bool makeInput(const QString& path, qint64 size, int kind)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    if (kind == 0) {
        for (int line = 0; block.size() < (1 << 20); ++line)
            block += (line % 5 == 0 ? QByteArray("[01:23]") : QByteArray()) + "love night heart "
                     + QByteArray::number(line) + "\r\n";
    } else {
        block = QByteArray(1 << 20, 'x');
    }
    for (qint64 written = 0; written < size; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

// Runs lyrimport IN OUT; the child's peak resident size in MB, or -1.
double runPeakMb(const QByteArray& in, const QByteArray& out)
{
    QByteArray program(LYRIMPORT_PATH);
    QByteArray a1 = in;
    QByteArray a2 = out;
    char* argv[] = {program.data(), a1.data(), a2.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KB
}

void peakMemory(benchmark::State& state)
{
    const qint64 size = state.range(0) << 20;
    const int kind = static_cast<int>(state.range(1));
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.txt"));
    const QString out = dir.filePath(QStringLiteral("out.lrc"));
    if (!dir.isValid() || !makeInput(in, size, kind)) {
        state.SkipWithError("cannot write the input (disk space?)");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double mb = runPeakMb(QFile::encodeName(in), QFile::encodeName(out));
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (mb < 0) {
            state.SkipWithError("lyrimport failed");
            return;
        }
        peak = std::max(peak, mb);
        QFile::remove(out);
    }
    state.counters["peak_rss_MB"] = peak;
    state.counters["target_MB"] = TargetMb;
    state.counters["input_MB"] = static_cast<double>(size >> 20);
    state.SetLabel(kind == 0 ? "lyric lines" : "one line");
}
BENCHMARK(peakMemory)
    ->Args({1024, 0})
    ->Args({500, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
