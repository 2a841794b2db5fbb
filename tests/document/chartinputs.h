#pragma once

#include "document/boringgraphdata.h"

// The inputs of one chart drawing kept together, for the chart's and the survey document's tests.
namespace grundora::test {

using ChartInputs = TBoringGraphData;

// ExtractBoringGraphData of boring into inputs, whatever they held.
inline void extractInto(const grundora::TBoring &boring, ChartInputs &inputs)
{
    ExtractBoringGraphData(boring, inputs);
}

} // namespace grundora::test
