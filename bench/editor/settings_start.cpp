// The settings work of the editor's start (the "Ver" save, the program
// roster, the "Lang" read) on the maker's roster file in several sizes,
// each run in a child process of its own: its time and its peak resident
// size from the system (wait4). The files are made in TMPDIR and removed
// afterwards (about 45 MB for the largest).
//
//   bench_settings_start              the store as the editor uses it
//   bench_settings_start --unbounded  also QSettings reading the largest
//                                     file whole, as the store once did
//                                     (about 700 MB and several seconds)
#include "editor/starts/roster.h"
#include "platform/settingsstore.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Songlade = QStringLiteral("Songlade");

// A roster of slots Prog1..ProgN holding other programs' names, or, with
// tiny set, as many one-letter keys as fit in size bytes (the most entries
// a file of that size can hold).
bool makeRoster(const QString& file, int slotCount, qint64 tinySize = 0)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray block = "[AppID]\n";
    if (tinySize > 0) {
        for (int n = 0; block.size() + 12 <= tinySize; ++n)
            block += 'k' + QByteArray::number(n, 36) + "=\n";
        return out.write(block) == block.size();
    }
    for (int slot = 1; slot <= slotCount; ++slot) {
        block += "Prog" + QByteArray::number(slot) + "=Other" + QByteArray::number(slot) + '\n';
        if (block.size() > (1 << 20)) {
            if (out.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return out.write(block) == block.size();
}

struct Run {
    double milliseconds = -1;
    double peakMb = -1;
    int result = -1;
};

// work in a child process: its wall time, its peak resident size and
// what it returned (0 to 255).
Run inChild(const std::function<int()>& work)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t child = ::fork();
    if (child < 0)
        return {};
    if (child == 0)
        ::_exit(work());
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
        return {};
    return {static_cast<double>(timer.nsecsElapsed()) / 1e6,
            static_cast<double>(usage.ru_maxrss) / 1024.0, WEXITSTATUS(status)};
}

// The number of files the store skipped.
int startSettings(const QString& folder)
{
    platform::QtSettingsStore store(folder);
    store.save(Songlade, QStringLiteral("Settings"), QStringLiteral("Ver"), QStringLiteral("1"));
    registerInRoster(store);
    (void)store.get(Songlade, QStringLiteral("Settings"), QStringLiteral("Lang"));
    return static_cast<int>(store.refusedFiles().size());
}

} // namespace

int main(int argc, char** argv)
{
    const bool unbounded = argc > 1 && std::strcmp(argv[1], "--unbounded") == 0;
    struct Case {
        const char* name;
        int slotCount;
        qint64 tinySize;
    };
    const Case cases[] = {
        {"a roster of 20 slots", 20, 0},
        {"a roster full to slot 1000", 1000, 0},
        {"the largest file read, of one-letter keys", 0, platform::QtSettingsStore::MaxFileSize},
        {"a roster of 2,000,000 slots", 2'000'000, 0},
    };
    std::printf("%-44s %9s %9s %8s %8s\n", "settings work of the start on", "file KB", "time ms",
                "peak MB", "skipped");
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString file = platform::QtSettingsStore(dir.path()).fileFor(RosterApplication);
        if (!dir.isValid() || !makeRoster(file, c.slotCount, c.tinySize)) {
            std::printf("%s: cannot make the file in TMPDIR\n", c.name);
            return 1;
        }
        const double fileKb = static_cast<double>(QFile(file).size()) / 1024;
        const Run run = inChild([&] { return startSettings(dir.path()); });
        std::printf("%-44s %9.0f %9.1f %8.1f %8d\n", c.name, fileKb, run.milliseconds, run.peakMb,
                    run.result);
        if (unbounded && c.slotCount == 2'000'000) {
            const Run whole = inChild([&] {
                QSettings settings(file, QSettings::IniFormat);
                return settings.value(QStringLiteral("AppID/Prog1")).isNull() ? 1 : 0;
            });
            std::printf("%-44s %9.0f %9.1f %8.1f %8s\n", "  the same read whole by QSettings",
                        fileKb, whole.milliseconds, whole.peakMb, "-");
        }
    }
    return 0;
}
