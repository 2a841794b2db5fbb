#include "exchange/poresizeprotections.h"

#include "boringdata/boringlogdata.h"
#include "boringdata/sortrecords.h"
#include "exchange/numbertexts.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "exchange/uncarriedtexts.h"
#include "exchange/watersupplyfaults.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

using zandrel::TPoreSizeProtection;
using zandrel::TWaterSupply;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

const QString kHole = QStringLiteral("孔径孔壁保護");
constexpr int kOnly110 = 110;
constexpr int kFirstLaterLayout = 200;

// The protection codes there are; any other reads as none.
bool isProtectionCode(std::int32_t code)
{
    return (code >= 1 && code <= 3) || code == 9;
}

TRecordChild<TPoreSizeProtection> protectionCode(const QString &name)
{
    TRecordChild<TPoreSizeProtection> child = recordchild::make<TPoreSizeProtection>(
        name, TChildNeed::Optional,
        [](TCoreContext &, TXmlChildReader &reader, TPoreSizeProtection &hole) {
            const std::int32_t code = reader.ToInt(zandrel::NoValueInt);
            hole.protectionCode = isProtectionCode(code) ? code : -1;
        },
        TChildWriter<TPoreSizeProtection>::plain(name, [](const TCoreContext &, const TPoreSizeProtection &hole) {
            return hole.protectionCode == -1 ? QString() : QString::number(hole.protectionCode);
        }));
    child.requiredBy = Versions(200, 200);
    return child;
}

// The hole diameter in whole millimetres: a whole number written with decimals ("86.00") reads as its number, and
// the file's text goes out again in the file's version.
template <typename Record, typename Field>
TRecordChild<Record> holeDiameterChild(const QString &name, Field field)
{
    TRecordChild<Record> child = recordchild::wholeNumber<Record>(name, TChildNeed::Required, field);
    child.read = [name, field](TCoreContext &context, TXmlChildReader &reader, Record &record) {
        zandrel::TInt &value = std::invoke(field, record);
        value = zandrel::TInt(reader.ToInt(zandrel::NoValueInt));
        if (!value.IsEmpty())
            return;
        const std::optional<std::int32_t> whole = WholeNumberOfDecimals(reader.Text());
        if (!whole)
            return;
        value = zandrel::TInt(*whole);
        record.kept.Keep(
            {zandrel::KeptTextKey(kHole, name), reader.Text(), QString::number(*whole), context.versionCode()});
    };
    return child;
}

TRecordFamily<TPoreSizeProtection> laterFamily()
{
    const QString p = kHole + u'_';
    using Hole = TPoreSizeProtection;
    return {kHole,
            {
                recordchild::depth<Hole>(p + "下端深度", TChildNeed::Required, &Hole::depth),
                holeDiameterChild<Hole>(p + "孔径", &Hole::holeDiameter),
                protectionCode(p + "孔壁保護コード"),
                recordchild::text<Hole>(p + "孔壁保護方法", TChildNeed::Optional, &Hole::protectionMethod),
                recordchild::text<Hole>(p + "孔壁保護実施理由", TChildNeed::Optional, &Hole::protectionReason),
            },
            {}};
}

// A 1.10 element: the hole record, the top depth it is written with, and the water supply it names (read from its
// words, or the boring's supply at its depth to write). kept holds the hole record's kept texts while the element
// is read or written; statedTop is the top depth's text as read.
struct Hole110
{
    TPoreSizeProtection hole;
    zandrel::TDepth top;
    TWaterSupply supply;
    zandrel::TKeptTexts kept;
    QString statedTop;
};

// 1.10 names the water supply in words: the three it knows by their kind, anything else as "other" with the words.
void readSupplyWords(const QString &words, TWaterSupply &supply)
{
    for (const std::int32_t kind : {WaterSupplyNoWater, WaterSupplyClearWater, WaterSupplyMud}) {
        if (words == WaterSupplyKindName(kind)) {
            supply.kindCode = kind;
            return;
        }
    }
    supply.kindCode = WaterSupplyOther;
    supply.kind = words;
}

QString supplyWords(const TWaterSupply &supply)
{
    switch (supply.kindCode) {
    case WaterSupplyNone:
        return {};
    case WaterSupplyNoWater:
    case WaterSupplyClearWater:
    case WaterSupplyMud:
        return WaterSupplyKindName(supply.kindCode);
    default:
        return supply.kind.isEmpty() ? WaterSupplyKindName(supply.kindCode) : supply.kind;
    }
}

TRecordFamily<Hole110> holeFamily110()
{
    const QString p = kHole + u'_';
    const auto depth = [](auto &element) -> auto & { return element.hole.depth; };
    const auto diameter = [](auto &element) -> auto & { return element.hole.holeDiameter; };
    const auto method = [](auto &element) -> auto & { return element.hole.protectionMethod; };
    const QString supply = p + "送水条件";
    return {kHole,
            {
                // The top is the bottom of the record before; a top the file states otherwise (the first
                // record's "0.00") is kept once the records are in depth order (keepStatedTops).
                recordchild::make<Hole110>(
                    p + "上端深度", TChildNeed::Required,
                    [](TCoreContext &, TXmlChildReader &reader, Hole110 &hole) {
                        hole.statedTop = reader.Text();
                        hole.top = reader.ToDepth();
                    },
                    [name = p + "上端深度"](const TCoreContext &, TXmlNode &element, const Hole110 &hole) {
                        element.AddChild(name, DepthText(hole.top));
                    }),
                recordchild::depth<Hole110>(p + "下端深度", TChildNeed::Required, depth),
                holeDiameterChild<Hole110>(p + "孔径", diameter),
                recordchild::text<Hole110>(p + "孔壁保護", TChildNeed::Required, method),
                recordchild::make<Hole110>(
                    supply, TChildNeed::Required,
                    [](TCoreContext &, TXmlChildReader &reader, Hole110 &hole) {
                        readSupplyWords(reader.Text(), hole.supply);
                    },
                    [supply](const TCoreContext &, TXmlNode &element, const Hole110 &hole) {
                        element.AddChild(supply, supplyWords(hole.supply));
                    }),
            },
            [](TCoreContext &, Hole110 &hole, const std::vector<Hole110> &) {
                hole.supply.depth = hole.hole.depth;
                return QString();
            }};
}

const TRecordFamily<Hole110> &holes110()
{
    static const TRecordFamily<Hole110> family = holeFamily110();
    return family;
}

const TRecordFamily<TPoreSizeProtection> &holes()
{
    static const TRecordFamily<TPoreSizeProtection> family = laterFamily();
    return family;
}

// Puts the elements read in depth order, as the boring keeps and writes them, and keeps each top depth that differs
// from what the writer gives it there (the bottom of the record before, nothing for the first).
void keepStatedTops(const TCoreContext &context, std::vector<Hole110> &read)
{
    std::stable_sort(read.begin(), read.end(),
                     [](const Hole110 &first, const Hole110 &second) { return first.hole < second.hole; });
    const QString key = zandrel::KeptTextKey(kHole, kHole + QStringLiteral("_上端深度"));
    zandrel::TDepth previous;
    for (Hole110 &element : read) {
        const QString written = DepthText(previous);
        if (element.statedTop != written && !recordfamily::SameNumberText(element.statedTop, written))
            element.kept.Keep({key, element.statedTop, written, context.versionCode()});
        previous = element.hole.depth;
    }
}

// The 1.10 elements of holes (sorted): each with the bottom of the one before as its top, and the water supply of
// its depth. The n-th hole at a depth names the n-th supply there, so a boring read from 1.10 writes back every
// supply it read.
std::vector<Hole110> elements110(const std::vector<TPoreSizeProtection> &holes,
                                 const std::vector<TWaterSupply> &supplies)
{
    std::unordered_map<std::int32_t, std::vector<const TWaterSupply *>> suppliesAt;
    for (const TWaterSupply &supply : supplies)
        suppliesAt[supply.depth.value].push_back(&supply);
    std::unordered_map<std::int32_t, size_t> used;
    std::vector<Hole110> elements;
    elements.reserve(holes.size());
    zandrel::TDepth previous;
    for (const TPoreSizeProtection &hole : holes) {
        Hole110 &element = elements.emplace_back();
        element.hole = hole;
        element.kept = hole.kept;
        element.top = previous;
        previous = hole.depth;
        const auto found = suppliesAt.find(hole.depth.value);
        const size_t index = used[hole.depth.value]++;
        if (found != suppliesAt.end() && index < found->second.size())
            element.supply = *found->second[index];
    }
    return elements;
}

// 1.10 holds of a hole its method in words only: a stated protection code (the file's text where the reader kept
// one it reads as none) and the reason are lost there, and said.
void warnHoleFieldsNotIn110(const std::vector<TPoreSizeProtection> &holes)
{
    const QString code = kHole + QStringLiteral("_孔壁保護コード");
    const QString reason = kHole + QStringLiteral("_孔壁保護実施理由");
    for (const TPoreSizeProtection &hole : holes) {
        const QString depth = DepthText(hole.depth);
        QString stated = hole.protectionCode == -1 ? QString() : QString::number(hole.protectionCode);
        const zandrel::TKeptText *kept = hole.kept.Find(zandrel::KeptTextKey(kHole, code));
        if (kept && !kept->absent && !kept->text.isEmpty() && kept->written == stated)
            stated = kept->text;
        if (!stated.isEmpty())
            WarnTextNotCarried(code, stated, std::nullopt, depth);
        if (!hole.protectionReason.isEmpty())
            WarnTextNotCarried(reason, hole.protectionReason, std::nullopt, depth);
    }
}

} // namespace

bool ReadPoreSizeProtections(TCoreContext &context, TXmlChildReader &coreReader)
{
    if (context.versionCode() != kOnly110) {
        ReadRecordFamily(context, coreReader, holes(), context.data.poreSizeProtections);
        return true;
    }
    std::vector<Hole110> read;
    ReadRecordFamily(context, coreReader, holes110(), read);
    if (!context.extended)
        keepStatedTops(context, read);
    for (Hole110 &element : read) {
        element.hole.kept = std::move(element.kept);
        context.data.poreSizeProtections.push_back(std::move(element.hole));
        context.data.waterSupplies.push_back(std::move(element.supply));
    }
    return true;
}

bool WritePoreSizeProtections(TCoreContext &context, TXmlNode &coreNode)
{
    std::vector<TPoreSizeProtection> &list = context.data.poreSizeProtections;
    if (context.versionCode() >= kFirstLaterLayout) {
        WriteSortedRecordFamily(context, coreNode, holes(), list);
        return true;
    }
    SortRecords(list);
    WriteRecordFamily(context, coreNode, holes110(), elements110(list, context.data.waterSupplies));
    if (!context.extended)
        warnHoleFieldsNotIn110(list);
    return true;
}
