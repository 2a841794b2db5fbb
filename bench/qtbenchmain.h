#pragma once

#include "platform/heapsettings.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

#include <functional>

// The main of a benchmark program that needs a Qt application object, the heap set up as the program sets it at
// start-up: App is QGuiApplication for fonts and pictures, QApplication for widgets. Runs on the offscreen platform
// unless QT_QPA_PLATFORM names another. A prepare step runs once the application exists; when it gives false the
// program ends with 1, running nothing. A finish step runs after the benchmarks, while the application still exists
// (windows go there).
template <typename App>
int runQtBenchmarks(int argc, char **argv, const std::function<bool()> &prepare = {},
                    const std::function<void()> &finish = {})
{
    platform::settleHeap();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App application(argc, argv);
    if (prepare && !prepare())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (finish)
        finish();
    return 0;
}
