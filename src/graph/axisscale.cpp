/*
 * Builds a pair of opposite axes with their grid settings and lets the two trade contents.
 */
#include "graph/axisscale.h"

namespace zandrel::graph {

TAxisScale::TAxisScale(const QString &key, bool showLeftTop, bool showRightBottom)
    : TSettingGroup(key)
    , left_top_axis(QStringLiteral("left_top_axis"), showLeftTop, GraphItemLeftTop)
    , right_bottom_axis(QStringLiteral("right_bottom_axis"), showRightBottom, GraphItemRightBottom)
    , scale_side(QStringLiteral("scale_side"), showLeftTop ? GraphItemLeftTop : GraphItemRightBottom)
    , scale(QStringLiteral("scale"))
{
}

void TAxisScale::SwapAxes()
{
    // A second call restores both axes, as each keeps its key and side.
    left_top_axis.SwapWith(right_bottom_axis);
}

} // namespace zandrel::graph
