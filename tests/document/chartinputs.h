#pragma once

#include "boringdata/porewaterlevel.h"
#include "boringdata/rocksoil.h"
#include "boringdata/insitutests.h"
#include "boringdata/soilpropertydata.h"
#include "boringdata/soilpropertyheader.h"
#include "chart/sptgraphpoint.h"
#include "chart/stresspoint.h"
#include "document/boringgraphdata.h"

#include <vector>

// The inputs of one chart drawing kept together, for the chart's and the survey document's tests.
namespace grundora::test {

// What one drawing of a boring takes: the heading, the seven lists and the depth the chart must reach.
struct ChartInputs
{
    TSoilPropertyHeader header;
    std::vector<zandrel::TRockSoil> layers;
    std::vector<TSPTGraphPoint> points;
    std::vector<TSoilPropertyData> samples;
    std::vector<TStressPoint> stress1;
    std::vector<TStressPoint> stress2;
    std::vector<TPoreWaterLevel> waterLevels;
    std::vector<zandrel::TPermeability> permeabilities;
    zandrel::TDepth depth;
};

// ExtractBoringGraphData of boring into inputs, whatever they held.
inline void extractInto(const grundora::TBoring &boring, ChartInputs &inputs)
{
    inputs.depth = ExtractBoringGraphData(boring, inputs.header, inputs.layers, inputs.points, inputs.samples,
                                          inputs.stress1, inputs.stress2, inputs.waterLevels, inputs.permeabilities);
}

} // namespace grundora::test
