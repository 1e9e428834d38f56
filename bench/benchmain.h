#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// The main of a Google Benchmark program that builds widgets: a QApplication
// on the offscreen platform unless QT_QPA_PLATFORM names another.
namespace bench {

inline int runWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
