/*
 * Works out the plot rectangle by taking room for title, legend and axes off the chart's size.
 * CalcPlotArea only fills in the rectangle, while ApplyPlotArea stores it in the fields that the
 * axis drawing reads. The legend must be placed first, because its origin bounds the area;
 * LayoutLegend keeps to that order.
 */
#include "graph/basicgraph.h"

#include "graph/textmeasure.h"

namespace zandrel::graph {

namespace {

// Margins are worked out in doubles: sizes and font heights come from files and may be anywhere in the int range.
double outerTicks(const TAxis &axis, double gap)
{
    return axis.hasOuterTicks() ? axis.primary_width.value + gap : 0;
}

double labelBand(const TAxis &axis, double labelHeight, double gap)
{
    return axis.show_label.value ? labelHeight + gap : 0;
}

} // namespace

void TBasicGraph::CalcPlotArea(TRect &area)
{
    const double tickHeight = axis_font.height;
    const double labelHeight = axis_label_font.height;
    double left = 0;
    double top = 300;
    double right = double(size.x) - 300;
    double bottom = double(size.y) - 300;

    if (title.show.value) {
        if (title.pos.value == GraphItemLeftTop)
            top = double(title.font.height) + 300;
        else
            bottom -= title.font.height;
    }
    if (legend.show.value) {
        // Replaces the bottom edge instead of lowering it further, since LayoutLegend has already
        // put the box above a bottom title.
        if (legend.pos.value == LegendBottom)
            bottom = double(legend.org.y) - 300;
        else if (legend.pos.value == LegendRight)
            right = double(legend.org.x) - 300;
    }

    const TAxis &topAxis = horz_axis_scale.left_top_axis;
    // With top 800, tick font height 300, no outer ticks and a shown label of height 400, top
    // becomes 800 + 350 + 450 = 1600; a hidden axis gives 1050.
    if (topAxis.show.value)
        top += tickHeight + 50 + outerTicks(topAxis, 50) + labelBand(topAxis, labelHeight, 50);
    else
        top += 250;
    const TAxis &bottomAxis = horz_axis_scale.right_bottom_axis;
    if (bottomAxis.show.value)
        bottom -= tickHeight + 50 + outerTicks(bottomAxis, 50) + labelBand(bottomAxis, labelHeight, 50);
    else
        bottom -= 250;

    // Label widths can only be measured between Prepare and Release. Without a measure they count
    // as 0 and just the fixed gaps remain.
    const std::unique_ptr<TTextMeasure> measure = CreateTextMeasure(axis_font);
    if (measure)
        measure->Prepare();
    const auto widestLabel = [&](const TAxis &axis) {
        return measure ? MaxTickLabelWidth(*measure, axis, axis_font.height) : 0;
    };
    const TAxis &leftAxis = vert_axis_scale.left_top_axis;
    if (leftAxis.show.value)
        left = double(widestLabel(leftAxis)) + 400 + outerTicks(leftAxis, 100) + labelBand(leftAxis, labelHeight, 100);
    else
        left = 550;
    const TAxis &rightAxis = vert_axis_scale.right_bottom_axis;
    if (rightAxis.show.value)
        right -= double(widestLabel(rightAxis)) + 100 + outerTicks(rightAxis, 100) + labelBand(rightAxis, labelHeight, 100);
    else
        right -= 250;
    if (measure)
        measure->Release();

    area = TRect{toInt(left), toInt(top), toInt(right), toInt(bottom)};
}

void TBasicGraph::ApplyPlotArea()
{
    TRect area;
    CalcPlotArea(area);
    graph_org.x = area.left;
    // The origin is the lower left corner, so y takes the bottom edge and the height extends
    // upwards from it.
    graph_org.y = area.bottom;
    graph_size.x = toInt(double(area.right) - area.left);
    graph_size.y = toInt(double(area.bottom) - area.top);
}

} // namespace zandrel::graph
