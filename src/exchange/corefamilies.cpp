#include "exchange/corefamilies.h"

#include "exchange/boreholetests.h"
#include "exchange/colourtones.h"
#include "exchange/corelengthinfos.h"
#include "exchange/drillingcoreinfos.h"
#include "exchange/drillingprocesses.h"
#include "exchange/groundwaterlogging.h"
#include "exchange/judgements.h"
#include "exchange/layers.h"
#include "exchange/lugeontests.h"
#include "exchange/penetrationtests.h"
#include "exchange/poresizeprotections.h"
#include "exchange/protectiontubes.h"
#include "exchange/remarks.h"
#include "exchange/sitetests.h"
#include "exchange/stratigraphy.h"
#include "exchange/waterlevels.h"
#include "exchange/watersupplyfaults.h"

// Each row names the elements of its family; a row without a function is passed over until that family is
// built. Conditions that only choose a family's form or element names are the family's own.
namespace {
bool isNot110(const TCoreContext &context)
{
    return context.versionCode() != 110;
}

bool extendedNot110(const TCoreContext &context)
{
    return context.extended && isNot110(context);
}

bool standardNot110(const TCoreContext &context)
{
    return !context.extended && isNot110(context);
}

bool from200(const TCoreContext &context)
{
    return context.versionCode() >= 200;
}

bool extendedFrom200(const TCoreContext &context)
{
    return context.extended && from200(context);
}

bool standardFrom200(const TCoreContext &context)
{
    return !context.extended && from200(context);
}

bool above300(const TCoreContext &context)
{
    return context.versionCode() > 300;
}

bool from400(const TCoreContext &context)
{
    return context.versionCode() >= 400;
}

TCoreFrame makeFrame()
{
    TCoreFrame frame;
    frame.reading = {
        {nullptr, ReadLayers},        // 地質区分 / 土質岩種区分 / 岩石土区分 / 工学的地質区分名現場土質名
        {nullptr, ReadColourTones},   // 色調
        {nullptr, ReadObservationNotes}, // 観察記事
        {nullptr, ReadObservationFrames}, // 観察記事枠線
        {nullptr, ReadSPT},           // 標準貫入試験
        {nullptr, ReadSPTDetail},     // 標準貫入試験詳細データ
        {nullptr, ReadLugeon},        // ルジオン試験
        {nullptr, ReadLugeonDetail},  // ルジオン試験詳細データ
        {nullptr, ReadDensityConsistency}, // 相対密度稠度
        {nullptr, ReadHardnessJudgements}, // 硬軟区分判定表, 硬軟区分
        {nullptr, ReadCoreShapeJudgements}, // コア形状区分判定表, コア形状区分 (long names above 3.00)
        {nullptr, ReadCrackJudgements}, // 割れ目区分判定表, 割れ目区分 (likewise)
        {nullptr, ReadWeatheringJudgements}, // 風化区分判定表, 風化区分 (likewise)
        {nullptr, ReadAlterationJudgements}, // 変質区分判定表, 変質区分 (likewise)
        {nullptr, ReadFractureDegreeJudgements}, // 破砕度判定表, 破砕度
        {nullptr, ReadPoreLoadingTests}, // borehole loading tests
        {nullptr, ReadPermeabilityTests}, // 透水試験
        {nullptr, ReadPAndSWaveTests}, // P波試験, S波試験
        {nullptr, ReadSiteTestsAndSamplings}, // other in-situ tests, samplings
        {nullptr, ReadSoilTestResults}, // 土質試験結果
        {nullptr, ReadStratigraphy},  // 地盤材料の工学的分類, 地質時代, strata
        {nullptr, ReadWaterLevels},   // 孔内水位
        {nullptr, ReadDrillingProcesses}, // 掘削工程
        {nullptr, ReadPoreSizeProtections}, // 孔径孔壁保護
        {extendedNot110, ReadDrillingCoreInfos}, // コア掘進情報
        {standardNot110, ReadDrillingSpeeds}, // drilling speeds (temporary list)
        {isNot110, ReadDrillingConditions}, // コアチューブビット, pressing conditions, 回転数
        {isNot110, ReadWaterSupplies}, // 送水条件
        {nullptr, ReadFaultFractureClasses}, // fault fracture zones
        {extendedFrom200, ReadCoreLengthInfos}, // コア長情報
        {standardFrom200, ReadStandardCoreLengths}, // コア採取率, 最大コア長, RQD (temporary lists)
        {from400, ReadCoreMasses},    // コア質量
        {from200, ReadRockGradeJudgements}, // 岩級区分判定表, 岩級区分
        {from200, ReadProtectionTubesAndEquipment}, // 保孔管, 計測機器
        {from200, ReadGroundwaterLogging}, // groundwater logging tests, their detail data and results
        {from200, ReadRemarks},       // 備考
        {nullptr, ReadFreeInfos},     // フリー情報
    };
    frame.writing = {
        {nullptr, WriteLayers},       // layers, sorted and pruned first
        {nullptr, WriteColourTones},  // 色調
        {nullptr, WriteObservationNotes}, // 観察記事, 観察記事枠線
        {nullptr, WriteSPT},          // 標準貫入試験, its detail data
        {nullptr, WriteLugeonTests},  // ルジオン試験, its detail data, 相対密度稠度
        {nullptr, WriteJudgements},   // the five judgement tables, each followed by its classes
        {above300, WriteFractureDegreeTables, WarnFractureDegreeTablesNotCarried}, // 破砕度判定表
        {from400, WriteFractureDegrees, WarnFractureDegreesNotCarried}, // 破砕度
        {nullptr, WriteBoreholeTests}, // loading, 透水試験, P波試験, S波試験
        {nullptr, WriteSiteTestsAndSamplings}, // other in-situ tests, samplings
        {nullptr, WriteSoilTestResults}, // 土質試験結果 (1.10 and the extended form)
        {nullptr, WriteStratigraphy}, // 地盤材料の工学的分類, 地質時代, strata
        {nullptr, WriteWaterLevels},  // 孔内水位
        {nullptr, WriteDrillingProcesses}, // 掘削工程
        {nullptr, WritePoreSizeProtections}, // 孔径孔壁保護
        {from200, WriteDrillingCoreInfos, WarnDrillingCoreInfosNotCarried}, // コア掘進情報 (extended) or drilling speeds (standard)
        {from200, WriteDrillingConditions, WarnDrillingConditionsNotCarried}, // コアチューブビット, pressing conditions, 回転数
        {from200, WriteWaterSupplies, WarnWaterSuppliesNotCarried}, // 送水条件
        {nullptr, WriteFaultFractureClasses}, // fault fracture zones
        {from200, WriteCoreLengthInfos, WarnCoreLengthInfosNotCarried}, // コア長情報 (extended) or コア採取率, 最大コア長, RQD (standard)
        {from400, WriteCoreMasses, WarnCoreMassesNotCarried},   // コア質量
        {from200, WriteRockGradeJudgements, WarnRockGradeJudgementsNotCarried}, // 岩級区分判定表, 岩級区分
        {from200, WriteProtectionTubesAndEquipment, WarnProtectionTubesAndEquipmentNotCarried}, // 保孔管, 計測機器
        {from200, WriteGroundwaterLogging, WarnGroundwaterLoggingNotCarried}, // groundwater logging tests, their detail data and results
        {from200, WriteRemarks, WarnRemarksNotCarried},      // 備考
        {nullptr, WriteFreeInfos},    // フリー情報, one per text
    };
    frame.mergeTemporaryLists = [](TCoreContext &context) {
        MergeCoreLengthInfos(context);
        MergeDrillingCoreInfos(context);
    };
    frame.splitTemporaryLists = [](TCoreContext &context) {
        SplitCoreLengthInfos(context);
        SplitDrillingCoreInfos(context);
    };
    return frame;
}
} // namespace

const TCoreFrame &CoreFrame()
{
    static const TCoreFrame frame = makeFrame();
    return frame;
}
