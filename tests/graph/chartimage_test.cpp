// One chart with every part of the chart base, drawn to the screen image and compared with its reviewed control
// picture, and drawn on the recording back-end and checked by its calls.
//
// The picture (data/chart.png, the 4000 x 3000 page reduced to a quarter): a light background inside a dark
// border; the title "土質試験結果" centred at the foot; four axes round the plot area, each with ticks and labels:
// left 0-20 by 5 with sub-ticks ("深さ (m)", reading upwards), right 0-100 by 20 ticking both sides ("含水比
// (%)"), top logarithmic 1-1000 with eight sub-ticks a decade ("k (kN/m²)", the 2 raised), bottom 0-10 by 2 ticking
// inwards ("N値"); grey grid lines across at the left axis's ticks and sub-ticks and down at the bottom axis's
// ticks; the eight markers (circle, square, rhombus, triangles up and down, x, cross, asterisk) rising from left to
// right, joined by a red line.

#include "graph/basicgraph.h"

#include "controlimage.h"
#include "draw/backendfactory.h"
#include "draw/drawif.h"
#include "graphtestsupport.h"

#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zandrel::graph;
using grundora::test::only;
using grundora::test::withLines;

namespace {

constexpr int PageWidth = 4000;
constexpr int PageHeight = 3000;

void setAxis(TAxis &axis, double maximum, double step, double auxiliaryStep, const QString &label, const QString &unit)
{
    axis.show.value = true;
    axis.max_value.value = maximum;
    axis.primary_step.value = step;
    axis.auxiliary_step.value = auxiliaryStep;
    axis.show_auxiliary.value = true;
    axis.primary_width.value = 60;
    axis.auxiliary_width.value = 35;
    axis.label.value = label;
    axis.show_label.value = true;
    axis.unit.value = unit;
    axis.show_unit.value = !unit.isEmpty();
    axis.primary_pen.widthIndex = 1;
    axis.primary_pen.color = 0x404040;
    axis.auxiliary_pen.widthIndex = 0;
    axis.UpdateRange();
}

void setUp(TBasicGraph &chart)
{
    chart.size.SetValue(QPoint(PageWidth, PageHeight));
    chart.show_background.value = true;
    chart.background_color.color = 0xF0F8FF;
    chart.border_style.widthIndex = 5;
    chart.border_style.color = 0x202020;
    chart.title.show.value = true;
    chart.title.text.value = QStringLiteral("土質試験結果");
    chart.title.font.SetPoint(5);
    chart.axis_font.SetPoint(3);
    chart.axis_label_font.SetPoint(3.5);

    setAxis(chart.vert_axis_scale.left_top_axis, 20, 5, 1, QStringLiteral("深さ"), QStringLiteral("m"));
    TAxis &right = chart.vert_axis_scale.right_bottom_axis;
    setAxis(right, 100, 20, 20, QStringLiteral("含水比"), QStringLiteral("%"));
    right.type.value = AxisTypeBoth;
    TAxis &top = chart.horz_axis_scale.left_top_axis;
    top.log_scale.value = true;
    setAxis(top, 1000, 1, 1, QStringLiteral("k"), QStringLiteral("kN/m^2"));
    top.min_value.value = 1;
    top.UpdateRange();
    TAxis &bottom = chart.horz_axis_scale.right_bottom_axis;
    setAxis(bottom, 10, 2, 0.5, QStringLiteral("N値"), QString());
    bottom.type.value = AxisTypeInner;
    for (TScale *grid : {&chart.vert_axis_scale.scale, &chart.horz_axis_scale.scale}) {
        grid->primary_pen.widthIndex = 0;
        grid->auxiliary_pen.widthIndex = 0;
    }
    chart.vert_axis_scale.scale.show_auxiliary.value = true;
    chart.ApplyPlotArea();
}

// The chart's drawing on a facade of the target, as a preview draws it.
void drawChart(TBasicGraph &chart, zandrel::TDrawIF &draw)
{
    draw.SetPageSize(PageWidth, PageHeight);
    draw.BeginDraw();
    chart.SetDrawIF(&draw);
    EXPECT_TRUE(chart.BeginPlot());
    for (int kind = GraphSymbolCircle; kind <= GraphSymbolAsterisk; ++kind) {
        chart.SetPlotStyle(kind, 0x804000, LightenColor(0x0080FF), kind % 2 == 1);
        EXPECT_TRUE(chart.PlotSymbol(kind * 1.1, kind * 2.2, 150));
    }
    draw.SetPenColor(0x0000FF);
    chart.MoveToValue(1.1, 2.2);
    for (int kind = GraphSymbolSquare; kind <= GraphSymbolAsterisk; ++kind)
        chart.LineToValue(kind * 1.1, kind * 2.2);
    draw.FlushPath(false, false, true);
    draw.EndDraw();
}

} // namespace

TEST(ChartImage, MatchesItsControlPicture)
{
    TBasicGraph chart(QStringLiteral("graph"));
    setUp(chart);
    zandrel::TDrawIF draw(zandrel::draw::TargetScreen, 0);
    drawChart(chart, draw);
    const QImage *page = draw.GetBitmap();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->size(), QSize(PageWidth, PageHeight));
    const QImage reduced = page->scaled(PageWidth / 4, PageHeight / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_TRUE(grundora::test::matchesControlImage(reduced, QStringLiteral(GRUNDORA_TEST_DATA_DIR "/chart.png"),
                                                    QStringLiteral("graph"), {48, 400}));
}

TEST(ChartImage, TheSameDrawingOnTheRecordingBackEnd)
{
    TBasicGraph chart(QStringLiteral("graph"));
    setUp(chart);
    grundora::test::RecordingBackends backends;
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    backends.takeCalls();
    drawChart(chart, draw);
    const QStringList calls = withLines(backends.takeCalls());

    EXPECT_TRUE(calls.contains(QStringLiteral("FillRect(0, 0, 4000, 3000)")));
    EXPECT_TRUE(calls.contains(QStringLiteral("Rectangle(0, 0, 4000, 3000, false)"))) << "the border";
    const int left = chart.graph_org.x;
    const int bottom = chart.graph_org.y;
    const int right = left + chart.graph_size.x;
    const int top = bottom - chart.graph_size.y;
    for (const QString &axisLine :
         {QStringLiteral("Line(%1, %2, %1, %3)").arg(left).arg(bottom).arg(top),
          QStringLiteral("Line(%1, %2, %1, %3)").arg(right).arg(bottom).arg(top),
          QStringLiteral("Line(%1, %2, %3, %2)").arg(left).arg(top).arg(right),
          QStringLiteral("Line(%1, %2, %3, %2)").arg(left).arg(bottom).arg(right)}) {
        EXPECT_TRUE(calls.contains(axisLine)) << axisLine.toStdString();
    }
    const QStringList texts = only(calls, {"TextOut"});
    // 5 + 6 + 4 + 6 tick labels, then the pieces of the axis labels.
    EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral(", (20|17|34|10), \""))).size(), 21);
    EXPECT_TRUE(texts.filter(QStringLiteral(", 33, \"2\")")).size() == 1) << "the raised 2 of kN/m^2";
    EXPECT_EQ(only(calls, {"TextOutFit"}).size(), 1) << "the title";
    EXPECT_EQ(only(calls, {"Circle"}).size(), 1);
    EXPECT_EQ(only(calls, {"Rectangle"}).size(), 2) << "the square and the border";
    EXPECT_EQ(calls.filter(QRegularExpression(QStringLiteral("^StrokePath\\(true"))).size(), 3) << "three polygons";
}
