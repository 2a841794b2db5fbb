#pragma once

#include "foundation/params/basicsetparam.h"

#include <QString>

// The enumerations that chart settings store by name, their name conversions and the settings that hold them.
// Text to value compares the whole text, case-sensitive; without a match it still stores the enumeration's
// fallback (0, or LegendRight for the legend position) and gives false. Value to text always gives true; a value
// without a name of its own gives the name of value 0.
namespace zandrel::graph {

// "undefined", "left_top", "right_bottom": the side of a chart item (axis, title, the axis the grid follows).
enum ecGraphItemPos : qint32 {
    GraphItemUndefined = 0,
    GraphItemLeftTop = 1,
    GraphItemRightBottom = 2,
};

// "none", "inner", "outer", "both": where an axis's tick marks stand.
enum ecAxisType : qint32 {
    AxisTypeNone = 0,
    AxisTypeInner = 1,
    AxisTypeOuter = 2,
    AxisTypeBoth = 3,
};

// "automatic", "manual": whether the plot area is laid out by the chart.
enum ecGraphPosType : qint32 {
    GraphPosAutomatic = 0,
    GraphPosManual = 1,
};

// "user-defined", "left", "top", "right", "bottom": where the legend stands.
enum ecLegendPos : qint32 {
    LegendUserDefined = 0,
    LegendLeft = 1,
    LegendTop = 2,
    LegendRight = 3,
    LegendBottom = 4,
};

bool TextToGraphItemPos(const QString &text, ecGraphItemPos &value);
bool GraphItemPosToText(ecGraphItemPos value, QString &text);
bool TextToAxisType(const QString &text, ecAxisType &value);
bool AxisTypeToText(ecAxisType value, QString &text);
bool TextToGraphPosType(const QString &text, ecGraphPosType &value);
bool GraphPosTypeToText(ecGraphPosType value, QString &text);
bool TextToLegendPos(const QString &text, ecLegendPos &value);
bool LegendPosToText(ecLegendPos value, QString &text);

// The conversion pair of one enumeration, as an enumerated setting takes it.
template <typename E, bool (*ToValue)(const QString &, E &), bool (*ToText)(E, QString &)>
struct TEnumNames
{
    bool ValueToName(E value, QString &name) const { return ToText(value, name); }
    bool NameToValue(const QString &name, E &value) const { return ToValue(name, value); }
};

} // namespace zandrel::graph

namespace zandrel::param {

template <>
struct TSetParamFuncObject<graph::ecGraphItemPos, QString>
    : graph::TEnumNames<graph::ecGraphItemPos, graph::TextToGraphItemPos, graph::GraphItemPosToText>
{
};
template <>
struct TSetParamFuncObject<graph::ecAxisType, QString>
    : graph::TEnumNames<graph::ecAxisType, graph::TextToAxisType, graph::AxisTypeToText>
{
};
template <>
struct TSetParamFuncObject<graph::ecGraphPosType, QString>
    : graph::TEnumNames<graph::ecGraphPosType, graph::TextToGraphPosType, graph::GraphPosTypeToText>
{
};
template <>
struct TSetParamFuncObject<graph::ecLegendPos, QString>
    : graph::TEnumNames<graph::ecLegendPos, graph::TextToLegendPos, graph::LegendPosToText>
{
};

} // namespace zandrel::param

namespace zandrel::graph {

// The enumerated settings: a key, a value and the enumeration's conversion pair.
using TGraphItemPosParam = param::TBasicSetParam<ecGraphItemPos>;
using TAxisTypeParam = param::TBasicSetParam<ecAxisType>;
using TGraphPosTypeParam = param::TBasicSetParam<ecGraphPosType>;
using TLegendPosParam = param::TBasicSetParam<ecLegendPos>;

} // namespace zandrel::graph
