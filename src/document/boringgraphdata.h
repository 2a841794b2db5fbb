#pragma once

#include "boringdata/insitutests.h"
#include "boringdata/porewaterlevel.h"
#include "boringdata/rocksoil.h"
#include "boringdata/soilpropertydata.h"
#include "boringdata/soilpropertyheader.h"
#include "chart/sptgraphpoint.h"
#include "chart/stresspoint.h"
#include "foundation/values/depth.h"

#include <vector>

namespace grundora {
class TBoring;
}

// The inputs of one drawing of the soil property chart, made from a boring before every drawing: the heading from
// its header (the datum text too when empty), copies of its layers, samples, water levels and permeability tests,
// one N-value point per penetration test (at the middle of the test, empty when a depth is; an empty total stays
// the empty integer and forms no N), and the two stress lists emptied. Returns the depth the chart must reach: at
// least 1 m, else the deepest layer bottom or test bottom; samples and water levels do not count. Every list is
// emptied first.
zandrel::TDepth ExtractBoringGraphData(const grundora::TBoring &boring, TSoilPropertyHeader &heading,
                                       std::vector<zandrel::TRockSoil> &layers, std::vector<TSPTGraphPoint> &points,
                                       std::vector<TSoilPropertyData> &samples, std::vector<TStressPoint> &stress1,
                                       std::vector<TStressPoint> &stress2, std::vector<TPoreWaterLevel> &waterLevels,
                                       std::vector<zandrel::TPermeability> &permeabilities);

// What one drawing of a boring's chart takes: the heading, the seven lists and the depth the chart must reach.
struct TBoringGraphData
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

// ExtractBoringGraphData of boring into data, whatever it held.
void ExtractBoringGraphData(const grundora::TBoring &boring, TBoringGraphData &data);
