// LRC AutoCheck and Recognize Text on a 10 MB text in the editor window, as
// the user runs them: from the click to the end of the job, the editor
// holding the result, on the window's own timers.
#include "bench/benchmain.h"
#include "benchservices.h"
#include "editor/documents/textjobs.h"
#include "editor/mainwindow.h"
#include "editor/textbox/lyricedit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr qsizetype TextBytes = 10 * 1024 * 1024;

// Lines of about 40 characters; every fifth untagged, one in twenty empty.
QString lyricText(bool tagged)
{
    QString text;
    text.reserve(TextBytes + 64);
    for (int i = 0; text.size() < TextBytes; ++i) {
        if (i % 20 == 19) {
            text += QStringLiteral("\r\n");
            continue;
        }
        if (tagged || i % 5 != 0)
            text += QStringLiteral("[%1:%2]")
                        .arg(i / 60 % 100, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'));
        text += QStringLiteral("Sing along with line number %1 now\r\n").arg(i);
    }
    return text;
}

struct Window {
    BenchEditorServices services;
    EditorWindow w{services.services(QDir::tempPath())};
};

// Runs the event loop until done() holds; the milliseconds it took.
template <typename Done> double spinUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return double(clock.nsecsElapsed()) / 1e6;
}

void AutoCheckInWindow(benchmark::State& state)
{
    const QString input = lyricText(false);
    Window window;
    EditorWindow& w = window.w;
    for (auto _ : state) {
        w.textBox->setLyricText(input);
        w.autoCheckButton->setEnabled(true);
        QElapsedTimer clock;
        clock.start();
        w.autoCheckButton->click();
        spinUntil([&] { return !w.autoCheckButton->isChecked(); });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.SetBytesProcessed(state.iterations() * input.size());
    state.counters["result_chars"] = double(w.textBox->lyricText().size());
}

void RecognizeTextInWindow(benchmark::State& state)
{
    const QString input = lyricText(true);
    Window window;
    EditorWindow& w = window.w;
    w.textBox->setLyricText(input);
    for (auto _ : state) {
        w.recognizeButton->setEnabled(true);
        QElapsedTimer clock;
        clock.start();
        w.recognizeButton->click();
        spinUntil([&] { return !w.jobs().recogniserTimer->isActive(); });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.SetBytesProcessed(state.iterations() * input.size());
    state.counters["lines"] = double(w.state().sheet.size());
}

// Setting the 10 MB text into the editor alone, for scale.
void SetTextInEditor(benchmark::State& state)
{
    const QString input = lyricText(true);
    Window window;
    for (auto _ : state) {
        window.w.textBox->setLyricText(input);
        benchmark::DoNotOptimize(window.w.textBox->isEmpty());
    }
    state.SetBytesProcessed(state.iterations() * input.size());
}

} // namespace

BENCHMARK(AutoCheckInWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RecognizeTextInWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SetTextInEditor)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return bench::runWidgetBenchmarks(argc, argv);
}
