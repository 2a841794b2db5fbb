// The test boring drawn by the chart's pass, compared with its reviewed control picture, and the same pass on the
// recording back-end checked by its calls.
//
// The picture (data/chart_body.png, the chart body's left 4000 x 5200 reduced to a quarter): three columns of a
// body 5200 high (13 m at 1:250). The log column, 800 wide, hatched from the shipped default set: the topsoil's
// diagonal over sand to 1.20 m, clay to 5.50 m, fine sand beside silt in two halves to 12.30 m, each layer closed
// by a line across; a liquid-limit column of grey dashed gauges, four division lines and a depth line every 400
// (1 m); a permeability column from 1e-7 to 1e-3 with its light logarithmic sub-lines in each of four decades.

#include "chart/grundoragraph.h"

#include "charttestsupport.h"
#include "classification/hachset.h"
#include "controlimage.h"
#include "draw/backendfactory.h"
#include "hatchtestsupport.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::ChartInputs;
using grundora::test::Segment;
using grundora::test::shippedHatchSet;

namespace {

constexpr int PageWidth = 4000;
constexpr int PageHeight = 5200;
// Where the body's top-left corner lies on the A4 page with the survey row.
constexpr int BodyLeft = 2000;
constexpr int BodyTop = 4200;

void setUp(TGrundoraGraph &chart)
{
    chart.auto_scale.value = false;
    chart.scale.value = 250;
    chart.columns.clear();
    qint32 left = 0;
    chart.AddColumn(left, 800, false, ColumnLog, ColumnUnknown, true);
    chart.AddColumn(left, 1600, true, ColumnLiquidPlastic, ColumnUnknown, true);
    chart.AddColumn(left, 1600, true, ColumnPermeability, ColumnUnknown, true);
    TColumnParam &permeability = chart.columns.back()->param1;
    permeability.min.value = -7;
    permeability.max.value = -3;
    chart.columns.back()->UpdateSteps();
}

// The pass as a preview runs it, the page cut down to the body's corner.
void drawBoring(TGrundoraGraph &chart, zandrel::TDrawIF &draw, const THachSet &set)
{
    ChartInputs inputs = grundora::test::chartInputsOf(grundora::test::testBoring());
    chart.SetDrawIF(&draw);
    chart.PrepareHatchCorrection(set);
    chart.Layout(inputs.depth, 29700);
    chart.SetOrigin(-BodyLeft, -BodyTop);
    draw.SetPageSize(PageWidth, PageHeight);
    draw.BeginDraw();
    grundora::test::drawChart(chart, inputs);
    draw.EndDraw();
    chart.SetDrawIF(nullptr);
}

} // namespace

TEST(ChartBodyImage, MatchesItsControlPicture)
{
    TGrundoraGraph chart;
    setUp(chart);
    const THachSet set = shippedHatchSet();
    zandrel::TDrawIF draw(zandrel::draw::TargetScreen, 0);
    drawBoring(chart, draw, set);
    const QImage *page = draw.GetBitmap();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->size(), QSize(PageWidth, PageHeight));
    const QImage reduced = page->scaled(PageWidth / 4, PageHeight / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_TRUE(grundora::test::matchesControlImage(
        reduced, QStringLiteral(GRUNDORA_TEST_DATA_DIR "/chart_body.png"), QStringLiteral("chart"), {48, 400}));
}

TEST(ChartBodyImage, TheSameDrawingOnTheRecordingBackEnd)
{
    TGrundoraGraph chart;
    setUp(chart);
    const THachSet set = shippedHatchSet();
    grundora::test::RecordingBackends backends;
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    drawBoring(chart, draw, set);
    const QStringList calls = backends.takeCalls();
    int hatchStrokes = 0;
    QStringList across;
    QStringList down;
    for (const Segment &s : grundora::test::strokesOf(calls)) {
        if (std::max(s.x1, s.x2) <= 800 && std::max(s.y1, s.y2) > 0) { // the head lies above the body
            ++hatchStrokes;
            EXPECT_TRUE(std::min(s.x1, s.x2) >= 0 && std::min(s.y1, s.y2) >= 0 && std::max(s.y1, s.y2) <= 4920);
        }
        if (s.y1 == s.y2 && s.x1 == 0 && s.x2 == 800)
            across << QString::number(s.y1);
        if (s.x1 == s.x2 && s.y1 == 0 && s.y2 == 5200)
            down << QString::number(s.x1);
    }
    EXPECT_GT(hatchStrokes, 100);
    for (const char *layerLine : {"480", "2200", "4920"})
        EXPECT_TRUE(across.contains(QLatin1String(layerLine))) << layerLine;
    // Liquid limit: four divisions from 800; permeability: four decades from 2400, eight sub-lines each.
    EXPECT_EQ(down.mid(0, 4), QStringList({"1120", "1440", "1760", "2080"}));
    EXPECT_EQ(down.size(), 4 + 32 + 3);
    EXPECT_TRUE(down.contains(QStringLiteral("2520"))) << "log10 2 of the first decade's 400";
    EXPECT_TRUE(grundora::test::segments(calls).contains(QStringLiteral("(800,400)-(2400,400)")))
        << "the first depth line of the liquid-limit column";
}
