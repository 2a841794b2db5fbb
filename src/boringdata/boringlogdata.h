#pragma once

#include "boringdata/boringlogtable.h"
#include "boringdata/densityconsistency.h"
#include "boringdata/drillingprocess.h"
#include "boringdata/drillingrecords.h"
#include "boringdata/groundwaterflow.h"
#include "boringdata/insitutests.h"
#include "boringdata/lugeon.h"
#include "boringdata/porewaterlevel.h"
#include "boringdata/rocksoil.h"
#include "boringdata/simplerecords.h"
#include "boringdata/soiltestresult.h"
#include "boringdata/spt.h"
#include "boringdata/sptdetail.h"
#include "boringdata/textlisttable.h"

#include <QStringList>

#include <vector>

// The fifty-one record lists of one boring, in the order of the record elements of the exchange model's core
// information; the comment before each list is its slot number, by which other code names it. Records are held
// by value, so copies are deep. Sort orders the depth-keyed and date-keyed lists; the others keep file order.
class TBoringLogData
{
public:
    // Sorts in place every list that has a key (slots 0-6, 8, 16-48): depth-keyed lists by their depth (the
    // bottom depth for range records), an empty depth first; water levels and drilling progress by their date
    // text. The sort is stable: records with equal keys keep their order. Slots 7, 9-15, 49 and 50 are untouched.
    void Sort();

    /* 0 */ std::vector<zandrel::TRockSoil> rockSoils;
    /* 1 */ std::vector<zandrel::TDepthTextObject> colorTones;
    /* 2 */ std::vector<zandrel::TRangeDepthTextObject> observations;
    /* 3 */ std::vector<zandrel::TBasicDepthDataObject> observationLines;
    /* 4 */ std::vector<zandrel::TSPT> spts;
    /* 5 */ std::vector<zandrel::TSPTDetail> sptDetails;
    /* 6 */ std::vector<zandrel::TLugeon> lugeons;
    /* 7 */ std::vector<TLugeonDetailData> lugeonDetails; // the writer orders these by test number itself
    /* 8 */ std::vector<zandrel::TDensityConsistency> densityConsistencies;
    /* 9 */ std::vector<zandrel::TBoringLogTable> hardnessTable;
    /* 10 */ std::vector<zandrel::TBoringLogTable> coreShapeTable;
    /* 11 */ std::vector<zandrel::TBoringLogTable> crackTable;
    /* 12 */ std::vector<zandrel::TBoringLogTable> weatheringTable;
    /* 13 */ std::vector<zandrel::TBoringLogTable> alterationTable;
    /* 14 */ std::vector<TTextListTable> fractureDegreeTables;
    /* 15 */ std::vector<TTextListTable> rockGradeTables;
    /* 16 */ std::vector<zandrel::TDepthIntObject> hardnesses;
    /* 17 */ std::vector<zandrel::TDepthIntObject> coreShapes;
    /* 18 */ std::vector<zandrel::TDepthIntObject> cracks;
    /* 19 */ std::vector<zandrel::TDepthIntObject> weatherings;
    /* 20 */ std::vector<zandrel::TDepthIntObject> alterations;
    /* 21 */ std::vector<zandrel::TRangeDepthIntObject> fractureDegrees;
    /* 22 */ std::vector<zandrel::TDepthIntObject> rockGrades;
    /* 23 */ std::vector<zandrel::TPoreLoading> poreLoadings;
    /* 24 */ std::vector<zandrel::TPermeability> permeabilities;
    /* 25 */ std::vector<zandrel::TPSWave> pWaves;
    /* 26 */ std::vector<zandrel::TPSWave> sWaves;
    /* 27 */ std::vector<zandrel::TSiteTest> siteTests;
    /* 28 */ std::vector<zandrel::TSampling> samplings;
    /* 29 */ std::vector<zandrel::TDepthTextObject> engineeringClasses;
    /* 30 */ std::vector<zandrel::TGeologicalAge> geologicalAges;
    /* 31 */ std::vector<zandrel::TRangeDepthTextObject> stratumNames;
    /* 32 */ std::vector<TPoreWaterLevel> poreWaterLevels;
    /* 33 */ std::vector<TDrillingProcess> drillingProcesses;
    /* 34 */ std::vector<zandrel::TPoreSizeProtection> poreSizeProtections;
    /* 35 */ std::vector<zandrel::TDrillingCoreInfo> drillingCoreInfos;
    /* 36 */ std::vector<zandrel::TTubeBit> tubeBits;
    /* 37 */ std::vector<zandrel::TPressingCondition> pressingConditions;
    /* 38 */ std::vector<zandrel::TDepthIntObject> rotations;
    /* 39 */ std::vector<zandrel::TWaterSupply> waterSupplies;
    /* 40 */ std::vector<zandrel::TFaultFractureClass> faultFractureClasses;
    /* 41 */ std::vector<zandrel::TCoreLengthInfo> coreLengthInfos;
    /* 42 */ std::vector<zandrel::TCoreMass> coreMasses;
    /* 43 */ std::vector<zandrel::TProtectionTube> protectionTubes;
    /* 44 */ std::vector<zandrel::TMeasuringEquipment> measuringEquipments;
    /* 45 */ std::vector<zandrel::TGroundwaterFlow> groundwaterFlows;
    /* 46 */ std::vector<zandrel::TGroundwaterFlowDetail> groundwaterFlowDetails;
    /* 47 */ std::vector<zandrel::TRangeDepthTextObject> groundwaterFlowResults;
    /* 48 */ std::vector<zandrel::TRemark> remarks;
    /* 49 */ QStringList freeInfos;
    /* 50 */ std::vector<TSoilTestResult> soilTestResults; // 1.10's laboratory results, in file order
};
