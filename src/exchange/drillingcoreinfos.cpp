/*
 * Carries the drilling records of a core between the context and the XML, along one of two paths.
 * The extended form reads and writes the drilling list directly, one element per record. The
 * standard form goes through two temporary lists, speeds and recovery rates: both are read before
 * MergeDrillingCoreInfos joins them into the drilling list, and SplitDrillingCoreInfos fills them
 * again before they are written or counted for a warning. Tube bits, feed pressures and rotation
 * counts go straight between their own lists and the XML in either form.
 */
#include "exchange/drillingcoreinfos.h"
#include "exchange/recordchildren.h"

#include "boringdata/boringlogdata.h"
#include "exchange/depthvalues.h"
#include "exchange/measuredchildren.h"
#include "exchange/uncarriedtexts.h"

using zandrel::TDepthIntObject;
using zandrel::TDrillingCoreInfo;
using zandrel::TPressingCondition;
using zandrel::TTubeBit;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

// Version 4.00 renamed the drilling speed. Reading takes the new name above 3.00, writing from 4.00: the same for
// every version there is.
constexpr int kFirstSpeedReadVersion400 = 301;
constexpr int kFirstSpeedWriteVersion400 = 400;

const TDepthValueFamily &speeds(bool version400)
{
    // The two differ in their names alone. Neither sets unmeasuredEmpty, so a speed of -1 would go
    // out as a number; WriteDrillingCoreInfos takes such entries out first.
    static const TDepthValueFamily families[] = {
        {QStringLiteral("掘進速度"), QStringLiteral("掘進速度_掘進速度")},
        {QStringLiteral("削孔速度"), QStringLiteral("削孔速度_削孔速度")},
    };
    return families[version400 ? 1 : 0];
}

const TDepthValueFamily &recoveries()
{
    // The value child may be missing, and the span ending at 210 sets where that still adds the
    // message. The final true makes a rate of -1 go out as an element without text, where a speed
    // of -1 is left out altogether.
    static const TDepthValueFamily family{QStringLiteral("コア採取率"), QStringLiteral("コア採取率_採取率"),
                                          TChildNeed::Optional, Versions(INT_MIN, 210), true};
    return family;
}

// The extended form's record: the speed and recovery rate with what the standard form leaves out. The last four
// children carry the recovery's prefix.
TRecordFamily<TDrillingCoreInfo> coreInfoFamily()
{
    using Info = TDrillingCoreInfo;
    const QString p = QStringLiteral("コア掘進情報_");
    // The prefix belongs to the child's name, not to its place: "コア採取率_採取率" is a direct child of
    // "コア掘進情報" here, while in the standard form the same name stands inside "コア採取率".
    const QString r = QStringLiteral("コア採取率_");
    constexpr TChildNeed required = TChildNeed::Required;
    return {QStringLiteral("コア掘進情報"),
            {
                recordchild::depth<Info>(p + "下端深度", required, &Info::depth),
                recordchild::ownedCode<Info>(p + "掘進速度", required, &Info::drillingSpeed, {}, true),
                recordchild::wholeNumber<Info>(p + "掘進長", required, &Info::drilledLength),
                recordchild::wholeNumber<Info>(r + "コア採取長", required, &Info::coreLength),
                recordchild::ownedCode<Info>(r + "採取率", required, &Info::recoveryRate, {}, true),
                recordchild::text<Info>(r + "開始時間", required, &Info::startTime),
                recordchild::text<Info>(r + "終了時間", required, &Info::endTime),
            },
            {}};
}

const TRecordFamily<TDrillingCoreInfo> &coreInfos()
{
    // Made on the first call. The language guards the initialisation of a local static against
    // threads, so no lock is needed here as it is for the tables looked up by description.
    static const TRecordFamily<TDrillingCoreInfo> family = coreInfoFamily();
    return family;
}

TRecordFamily<TTubeBit> tubeBitFamily()
{
    const QString n = QStringLiteral("コアチューブビット");
    const QString p = n + u'_';
    TRecordChild<TTubeBit> tube = recordchild::text<TTubeBit>(p + "コアチューブ名", TChildNeed::Optional,
                                                              &TTubeBit::coreTubeName);
    TRecordChild<TTubeBit> bit = recordchild::text<TTubeBit>(p + "ビット名", TChildNeed::Optional, &TTubeBit::bitName);
    // Both names are optional children, yet a file of 2.00 or 2.01 that lacks one gets the message
    // for a required child.
    tube.requiredBy = bit.requiredBy = Versions(200, 201);
    return {n, {recordchild::depth<TTubeBit>(p + "下端深度", TChildNeed::Required, &TTubeBit::depth), tube, bit}, {}};
}

TRecordFamily<TPressingCondition> pressingFamily()
{
    const QString n = QStringLiteral("給圧条件");
    const QString p = n + u'_';
    using Pressing = TPressingCondition;
    return {n,
            {
                recordchild::depth<Pressing>(p + "下端深度", TChildNeed::Required, &Pressing::depth),
                recordchild::pressure<Pressing>(p + "給圧", TChildNeed::Required, &Pressing::feedPressure),
            },
            {}};
}

TRecordFamily<TDepthIntObject> rotationFamily()
{
    const QString n = QStringLiteral("回転数");
    const QString p = n + u'_';
    using Rotation = TDepthIntObject;
    // In the standard form a count of -1 goes out as an element without text.
    TRecordChild<Rotation> count = recordchild::unmeasuredEmptyInStandard(
        recordchild::integer<Rotation>(p + "回転数", TChildNeed::Required, &Rotation::value), &Rotation::value);
    count.keptAcrossVersions = true; // measured, the same in every version
    return {n, {recordchild::depth<Rotation>(p + "下端深度", TChildNeed::Required, &Rotation::depth), count}, {}};
}

const TRecordFamily<TTubeBit> &tubeBits()
{
    static const TRecordFamily<TTubeBit> family = tubeBitFamily();
    return family;
}

const TRecordFamily<TPressingCondition> &pressings()
{
    static const TRecordFamily<TPressingCondition> family = pressingFamily();
    return family;
}

const TRecordFamily<TDepthIntObject> &rotations()
{
    static const TRecordFamily<TDepthIntObject> family = rotationFamily();
    return family;
}

} // namespace

bool ReadDrillingCoreInfos(TCoreContext &context, TXmlChildReader &coreReader)
{
    ReadRecordFamily(context, coreReader, coreInfos(), context.data.drillingCoreInfos);
    return true;
}

bool ReadDrillingSpeeds(TCoreContext &context, TXmlChildReader &coreReader)
{
    const bool version400 = context.versionCode() >= kFirstSpeedReadVersion400;
    // Adds to the temporary list without clearing it, so the list has to be empty before the first
    // speed of a core is read.
    return ReadDepthValues(context, coreReader, speeds(version400), context.drillingSpeeds);
}

bool ReadCoreRecoveries(TCoreContext &context, TXmlChildReader &coreReader)
{
    return ReadDepthValues(context, coreReader, recoveries(), context.coreRecoveries);
}

namespace {

const TMergedField<TDrillingCoreInfo> &speedField()
{
    // The key is the same for every version, so a text read under "掘進速度" can go out under "削孔速度":
    // WriteDepthValues puts it under the name of the family being written.
    static const TMergedField<TDrillingCoreInfo> field{&TDrillingCoreInfo::drillingSpeed, QStringLiteral("掘進速度")};
    return field;
}

const TMergedField<TDrillingCoreInfo> &recoveryField()
{
    static const TMergedField<TDrillingCoreInfo> field{&TDrillingCoreInfo::recoveryRate, QStringLiteral("採取率")};
    return field;
}

} // namespace

void MergeDrillingCoreInfos(TCoreContext &context)
{
    // Replaces the whole drilling list. Speeds at 1.00 and 2.00 with recoveries at 1.00 and 3.00
    // give three records: 1.00 with both values, 2.00 with a speed alone and 3.00 with a recovery
    // alone.
    MergeByDepth(context.data.drillingCoreInfos, context.drillingSpeeds, speedField(), context.coreRecoveries, recoveryField());
}

void SplitDrillingCoreInfos(TCoreContext &context)
{
    // Both temporary lists are cleared first, so entries left from reading are not written twice.
    // A record with both values gives an entry of the same depth to each list.
    SplitByDepth(context.data.drillingCoreInfos, speedField(), context.drillingSpeeds, recoveryField(), context.coreRecoveries);
}

bool WriteDrillingCoreInfos(TCoreContext &context, TXmlNode &coreNode)
{
    if (context.extended) {
        WriteSortedRecordFamily(context, coreNode, coreInfos(), context.data.drillingCoreInfos);
        return true;
    }
    // This changes the temporary list only: the drilling record stays, and its recovery is still
    // written from the other list. An entry whose value is empty is not -1 and stays, so that its
    // element goes out again.
    std::erase_if(context.drillingSpeeds, [](const TDepthIntObject &speed) { return speed.value == -1; });
    const bool version400 = context.versionCode() >= kFirstSpeedWriteVersion400;
    WriteDepthValues(context, coreNode, speeds(version400), context.drillingSpeeds);
    return true;
}

bool WriteCoreRecoveries(TCoreContext &context, TXmlNode &coreNode)
{
    WriteDepthValues(context, coreNode, recoveries(), context.coreRecoveries);
    return true;
}

bool ReadDrillingConditions(TCoreContext &context, TXmlChildReader &coreReader)
{
    // The three families are asked for in the order in which WriteDrillingConditions writes them.
    ReadRecordFamily(context, coreReader, tubeBits(), context.data.tubeBits);
    ReadRecordFamily(context, coreReader, pressings(), context.data.pressingConditions);
    ReadRecordFamily(context, coreReader, rotations(), context.data.rotations);
    return true;
}

bool WriteDrillingConditions(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSortedRecordFamily(context, coreNode, tubeBits(), context.data.tubeBits);
    WriteSortedRecordFamily(context, coreNode, pressings(), context.data.pressingConditions);
    WriteSortedRecordFamily(context, coreNode, rotations(), context.data.rotations);
    return true;
}

void WarnDrillingCoreInfosNotCarried(const TCoreContext &context)
{
    if (context.extended) {
        WarnFamilyNotCarried(coreInfos().name, context.data.drillingCoreInfos.size());
        return;
    }
    // These elements exist from 2.00 on, so a version without them is an earlier one and gets the
    // name used before 4.00. Speeds of -1 are counted as well, because only WriteDrillingCoreInfos
    // removes them.
    WarnFamilyNotCarried(speeds(false).name, context.drillingSpeeds.size());
    WarnFamilyNotCarried(recoveries().name, context.coreRecoveries.size());
}

void WarnDrillingConditionsNotCarried(const TCoreContext &context)
{
    WarnFamilyNotCarried(tubeBits().name, context.data.tubeBits.size());
    WarnFamilyNotCarried(pressings().name, context.data.pressingConditions.size());
    WarnFamilyNotCarried(rotations().name, context.data.rotations.size());
}
