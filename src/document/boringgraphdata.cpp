#include "document/boringgraphdata.h"

#include "boringdata/soilpropertyheader.h"
#include "chart/sptgraphpoint.h"
#include "chart/stresspoint.h"
#include "classification/setrockclassfromname.h"
#include "document/boring.h"
#include "exchange/layers.h"

#include <algorithm>
#include <limits>

namespace {

// The N-value point of a test. Totals read from empty texts stay the empty integer, from which the graph tells a
// refusal from a test without data; no N is formed from them.
TSPTGraphPoint pointOf(const zandrel::TSPT &test)
{
    TSPTGraphPoint point;
    point.blows = test.totalBlows.value;
    point.penetration = test.totalPenetration.value;
    point.depth = zandrel::TDepth(test.topDepth, test.depth);
    if (test.totalBlows.IsEmpty() || test.totalPenetration.IsEmpty())
        return point;
    point.convertedN = point.penetration == 0 ? 1500.0 : point.blows * 300.0 / point.penetration;
    // Held where the graph can still negate it: a stored total can be any integer.
    constexpr double limit = std::numeric_limits<qint32>::max();
    point.N = qint32(std::clamp(point.convertedN, -limit, limit));
    return point;
}

void deepen(zandrel::TDepth &depth, const zandrel::TDepth &bottom)
{
    if (bottom >= depth)
        depth = bottom;
}

} // namespace

zandrel::TDepth ExtractBoringGraphData(const grundora::TBoring &boring, TSoilPropertyHeader &heading,
                                       std::vector<zandrel::TRockSoil> &layers, std::vector<TSPTGraphPoint> &points,
                                       std::vector<TSoilPropertyData> &samples, std::vector<TStressPoint> &stress1,
                                       std::vector<TStressPoint> &stress2, std::vector<TPoreWaterLevel> &waterLevels,
                                       std::vector<zandrel::TPermeability> &permeabilities)
{
    const TBoringLogInfo &header = boring.log.info;
    const TBoringLogData &records = boring.log.data;
    heading.surveyName = header.surveyName;
    heading.surveyStart = header.surveyStart;
    heading.surveyEnd = header.surveyEnd;
    heading.boringName = header.boringName;
    heading.groundElevation = header.groundElevation;
    heading.height = header.height;
    heading.tpCorrection = header.tpCorrection;
    heading.heightDatum = header.heightDatum;

    zandrel::TDepth depth(100000);
    layers = records.rockSoils;
    for (zandrel::TRockSoil &layer : layers) {
        // Drawn by what the name says where the codes do not: a metamorphic code of the older table named by the
        // layer, a layer whose file states no codes. The boring keeps its codes as the file states them.
        CorrectMetamorphicRockCodes(layer);
        FillRockClassFromName(layer);
        deepen(depth, layer.depth);
    }
    points.clear();
    for (const zandrel::TSPT &test : records.spts) {
        points.push_back(pointOf(test));
        deepen(depth, test.depth);
    }
    samples = boring.samples;
    stress1.clear();
    stress2.clear();
    waterLevels = records.poreWaterLevels;
    permeabilities = records.permeabilities;
    return depth;
}

void ExtractBoringGraphData(const grundora::TBoring &boring, TBoringGraphData &data)
{
    data.depth = ExtractBoringGraphData(boring, data.header, data.layers, data.points, data.samples, data.stress1,
                                        data.stress2, data.waterLevels, data.permeabilities);
}
