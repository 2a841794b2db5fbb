/*
 * Checks that a chart copied by cloning, assignment or the copy constructor stands on its own. The
 * mapping of a chart runs through one selected axis in each direction, so a copy must select its
 * own axes and not keep hold of those of its source. The tests therefore destroy the source or
 * change one of the two charts, and then map a point with a known result.
 */
#include "graph/basicgraph.h"

#include "graphtestsupport.h"

#include <gtest/gtest.h>

using namespace zandrel::graph;

namespace {

// A chart mapping through its top axis (logarithmic, 1 to 1000) and its right axis (0 to 50, inverted).
std::unique_ptr<TBasicGraph> mappedChart()
{
    auto chart = std::make_unique<TBasicGraph>(QStringLiteral("graph"));
    TAxis &top = chart->horz_axis_scale.left_top_axis;
    top.log_scale.value = true;
    top.min_value.value = 1;
    top.max_value.value = 1000;
    // Changed limits take effect through UpdateRange; UpdateTransform alone keeps the earlier
    // range, which the assignment test below relies on.
    top.UpdateRange();
    TAxis &right = chart->vert_axis_scale.right_bottom_axis;
    right.max_value.value = 50;
    right.invert_axis.value = true;
    right.UpdateRange();
    chart->horz_axis_scale.scale_side.value = GraphItemLeftTop;
    chart->vert_axis_scale.scale_side.value = GraphItemRightBottom;
    chart->SetOrigin(100, 100);
    return chart;
}

void expectMapping(TBasicGraph &chart)
{
    double x = 0;
    double y = 0;
    ASSERT_TRUE(chart.ValueToX(10, x));
    ASSERT_TRUE(chart.ValueToY(25, y));
    // On the logarithmic axis 10 is one of the three decades from 1 to 1000, so it lies a third of
    // the width, 2900 of 8700, right of the edge at 900. The logarithm may round, hence the small
    // tolerance.
    EXPECT_NEAR(x, 900 + 2900, 1e-9);
    // 25 is the middle of 0 to 50, so it lies at half the height, 3200 above the lower edge at
    // 7000, whichever way the axis runs.
    EXPECT_EQ(y, 7000 - 3200);
}

} // namespace

TEST(ChartCopies, ACloneOutlivesItsSource)
{
    auto source = mappedChart();
    source->legend.entries.resize(2);
    const std::shared_ptr<TBasicGraph> clone = source->Clone();
    // The source goes before the first mapping, so a clone still pointing to its axes would read
    // freed memory here.
    source.reset();
    expectMapping(*clone);
    EXPECT_EQ(clone->legend.entries.size(), 2u);
    // Its selection is its own axes: a change of them maps after the next update.
    clone->horz_axis_scale.left_top_axis.invert_axis.value = true;
    clone->UpdateTransform();
    double x = 0;
    ASSERT_TRUE(clone->ValueToX(1000, x));
    // Inverted, the axis has its largest value at the left edge, where 1 was before.
    EXPECT_EQ(x, 900);
}

TEST(ChartCopies, AssignmentCarriesTheEffectiveRangeAndTheMapping)
{
    grundora::test::RecordedChart recorded;
    auto source = mappedChart();
    source->SetDrawIF(recorded.draw.get());
    TBasicGraph target(QStringLiteral("other"));
    target.AssignValues(*source);
    EXPECT_EQ(target.key, QStringLiteral("graph"));
    EXPECT_EQ(target.GetDrawIF(), recorded.draw.get());
    expectMapping(target);

    // The ranges came along: a new transform, without recomputing them, maps the same.
    target.horz_axis_scale.left_top_axis.max_value.value = 5;
    // If the limit of 5 were read here, 10 would land at another x; the unchanged point shows that
    // the transform uses the copied range.
    target.UpdateTransform();
    expectMapping(target);
    source.reset();
    EXPECT_TRUE(target.PlotSymbol(10, 25, 100));
}

TEST(ChartCopies, TheLegendEntriesAreReplaced)
{
    TBasicGraph source(QStringLiteral("graph"));
    source.legend.entries.resize(3);
    source.legend.entries[2].text = QStringLiteral("一軸圧縮強さ");
    source.legend.row_count = 3;
    TBasicGraph target(QStringLiteral("graph"));
    target.legend.entries.resize(5);
    target = source;
    // The five entries of the target shrink to the three of the source: they are replaced, not
    // merged or appended.
    ASSERT_EQ(target.legend.entries.size(), 3u);
    EXPECT_EQ(target.legend.entries[2].text, QStringLiteral("一軸圧縮強さ"));
    EXPECT_EQ(target.legend.row_count, 3);
    source.legend.entries[2].text.clear();
    EXPECT_EQ(target.legend.entries[2].text, QStringLiteral("一軸圧縮強さ")) << "its own copy";
}

TEST(ChartCopies, AChartWithoutSelectionCopiesNone)
{
    const TBasicGraph source(QStringLiteral("graph"));
    TBasicGraph target(source);
    target.vert_axis_scale.scale_side.value = GraphItemRightBottom;
    target.vert_axis_scale.right_bottom_axis.max_value.value = 100;
    target.vert_axis_scale.right_bottom_axis.UpdateRange();
    target.UpdateTransform(); // selects now, from its own settings
    double y = 0;
    ASSERT_TRUE(target.ValueToY(100, y));
    // 100 is the maximum, so it lies at the upper edge. The origin is not moved here; with the
    // shift of 100 in mappedChart the same edge would be at 600.
    EXPECT_EQ(y, 500);
}
