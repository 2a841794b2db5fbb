#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

// The main of a benchmark program that needs a Qt application object: App is QGuiApplication for fonts and
// pictures, QApplication for widgets. Runs on the offscreen platform unless QT_QPA_PLATFORM names another.
template <typename App>
int runQtBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
