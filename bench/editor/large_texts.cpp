// The editor window with large texts, as the user meets them, each figure
// printed beside its target:
//   - a 2 MB file without a line break: Open, a click in the text, the CPU
//     used while the cursor blinks;
//   - 10 MB and 50 MB lyric files: Open until the text is shown, until it is
//     editable, the longest stretch in which the window could not paint, and
//     the progress the bar showed;
//   - the memory the editor holds for a 10 MB text after Open, LRC
//     AutoCheck and Recognize Text, and who holds it;
//   - the memory each Attach of a song keeps, over 200 of them (without the
//     song to attach it says so and exits with status 1).
//
//   bench_large_texts [--seconds N] [--only memory|line|files|attach]
//       --seconds: the CPU is measured over N seconds (5)
//       --only: one of the four parts
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise;
// large_texts.sh runs it on a private X display with a window manager.
#include "benchservices.h"
#include "editor/documents/documentcommands.h"
#include "editor/documents/textjobs.h"
#include "editor/mainwindow.h"
#include "editor/song/attachcommand.h"
#include "editor/textbox/lyricedit.h"
#include "widgets/progressbar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr qsizetype MiB = 1024 * 1024;

// Lines of about 40 characters; every fifth untagged, one in twenty empty.
QByteArray lyricFile(qsizetype size)
{
    QByteArray bytes;
    bytes.reserve(size + 64);
    for (int i = 0; bytes.size() < size; ++i) {
        if (i % 20 == 19) {
            bytes += "\r\n";
            continue;
        }
        if (i % 5 != 0)
            bytes += QStringLiteral("[%1:%2]")
                         .arg(i / 60 % 100, 2, 10, QLatin1Char('0'))
                         .arg(i % 60, 2, 10, QLatin1Char('0'))
                         .toLatin1();
        bytes += QStringLiteral("Sing along with line number %1 now\r\n").arg(i).toLatin1();
    }
    return bytes;
}

// Words and tags without any line break.
QByteArray oneLine(qsizetype size)
{
    const char* words[] = {"la ", "love ", "night ", "[00:12]", "heart ", "sky "};
    QByteArray bytes;
    bytes.reserve(size + 16);
    for (int i = 0; bytes.size() < size; ++i)
        bytes += words[(i * 7 + i / 3) % 6];
    return bytes;
}

double heapMB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1e6;
}

double residentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1e3;
    }
    return 0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double msSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

void row(const char* what, double value, const char* unit, const char* target)
{
    std::printf("  %-44s %9.1f %-6s %s\n", what, value, unit, target);
}

struct Editor {
    QTemporaryDir folder;
    BenchEditorServices services;
    EditorWindow w{services.services(folder.path())};

    Editor()
    {
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            std::fprintf(stderr, "the window was not shown\n");
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // Runs the event loop until done() holds.
    template <typename Done> void spinUntil(Done done)
    {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

struct OpenTimes {
    double click = 0;      // the Open click's own handler, the dialog's answer given
    double read = 0;       // Open clicked until the file is read and decoded
    double shown = 0;      // ... until the window is painted with the text
    double editable = 0;   // ... until all of the text is in
    double longestGap = 0; // the longest stretch the event loop did not run
    int longGaps = 0;      // stretches over 50 ms
    int busySteps = 0;     // moves of the busy sign while the file was read
    int fillSteps = 0;     // values of the filling bar while the text went in
};

OpenTimes timeOpen(Editor& e, const QString& path)
{
    OpenTimes times;
    int busy = 0;
    int fill = 0;
    const auto connection =
        QObject::connect(e.w.loadBar, &ProgressBar::valueChanged, [&](int value) {
            if (value == 0)
                return;
            ++(e.w.loadBar->fillStyle() == 0 ? fill : busy);
        });
    // A fine timer: the gaps between its ticks are the stretches in which
    // nothing, painting included, could happen.
    QElapsedTimer gapClock;
    double longest = 0;
    QTimer ticker;
    ticker.setInterval(2);
    int longGaps = 0;
    const auto gapEnds = [&] {
        const double gap = msSince(gapClock);
        longest = std::max(longest, gap);
        longGaps += gap > 50 ? 1 : 0;
        gapClock.restart();
    };
    QObject::connect(&ticker, &QTimer::timeout, gapEnds);

    e.services.dialogs.answer(path);
    QElapsedTimer clock;
    clock.start();
    gapClock.start();
    ticker.start();
    e.w.openButton->click();
    times.click = msSince(clock);
    gapEnds(); // Open's own work
    e.spinUntil([&] { return !e.w.documents().isOpening(); });
    times.read = msSince(clock);
    e.w.textBox->viewport()->repaint();
    times.shown = msSince(clock);
    e.spinUntil([&] { return !e.w.textBox->isLoading(); });
    times.editable = msSince(clock);
    ticker.stop();
    times.longestGap = longest;
    times.longGaps = longGaps;
    times.busySteps = busy;
    times.fillSteps = fill;
    QObject::disconnect(connection);
    return times;
}

// Open, waiting until all of the text is in.
void openWhole(Editor& e, const QString& path)
{
    e.services.dialogs.answer(path);
    e.w.openButton->click();
    e.spinUntil([&] { return !e.w.documents().isOpening() && !e.w.textBox->isLoading(); });
}

void longLine(int seconds)
{
    std::printf("A file of 2 MB without a line break\n");
    Editor e;
    const QString path = e.write(QStringLiteral("longline.lrc"), oneLine(2 * MiB));

    // Idle with an empty editor first, for comparison: the emblem animates.
    e.w.activateWindow();
    if (!QTest::qWaitForWindowActive(&e.w))
        std::fprintf(stderr, "the window is not active: the cursor may not blink\n");
    e.w.textBox->setFocus();
    const auto idleCpu = [&] {
        const double before = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(seconds * 1000);
        return 100.0 * (cpuSeconds() - before) / (msSince(wall) / 1000.0);
    };
    const double emptyCpu = idleCpu();

    const OpenTimes open = timeOpen(e, path);
    row("Open until shown", open.shown, "ms", "");
    row("Open until editable", open.editable, "ms", "target < 500 ms");

    // Clicks at places spread over the visible text.
    QWidget* viewport = e.w.textBox->viewport();
    std::vector<double> clicks;
    for (int i = 0; i < 12; ++i) {
        const QPoint at(10 + (i * 37) % std::max(1, viewport->width() - 20),
                        10 + (i * 53) % std::max(1, viewport->height() - 20));
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        viewport->repaint();
        clicks.push_back(msSince(clock));
    }
    std::sort(clicks.begin(), clicks.end());
    row("a click answered (median)", clicks[clicks.size() / 2], "ms", "");
    row("a click answered (slowest of 12)", clicks.back(), "ms", "target < 50 ms");

    e.w.textBox->setFocus();
    const double lineCpu = idleCpu();
    row("idle, cursor blinking, empty editor", emptyCpu, "%", "(the emblem animates)");
    row("idle, cursor blinking, this file", lineCpu, "%", "target < 3 % of a core");
}

void printOpen(const OpenTimes& open, const char* target)
{
    row("the Open click itself", open.click, "ms", "");
    row("Open until the file is read and decoded", open.read, "ms", "");
    row("Open until shown", open.shown, "ms", target);
    row("Open until editable", open.editable, "ms", target);
    row("longest stretch without painting", open.longestGap, "ms",
        "target: never unpainted (none over ~50 ms)");
    row("stretches without painting over 50 ms", open.longGaps, "", "target: 0");
    row("busy-sign moves while the file is read", open.busySteps, "", "");
    row("filling-bar steps while the text goes in", open.fillSteps, "", "");
}

void largeFiles()
{
    for (const qsizetype size : {10 * MiB, 50 * MiB}) {
        const auto mb = static_cast<long long>(size / MiB);
        std::printf("A lyric file of %lld MB\n", mb);
        Editor e;
        const QByteArray bytes = lyricFile(size);
        const QString path = e.write(QStringLiteral("large.lrc"), bytes);
        const char* target = size == 10 * MiB ? "target < 500 ms" : "";
        printOpen(timeOpen(e, path), target);
        // The editor lets go of the text it held while the next one comes in.
        std::printf("Another file of %lld MB, opened over the first\n", mb);
        printOpen(timeOpen(e, e.write(QStringLiteral("again.lrc"), bytes)), target);
    }
}

// Which fields of the window hold text of their own, not shared with
// another field or with the text box.
void heldBy(EditorWindow& w)
{
    const QString editor = w.textBox->lyricText();
    struct Field {
        const char* name;
        const QString* text;
    };
    const editor::EditorState& st = w.state();
    const Field fields[] = {{"workCopy", &st.workCopy}, {"normalisedText", &st.normalisedText}};
    std::vector<const void*> seen{editor.constData()};
    for (const Field& field : fields) {
        if (field.text->isEmpty())
            continue;
        const void* data = field.text->constData();
        const bool shared = std::find(seen.begin(), seen.end(), data) != seen.end();
        seen.push_back(data);
        std::printf("    %-10s %7.1f MB%s\n", field.name, double(field.text->capacity()) * 2 / 1e6,
                    shared ? "  (shares a buffer named above)" : "");
    }
}

void memory()
{
    std::printf("Memory for a lyric file of 10 MB (heap in use)\n");
    Editor e;
    const QString path = e.write(QStringLiteral("large.lrc"), lyricFile(10 * MiB));
    const double before = heapMB();

    openWhole(e, path);
    const double characters = double(e.w.textBox->lyricText().size());
    const double afterOpen = heapMB();

    e.w.autoCheckButton->click();
    e.spinUntil([&] { return !e.w.autoCheckButton->isChecked() && !e.w.textBox->isLoading(); });
    const double afterCheck = heapMB();
    e.w.recognizeButton->click();
    e.spinUntil([&] { return !e.w.jobs().recogniserTimer->isActive(); });
    const double afterBoth = heapMB();
    std::printf("  held by the window's fields after both (MB):\n");
    heldBy(e.w);

    // An edit, and the next use of the text, which builds it anew: the
    // copies of the text before the edit go, but normalisedText, which keeps
    // AutoCheck's result for the format message.
    e.w.textBox->setFocus();
    QTest::keyClicks(e.w.textBox, QStringLiteral("x"));
    (void)e.w.textBox->lyricText();
    const double afterEdit = heapMB();

    // The text box alone with the same text, for scale.
    const QString text = e.w.textBox->lyricText();
    const double boxBefore = heapMB();
    double box = 0;
    {
        platform::QtTimers timers;
        LyricEdit alone(timers);
        alone.setLyricText(text);
        alone.finishLoading();
        box = heapMB() - boxBefore;
    }

    const auto perChar = [&](double mb) { return (mb - before) * 1e6 / characters; };
    std::printf("  %-44s %9.0f chars\n", "text", characters);
    row("after Open", perChar(afterOpen), "B/char", "");
    row("after LRC AutoCheck", perChar(afterCheck), "B/char", "");
    row("after AutoCheck and Recognize Text", perChar(afterBoth), "B/char", "target <= 8");
    row("... and an edit", perChar(afterEdit), "B/char",
        "(the normalised text holds the old result)");
    row("the text box's document alone", box * 1e6 / characters, "B/char", "");
}

// Memory kept by each Attach of a song: the heap in use and the resident
// size after a first Attach, then after many more of the same song.
bool attachMemory(int cycles)
{
    std::printf("Memory kept by Attach (%d Attach of one song)\n", cycles);
    Editor e;
    const QString song =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Welcome.MP3"));
    const QString copy = e.folder.filePath(QStringLiteral("song.mp3"));
    if (!QFile::copy(song, copy)) {
        std::printf("  no figure: %s is missing\n", qPrintable(song));
        return false;
    }
    e.w.textBox->setLyricText(QStringLiteral("[00:01]la\r\n"));
    const auto attach = [&] {
        e.services.dialogs.answer(copy);
        e.w.attachCommand().AttachToAnotherSong();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    // The first Attach loads the audio module and its backend.
    attach();
    attach();
    if (!e.services.messages.shown.isEmpty()) {
        std::printf("  no figure: %s\n", qPrintable(e.services.messages.last().text));
        return false;
    }
    const double heapBefore = heapMB();
    const double residentBefore = residentMB();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < cycles; ++i)
        attach();
    const qint64 spent = clock.elapsed();
    const double heap = heapMB() - heapBefore;
    const double resident = residentMB() - residentBefore;
    // The window idle for as long: what it gains without any Attach (its
    // caches filling) is not the Attach's.
    const double idleHeapBefore = heapMB();
    clock.restart();
    while (clock.elapsed() < spent)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double idleHeap = heapMB() - idleHeapBefore;
    row("heap in use gained per Attach", heap * 1e3 / cycles, "KB", "");
    row("... while idle as long, per Attach's time", idleHeap * 1e3 / cycles, "KB", "");
    row("difference per Attach", (heap - idleHeap) * 1e3 / cycles, "KB",
        "target: 0 (includes what a blocked event loop gains)");
    row("resident size gained per Attach", resident * 1e3 / cycles, "KB", "");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    int seconds = 5;
    if (const qsizetype i = args.indexOf(QStringLiteral("--seconds"));
        i >= 0 && i + 1 < args.size())
        seconds = args.at(i + 1).toInt();
    QString only;
    if (const qsizetype i = args.indexOf(QStringLiteral("--only")); i >= 0 && i + 1 < args.size())
        only = args.at(i + 1);
    std::printf("platform %s\n", qPrintable(QApplication::platformName()));
    if (only.isEmpty() || only == u"memory")
        memory();
    if (only.isEmpty() || only == u"line")
        longLine(seconds);
    if (only.isEmpty() || only == u"files")
        largeFiles();
    if ((only.isEmpty() || only == u"attach") && !attachMemory(200))
        return 1;
    return 0;
}
