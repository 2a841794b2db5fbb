#include "document/boringgraphdata.h"

#include "boringdata/soilpropertyheader.h"
#include "chart/sptgraphpoint.h"
#include "chart/stresspoint.h"
#include "document/boring.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The N-value point of a test, none when a total or a depth is missing: an empty total would be taken as a
// number, and a point needs both ends of the test to stand at its middle.
std::optional<TSPTGraphPoint> pointOf(const zandrel::TSPT &test)
{
    if (test.totalBlows.IsEmpty() || test.totalPenetration.IsEmpty() || test.topDepth.IsEmpty()
        || test.depth.IsEmpty())
        return std::nullopt;
    TSPTGraphPoint point;
    point.blows = test.totalBlows.value;
    point.penetration = test.totalPenetration.value;
    point.convertedN = point.penetration == 0 ? 1500.0 : point.blows * 300.0 / point.penetration;
    // Held where the graph can still negate it: a stored total can be any integer.
    constexpr double limit = std::numeric_limits<qint32>::max();
    point.N = qint32(std::clamp(point.convertedN, -limit, limit));
    point.depth = zandrel::TDepth(test.topDepth, test.depth);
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
    for (const zandrel::TRockSoil &layer : layers)
        deepen(depth, layer.depth);
    points.clear();
    for (const zandrel::TSPT &test : records.spts) {
        if (std::optional<TSPTGraphPoint> point = pointOf(test))
            points.push_back(std::move(*point));
        deepen(depth, test.depth);
    }
    samples = boring.samples;
    stress1.clear();
    stress2.clear();
    waterLevels = records.poreWaterLevels;
    permeabilities = records.permeabilities;
    return depth;
}
