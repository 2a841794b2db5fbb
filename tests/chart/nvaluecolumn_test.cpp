// The N-value column of the chart's pass: the N-value graph drawn across the column from its top-left corner, on
// the page targets and in the DXF unit mode, with the chart's maximum N.

#include "chart/grundoragraph.h"

#include "charttestsupport.h"
#include "chart/chartpaper.h"
#include "draw/backendfactory.h"
#include "sptgraphtestsupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::ChartDrawingTest;
using grundora::test::sptPoint;

namespace {

class NValueColumn : public ChartDrawingTest
{
protected:
    // A depth scale 500 wide and an N-value column 2500 wide beside it, at 1:100; the circles in the body of the
    // whole pass over the points on the target.
    QStringList circlesOf(int target, std::vector<TSPTGraphPoint> points)
    {
        QStringList circles;
        for (const QString &call : drawnCalls(target, std::move(points)).filter(QStringLiteral("Circle("))) {
            if (call.section(u',', 1, 1).trimmed().toInt() >= bodyTop() * scaleOf(target))
                circles << call; // the header's legend stands above the body
        }
        return circles;
    }

    // The calls of the whole pass, the first column 500 wide of the type.
    QStringList drawnCalls(int target, std::vector<TSPTGraphPoint> points, ecColumnType first = ColumnScale)
    {
        EXPECT_TRUE(draw->SetTarget(target, -1));
        chart.auto_scale.value = false;
        chart.scale.value = 100;
        chart.columns.clear();
        qint32 left = 0;
        chart.AddColumn(left, 500, false, first, ColumnUnknown, true);
        chart.AddColumn(left, 2500, false, ColumnNValue, ColumnUnknown, true);
        chart.SetDrawIF(draw.get());
        chart.Layout(zandrel::TDepth(500000), 0);
        calls();
        grundora::test::ChartInputs inputs;
        inputs.points = std::move(points);
        grundora::test::drawChart(chart, inputs);
        int x = -1;
        int y = -1;
        draw->GetOriginX(x);
        draw->GetOriginY(y);
        EXPECT_EQ(x, 0) << "the chart's org comes back";
        EXPECT_EQ(y, 0);
        return calls();
    }

    static int scaleOf(int target) { return target == zandrel::draw::TargetDxf ? 100 : 1; }

    // Where the body starts on the page, in model units.
    int bodyTop() const
    {
        return chart.graph_org.y + chart.GetTotalHeight() - chart.BodyHeight() - PaperMetrics[0].belowBody;
    }
};

// N 23 at 1.20 m: 1150 into a column of N 0-50, 958 into one of N 0-60; the column starts 500 into the chart,
// which starts 2000 into the page. In the DXF unit mode every length is 100 times as long.
TEST_F(NValueColumn, TheGraphStandsInItsColumnOnEveryTarget)
{
    const struct
    {
        ecSPTMaxN maximum;
        int target;
        int x;
    } cases[] = {
        {SPTMaxN50, zandrel::draw::TargetMetafile, 3650},
        {SPTMaxN60, zandrel::draw::TargetMetafile, 3458},
        {SPTMaxN50, zandrel::draw::TargetDxf, 3650},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target * 100 + c.maximum);
        chart.spt_max_n.value = c.maximum;
        const QStringList circles = circlesOf(c.target, {sptPoint(23, 300, "1.20")});
        const int f = scaleOf(c.target);
        EXPECT_EQ(circles, QStringList({QStringLiteral("Circle(%1, %2, %3, true)")
                                            .arg(c.x * f)
                                            .arg((bodyTop() + 1200) * f)
                                            .arg(50 * f)}));
    }
}

TEST_F(NValueColumn, NoPointsDrawNothingInTheColumn)
{
    EXPECT_EQ(circlesOf(zandrel::draw::TargetMetafile, {}), QStringList());
}

// Whatever fill the column before left (a permeability column's blue), the circles are filled in the graph's
// colour.
TEST_F(NValueColumn, CirclesAreFilledInTheGraphsColour)
{
    chart.graph_setting.color.color = 0x0000FF;
    const QStringList log =
        drawnCalls(zandrel::draw::TargetMetafile, {sptPoint(23, 300, "1.20")}, ColumnPermeability);
    const qsizetype circle = log.indexOf(QRegularExpression(QStringLiteral("Circle\\(3650, .*")));
    ASSERT_GT(circle, 0);
    const qsizetype fill = log.lastIndexOf(QRegularExpression(QStringLiteral("SetFillColor\\(.*")), circle);
    ASSERT_GE(fill, 0);
    EXPECT_EQ(log[fill], QStringLiteral("SetFillColor(0x0000FF)"));
}

} // namespace
