/*
 * Converts four chart enumerations to and from their stored names. Each enumeration has one
 * constant table that both directions use, and a name's position in it is the enumeration value:
 * "right" stands at index 3, which is LegendRight.
 */
#include "graph/graphenums.h"

#include "graph/enumnames_p.h"

namespace zandrel::graph {

namespace {
// The order of names must follow the enumerators' numbers. A name inserted in the middle would
// shift every later one and change what stored texts mean.
constexpr TEnumNameTable<3> ItemPosNames = {u"undefined", u"left_top", u"right_bottom"};
constexpr TEnumNameTable<4> AxisTypeNames = {u"none", u"inner", u"outer", u"both"};
constexpr TEnumNameTable<2> PosTypeNames = {u"automatic", u"manual"};
constexpr TEnumNameTable<5> LegendPosNames = {u"user-defined", u"left", u"top", u"right", u"bottom"};
} // namespace

bool TextToGraphItemPos(const QString &text, ecGraphItemPos &value)
{
    return nameToValue(ItemPosNames, text, GraphItemUndefined, value);
}

bool GraphItemPosToText(ecGraphItemPos value, QString &text)
{
    text = valueToName(ItemPosNames, value);
    return true;
}

bool TextToAxisType(const QString &text, ecAxisType &value)
{
    return nameToValue(AxisTypeNames, text, AxisTypeNone, value);
}

bool AxisTypeToText(ecAxisType value, QString &text)
{
    text = valueToName(AxisTypeNames, value);
    return true;
}

bool TextToGraphPosType(const QString &text, ecGraphPosType &value)
{
    return nameToValue(PosTypeNames, text, GraphPosAutomatic, value);
}

bool GraphPosTypeToText(ecGraphPosType value, QString &text)
{
    text = valueToName(PosTypeNames, value);
    return true;
}

// The legend falls back to the right, where a chart without a stored position puts it.
bool TextToLegendPos(const QString &text, ecLegendPos &value)
{
    // "Right" does not match "right", so it stores LegendRight and gives false; only the result
    // tells it from a real "right".
    return nameToValue(LegendPosNames, text, LegendRight, value);
}

bool LegendPosToText(ecLegendPos value, QString &text)
{
    text = valueToName(LegendPosNames, value);
    return true;
}

} // namespace zandrel::graph
