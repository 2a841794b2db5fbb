#include "boringdata/boringlogdata.h"

#include <algorithm>

namespace {
// Each record class brings its own strict weak ordering (the depth bases, or the date text). The sort is stable
// so that records with equal keys, and records without a depth, keep the order they were read or entered in.
template <typename Record>
void sortList(std::vector<Record> &list)
{
    std::stable_sort(list.begin(), list.end());
}

template <typename... Lists>
void sortLists(Lists &...lists)
{
    (sortList(lists), ...);
}
} // namespace

void TBoringLogData::Sort()
{
    sortLists(rockSoils, colorTones, observations, observationLines, spts, sptDetails, lugeons);
    sortLists(densityConsistencies);
    sortLists(hardnesses, coreShapes, cracks, weatherings, alterations, fractureDegrees, rockGrades, poreLoadings,
              permeabilities, pWaves, sWaves, siteTests, samplings, engineeringClasses, geologicalAges,
              stratumNames);
    sortLists(poreWaterLevels, drillingProcesses);
    sortLists(poreSizeProtections, drillingCoreInfos, tubeBits, pressingConditions, rotations, waterSupplies,
              faultFractureClasses, coreLengthInfos, coreMasses, protectionTubes, measuringEquipments,
              groundwaterFlows, groundwaterFlowDetails, groundwaterFlowResults, remarks);
}
