/*
 * Moves two lists of a boring between its data and the XML core element: the water supply records
 * and the fault zones. Each list is described by a record family, a table whose children pair a
 * reader with a writer, and the shared family functions run that table for a whole list. The
 * context's version code steers the work in two ways: supplies use one table whose code and text
 * children look at the version themselves, while fault zones choose among three layouts before the
 * family functions are called. Codes a version does not know are turned into "other" on writing
 * and into no code on reading, and the record in memory keeps its full meaning when it is written.
 */
#include "exchange/watersupplyfaults.h"
#include "exchange/recordchildren.h"

#include "boringdata/boringlogdata.h"
#include "exchange/measuredchildren.h"
#include "exchange/uncarriedtexts.h"

#include <algorithm>
#include <array>

using zandrel::TFaultFractureClass;
using zandrel::TWaterSupply;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

const QString kSupply = QStringLiteral("送水条件");
// Kinds 4 and 5 and the fault property 7 came with 4.00; files before it know none of them.
constexpr int kFirstVersionWithNewCodes = 301;
// 4.00 names surfactant and thickener by their text in the kind element.
constexpr int kFirstVersionWithKindWords = 400;

// The limit is 301, so a version code of 300 still counts as one without the new codes and 400 as
// one with them. Reading and writing both ask here, which keeps the codes accepted from a version
// the same as those given to it.
bool hasNewCodes(const TCoreContext &context)
{
    return context.versionCode() >= kFirstVersionWithNewCodes;
}

// The kind code and text written for a supply: versions without kinds 4 and 5 get "other" with their name.
std::pair<std::int32_t, QString> writtenKind(const TCoreContext &context, const TWaterSupply &supply)
{
    std::int32_t code = supply.kindCode;
    QString text;
    // "Other" may pass this test as well, without harm: it has no name, so the text stays empty,
    // and its code is replaced by itself.
    if (!hasNewCodes(context) && code > WaterSupplyMud) {
        text = WaterSupplyKindName(code);
        code = WaterSupplyOther;
    }
    // The record's own text wins over the name derived above, so that name goes out just where the
    // record has no text.
    if (!supply.kind.isEmpty())
        text = supply.kind;
    return {code, text};
}

TRecordChild<TWaterSupply> kindCode(const QString &name)
{
    return recordchild::make<TWaterSupply>(
        name, TChildNeed::Required,
        [](TCoreContext &context, TXmlChildReader &reader, TWaterSupply &supply) {
            const std::int32_t code = reader.ToInt(zandrel::NoValueInt);
            // Surfactant and thickener count as known from the versions that have them; in an
            // older file the same numbers are read as no kind.
            const bool known = (code >= WaterSupplyNoWater && code <= WaterSupplyMud) || code == WaterSupplyOther
                || (hasNewCodes(context) && (code == WaterSupplySurfactant || code == WaterSupplyThickener));
            supply.kindCode = known ? code : WaterSupplyNone;
        },
        TChildWriter<TWaterSupply>::plain(name, [](const TCoreContext &context, const TWaterSupply &supply) {
            // Code and text children both take their half from writtenKind, so a kind replaced by
            // "other" goes out together with its name.
            const std::int32_t code = writtenKind(context, supply).first;
            return code == WaterSupplyNone ? QString() : QString::number(code);
        }));
}

TRecordChild<TWaterSupply> kindText(const QString &name)
{
    return recordchild::make<TWaterSupply>(
        name, TChildNeed::Expected,
        [](TCoreContext &, TXmlChildReader &reader, TWaterSupply &supply) { supply.kind = reader.Text(); },
        TChildWriter<TWaterSupply>::plain(name, [](const TCoreContext &context, const TWaterSupply &supply) {
            return writtenKind(context, supply).second;
        }));
}

// 4.00 gives surfactant and thickener as the kind text, whatever the code says.
QString kindFromWords(TCoreContext &context, TWaterSupply &supply, const std::vector<TWaterSupply> &)
{
    // Needs the kind text already in the record. Below 400 the words remain plain text and the
    // code stays as read.
    if (context.versionCode() < kFirstVersionWithKindWords)
        return {};
    for (const std::int32_t kind : {WaterSupplySurfactant, WaterSupplyThickener}) {
        // The text must equal the name exactly. It is then cleared because the code now says the
        // same: a 4.00 record with "界面活性剤" becomes the surfactant code without text, and a write
        // in version 210 gives "other" with "界面活性剤" again through writtenKind.
        if (supply.kind == WaterSupplyKindName(kind)) {
            supply.kindCode = kind;
            supply.kind.clear();
            break;
        }
    }
    return {};
}

TRecordFamily<TWaterSupply> supplyFamily()
{
    const QString p = kSupply + u'_';
    using recordchild::unmeasuredEmptyInStandard;
    // The amounts are measured numbers in every version: a file's text of one goes to every version.
    const auto measured = [](TRecordChild<TWaterSupply> child) {
        child.keptAcrossVersions = true;
        return child;
    };
    return {kSupply,
            {
                recordchild::depth<TWaterSupply>(p + "下端深度", TChildNeed::Required, &TWaterSupply::depth),
                recordchild::pressure<TWaterSupply>(p + "送水圧", TChildNeed::Required, &TWaterSupply::pressure),
                measured(unmeasuredEmptyInStandard(recordchild::wholeNumber<TWaterSupply>(
                                                       p + "送水量", TChildNeed::Required, &TWaterSupply::supplyRate),
                                                   &TWaterSupply::supplyRate)),
                measured(unmeasuredEmptyInStandard(recordchild::wholeNumber<TWaterSupply>(
                                                       p + "排水量", TChildNeed::Required, &TWaterSupply::drainageRate),
                                                   &TWaterSupply::drainageRate)),
                kindCode(p + "送水種類コード"),
                kindText(p + "送水種類"),
            },
            kindFromWords};
}

// The table is built at the first call and shared by reading, writing and the warning, so the
// reference stays valid between calls.
const TRecordFamily<TWaterSupply> &supplies()
{
    static const TRecordFamily<TWaterSupply> family = supplyFamily();
    return family;
}

// The value goes on upwards: an empty value takes the deeper one, a given value becomes the one carried.
// Fault zones.

constexpr int kWaterSupplyOnly110 = 110;
// The position is the meaning: code n has the name at index n - 1, so code 1 is "シュードタキライト化" and
// code 7 "破砕帯". Reordering the names would change what codes are written as.
constexpr std::array<const char16_t *, 7> kPropertyNames = {
    u"シュードタキライト化", u"マイロナイト化", u"カタクラサイト化", u"角礫状", u"砂・礫混じり粘土状", u"粘土状", u"破砕帯",
};
constexpr std::int32_t kFractureZone = 7;
constexpr std::int32_t kOtherProperty = 9;

// Gives an empty text for a code outside 1 to 7, which covers both -1 (no code) and 9 (other).
QString propertyName(std::int32_t code)
{
    return code >= 1 && code <= std::int32_t(kPropertyNames.size()) ? QString::fromUtf16(kPropertyNames[code - 1])
                                                                      : QString();
}

TRecordChild<TFaultFractureClass> propertyCode(const QString &name)
{
    return recordchild::make<TFaultFractureClass>(
        name, TChildNeed::Optional,
        [](TCoreContext &context, TXmlChildReader &reader, TFaultFractureClass &zone) {
            const std::int32_t code = reader.ToInt(zandrel::NoValueInt);
            // Codes 1 to 6 and 9 are accepted in any version, 7 from 301 on; the rest, such as 0
            // or 8, become -1, which the writer gives as an empty text.
            const bool known = (code >= 1 && code < kFractureZone) || code == kOtherProperty
                || (code == kFractureZone && hasNewCodes(context));
            zone.propertyCode = known ? code : -1;
        },
        TChildWriter<TFaultFractureClass>::plain(
            name, [](const TCoreContext &context, const TFaultFractureClass &zone) {
                std::int32_t code = zone.propertyCode;
                // Works on a copy of the code: a zone of code 7 goes out as 9 in version 210 and
                // still as 7 in a later write in 4.00.
                if (code == kFractureZone && !hasNewCodes(context))
                    code = kOtherProperty;
                return code == -1 ? QString() : QString::number(code);
            }));
}

// The full layout. 1.10 defines neither the code nor the remark: they are written (the extended form carries
// them) but never read there.
TRecordFamily<TFaultFractureClass> zoneFamily(const QString &n, bool older)
{
    const QString p = n + u'_';
    TRecordChild<TFaultFractureClass> code = propertyCode(p + "性状コード");
    TRecordChild<TFaultFractureClass> property =
        recordchild::text<TFaultFractureClass>(p + "性状", TChildNeed::Optional, &TFaultFractureClass::property);
    TRecordChild<TFaultFractureClass> remark =
        recordchild::text<TFaultFractureClass>(p + "備考", TChildNeed::Optional, &TFaultFractureClass::remark);
    if (older) {
        code.readIn = remark.readIn = NoVersion;
        code.undefinedIn = remark.undefinedIn = AnyVersion;
        property.requiredBy = AnyVersion;
    } else {
        // Both texts are optional by default; in this layout version code 201 alone requires them.
        property.requiredBy = remark.requiredBy = Versions(201, 201);
    }
    return {n,
            {
                recordchild::depth<TFaultFractureClass>(p + "上端深度", TChildNeed::Required,
                                                        &TFaultFractureClass::topDepth),
                recordchild::depth<TFaultFractureClass>(p + "下端深度", TChildNeed::Required,
                                                        &TFaultFractureClass::depth),
                code,
                property,
                remark,
            },
            {}};
}

// The standard 1.10 layout names the property in words: the record's text, else the name of its code. The
// element is always there (the 1.10 document type demands it), without text when neither gives one.
TRecordFamily<TFaultFractureClass> shortZoneFamily(const QString &n)
{
    const QString p = n + u'_';
    const QString property = p + "性状";
    // For writing only: the property child has an empty reader, and ReadFaultFractureClasses does
    // not choose this layout.
    return {n,
            {
                recordchild::depth<TFaultFractureClass>(p + "上端深度", TChildNeed::Required,
                                                        &TFaultFractureClass::topDepth),
                recordchild::depth<TFaultFractureClass>(p + "下端深度", TChildNeed::Required,
                                                        &TFaultFractureClass::depth),
                recordchild::make<TFaultFractureClass>(
                    property, TChildNeed::Optional, {},
                    TChildWriter<TFaultFractureClass>::plain(
                        property, [](const TCoreContext &, const TFaultFractureClass &zone) {
                            // A zone of code 3 without text is written as "カタクラサイト化"; one of code
                            // 9 without text gives an empty element.
                            return zone.property.isEmpty() ? propertyName(zone.propertyCode) : zone.property;
                        })),
            },
            {}};
}

// The values index the array in zones(), so both must keep the same order.
enum ZoneLayout { Zones110, Zones110Short, ZonesLater };

const TRecordFamily<TFaultFractureClass> &zones(ZoneLayout layout)
{
    static const TRecordFamily<TFaultFractureClass> families[] = {
        zoneFamily(QStringLiteral("断層区分"), true),
        shortZoneFamily(QStringLiteral("断層区分")),
        zoneFamily(QStringLiteral("断層破砕帯区分"), false),
    };
    return families[layout];
}

} // namespace

// These names serve both directions: writtenKind writes them for versions without the code, and
// kindFromWords compares a 4.00 text with them. A changed spelling would stop such texts from
// being recognised. "Other" and no kind give an empty text.
QString WaterSupplyKindName(std::int32_t kindCode)
{
    switch (kindCode) {
    case WaterSupplyNoWater:
        return QStringLiteral("無水");
    case WaterSupplyClearWater:
        return QStringLiteral("清水");
    case WaterSupplyMud:
        return QStringLiteral("泥水");
    case WaterSupplySurfactant:
        return QStringLiteral("界面活性剤");
    case WaterSupplyThickener:
        return QStringLiteral("増粘剤");
    default:
        return {};
    }
}

bool ReadWaterSupplies(TCoreContext &context, TXmlChildReader &coreReader)
{
    ReadRecordFamily(context, coreReader, supplies(), context.data.waterSupplies);
    return true;
}

bool WriteWaterSupplies(TCoreContext &context, TXmlNode &coreNode)
{
    // An empty value stays empty: filling it from the next deeper record would state what nobody measured. The
    // boring's list keeps its order; only a list out of order is copied to be sorted.
    const std::vector<TWaterSupply> &list = context.data.waterSupplies;
    if (std::is_sorted(list.begin(), list.end())) {
        WriteRecordFamily(context, coreNode, supplies(), list);
        return true;
    }
    std::vector<TWaterSupply> sorted = list;
    // Stable, so that records that compare equal keep the order they have in the boring's list.
    std::stable_sort(sorted.begin(), sorted.end());
    WriteRecordFamily(context, coreNode, supplies(), sorted);
    return true;
}

// Writes no element; it reports the number of supplies under "送水条件", and nothing for an empty
// list.
void WarnWaterSuppliesNotCarried(const TCoreContext &context)
{
    WarnFamilyNotCarried(supplies().name, context.data.waterSupplies.size());
}

bool ReadFaultFractureClasses(TCoreContext &context, TXmlChildReader &coreReader)
{
    // Both forms of 1.10 are read with the full layout, since it has a reader for the property
    // text; its code and remark children are switched off for reading.
    const ZoneLayout layout = context.versionCode() == kWaterSupplyOnly110 ? Zones110 : ZonesLater;
    ReadRecordFamily(context, coreReader, zones(layout), context.data.faultFractureClasses);
    return true;
}

bool WriteFaultFractureClasses(TCoreContext &context, TXmlNode &coreNode)
{
    ZoneLayout layout = ZonesLater;
    // The form matters in 1.10 alone: extended documents get the full layout with code and remark,
    // standard ones the short layout with the property in words. Other versions use the later
    // layout in either form.
    if (context.versionCode() == kWaterSupplyOnly110)
        layout = context.extended ? Zones110 : Zones110Short;
    WriteSortedRecordFamily(context, coreNode, zones(layout), context.data.faultFractureClasses);
    return true;
}
