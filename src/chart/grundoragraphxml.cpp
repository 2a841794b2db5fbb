/*
 * Loads the chart's settings from one XML element and writes them back, group by group in the same
 * order. Plain settings go through readMembers and writeMembers, while columns, priorities,
 * particle size colours and the void ratio have readers of their own. Reading stops at the first
 * group that fails, and what was read before it stays, so a failed read leaves a mix of new and
 * former settings. The paper index is derived last, after a full read.
 */
#include "chart/grundoragraph.h"

#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"
#include "graph/paramgroup.h"
#include "platform/failurereasons.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace graph_ {

using namespace grundora_graph;
using zandrel::TXmlNode;
using zandrel::param::TBasicParam;

namespace {

// Reader and writer share these keys, so a changed text here leaves the elements of files already
// saved unfound. The writer does not use the porosity key.
const QString ColumnsKey = QStringLiteral("columns");
const QString ColumnKey = QStringLiteral("column");
const QString PrioritiesKey = QStringLiteral("priorities");
const QString PriorityKey = QStringLiteral("priority");
const QString ColorsKey = QStringLiteral("particle_size_colors");
const QString ColorKey = QStringLiteral("particle_size_color");
const QString PorosityKey = QStringLiteral("porosity");

// A list longer than its count is discarded whole and replaced by the defaults, not cut down to
// the count.
constexpr std::size_t PriorityCount = 4;
constexpr std::size_t ColorCount = 12;

// Reads all members in one call and, only when that fails, tries them singly to name the first
// that is present but does not read. An absent element is passed over in that search, so false can
// come back without a reason added here.
bool readMembers(TXmlNode &element, std::initializer_list<TBasicParam *> members)
{
    if (zandrel::graph::readXmlMembers(element, std::span(members.begin(), members.size())))
        return true;
    // An open that gives up tells which setting did not read.
    for (TBasicParam *member : members) {
        TXmlNode *child = element.FindChild(member->key);
        if (child && !member->ReadXml(element, false)) {
            platform::addFailureReason(QStringLiteral("要素%1の要素%2を読み込めません").arg(element.name, member->key));
            break;
        }
    }
    return false;
}

// Always returns false, so that a reader can add the reason and fail in one return statement.
bool missingElement(const TXmlNode &element, const QString &child)
{
    platform::addFailureReason(QStringLiteral("要素%1に要素%2がありません").arg(element.name, child));
    return false;
}

bool writeMembers(TXmlNode &element, std::initializer_list<const TBasicParam *> members)
{
    return zandrel::graph::writeXmlMembers(element, std::span(members.begin(), members.size()));
}

// Fails without "columns", and at a column that fails (the columns read before it stay).
bool readColumns(TXmlNode &element, std::vector<TGrundoraGraph::TColumnPtr> &columns)
{
    TXmlNode *list = element.FindChild(ColumnsKey);
    if (!list)
        return missingElement(element, ColumnsKey);
    columns.clear();
    // The list itself keeps the search position, as FindNext takes no argument, so do not search
    // the same list again inside the loop.
    for (TXmlNode *item = list->FindChild(ColumnKey); item; item = list->FindNext()) {
        auto column = std::make_shared<TColumn>();
        if (!column->ReadXmlItem(*item)) {
            // The vector holds only the columns already read: after two good ones its size is 2
            // and the message names column 3.
            platform::addFailureReason(QStringLiteral("要素%1の%2番目の要素%3を読み込めません")
                                           .arg(ColumnsKey)
                                           .arg(columns.size() + 1)
                                           .arg(ColumnKey));
            return false;
        }
        columns.push_back(std::move(column));
    }
    return true;
}

// Components 1 to 4; four entries stay as they are, more are dropped, fewer are completed in the order 3, 4, 1,
// 2 by those missing.
void readPriorities(TXmlNode &element, std::vector<qint32> &priorities)
{
    priorities.clear();
    if (TXmlNode *list = element.FindChild(PrioritiesKey)) {
        for (TXmlNode *item = list->FindChild(PriorityKey); item; item = list->FindNext()) {
            const qint32 component = zandrel::TextToIntDef(item->text, zandrel::NoValueInt, 0);
            if (component >= 1 && component <= 4)
                priorities.push_back(component);
        }
    }
    if (priorities.size() > PriorityCount)
        priorities.clear();
    // Leaves exactly four entries. From 5, 1, 4 the 5 was skipped above, and 3 and 2 are appended,
    // giving 1, 4, 3, 2. Repeats are not removed: 1, 1 becomes 1, 1, 3, 4, with no room for 2.
    for (const qint32 component : {3, 4, 1, 2}) {
        if (priorities.size() < PriorityCount
            && std::find(priorities.begin(), priorities.end(), component) == priorities.end())
            priorities.push_back(component);
    }
}

// Fails without "particle_size_colors" (the list then empty). A colour that is no number is white; more than
// twelve are dropped, fewer are completed by the default colours of the missing slots.
bool readParticleSizeColors(TXmlNode &element, std::vector<TColor> &colors)
{
    colors.clear();
    TXmlNode *list = element.FindChild(ColorsKey);
    if (!list)
        return missingElement(element, ColorsKey);
    for (TXmlNode *item = list->FindChild(ColorKey); item; item = list->FindNext()) {
        const qint32 color = zandrel::TextToIntDef(item->text, zandrel::NoValueInt, 0);
        // White takes the slot of an unreadable colour so that the colours after it keep their
        // positions.
        colors.push_back(zandrel::IsNoValue(color) ? ColorWhite : color);
    }
    if (colors.size() > ColorCount)
        colors.clear();
    std::vector<TColor> defaults;
    SetDefaultParticleSizeColors(defaults);
    // Slots match by position: with ten colours read, the defaults from index 10 on are appended.
    // The default list must be at least as long as the colours kept, or the start iterator would
    // lie past its end.
    colors.insert(colors.end(), defaults.begin() + qsizetype(colors.size()), defaults.end());
    return true;
}

// Older files keep the void ratio's symbol under "porosity"; it then wins over "void_ratio".
void readVoidRatio(TXmlNode &element, TSymbolParam &voidRatio)
{
    if (!element.FindChild(PorosityKey)) {
        // The result is ignored here and below, so a void ratio that does not read does not fail
        // the chart.
        voidRatio.ReadXml(element, false);
        return;
    }
    TSymbolParam porosity(PorosityKey);
    porosity.ReadXml(element, false);
    // The key is put back before the assignment, so that the setting is later written under its
    // own key and not under porosity.
    porosity.key = voidRatio.key;
    voidRatio = porosity;
}

} // namespace

bool TGrundoraGraph::ReadXmlBody(TXmlNode &element)
{
    if (!readMembers(element, {&paper_size_a3, &auto_scale, &scale, &show_subject, &gengo, &user_level, &level_text,
                               &level_diff, &show_water_level, &scale_step, &symbol_size, &binary_pressure})
        || !readColumns(element, columns) || !readMembers(element, {&hach_size, &hach_coloring}))
        return false;
    readPriorities(element, priorities);
    if (!readMembers(element, {&engineer_style, &particle_size_type, &particle_size_coloring})
        || !readParticleSizeColors(element, mParticleSizeColors)
        || !readMembers(element, {&graph_setting, &spt_max_n, &liquid_limit, &plastic_limit, &water_content_ratio,
                                  &liquid_plastic_type, &particle_density, &wet_density, &dry_density}))
        return false;
    readVoidRatio(element, void_ratio);
    if (!readMembers(element, {&uniaxial_compression, &e50, &consolidation_yield_stress, &overburden_stress1,
                               &overburden_stress2, &compression_index, &shear_resistance_angle, &viscosity,
                               &shear_total_angle, &shear_total_strength, &shear_effect_angle,
                               &shear_effect_strength, &permeability_mesurement, &permeability_estimate,
                               &pressure_unit, &permeability_unit, &show_number}))
        return false;
    // Index into the tables that depend on the paper; CalcPlotArea derives it by the same rule, so
    // the two must be changed together.
    mPaperIndex = paper_size_a3.value ? 1 : 0;
    return true;
}

// Gives up at the first element that cannot be added or written; after false the element holds
// only part of the settings.
bool TGrundoraGraph::WriteXmlBody(TXmlNode &element) const
{
    if (!writeMembers(element, {&paper_size_a3, &auto_scale, &scale, &show_subject, &gengo, &user_level,
                                &level_text, &level_diff, &show_water_level, &scale_step, &symbol_size,
                                &binary_pressure}))
        return false;
    // The list element is added even when there are no columns, because readColumns fails without
    // it; the same holds for the colours below.
    TXmlNode *columnList = element.AddChild(ColumnsKey);
    if (!columnList)
        return false;
    for (const TColumnPtr &column : columns) {
        if (!column->WriteXml(*columnList))
            return false;
    }
    if (!writeMembers(element, {&hach_size, &hach_coloring}))
        return false;
    TXmlNode *priorityList = element.AddChild(PrioritiesKey);
    if (!priorityList)
        return false;
    for (const qint32 component : priorities) {
        if (!priorityList->AddChild(PriorityKey, QString::number(component)))
            return false;
    }
    if (!writeMembers(element, {&engineer_style, &particle_size_type, &particle_size_coloring}))
        return false;
    TXmlNode *colorList = element.AddChild(ColorsKey);
    if (!colorList)
        return false;
    for (const TColor color : mParticleSizeColors) {
        if (!colorList->AddChild(ColorKey, QString::number(color)))
            return false;
    }
    return writeMembers(element, {&graph_setting, &spt_max_n, &liquid_limit, &plastic_limit, &water_content_ratio,
                                  &liquid_plastic_type, &particle_density, &wet_density, &dry_density, &void_ratio,
                                  &uniaxial_compression, &e50, &consolidation_yield_stress, &overburden_stress1,
                                  &overburden_stress2, &compression_index, &shear_resistance_angle, &viscosity,
                                  &shear_total_angle, &shear_total_strength, &shear_effect_angle,
                                  &shear_effect_strength, &permeability_mesurement, &permeability_estimate,
                                  &pressure_unit, &permeability_unit, &show_number});
}

} // namespace graph_
