#include "exchange/drillingprocesses.h"
#include "exchange/recordchildren.h"

#include "boringdata/boringlogdata.h"
#include "exchange/datedfamily.h"
#include "exchange/numbertexts.h"
#include "exchange/uncarriedtexts.h"
#include "foundation/values/numbertext.h"

#include <algorithm>
#include <memory>

using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

using Child = TRecordChild<TDrillingProcess>;

const QString kOlder = QStringLiteral("掘削工程");
const QString kLater400 = QStringLiteral("削孔工程");
const QString kNestedCasing = QStringLiteral("ケーシング下端深度");
const QString kSize = QStringLiteral("size");
// A first casing at this depth (-99.99 m) stands for none and is written without text.
constexpr std::int32_t kNoCasingDepth = -9999000;
constexpr int kFirstVersionOf400Names = 400;

TCasingDepth casingOf(const TXmlChildReader &reader, bool withSize)
{
    TCasingDepth casing;
    casing.depth = reader.ToDepth();
    if (withSize)
        casing.size = zandrel::TInt(zandrel::TextToIntDef(reader.current->attribute.GetValue(kSize),
                                                          zandrel::NoValueInt, 0));
    return casing;
}

void setSize(TXmlNode &element, const TCasingDepth &casing)
{
    element.attribute.SetValue(kSize, casing.size.Format({}));
}

// The one casing element of the later forms. The standard form holds the first casing's depth; the extended form
// adds its size and nests the further casings, which reading restores there.
Child casings(const QString &name)
{
    Child child = recordchild::make<TDrillingProcess>(
        name, TChildNeed::Optional,
        [](TCoreContext &context, TXmlChildReader &reader, TDrillingProcess &process) {
            process.casings.push_back(casingOf(reader, context.extended));
            if (!context.extended)
                return;
            TXmlChildReader nested(reader.current);
            while (nested.FindNext(kNestedCasing))
                process.casings.push_back(casingOf(nested, true));
        },
        [name](const TCoreContext &context, TXmlNode &element, const TDrillingProcess &process) {
            const std::vector<TCasingDepth> &list = process.casings;
            // No casing read, none written: only the 2.00 standard demands the element.
            if (list.empty() && (context.extended || context.versionCode() != 200))
                return;
            const bool shown = !list.empty() && list.front().depth.value != kNoCasingDepth;
            TXmlNode *casing = element.AddChild(name, shown ? DepthText(list.front().depth) : QString());
            if (!context.extended || list.empty())
                return;
            setSize(*casing, list.front());
            for (auto further = list.begin() + 1; further != list.end(); ++further)
                setSize(*casing->AddChild(kNestedCasing, DepthText(further->depth)), *further);
        });
    child.requiredBy = Versions(200, 200);
    child.keptAcrossVersions = true; // a depth, the same in every version
    return child;
}

// The drilled depth: a number with a loose point (".70") reads as its number, with a warning; the file's text goes
// out again in the file's version, its number in the others.
Child drilledDepthChild(const QString &name)
{
    Child child = recordchild::depth<TDrillingProcess>(name, TChildNeed::Required, &TDrillingProcess::drilledDepth);
    child.read = [](TCoreContext &, TXmlChildReader &reader, TDrillingProcess &process) {
        const QString plain = ReadNumberText(reader);
        process.drilledDepth = plain.isEmpty() ? zandrel::TDepth() : zandrel::TDepth(plain);
    };
    return child;
}

TRecordFamily<TDrillingProcess> olderFamily()
{
    TRecordFamily<TDrillingProcess> family{kOlder, datedfamily::dateParts<TDrillingProcess>(kOlder),
                                           [](TCoreContext &, TDrillingProcess &process,
                                              const std::vector<TDrillingProcess> &) {
                                               process.casings.assign(1, TCasingDepth());
                                               return QString();
                                           }};
    family.children.push_back(drilledDepthChild(kOlder + "_掘進深度"));
    return family;
}

TRecordFamily<TDrillingProcess> laterDrillingFamily(const QString &name, const QString &depthName)
{
    return {name,
            {
                recordchild::text<TDrillingProcess>(name + "_測定年月日", TChildNeed::Required,
                                                    &TDrillingProcess::date),
                drilledDepthChild(depthName),
                casings(name + "_ケーシング下端深度"),
            },
            {}};
}

const TRecordFamily<TDrillingProcess> &older()
{
    static const TRecordFamily<TDrillingProcess> family = olderFamily();
    return family;
}

const TRecordFamily<TDrillingProcess> &later(const TCoreContext &context)
{
    static const TRecordFamily<TDrillingProcess> families[] = {
        laterDrillingFamily(kOlder, kOlder + "_掘進深度"),
        laterDrillingFamily(kLater400, kLater400 + "_削孔深度"),
    };
    return families[context.versionCode() >= kFirstVersionOf400Names ? 1 : 0];
}

// The keys of the drilled depth's kept texts in the older and the 4.00 names.
const QString kOlderDepthKey = zandrel::KeptTextKey(kOlder, kOlder + "_掘進深度");
const QString kLaterDepthKey = zandrel::KeptTextKey(kLater400, kLater400 + "_削孔深度");

// 4.00 renamed the drilled depth: its kept texts go out under the name of the version written, so that a write
// in another version gives them back or says what it wrote instead. Null when no record needs a renamed key.
std::unique_ptr<std::vector<TDrillingProcess>> renamedDepthKeys(const TCoreContext &context,
                                                                const std::vector<TDrillingProcess> &list)
{
    const bool laterNames = context.versionCode() >= kFirstVersionOf400Names;
    const QString &from = laterNames ? kOlderDepthKey : kLaterDepthKey;
    const QString &to = laterNames ? kLaterDepthKey : kOlderDepthKey;
    if (context.extended
        || std::none_of(list.begin(), list.end(), [&from](const TDrillingProcess &p) { return p.kept.Find(from); }))
        return nullptr;
    auto renamed = std::make_unique<std::vector<TDrillingProcess>>(list);
    for (TDrillingProcess &process : *renamed) {
        zandrel::TKeptTexts kept;
        for (zandrel::TKeptText entry : process.kept.entries()) {
            if (entry.key == from)
                entry.key = to;
            kept.Keep(std::move(entry));
        }
        process.kept = std::move(kept);
    }
    return renamed;
}

// 1.10 has no casing element: a shown first casing of an entry is lost, and said (the stand-in -99.99 m and an
// empty depth state none). The file's text where it was kept for the depth read.
void warnCasingsNotIn110(const std::vector<TDrillingProcess> &list)
{
    const QString name = kOlder + "_ケーシング下端深度";
    for (const TDrillingProcess &process : list) {
        if (process.casings.empty())
            continue;
        const zandrel::TDepth &depth = process.casings.front().depth;
        if (depth.IsEmpty() || depth.value == kNoCasingDepth)
            continue;
        QString text = DepthText(depth);
        for (const QString &key : {zandrel::KeptTextKey(kOlder, name),
                                   zandrel::KeptTextKey(kLater400, kLater400 + "_ケーシング下端深度")}) {
            const zandrel::TKeptText *kept = process.kept.Find(key);
            if (kept && !kept->absent && !kept->text.isEmpty() && kept->written == text)
                text = kept->text;
        }
        WarnTextNotCarried(name, text, std::nullopt, DepthText(process.drilledDepth));
    }
}

} // namespace

// The depth's kept text under either name of the element: the record keeps the key of the version it was read in.
QString DrilledDepthText(const TDrillingProcess &process)
{
    const QString held = DepthText(process.drilledDepth);
    for (const QString &key : {kOlderDepthKey, kLaterDepthKey}) {
        const zandrel::TKeptText *kept = process.kept.Find(key);
        if (kept && !kept->absent && !kept->text.isEmpty() && kept->written == held)
            return kept->text;
    }
    return held;
}

bool ReadDrillingProcesses(TCoreContext &context, TXmlChildReader &coreReader)
{
    datedfamily::read(context, coreReader, older(), later(context), kOlder + "_測定年",
                      context.data.drillingProcesses);
    return true;
}

bool WriteDrillingProcesses(TCoreContext &context, TXmlNode &coreNode)
{
    // The boring keeps its own keys: a renamed copy is written where one is needed.
    std::vector<TDrillingProcess> &list = context.data.drillingProcesses;
    SortRecords(list);
    const std::unique_ptr<std::vector<TDrillingProcess>> renamed = renamedDepthKeys(context, list);
    datedfamily::write(context, coreNode, older(), later(context), renamed ? *renamed : list);
    if (!context.extended && context.versionCode() == datedfamily::kVersion110)
        warnCasingsNotIn110(list);
    return true;
}
