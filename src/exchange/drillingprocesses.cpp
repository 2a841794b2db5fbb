#include "exchange/drillingprocesses.h"

#include "boringdata/boringlogdata.h"
#include "exchange/datedfamily.h"
#include "foundation/values/numbertext.h"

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
            TXmlNode *casing = element.AddChild(name, shown ? list.front().depth.ToString(2) : QString());
            if (!context.extended || list.empty())
                return;
            setSize(*casing, list.front());
            for (auto further = list.begin() + 1; further != list.end(); ++further)
                setSize(*casing->AddChild(kNestedCasing, further->depth.ToString(2)), *further);
        });
    child.requiredBy = Versions(200, 200);
    child.keptAcrossVersions = true; // a depth, the same in every version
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
    family.children.push_back(recordchild::depth<TDrillingProcess>(kOlder + "_掘進深度", TChildNeed::Required,
                                                                   &TDrillingProcess::drilledDepth));
    return family;
}

TRecordFamily<TDrillingProcess> laterFamily(const QString &name, const QString &drilledDepth)
{
    return {name,
            {
                recordchild::text<TDrillingProcess>(name + "_測定年月日", TChildNeed::Required,
                                                    &TDrillingProcess::date),
                recordchild::depth<TDrillingProcess>(drilledDepth, TChildNeed::Required,
                                                     &TDrillingProcess::drilledDepth),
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
        laterFamily(kOlder, kOlder + "_掘進深度"),
        laterFamily(kLater400, kLater400 + "_削孔深度"),
    };
    return families[context.versionCode() >= kFirstVersionOf400Names ? 1 : 0];
}

} // namespace

bool ReadDrillingProcesses(TCoreContext &context, TXmlChildReader &coreReader)
{
    datedfamily::read(context, coreReader, older(), later(context), kOlder + "_測定年",
                      context.data.drillingProcesses);
    return true;
}

bool WriteDrillingProcesses(TCoreContext &context, TXmlNode &coreNode)
{
    datedfamily::write(context, coreNode, older(), later(context), context.data.drillingProcesses);
    return true;
}
