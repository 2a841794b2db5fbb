/*
 * Builds an XML tree of test results from a sheet in two stages. The rows are first mapped once
 * for the whole sheet, each to a section, a field and an occurrence held in rowMap. Each sample
 * column is then converted with that map: all its sections are created, the cells are placed in
 * them, and what stayed empty is pruned. The first cell that cannot be placed ends the conversion.
 */
#include "stb/gdxcsvimport.h"

#include "exchange/depthtext.h"
#include "foundation/values/depth.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"
#include "platform/messages.h"
#include "stb/gdxtreeoperations.h"
#include "stb/simplesheet.h"

#include <array>
#include <map>
#include <utility>

using zandrel::TXmlNode;

namespace {

// No section has this code, so sectionOf gives null for such a row and convertColumn leaves it
// out.
constexpr int kSkipped = 0;
constexpr int kGrainSize = 7;
constexpr int kConsistency = 8;
constexpr int kClassification = 9;
constexpr int kConsolidation = 10;
constexpr int kUnconfined = 11;
constexpr int kShear = 13;
constexpr int kCompaction = 14;
constexpr int kCbr = 15;
constexpr int kConeIndex = 16;
constexpr int kPermeability = 17;

// Field codes the generic rows are resolved with.
constexpr int kGenericMethod = 17;
// kFields has no entry for this code. resolveGenericRows turns it into field 42 before a cone
// index row, or moves it to the CBR section, whose rows are passed over before any field lookup.
constexpr int kGenericCone = 35;
constexpr int kShearTotalStrength = 26;
constexpr int kShearTotalAngle = 27;
constexpr int kShearEffectiveStrength = 28;
constexpr int kShearEffectiveAngle = 29;
// The method row of each section that has one.
constexpr std::pair<int, int> kMethodRows[] = {
    {kConsolidation, kGenericMethod}, {kCompaction, 30}, {kCbr, 33}, {kPermeability, 44}};

struct Section
{
    int code;
    const char16_t *name;
    // When set, the element starts with count 1 and repeated rows go to further elements of the
    // same name. When not set, a second row for the same child fails the conversion.
    bool counted;
};

// The sections of every test element, in the order they are appended; codes 1-6 all go to the first.
constexpr std::array<Section, 11> kSections = {{
    {1, u"一般", false},
    {kGrainSize, u"粒度", false},
    {kConsistency, u"コンシステンシー特性", false},
    {kClassification, u"分類", false},
    {kConsolidation, u"圧密", true},
    {kUnconfined, u"一軸圧縮", true},
    {kShear, u"せん断", true},
    {kCompaction, u"締固め", false},
    {kCbr, u"CBR", false},
    {kConeIndex, u"コーン指数", true},
    {kPermeability, u"透水", true},
}};

// The children of the general section, by section code 1-6.
constexpr std::array<const char16_t *, 6> kGeneralChildren = {u"湿潤密度", u"乾燥密度", u"土粒子密度",
                                                             u"自然含水比", u"間隙比",   u"飽和度"};

struct Field
{
    int section;
    int field;
    const char16_t *name;
};

// Section and field together are the key, so a field code under another section is not found. CBR
// has no entries because its rows never reach this lookup.
const Field kFields[] = {
    {kGrainSize, 1, u"石分"},
    {kGrainSize, 2, u"礫分"},
    {kGrainSize, 3, u"砂分"},
    {kGrainSize, 4, u"シルト分"},
    {kGrainSize, 5, u"粘土分"},
    {kGrainSize, 6, u"細粒分"},
    {kGrainSize, 7, u"最大粒径"},
    {kGrainSize, 8, u"均等係数"},
    {kGrainSize, 9, u"D10"},
    {kGrainSize, 10, u"D20"},
    {kGrainSize, 11, u"D50"},
    {kConsistency, 12, u"液性限界"},
    {kConsistency, 13, u"塑性限界"},
    {kConsistency, 14, u"塑性指数"},
    {kClassification, 15, u"地盤材料の分類名"},
    {kClassification, 16, u"分類記号"},
    {kConsolidation, 17, u"圧密試験方法"},
    {kConsolidation, 18, u"圧縮指数"},
    {kConsolidation, 19, u"圧密降伏応力"},
    {kConsolidation, 20, u"体積圧縮係数"},
    {kConsolidation, 21, u"圧密係数"},
    {kConsolidation, 22, u"圧力範囲"},
    {kUnconfined, 23, u"一軸圧縮強さ"},
    {kUnconfined, 24, u"破壊ひずみ"},
    {kShear, 25, u"せん断試験条件"},
    {kShear, kShearTotalStrength, u"せん断強さ_全応力"},
    {kShear, kShearTotalAngle, u"せん断抵抗角_全応力"},
    {kShear, kShearEffectiveStrength, u"せん断強さ_有効応力"},
    {kShear, kShearEffectiveAngle, u"せん断抵抗角_有効応力"},
    {kCompaction, 30, u"締固め試験方法"},
    {kCompaction, 31, u"最大乾燥密度"},
    {kCompaction, 32, u"最適含水比"},
    {kConeIndex, 42, u"コーン指数試験_突固め回数"},
    {kConeIndex, 43, u"コーン指数qc"},
    {kPermeability, 44, u"透水試験方法"},
    {kPermeability, 45, u"透水係数"},
};

// The child a field code names in its section; null when the section has no such field.
const char16_t *fieldName(int section, int field)
{
    for (const Field &entry : kFields) {
        if (entry.section == section && entry.field == field)
            return entry.name;
    }
    return nullptr;
}

// Codes 2 to 6 are not found here; convertColumn deals with 1 to 6 before it asks.
const Section *sectionOf(int code)
{
    for (const Section &section : kSections) {
        if (section.code == code)
            return &section;
    }
    return nullptr;
}

// The non-plastic marks a consistency cell may hold.
bool isNonPlastic(const QString &text)
{
    // The whole cell has to match: "Np", or a mark with a space beside it, is not recognised.
    return text == u"ＮＰ" || text == u"ｎｐ" || text == u"np" || text == u"NP";
}

// The field of a row no table entry names, from the words of shear results; section 0 when it is none.
TGdxRowMapEntry classifyShearRow(unsigned row, const QString &name, const QString &qualifier,
                                 const TGdxRowMapEntry *previous)
{
    const bool degrees = qualifier.startsWith(u"度") || qualifier.startsWith(u"°") || name.contains(u"度")
        || name.contains(u"°");
    const bool effective = name.contains(u"有効応力");
    // The previous row settles a bare stress name without a degree mark. Of two such rows named
    // "全応力", the first becomes field 26 (strength) and the second, seeing 26 before it, field 27
    // (angle).
    const int previousField = previous ? previous->field : 0;
    int field = 0;
    // A name with its own word for strength or angle is decided by that word, and counts as total
    // stress unless it also holds "有効応力". Only the bare stress names below use the unit and the
    // previous row.
    if (name.contains(u"せん断強さ"))
        field = effective ? kShearEffectiveStrength : kShearTotalStrength;
    else if (name.contains(u"せん断角度"))
        field = effective ? kShearEffectiveAngle : kShearTotalAngle;
    else if (name.contains(u"全応力"))
        field = degrees || previousField == kShearTotalStrength ? kShearTotalAngle : kShearTotalStrength;
    else if (effective)
        field = degrees || previousField == kShearEffectiveStrength ? kShearEffectiveAngle : kShearEffectiveStrength;
    // The occurrence of 1 is provisional; numberOccurrences overwrites it.
    return {row, field == 0 ? kSkipped : kShear, field, 1};
}

} // namespace

TGdxRowName::TGdxRowName(const QString &name, int section, int field)
    : name(name), section(section), field(field)
{
}

bool TGdxCsvImport::Convert(const zandrel::TSimpleSheet &sheet, zandrel::TXmlData &document)
{
    // Each step reads what the one before left in rowMap. Counting comes last because it goes by
    // section and field: done earlier, a method row would be counted under its generic code.
    classifyRows(sheet);
    resolveGenericRows();
    numberOccurrences();

    TXmlNode &root = *document.document.AddChild(QStringLiteral("室内試験結果リスト"));
    TXmlNode *title = root.AddChild(QStringLiteral("標題情報"));
    title->AddChild(QStringLiteral("調査名"), QString());
    title->AddChild(QStringLiteral("位置情報"))->AddChild(QStringLiteral("地点名"), QString());
    for (unsigned column = 2; column < sheet.columns.size(); ++column) {
        if (!convertColumn(sheet, root, column))
            return false;
    }
    return true;
}

// Names match by prefix and the first hit wins, so in rowNames a longer name must stand before a
// shorter one that it starts with.
const TGdxRowName *TGdxCsvImport::findRowName(const QString &name) const
{
    for (const TGdxRowName &entry : rowNames) {
        // Every text starts with the empty string, so without this stop an empty entry would claim
        // all the rows that reach it.
        if (entry.name.isEmpty())
            break;
        if (name.startsWith(entry.name))
            return &entry;
    }
    return nullptr;
}

void TGdxCsvImport::classifyRows(const zandrel::TSimpleSheet &sheet)
{
    rowMap.clear();
    // Every row from 3 on gets exactly one entry, skipped rows included, because convertColumn
    // finds the entry of a row at index row - 3.
    for (unsigned row = 3; row < sheet.RowCount(); ++row) {
        const QString name = sheet.GetCell(0, row);
        if (const TGdxRowName *entry = findRowName(name)) {
            rowMap.push_back({row, entry->section, entry->field, 1});
            continue;
        }
        // This points into rowMap and is read only before push_back, which may move the entries.
        const TGdxRowMapEntry *previous = rowMap.empty() ? nullptr : &rowMap.back();
        rowMap.push_back(classifyShearRow(row, name, sheet.GetCell(1, row), previous));
    }
}

// A generic row ("試験方法", a cone or CBR word) belongs to the section of the row after it.
void TGdxCsvImport::resolveGenericRows()
{
    for (size_t i = 1; i < rowMap.size(); ++i) {
        TGdxRowMapEntry &generic = rowMap[i - 1];
        // The loop runs forward, so this is the following row's section as classified, not yet
        // resolved. The last row has no follower and keeps its codes.
        const int next = rowMap[i].section;
        std::pair<int, int> resolved{generic.section, generic.field};
        if (generic.field == kGenericCone) {
            if (next == kConeIndex)
                resolved = {kConeIndex, 42};
            else if (next == kCbr)
                resolved = {kCbr, kGenericCone};
        } else if (generic.field == kGenericMethod) {
            // A method row before a kCompaction row becomes section 14, field 30. A follower whose
            // section is not listed leaves the row as it was.
            for (const auto &[section, field] : kMethodRows) {
                if (section == next)
                    resolved = {section, field};
            }
        }
        generic.section = resolved.first;
        generic.field = resolved.second;
    }
}

// Numbers the rows of one section and field 1, 2, 3 from the top. Rows with equal numbers share a
// counted element: the second strength row and the second angle row of kShear both go to the
// element with count 2.
void TGdxCsvImport::numberOccurrences()
{
    std::map<std::pair<int, int>, int> seen;
    for (TGdxRowMapEntry &entry : rowMap)
        entry.occurrence = ++seen[{entry.section, entry.field}];
}

bool TGdxCsvImport::convertColumn(const zandrel::TSimpleSheet &sheet, TXmlNode &root, unsigned column) const
{
    const QString number = sheet.GetCell(column, 0);
    const zandrel::TDepth top(sheet.GetCell(column, 1));
    const zandrel::TDepth bottom(sheet.GetCell(column, 2));
    // A column without a number or a depth counts as converted, so Convert goes on to the next
    // one; nothing has been added to the tree for it yet.
    if (number.isEmpty() || top.IsEmpty() || bottom.IsEmpty())
        return true;

    TXmlNode &test = *root.AddChild(QStringLiteral("試験情報"));
    TXmlNode *info = test.AddChild(QStringLiteral("試料情報"));
    info->AddChild(QStringLiteral("試料番号"), number);
    info->AddChild(QStringLiteral("試料採取情報"), QStringLiteral("1"));
    info->AddChild(QStringLiteral("上端深度"), DepthText(top));
    info->AddChild(QStringLiteral("下端深度"), DepthText(bottom));
    std::map<int, TXmlNode *> sections;
    for (const Section &section : kSections) {
        TXmlNode *element = test.AddChild(QString::fromUtf16(section.name));
        if (section.counted)
            element->attribute.SetValue(QStringLiteral("count"), QStringLiteral("1"));
        sections[section.code] = element;
    }

    for (unsigned row = 3; row < sheet.RowCount(); ++row) {
        const TGdxRowMapEntry &entry = rowMap[row - 3];
        QString value = sheet.GetCell(column, row);
        // The section code alone picks the child here and the field is ignored: code 4 takes index
        // 3, "自然含水比". Two rows with the same code fail, as this section is not counted.
        if (entry.section >= 1 && entry.section <= 6) {
            const QString name = QString::fromUtf16(kGeneralChildren[size_t(entry.section - 1)]);
            if (!AddChildIfAbsent(*sections[1], name, value))
                return false;
            continue;
        }
        if (entry.section == kCbr) {
            platform::showMessage(QStringLiteral("CBR試験結果には対応しておりません。読み込みでは無視されます"));
            continue;
        }
        // A row without a known section is left out quietly, whereas a known section without the
        // row's field stops the conversion below.
        const Section *section = sectionOf(entry.section);
        if (!section)
            continue;
        const char16_t *name = fieldName(entry.section, entry.field);
        if (!name)
            return false;
        if (entry.section == kConsistency && isNonPlastic(value))
            value = QStringLiteral("-1");
        // sections holds the element with count 1. For a higher occurrence a sibling is found or
        // appended, and an appended one stands after all the sections created above.
        TXmlNode &target = section->counted ? FindOrAddCountedElement(*sections[entry.section], entry.occurrence)
                                            : *sections[entry.section];
        if (!AddChildIfAbsent(target, QString::fromUtf16(name), value))
            return false;
    }
    // This has to wait until all rows are placed: an empty cell still adds its child, which takes
    // the name and makes a second row for it fail. Pruning then removes such children and the
    // sections left with nothing.
    PruneEmptyElements(test);
    return true;
}
