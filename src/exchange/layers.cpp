#include "exchange/layers.h"

#include "boringdata/boringlogdata.h"
#include "boringdata/sortrecords.h"
#include "classification/analyzerocksoilname.h"
#include "classification/setrockclassfromname.h"
#include "classification/sharedanalysednames.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "exchange/uncarriedtexts.h"
#include "foundation/errors/errorlist.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <utility>

using zandrel::TRockSoil;
using zandrel::TXmlNode;

namespace {

using Layer = TRecordChild<TRockSoil>;

const QString kDuplicateWithoutName = QStringLiteral("名称がなく直前の層と同じ深度です");
// The last version whose layers are name-and-code entries.
constexpr int kLastOlderForm = 210;

bool isAlternation(const TRockSoil &layer)
{
    return !layer.rockClassSets.empty() && layer.rockClassSets.front().kind == TRockClassSet::Alternating;
}

// Entries that still say what the layer says are written as they were read.
bool entriesAsRead(const TRockSoil &layer)
{
    const std::optional<TRockSoilNameCodes::Origin> &origin = layer.nameCodes.origin;
    return origin && layer.NameCodesAsRead(origin->codeSystem);
}

// The second name, symbol or code of the older forms: written only for an alternation or as read, else without
// text (a code keeps the owner our own form states).
Layer onlyForAlternation(Layer child)
{
    const auto emptied = [](const TCoreContext &, const TRockSoil &layer) {
        return !isAlternation(layer) && !entriesAsRead(layer);
    };
    const TChildWriter<TRockSoil> write = std::move(child.write);
    child.write = recordchild::emptiedWhere<TRockSoil>(
        [write, emptied](const TCoreContext &context, TXmlNode &element, const TRockSoil &layer) {
            write(context, element, layer);
            if (emptied(context, layer) && !element.children.empty())
                element.children.back()->text.clear();
        },
        write, child.name, emptied);
    return child;
}

Layer requiredBy200(Layer child)
{
    child.requiredBy = Versions(200, 200);
    return child;
}

auto name1 = [](auto &layer) -> auto & { return layer.nameCodes.name1; };
auto symbol1 = [](auto &layer) -> auto & { return layer.nameCodes.symbol1; };
auto code1 = [](auto &layer) -> auto & { return layer.nameCodes.code1; };
auto name2 = [](auto &layer) -> auto & { return layer.nameCodes.name2; };
auto symbol2 = [](auto &layer) -> auto & { return layer.nameCodes.symbol2; };
auto code2 = [](auto &layer) -> auto & { return layer.nameCodes.code2; };

// An unnamed layer at the depth of the layer before it adds nothing to a file of the standard; our own form gives
// back every layer it holds (a layer whose name the user emptied keeps its place, symbol and codes).
QString duplicateRefusal(const TCoreContext &context, const TRockSoil &layer, const std::vector<TRockSoil> &kept)
{
    if (!context.extended && layer.name.isEmpty() && !kept.empty() && kept.back().depth == layer.depth)
        return kDuplicateWithoutName;
    return {};
}

int codeSystemOf(const TCoreContext &context)
{
    return context.versionCode() == 110 ? TRockSoilNameCodes::SoilCodes : TRockSoilNameCodes::GeologyCodes;
}

// The older forms carry codes; their rock classes are derived from them, or from the name when a code is unknown.
// Our own form carries the rock groups beside the codes, which a code conversion cannot give back in full: they
// are taken as saved. The entries themselves stay as read, to be written back as they were while the layer is
// not changed.
QString completeOlderLayer(TCoreContext &context, TRockSoil &layer, const std::vector<TRockSoil> &kept)
{
    const int codeSystem = codeSystemOf(context);
    const bool soilCodes = codeSystem == TRockSoilNameCodes::SoilCodes;
    const std::vector<TRockClassSet> carried = context.extended ? layer.rockClassSets : std::vector<TRockClassSet>();
    const TRockSoilNameCodes stated = layer.nameCodes;
    if (!(soilCodes ? layer.ReadSoilClassCodes() : layer.ReadGeologyClassCodes()) && carried.empty()) {
        TRockClassSet set;
        std::vector<TRockSoilNamePart> parts;
        if (AnalyzeRockSoilName(layer.name, set, parts, context.rockForms())) {
            layer.SetRockClassSet(set);
            layer.codesFromName = true;
        }
    }
    // Our own form states the codes' owners as saved; the conversion would mark them anew.
    if (!carried.empty()) {
        layer.rockClassSets = carried;
        layer.nameCodes.code1.owner = stated.code1.owner;
        layer.nameCodes.code2.owner = stated.code2.owner;
    }
    layer.KeepNameCodesAsRead(codeSystem);
    return duplicateRefusal(context, layer, kept);
}

TRecordFamily<TRockClassSet> rockGroupFamily(const QString &p);

// The rock groups of a layer in our own form of an older version.
Layer carriedRockGroups(const QString &p)
{
    Layer child = recordchild::group<TRockSoil>(rockGroupFamily(p), &TRockSoil::rockClassSets);
    child.in(Versions(INT_MIN, INT_MAX, TVersionSpan::ExtendedForm));
    return child;
}

// Our own files say which layers have rock groups the name analysis made, so that a new name still gives new
// ones after the survey is opened again; a layer without the element has groups a file stated (as in files
// written before the element existed), which no edit replaces.
const QString kCodesFromName = QStringLiteral("codes_from_name");

Layer codesFromName()
{
    Layer child = recordchild::make<TRockSoil>(
        kCodesFromName, TChildNeed::Optional,
        [](TCoreContext &, zandrel::TXmlChildReader &reader, TRockSoil &layer) {
            layer.codesFromName = reader.FindNext(kCodesFromName);
        },
        [](const TCoreContext &, TXmlNode &element, const TRockSoil &layer) {
            if (layer.codesFromName)
                element.AddChild(kCodesFromName);
        });
    child.repeated = true; // looked up by its own reading
    child.in(Versions(INT_MIN, INT_MAX, TVersionSpan::ExtendedForm));
    return child;
}

// The codes, the group kinds and the name stay as the file states them; the analysis of the name only marks
// whether the codes agree with it. Owners our own form states stay as saved: a layer read from an older form was
// marked by its code conversion, which the analysis would overwrite.
QString completeRockLayer(TCoreContext &context, TRockSoil &layer, const std::vector<TRockSoil> &kept)
{
    const bool ownersStated = std::exchange(context.ownerStated, false);
    QString refusal = duplicateRefusal(context, layer, kept);
    if (refusal.isEmpty() && !ownersStated) {
        std::shared_ptr<const TRockClassSet> analysed;
        SetRockClassFromName(layer, [&analysed](const QString &name) -> const TRockClassSet & {
            analysed = SharedAnalysedNames().analysed(name);
            return *analysed;
        });
    }
    return refusal;
}

// The depth is a layer's first child: the owners stated before it belong to another record.
Layer startingOwnerWatch(Layer child)
{
    child.read = [read = std::move(child.read)](TCoreContext &context, zandrel::TXmlChildReader &reader,
                                                TRockSoil &layer) {
        context.ownerStated = false;
        context.layerOriginStated = false;
        read(context, reader, layer);
    };
    return child;
}

TRecordFamily<TRockSoil> family110()
{
    const QString p = QStringLiteral("地質区分");
    return {p,
            {
                recordchild::depth<TRockSoil>(p + "_深度", TChildNeed::Required, &TRockSoil::depth),
                recordchild::text<TRockSoil>(p + "_地質名称1", TChildNeed::Required, name1),
                recordchild::ownedCode<TRockSoil>(p + "_地質コード1", TChildNeed::Required, code1, "00000", true),
                onlyForAlternation(recordchild::text<TRockSoil>(p + "_地質名称2", TChildNeed::Optional, name2)),
                onlyForAlternation(
                    recordchild::ownedCode<TRockSoil>(p + "_地質コード2", TChildNeed::Optional, code2, "00000", true)),
                carriedRockGroups(p),
                codesFromName(),
            },
            completeOlderLayer};
}

TRecordFamily<TRockSoil> family200()
{
    const QString p = QStringLiteral("土質岩種区分");
    return {p,
            {
                recordchild::depth<TRockSoil>(p + "_下端深度", TChildNeed::Required, &TRockSoil::depth),
                recordchild::text<TRockSoil>(p + "_土質岩種区分1", TChildNeed::Required, name1),
                requiredBy200(recordchild::text<TRockSoil>(p + "_土質岩種記号1", TChildNeed::Optional, symbol1)),
                recordchild::ownedCode<TRockSoil>(p + "_分類コード1", TChildNeed::Required, code1, "00000", true),
                requiredBy200(onlyForAlternation(
                    recordchild::text<TRockSoil>(p + "_土質岩種区分2", TChildNeed::Optional, name2))),
                requiredBy200(onlyForAlternation(
                    recordchild::text<TRockSoil>(p + "_土質岩種記号2", TChildNeed::Optional, symbol2))),
                requiredBy200(onlyForAlternation(
                    recordchild::ownedCode<TRockSoil>(p + "_分類コード2", TChildNeed::Optional, code2, "00000", true))),
                carriedRockGroups(p),
                codesFromName(),
            },
            completeOlderLayer};
}

// The rock groups of the 3.00 and 4.00 layers: a kind code and the four codes of each class, their children all
// named with the layer element's prefix.
TRecordFamily<TRockClass> rockClassFamily(const QString &p)
{
    const QString pattern = QStringLiteral("000000000");
    return {p + "_岩石土コード",
            {
                recordchild::ownedCode<TRockClass>(p + "_岩相", TChildNeed::Optional, &TRockClass::form, pattern, true),
                recordchild::ownedCode<TRockClass>(p + "_岩石", TChildNeed::Optional, &TRockClass::rock, pattern, true),
                recordchild::ownedCode<TRockClass>(p + "_変成岩岩相", TChildNeed::Optional, &TRockClass::mform, pattern,
                                                   true),
                recordchild::ownedCode<TRockClass>(p + "_変成岩岩石", TChildNeed::Optional, &TRockClass::mrock, pattern,
                                                   true),
            },
            {}};
}

TRecordChild<TRockClassSet> rockGroupKind(const QString &name)
{
    TRecordChild<TRockClassSet> child;
    child.name = name;
    child.need = TChildNeed::Required;
    // Any whole number is kept as read (the drawing knows only 1 to 3); other texts read as none.
    child.read = [](TCoreContext &, zandrel::TXmlChildReader &reader, TRockClassSet &set) {
        const std::int32_t kind = reader.ToInt(zandrel::NoValueInt);
        set.kind = kind == zandrel::NoValueInt ? -1 : kind;
    };
    child.write = TChildWriter<TRockClassSet>::plain(name, [](const TCoreContext &, const TRockClassSet &set) {
        return set.kind == -1 ? QString() : QString::number(set.kind);
    });
    return child;
}

TRecordFamily<TRockClassSet> rockGroupFamily(const QString &p)
{
    return {p + "_岩石群",
            {
                rockGroupKind(p + "_岩石群コード"),
                recordchild::group<TRockClassSet>(rockClassFamily(p), &TRockClassSet::classes),
            },
            {}};
}

// Our own files keep the name-and-code entries of a layer read from an older form beside its rock groups, so that
// a write in that older form gives them back as they were read while they still say what the layer says. Entries
// that no longer do (the layer's name was edited) go in an element of their own with the layer as it was read:
// an edit back to that name makes them the layer's again, after an open as before it; a program that knows only
// the first element leaves them out, as it did.
const QString kOlderEntries = QStringLiteral("older_entries");
const QString kOlderEntriesBeforeEdit = QStringLiteral("older_entries_before_edit");
const QString kCodeSystem = QStringLiteral("codes");
const QString kOwner = QStringLiteral("owner"); // a code's owner says whether its conversion failed
const QString kOrigin = QStringLiteral("origin");
const QString kOriginName = QStringLiteral("name");
const QString kOriginSymbol = QStringLiteral("symbol");

struct OlderEntryField
{
    const char *name;
    QString TRockSoilNameCodes::*text;
    zandrel::TSInt TRockSoilNameCodes::*code;
};

constexpr OlderEntryField kOlderEntryFields[] = {
    {"name1", &TRockSoilNameCodes::name1, nullptr},   {"symbol1", &TRockSoilNameCodes::symbol1, nullptr},
    {"code1", nullptr, &TRockSoilNameCodes::code1},   {"name2", &TRockSoilNameCodes::name2, nullptr},
    {"symbol2", &TRockSoilNameCodes::symbol2, nullptr}, {"code2", nullptr, &TRockSoilNameCodes::code2},
};

// The first rock group of the layer as read, in the elements of the layer's own groups.
const TRecordFamily<TRockClassSet> &originGroupFamily()
{
    static const TRecordFamily<TRockClassSet> family = rockGroupFamily(kOrigin);
    return family;
}

// The layer as it was read: its name, symbol and first rock group (a default group when none is given).
TRockSoilNameCodes::Origin readOrigin(TCoreContext &context, zandrel::TXmlNode *element, int codeSystem)
{
    TRockSoilNameCodes::Origin origin{codeSystem, {}, {}, {}};
    zandrel::TXmlChildReader reader(element);
    if (reader.FindNext(kOriginName))
        origin.name = reader.Text();
    if (reader.FindNext(kOriginSymbol))
        origin.symbol = reader.Text();
    std::vector<TRockClassSet> sets;
    ReadRecordFamily(context, reader, originGroupFamily(), sets);
    if (!sets.empty())
        origin.set = sets.front();
    return origin;
}

void writeOrigin(const TCoreContext &context, TXmlNode &element, const TRockSoilNameCodes::Origin &origin)
{
    TXmlNode *node = element.AddChild(kOrigin);
    node->AddChild(kOriginName, origin.name);
    node->AddChild(kOriginSymbol, origin.symbol);
    WriteRecordFamily(context, *node, originGroupFamily(), std::vector<TRockClassSet>{origin.set});
}

// The entries in the element named name: older_entries while they say what the layer says, with the completing
// step taking the layer as read for the rest of the origin; older_entries_before_edit, with the origin, once they
// no longer do.
Layer olderEntries(const QString &name)
{
    const bool beforeEdit = name == kOlderEntriesBeforeEdit;
    Layer child = recordchild::make<TRockSoil>(
        name, TChildNeed::Optional,
        [name, beforeEdit](TCoreContext &context, zandrel::TXmlChildReader &reader, TRockSoil &layer) {
            if (layer.nameCodes.origin || !reader.FindNext(name))
                return;
            const int codeSystem = reader.current->attribute.GetValue(kCodeSystem).toInt();
            if (codeSystem != TRockSoilNameCodes::SoilCodes && codeSystem != TRockSoilNameCodes::GeologyCodes)
                return;
            zandrel::TXmlChildReader entries(reader.current);
            TRockSoilNameCodes codes;
            for (const OlderEntryField &field : kOlderEntryFields) {
                if (!entries.FindNext(QString::fromUtf8(field.name)))
                    continue;
                if (field.text) {
                    codes.*field.text = entries.Text();
                } else {
                    // An empty code of a file written before empty codes carried their owner reads as owner 0.
                    const QString owner = entries.current->attribute.GetValue(kOwner);
                    codes.*field.code = zandrel::TSInt(entries.ToInt(zandrel::NoValueInt), owner.toInt());
                }
            }
            if (!beforeEdit) {
                codes.origin = TRockSoilNameCodes::Origin{codeSystem, {}, {}, {}};
            } else {
                // Entries without the layer they were read with say nothing of it: they are left out, as before.
                if (!entries.FindNext(kOrigin))
                    return;
                codes.origin = readOrigin(context, entries.current, codeSystem);
                context.layerOriginStated = true;
            }
            layer.nameCodes = std::move(codes);
        },
        [beforeEdit](const TCoreContext &context, TXmlNode &element, const TRockSoil &layer) {
            const std::optional<TRockSoilNameCodes::Origin> &origin = layer.nameCodes.origin;
            if (!origin || entriesAsRead(layer) == beforeEdit)
                return;
            TXmlNode *entries = element.AddChild(beforeEdit ? kOlderEntriesBeforeEdit : kOlderEntries);
            entries->attribute.SetValue(kCodeSystem, QString::number(origin->codeSystem));
            const TRockSoilNameCodes &codes = layer.nameCodes;
            for (const OlderEntryField &field : kOlderEntryFields) {
                const QString fieldName = QString::fromUtf8(field.name);
                if (field.text) {
                    entries->AddChild(fieldName, codes.*field.text);
                    continue;
                }
                const zandrel::TSInt &code = codes.*field.code;
                TXmlNode *codeNode = entries->AddChild(fieldName, code.Format(QString()));
                codeNode->attribute.SetValue(kOwner, QString::number(code.owner));
            }
            if (beforeEdit)
                writeOrigin(context, *entries, *origin);
        });
    child.repeated = true; // looked up by its own reading
    child.in(Versions(INT_MIN, INT_MAX, TVersionSpan::ExtendedForm));
    return child;
}

// Entries given back without the layer they were read with (older_entries) say what the layer as read says.
QString completeRockLayerWithEntries(TCoreContext &context, TRockSoil &layer, const std::vector<TRockSoil> &kept)
{
    const bool originStated = std::exchange(context.layerOriginStated, false);
    QString refusal = completeRockLayer(context, layer, kept);
    if (refusal.isEmpty() && layer.nameCodes.origin && !originStated)
        layer.KeepNameCodesAsRead(layer.nameCodes.origin->codeSystem);
    return refusal;
}

TRecordFamily<TRockSoil> rockLayerFamily(const QString &p, const QString &name, const QString &symbol)
{
    return {p,
            {
                startingOwnerWatch(
                    recordchild::depth<TRockSoil>(p + "_下端深度", TChildNeed::Required, &TRockSoil::depth)),
                recordchild::text<TRockSoil>(name, TChildNeed::Required, &TRockSoil::name),
                recordchild::text<TRockSoil>(symbol, TChildNeed::Optional, &TRockSoil::symbol),
                recordchild::group<TRockSoil>(rockGroupFamily(p), &TRockSoil::rockClassSets),
                olderEntries(kOlderEntries),
                olderEntries(kOlderEntriesBeforeEdit),
                codesFromName(),
            },
            completeRockLayerWithEntries};
}

TRecordFamily<TRockSoil> family300()
{
    const QString p = QStringLiteral("岩石土区分");
    return rockLayerFamily(p, p + "_岩石土名", p + "_岩石土記号");
}

TRecordFamily<TRockSoil> family400()
{
    const QString p = QStringLiteral("工学的地質区分名現場土質名");
    return rockLayerFamily(p, p + "_" + p, p + "_" + p + "記号");
}

// The family of the version; null for a version without layer elements.
const TRecordFamily<TRockSoil> *layerFamily(int versionCode)
{
    static const TRecordFamily<TRockSoil> families[] = {family110(), family200(), family300(), family400()};
    switch (versionCode) {
    case 110:
        return &families[0];
    case 200:
    case 201:
    case 210:
        return &families[1];
    case 300:
        return &families[2];
    case 400:
        return &families[3];
    default:
        return nullptr;
    }
}

struct LeftOutLayer
{
    TRockSoil layer;
    bool first; // no layer before it: unnamed and without a depth
};

// Unnamed layers that repeat the depth of the layer before them go, and so does an unnamed first layer without a
// depth: the standard forms have no use for them (our own form keeps them, as the sheet shows them). What went is
// given back for the report.
std::vector<LeftOutLayer> pruneLayers(std::vector<TRockSoil> &layers)
{
    std::vector<LeftOutLayer> leftOut;
    zandrel::TDepth previous;
    bool first = true;
    std::erase_if(layers, [&](const TRockSoil &layer) {
        if (layer.name.isEmpty() && layer.depth == previous) {
            leftOut.push_back({layer, first});
            return true;
        }
        previous = layer.depth;
        first = false;
        return false;
    });
    return leftOut;
}

// "記号「Gs」、岩石土コード「531101000」" of what the layer holds besides its name (an older form's codes are read
// into its rock codes); "" for a layer holding nothing.
QString heldValues(const TRockSoil &layer)
{
    QStringList held;
    if (!layer.symbol.isEmpty())
        held += QStringLiteral("記号「") + layer.symbol + QStringLiteral("」");
    QStringList rockCodes;
    for (const TRockClassSet &set : layer.rockClassSets) {
        for (const TRockClass &rockClass : set.classes) {
            for (int component = 1; component <= 4; ++component) {
                const zandrel::TSInt *code = rockClass.component(component);
                const QString text = code->Format(QStringLiteral("000000000"));
                if (!code->IsEmpty() && !rockCodes.contains(text))
                    rockCodes += text;
            }
        }
    }
    if (!rockCodes.isEmpty())
        held += QStringLiteral("岩石土コード「") + rockCodes.join(QStringLiteral("」「")) + QStringLiteral("」");
    return held.join(QStringLiteral("、"));
}

// Each layer a standard-form write left out is named at its depth with what it held, as the other values a write
// does not carry are: a layer whose name the user emptied keeps its symbol and codes in the survey.
void warnLayersLeftOut(const QString &element, const std::vector<LeftOutLayer> &leftOut)
{
    for (const LeftOutLayer &out : leftOut) {
        QString detail = out.first ? QStringLiteral("名称も深度もない最初の層です") : kDuplicateWithoutName;
        const QString held = heldValues(out.layer);
        if (!held.isEmpty())
            detail += QStringLiteral("。") + held + QStringLiteral("を持つ層です");
        zandrel::AddRecordWarning(element + QStringLiteral("を書き出せませんでした"), element, detail,
                                  DepthText(out.layer.depth));
    }
}

struct MetamorphicCorrection
{
    std::int32_t code;
    const char16_t *name;
    std::int32_t corrected;
};

constexpr MetamorphicCorrection kMetamorphicCorrections[] = {
    {312050000, u"石英片岩", 312150000},     {312060000, u"黒色片岩", 312160000},
    {312070000, u"緑色片岩", 312050000},     {312080000, u"角閃岩", 312060000},
    {312090000, u"エクロジャイト", 312070000}, {312100000, u"グラニュライト", 312080000},
    {312110000, u"石灰珪質岩", 312090000},   {312120000, u"大理石", 312110000},
    {312130000, u"珪岩", 312120000},         {312140000, u"蛇紋岩", 312130000},
    {312150000, u"スカルン", 312140000},
};
constexpr std::int32_t kSeamPlaceholder = 999010005;
constexpr std::int32_t kSeam = 999020005;

// The later forms hold one name and one symbol per layer: a second entry that did not go into the layer's joined
// name or symbol (a second code of another component, after FI or SF) is lost there, and said.
void warnSecondEntriesNotCarried(const std::vector<TRockSoil> &layers)
{
    for (const TRockSoil &layer : layers) {
        if (!entriesAsRead(layer))
            continue;
        const TRockSoilNameCodes &codes = layer.nameCodes;
        const bool soilCodes = codes.origin->codeSystem == TRockSoilNameCodes::SoilCodes;
        const QString depth = DepthText(layer.depth);
        if (!codes.name2.isEmpty() && !layer.name.contains(codes.name2)) {
            WarnTextNotCarried(soilCodes ? QStringLiteral("地質区分_地質名称2") : QStringLiteral("土質岩種区分_土質岩種区分2"),
                               codes.name2, std::nullopt, depth);
        }
        if (!soilCodes && !codes.symbol2.isEmpty() && !layer.symbol.contains(codes.symbol2))
            WarnTextNotCarried(QStringLiteral("土質岩種区分_土質岩種記号2"), codes.symbol2, std::nullopt, depth);
    }
}

// 1.10 has no symbol element: a layer's symbol is lost there, and said.
void warnSymbolsNotIn110(const std::vector<TRockSoil> &layers)
{
    for (const TRockSoil &layer : layers) {
        if (!layer.symbol.isEmpty())
            WarnTextNotCarried(QStringLiteral("岩石土区分_岩石土記号"), layer.symbol, std::nullopt, DepthText(layer.depth));
    }
}

} // namespace

bool ReadLayers(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    const TRecordFamily<TRockSoil> *family = layerFamily(context.versionCode());
    if (!family)
        return true;
    std::vector<TRockSoil> &layers = context.data.rockSoils;
    ReadRecordFamily(context, coreReader, *family, layers);
    // Files of the later versions that still use the 2.x element are read as a 2.x file is, with a warning.
    if (context.versionCode() > kLastOlderForm)
        ReadRecordFamilyDefinedIn(context, coreReader, *layerFamily(kLastOlderForm), layers, NoVersion);
    // The standard demands a layer; our own form stores borings whose layers are yet to be entered.
    if (layers.empty() && !context.extended)
        zandrel::AddWarning(family->name + QStringLiteral("がありません"));
    return true;
}

bool WriteLayers(TCoreContext &context, TXmlNode &coreNode)
{
    std::vector<TRockSoil> &layers = context.data.rockSoils;
    SortRecords(layers);
    const std::vector<LeftOutLayer> leftOut = context.extended ? std::vector<LeftOutLayer>() : pruneLayers(layers);
    const TRecordFamily<TRockSoil> *family = layerFamily(context.versionCode());
    if (!family)
        return false;
    warnLayersLeftOut(family->name, leftOut);
    // Every form tells an alternation by the first set, and the later standard forms write at least one rock
    // group: a layer without sets gets the default one. Our own form of the later versions gives back a layer
    // without sets (its name emptied took the codes it gave) as it is.
    if (!context.extended || context.versionCode() <= kLastOlderForm) {
        for (TRockSoil &layer : layers)
            layer.GetRockClassSet(0);
    }
    WriteRecordFamily(context, coreNode, *family, layers);
    if (!context.extended && context.versionCode() > kLastOlderForm)
        warnSecondEntriesNotCarried(layers);
    if (!context.extended && context.versionCode() == 110)
        warnSymbolsNotIn110(layers);
    return true;
}

bool OlderEntriesAsRead(const TRockSoil &layer)
{
    return entriesAsRead(layer);
}

bool HasConvertibleRockClasses(const TRockSoil &layer)
{
    if (layer.rockClassSets.empty())
        return true;
    const TRockClassSet &set = layer.rockClassSets.front();
    return set.Count() >= (set.kind == TRockClassSet::Alternating ? 2 : 1);
}

// Each row is tested against the code as it was on entry, so at most one replacement happens.
void CorrectMetamorphicRockCodes(TRockSoil &layer)
{
    if (layer.rockClassSets.empty() || layer.name.isEmpty() || layer.rockClassSets.front().classes.empty())
        return;
    TRockClass &first = layer.rockClassSets.front().classes.front();
    const std::int32_t entry = first.mrock.value;
    for (const MetamorphicCorrection &row : kMetamorphicCorrections) {
        if (entry == row.code && layer.name.contains(QStringView(row.name))) {
            first.mrock.SetRaw(row.corrected);
            break;
        }
    }
    if (first.rock.value == kSeamPlaceholder && layer.name.contains(u"シーム"))
        first.rock.SetRaw(kSeam);
}
