/*
 * Draws the grid and the four axes around the plot rectangle. DrawAxes draws the grids that are
 * switched on and then the axes, so that ticks, labels and axis lines lie over the grid. Both
 * passes get their positions from ComputeTicks and draw through mDrawIF, whose pen, font and font
 * angle stay in force between calls, so the order of the Set calls matters. The size in graph_size
 * must be settled beforehand, as ApplyPlotArea does. The corner (x0, y0) is the lower left one,
 * and the plot extends up to y0 - height.
 */
#include "graph/basicgraph.h"

#include "draw/drawif.h"
#include "graph/markuptext.h"
#include "graph/ticklabels.h"

#include <algorithm>
#include <cmath>

namespace zandrel::graph {

namespace {

constexpr int LabelAlignLeftAxis = 20;   // right of the text at the point, middle
constexpr int LabelAlignRightAxis = 17;  // left, middle
constexpr int LabelAlignTopAxis = 34;    // centre, bottom
constexpr int LabelAlignBottomAxis = 10; // centre, top

// Where a tick mark of length M starts across the axis line at base, and how long it is.
struct MarkExtent
{
    double start;
    double length;
};

// Position 1 is the left or top side, where outward means smaller coordinates; position 2 is the
// right or bottom side, where it means larger ones. With base 1000 and mark 150, an outer tick
// starts at 850 on side 1 and at 1000 on side 2, while AxisTypeBoth covers 850 to 1150 on either.
MarkExtent markExtent(int type, int position, double base, double mark)
{
    switch (type) {
    case AxisTypeBoth:
        return {base - mark, 2 * mark};
    case AxisTypeOuter:
        return {position == 1 ? base - mark : base, mark};
    case AxisTypeInner:
        return {position == 1 ? base : base - mark, mark};
    default:
        return {base, mark};
    }
}

} // namespace

bool TBasicGraph::DrawAxes()
{
    if (!mDrawIF)
        return false;
    const double x0 = plotCornerX();
    const double y0 = plotCornerY();
    // The grid follows the left/top axis for scale_side left_top and the right/bottom one otherwise (the mapping
    // takes the right axis only for right_bottom).
    const auto gridAxis = [](TAxisScale &pair) -> TAxis & {
        return pair.scale_side.value == GraphItemLeftTop ? pair.left_top_axis : pair.right_bottom_axis;
    };
    bool ok = true;
    if (vert_axis_scale.scale.show.value)
        ok = DrawScaleLines(gridAxis(vert_axis_scale), vert_axis_scale.scale, x0, y0, true);
    // The draw call stands to the left of && so that it runs even after an earlier failure; the
    // other way round, one bad axis would suppress everything after it.
    if (horz_axis_scale.scale.show.value)
        ok = DrawScaleLines(gridAxis(horz_axis_scale), horz_axis_scale.scale, x0, y0, false) && ok;
    ok = DrawAxis(vert_axis_scale.left_top_axis, 1, x0, y0, false) && ok;
    ok = DrawAxis(vert_axis_scale.right_bottom_axis, 2, x0, y0, false) && ok;
    ok = DrawAxis(horz_axis_scale.left_top_axis, 1, x0, y0, true) && ok;
    ok = DrawAxis(horz_axis_scale.right_bottom_axis, 2, x0, y0, true) && ok;
    return ok;
}

bool TBasicGraph::DrawScaleLines(TAxis &axis, const TScale &grid, double x0, double y0, bool horizontalLines)
{
    if (!mDrawIF)
        return false;
    std::vector<TPrimaryTick> primary;
    std::vector<double> auxiliary;
    // Horizontal lines mark the values of a vertical axis, hence the negated flag.
    if (!ComputeTicks(x0, y0, axis, primary, auxiliary, !horizontalLines))
        return false;
    // Vertical lines start at the bottom edge y0, so a negative length takes them upwards.
    const int length = toInt(horizontalLines ? double(graph_size.x) : -double(graph_size.y));
    const auto line = [&](double position) {
        if (horizontalLines)
            mDrawIF->HLine(toInt(x0), toInt(position), length);
        else
            mDrawIF->VLine(toInt(position), toInt(y0), length);
    };
    // Auxiliary lines go first so that the primary ones cover them where both meet.
    if (grid.show_auxiliary.value) {
        mDrawIF->SetPen(grid.auxiliary_pen, 100);
        std::for_each(auxiliary.begin(), auxiliary.end(), line);
    }
    mDrawIF->SetPen(grid.primary_pen, 100);
    for (const TPrimaryTick &tick : primary)
        line(tick.position);
    return true;
}

bool TBasicGraph::DrawAxis(TAxis &axis, int position, double x0, double y0, bool horizontal)
{
    if (!mDrawIF)
        return false;
    std::vector<TPrimaryTick> primary;
    std::vector<double> auxiliary;
    if (!ComputeTicks(x0, y0, axis, primary, auxiliary, horizontal))
        return false;
    TDrawIF &draw = *mDrawIF;
    const double width = graph_size.x;
    const double height = graph_size.y;
    double base = 0;
    int align = 0;
    if (horizontal) {
        base = position == 1 ? y0 - height : y0;
        align = position == 1 ? LabelAlignTopAxis : LabelAlignBottomAxis;
    } else {
        base = position == 1 ? x0 : x0 + width;
        align = position == 1 ? LabelAlignLeftAxis : LabelAlignRightAxis;
    }
    const auto axisLine = [&] {
        if (horizontal)
            draw.HLine(toInt(x0), toInt(base), toInt(width));
        else
            draw.VLine(toInt(base), toInt(y0), toInt(-height));
    };
    // A hidden axis still contributes its side of the plot rectangle, but no ticks, tick labels or
    // axis label.
    if (!axis.show.value) {
        draw.SetPen(axis.primary_pen, 100);
        axisLine();
        return true;
    }

    const int type = axis.type.value;
    // The positionOf argument lets one routine serve both lists, plain doubles for auxiliary ticks
    // and TPrimaryTick for primary ones.
    const auto marks = [&](const auto &positions, double markLength, auto positionOf) {
        const MarkExtent extent = markExtent(type, position, base, markLength);
        for (const auto &tick : positions) {
            if (horizontal)
                draw.VLine(toInt(positionOf(tick)), toInt(extent.start), toInt(extent.length));
            else
                draw.HLine(toInt(extent.start), toInt(positionOf(tick)), toInt(extent.length));
        }
    };
    if (type != AxisTypeNone && axis.show_auxiliary.value) {
        draw.SetPen(axis.auxiliary_pen, 100);
        marks(auxiliary, axis.auxiliary_width.value, [](double p) { return p; });
    }
    draw.SetPen(axis.primary_pen, 100);
    if (type != AxisTypeNone)
        marks(primary, axis.primary_width.value, [](const TPrimaryTick &tick) { return tick.position; });
    axisLine();

    draw.SetFont(axis_font);
    // Keeps tick labels clear of outward ticks. A top axis at base 1000 with outer ticks 150 long
    // gets a distance of 200, so its labels sit at 800.
    const double distance = (horizontal ? 50.0 : 100.0) + (axis.hasOuterTicks() ? axis.primary_width.value : 0);
    const double labelLine = position == 1 ? base - distance : base + distance;
    // The first and last tick decide the notation for the whole axis, so its labels do not mix.
    // Without the empty test, front() and back() would be undefined on an axis with no ticks.
    const bool exponent = !primary.empty() && usesExponentLabels(axis, primary.front().value, primary.back().value);
    int widest = 0;
    for (const TPrimaryTick &tick : primary) {
        const QString text = tickLabelText(axis, tick.value, exponent);
        if (horizontal) {
            draw.TextOut(toInt(tick.position), toInt(labelLine), align, text);
        } else {
            draw.TextOut(toInt(labelLine), toInt(tick.position), align, text);
            widest = std::max(widest, draw.TextWidth(text));
        }
    }

    if (axis.show_label.value) {
        // The label font must be selected before its height and the text width are taken; widest
        // was measured above, while axis_font was still selected.
        draw.SetFont(axis_label_font);
        const int fontHeight = draw.GetFontHeight();
        QString text;
        int textWidth = 0;
        if (horizontal) {
            const int y = MakeAxisLabel(labelLine, position, axis, double(fontHeight) + 50, fontHeight, text, textWidth);
            DrawMarkupText(draw, toInt(x0 + std::trunc((width - textWidth) / 2)), y, text);
        } else {
            const int x = MakeAxisLabel(labelLine, position, axis, double(widest) + 100, fontHeight, text, textWidth);
            // The turned text runs upwards, so it starts below the middle: y0 5000, height 4000
            // and text width 1000 put its start at 3500 and its end at 2500. The angle goes back
            // to 0 afterwards so that later text is not turned too.
            draw.SetFontAngle(90);
            DrawMarkupText(draw, x, toInt(y0 - std::trunc((height - textWidth) / 2)), text);
            draw.SetFontAngle(0);
        }
    }
    return true;
}

int TBasicGraph::MakeAxisLabel(double line, int position, const TAxis &axis, double gap, int fontHeight,
                               QString &text, int &width) const
{
    text = axis.label.value;
    if (axis.show_unit.value && !axis.unit.value.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral("~ ");
        text += u'(' + axis.unit.value + QStringLiteral("~)");
    }
    width = mDrawIF ? MeasureMarkupText(*mDrawIF, text) : 0;
    return toInt(position == 1 ? line - gap : line + gap + fontHeight);
}

} // namespace zandrel::graph
