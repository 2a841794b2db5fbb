// The body's small texts and marks as the page shows them, measured in the fonts they are drawn in: a long layer
// name that no hatch is found for stands on two lines at the size of the other names, and water levels a few
// centimetres apart keep their marks apart and inside their column.

#include "chart/chartliterals.h"
#include "chart/grundoragraph.h"
#include "realfilechart.h"
#include "watermarkboxes.h"

#include <gtest/gtest.h>

using namespace graph_;
using namespace graph_::grundora_graph;
using namespace grundora::test;

TEST(CrowdedBody, ALongUnknownLayerNameAndCloseWaterLevelsStayLegibleAndApart)
{
    TBoringLogData boring = testBoring();
    boring.rockSoils[1] = layerTo("5.50", QStringLiteral("土石流堆積物"), TRockClassSet::Single, {});
    boring.poreWaterLevels.clear();
    int kind = 10;
    for (const char *depth : {"2.82", "2.90", "2.91", "2.59", "2.64", "7.00"}) {
        TPoreWaterLevel level;
        level.waterLevel = zandrel::TDepth(QString::fromLatin1(depth));
        level.levelKindCode.value = kind;
        kind = 30 - kind;
        boring.poreWaterLevels.push_back(level);
    }
    TextBoxBackends backends;
    TGrundoraGraph chart;
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    ChartInputs inputs = chartInputsOf(boring);
    chart.SetDrawIF(&draw);
    chart.Layout(inputs.depth, A4Height);
    draw.BeginDraw();
    drawChart(chart, inputs);
    draw.EndDraw();
    chart.SetDrawIF(nullptr);
    const DrawnPage page = backends.take();
    const int bodyTop = bodyTopOf(chart);

    // Every name at the height of the short first one; the long name broken in two.
    const std::vector<DrawnText> names = textsOfColumn(chart, page, ColumnLayerName, bodyTop);
    ASSERT_GE(names.size(), std::size_t(4));
    ASSERT_EQ(names[0].text, QStringLiteral("表土"));
    for (const DrawnText &text : names)
        EXPECT_EQ(text.height, names[0].height) << text.text.toStdString();
    EXPECT_EQ(names[1].text + names[2].text, QStringLiteral("土石流堆積物"));

    const TGrundoraGraph::TColumnPtr water = shownColumnOf(chart, ColumnWaterLevel);
    ASSERT_TRUE(water);
    const QRect column(chart.graph_org.x + water->left.value, bodyTop, water->width.value, chart.BodyHeight());
    const TBodyPaperMetrics &sizes = BodyPaperMetrics[std::size_t(chart.PaperIndex())];
    const std::vector<DrawnWaterMark> marks = waterMarksIn(page, column, sizes.waterMarkHeight, sizes.shortWaterLineDy);
    ASSERT_EQ(marks.size(), std::size_t(6));
    EXPECT_EQ(meetingWaterMarks(marks), QStringList());
    for (const DrawnWaterMark &mark : marks) {
        EXPECT_EQ(mark.sides, 2);
        EXPECT_TRUE(column.contains(mark.box)) << mark.apex.x() << "," << mark.apex.y();
    }
}
