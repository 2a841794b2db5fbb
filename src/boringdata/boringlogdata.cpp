#include "boringdata/boringlogdata.h"

#include "boringdata/sortrecords.h"

namespace {
// Each record class brings its own strict weak ordering (the depth bases, or the date text); SortRecords keeps
// records with equal keys, and records without a depth, in the order they were read or entered in.
template <typename... Lists>
void sortLists(Lists &...lists)
{
    (SortRecords(lists), ...);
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
