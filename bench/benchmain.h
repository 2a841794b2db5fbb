#pragma once

#include "platform/heapsettings.h"

#include <benchmark/benchmark.h>

// The main of a benchmark program: the heap set up as the program sets it at start-up, then the benchmarks.
inline int runBenchmarks(int argc, char **argv)
{
    platform::settleHeap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
