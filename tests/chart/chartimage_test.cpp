// The test boring drawn by the chart's pass, compared with its reviewed control pictures, and the same pass on the
// recording back-end checked by its calls. A whole A4 page at one unit a pixel is too large, so each picture is a
// corner of the page cut out by moving the chart's org, reduced to a quarter.
//
// The body (data/chart_body.png, the chart body's left 11700 x 5200): eleven columns of a body 5200 high (13 m at
// 1:250), framed. The depth scale, 500 wide, with a tick every metre and the numbers 2 to 12 every two metres. The
// log column, 800 wide, hatched from the shipped default set: the topsoil's diagonal over sand to 1.20 m, clay to
// 5.50 m, fine sand beside silt in two halves to 12.30 m, each layer closed by a line across. The layer names
// centred in their layers with the same lines; the four samples' classes above their symbols at their middles.
// Grey dashed gauges with a depth line every 400 (1 m) from here on. The limits: the plastic limit's filled and the
// liquid limit's open circle with the water content's cross; "(NP)" mid-column at the non-plastic fine sand
// (7.25 m) beside its water content's cross; an arrow at the right edge for the clay's water content of 110 %. The
// pressures up to 300: the black total and the green effective overburden line from the top, the green one
// bending at 1.50 m; the strengths as open, the yield stresses as filled circles. Densities over void ratios and
// shear angles over cohesions with their markers; the clay at 4.00-4.80 m has two arrows at the density column's
// left edge (wet and dry density below 1.2) and one at its right edge (a void ratio of 3.6). A permeability column
// from 1e-7 to 1e-3 with its light logarithmic sub-lines in each of four decades: blue arrows at the left edge for
// the three clay and silt samples below 1e-7, blue circles for the test at 5.25 m (2e-4) and the fine sand
// (3.1e-5), an arrow at the right edge for the test at 8.75 m (5e-3). The water levels: a blue mark at 1.50 m and
// a grey one at 3.20 m. Last, 2000 wide, the particle sizes over four grey division lines: each sample a bar across
// its depth range of light-blue clay with lines, cyan silt with dashes and yellow dotted sand reaching the right
// edge, a line at each fraction's end and lines along its top and bottom; the sand of 7.00-7.50 m fills four fifths
// of the column. Over the bars the N values 3, 2, 5 and 18 as black circles joined by a line that runs on to the
// right edge above 9.28 m, where the test of 50 blows in 250 mm (N 60) has its arrow at the edge, as has the one
// of 50 in 100 mm at 11.20 m.
//
// The head (data/chart_head.png, the page from the chart's left edge and 100 above the title block, 11700 x 3100):
// the left of the title block's two rows in their frame ("調査件名" and the survey's name, "調査期間" and the
// period, "孔　番" and the boring's name, "標　高" and its value, the verticals between them) and below it the
// header row of the eleven columns: the vertical captions of the scale, log, layer-name and engineering columns
// ("地盤材料の工学的分類" in two halves); the liquid-limit legend (an open and a filled circle and a cross before
// its three narrowed lines) over "(%)" and the labels 0, 40 and 100 (every second, the one before the end left
// out); the pressure legend (two circles and the black and green overburden lines) over "(MN/m²)" and its labels
// in thousands, 0.0, 0.1 and 0.3 in its 1200; the densities over the void ratio, the shear angles over the
// cohesions, each with its legend, unit and the labels that keep clear of each other, split at sep_height; the
// permeability legend (one filled blue circle) over "(cm/sec)" and the labels E-5, E-3 and E-1; the water-level
// caption; "粒度組成 (%)" over the key of clay, silt, sand and gravel in their colours and patterns, clay and silt
// in the upper half over one fine-soil box, the labels 0 to 60 and 100 at the right edge (80 left out), and below
// it the N-value line sample and labels 0 to 50; every label's tick on the row's bottom edge.

#include "chart/grundoragraph.h"

#include "charttestsupport.h"
#include "classification/hachset.h"
#include "controlimage.h"
#include "draw/backendfactory.h"
#include "hatchtestsupport.h"

#include <QImage>

#include <array>

#include <gtest/gtest.h>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::ChartInputs;
using grundora::test::Segment;
using grundora::test::shippedHatchSet;

namespace {

// A corner of the A4 page with the survey row: where it lies and how large it is.
struct PageCut
{
    int left;
    int top;
    int width;
    int height;
};
constexpr PageCut BodyCut = {2000, 4200, 11700, 5200};
constexpr PageCut HeadCut = {2000, 1100, 11700, 3100};

void setUp(TGrundoraGraph &chart)
{
    chart.auto_scale.value = false;
    chart.scale.value = 250;
    chart.columns.clear();
    qint32 left = 0;
    chart.AddColumn(left, 500, false, ColumnScale, ColumnUnknown, true);
    chart.AddColumn(left, 800, false, ColumnLog, ColumnUnknown, true);
    chart.AddColumn(left, 800, false, ColumnLayerName, ColumnUnknown, true);
    chart.AddColumn(left, 1200, false, ColumnEngineer, ColumnUnknown, true);
    chart.AddColumn(left, 1000, true, ColumnLiquidPlastic, ColumnUnknown, true);
    chart.AddColumn(left, 1200, true, ColumnPressure, ColumnUnknown, true);
    chart.AddColumn(left, 1400, true, ColumnDensity, ColumnVoidRatio, true);
    chart.AddColumn(left, 1400, true, ColumnShearResistanceAngle, ColumnViscosity, true);
    chart.AddColumn(left, 1000, true, ColumnPermeability, ColumnUnknown, true);
    chart.AddColumn(left, 400, false, ColumnWaterLevel, ColumnUnknown, true);
    chart.AddColumn(left, 2000, true, ColumnParticleSize, ColumnNValue, true);
    chart.engineer_style.value = EngineerStyleBoth;
    const std::pair<ecColumnType, std::array<qint32, 3>> ranges[] = {
        {ColumnDensity, {1, 12, 28}},  {ColumnVoidRatio, {1, 12, 32}}, {ColumnShearResistanceAngle, {0, 0, 50}},
        {ColumnViscosity, {0, 0, 100}}, {ColumnPermeability, {0, -7, -3}}, {ColumnPressure, {0, 0, 300}},
    };
    for (const auto &[type, range] : ranges) {
        TColumnParam &graph = *chart.FindColumnParam(type, false);
        graph.subdecimals.value = range[0];
        graph.min.value = range[1];
        graph.max.value = range[2];
    }
    for (const auto &column : chart.columns)
        column->UpdateSteps();
    chart.overburden_stress1.show.value = true;
    chart.overburden_stress2.show.value = true;
}

zandrel::TPermeability permeabilityTest(qint32 top, qint32 bottom, double k)
{
    zandrel::TPermeability test;
    test.topDepth = zandrel::TDepth(top);
    test.depth = zandrel::TDepth(bottom);
    test.coefficient.SetDouble(k);
    return test;
}

// The pass as a preview runs it, the page cut down to a corner.
void drawBoring(TGrundoraGraph &chart, zandrel::TDrawIF &draw, const THachSet &set, const PageCut &cut = BodyCut)
{
    ChartInputs inputs = grundora::test::chartInputsOf(grundora::test::testBoring(), grundora::test::testSamples());
    inputs.header.surveyName = QStringLiteral("試験調査");
    inputs.header.surveyStart = QStringLiteral("2021-04-01");
    inputs.header.surveyEnd = QStringLiteral("2021-05-31");
    inputs.header.boringName = QStringLiteral("No.1");
    inputs.header.height.SetDouble(12.3);
    inputs.header.heightDatum = QStringLiteral("T.P.");
    inputs.header.waterLevel = zandrel::TDepth(-150000);
    // Two permeability tests, one beyond the column's range; the total overburden stress from the top and the
    // effective one, lighter below the water level at 1.50 m.
    inputs.permeabilities = {permeabilityTest(500000, 550000, 2e-4), permeabilityTest(850000, 900000, 5e-3)};
    inputs.stress1 = {{zandrel::TDepth(0), 0.0}, {zandrel::TDepth(1230000), 221.0}};
    inputs.stress2 = {{zandrel::TDepth(0), 0.0}, {zandrel::TDepth(150000), 27.0}, {zandrel::TDepth(1230000), 127.0}};
    chart.SetDrawIF(&draw);
    chart.PrepareHatchCorrection(set);
    chart.Layout(inputs.depth, 29700);
    chart.SetOrigin(-cut.left, -cut.top);
    draw.SetPageSize(cut.width, cut.height);
    draw.BeginDraw();
    grundora::test::drawChart(chart, inputs);
    draw.EndDraw();
    chart.SetDrawIF(nullptr);
}

// The page drawn on the screen target, cut and reduced, against its control picture.
::testing::AssertionResult matchesControl(const PageCut &cut, const char *controlName)
{
    TGrundoraGraph chart;
    setUp(chart);
    const THachSet set = shippedHatchSet();
    zandrel::TDrawIF draw(zandrel::draw::TargetScreen, 0);
    drawBoring(chart, draw, set, cut);
    const QImage *page = draw.GetBitmap();
    if (!page || page->size() != QSize(cut.width, cut.height))
        return ::testing::AssertionFailure() << "no page of the cut's size";
    const QImage reduced = page->scaled(cut.width / 4, cut.height / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return grundora::test::matchesControlImage(
        reduced, QStringLiteral(GRUNDORA_TEST_DATA_DIR "/") + QLatin1String(controlName), QStringLiteral("chart"),
        {48, 400});
}

} // namespace

TEST(ChartBodyImage, MatchesItsControlPicture)
{
    EXPECT_TRUE(matchesControl(BodyCut, "chart_body.png"));
}

TEST(ChartHeadImage, MatchesItsControlPicture)
{
    EXPECT_TRUE(matchesControl(HeadCut, "chart_head.png"));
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
        // The head lies above the body; the frame's verticals run from the top of the header row.
        const bool frame = s.x1 == s.x2 && s.y1 == -2100;
        if (std::min(s.x1, s.x2) >= 500 && std::max(s.x1, s.x2) <= 1300 && std::max(s.y1, s.y2) > 0 && !frame) {
            ++hatchStrokes;
            EXPECT_TRUE(std::min(s.y1, s.y2) >= 0 && std::max(s.y1, s.y2) <= 4920);
        }
        if (s.y1 == s.y2 && s.x1 == 500 && s.x2 == 1300)
            across << QString::number(s.y1);
        if (s.x1 == s.x2 && s.y1 == 0 && s.y2 == 5200)
            down << QString::number(s.x1);
    }
    EXPECT_GT(hatchStrokes, 100);
    for (const char *layerLine : {"480", "2200", "4920"})
        EXPECT_TRUE(across.contains(QLatin1String(layerLine))) << layerLine;
    // Liquid limit: four divisions from 3300; pressures four from 4300; densities three, shear angles four;
    // permeability: four decades from 8300, eight sub-lines each; particle sizes four from 9700.
    EXPECT_EQ(down.mid(0, 8), QStringList({"3500", "3700", "3900", "4100", "4540", "4780", "5020", "5260"}));
    EXPECT_EQ(down.size(), 4 + 4 + 3 + 4 + 32 + 3 + 4);
    EXPECT_TRUE(down.contains(QStringLiteral("8375"))) << "log10 2 of the first decade's 250";
    EXPECT_TRUE(grundora::test::segments(calls).contains(QStringLiteral("(3300,400)-(4300,400)")))
        << "the first depth line of the liquid-limit column";
}
