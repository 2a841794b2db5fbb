#include "boringdata/boringlogdata.h"

#include <algorithm>

namespace {
// Each record class brings its own strict weak ordering (the depth bases, or the date text). The sort is stable
// so that records with equal keys, and records without a depth, keep the order they were read or entered in.
// Lists mostly come in order (a file's records follow their depths): a sorted list is left as it is, which the
// stable sort would too, without moving every record through a buffer.
template <typename Record>
void sortList(std::vector<Record> &list)
{
    if (std::is_sorted(list.begin(), list.end()))
        return;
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
