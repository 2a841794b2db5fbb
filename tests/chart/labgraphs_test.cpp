// The laboratory graph columns: the value scale, one value plotted or kept as out of range, and which quantity
// of a sample each of the eight drawers plots in which symbol's style.

#include "chart/grundoragraph.h"

#include "charttestsupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::BodyDrawingTest;
using grundora::test::sampleAt;

namespace {

using Drawer = void (TGrundoraGraph::*)(const TColumn &, const std::vector<TSoilPropertyData> &);

// A column 1600 wide of one graph (or the lower graph under another) with the range min-max of d decimals.
TColumn graphColumn(ecColumnType type, qint32 min, qint32 max, qint32 decimals = 0, bool lower = false)
{
    TColumn column;
    column.width.value = 1600;
    // Just one of the two graphs gets a type and the other is set to ColumnUnknown, so a drawer
    // has to find its graph by type and not by position.
    TColumnParam &graph = lower ? column.param2 : column.param1;
    (lower ? column.param1 : column.param2).type.value = ColumnUnknown;
    graph.type.value = type;
    // The bounds are whole numbers scaled by the decimals: 12 and 28 with one decimal mean 1.2 to
    // 2.8.
    graph.subdecimals.value = decimals;
    graph.min.value = min;
    graph.max.value = max;
    return column;
}

// The markers and pen changes of a log, without the points of the shapes.
QStringList plotted(const QStringList &calls)
{
    // The opening bracket in the pattern keeps SetPen from also standing for longer names. MoveTo
    // and line calls are dropped, so neighbours in the result need not be neighbours in the full
    // log.
    return calls.filter(QRegularExpression(QStringLiteral("^(Circle|Rectangle|SetPen|SetPenColor|SetPenWidth)\\(")));
}

// Density 1.2-2.8 across 1600: 1000 units a g/cm3. The sample 2.00-2.50 m stands at 2250 (1:100); both bounds
// are plotted, beyond them the value waits for the column's arrows.
TEST_F(BodyDrawingTest, AValueIsPlottedAtItsPlaceOnTheScaleOrKeptWhenBeyondIt)
{
    // A value outside the range is counted as below or above, while a missing value, a NaN or a
    // sample lacking one of its depths leaves no trace at all. A negative density is an ordinary
    // value below the range.
    const struct
    {
        double wet;
        const char *top, *bottom;
        QStringList circles;
        std::size_t below, above;
    } cases[] = {
        {2.0, "2.00", "2.50", {"Circle(800, 2250, 84, true)"}, 0, 0},
        {1.2, "2.00", "2.50", {"Circle(0, 2250, 84, true)"}, 0, 0},
        {2.8, "2.00", "2.50", {"Circle(1600, 2250, 84, true)"}, 0, 0},
        {2.81, "2.00", "2.50", {}, 0, 1},
        {1.19, "2.00", "2.50", {}, 1, 0},
        {-1.0, "2.00", "2.50", {}, 1, 0},
        {zandrel::NoValueDouble, "2.00", "2.50", {}, 0, 0},
        {std::nan(""), "2.00", "2.50", {}, 0, 0},
        {2.0, "2.00", "", {}, 0, 0}, // no bottom depth: no place
        {2.0, "", "2.50", {}, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wet);
        // Laying out again for each case matters because the counts are per case: the value kept
        // above by 2.81 must be gone when 1.19 expects none there.
        layOut(100, "5.00");
        TSoilPropertyData sample = sampleAt(c.top, c.bottom);
        sample.wet_density = c.wet;
        // For 2.0 the place is (2.0 - 1.2) / (2.8 - 1.2) * 1600 = 800, and the circle's height is
        // the middle of the sample, 2.25 m.
        chart.DrawDensityColumn(graphColumn(ColumnDensity, 12, 28, 1), {sample});
        EXPECT_EQ(flushedCalls().filter(QStringLiteral("Circle(")), c.circles);
        // Summed over all series, so the check does not depend on how many series the drawer
        // makes, and a value kept twice would show.
        std::size_t below = 0;
        std::size_t above = 0;
        for (const TChartSeries &series : chart.Series()) {
            below += series.below.size();
            above += series.above.size();
        }
        EXPECT_EQ(below, c.below);
        EXPECT_EQ(above, c.above);
    }
}

TEST_F(BodyDrawingTest, AGraphWithoutARangePlotsItsOneValueAtTheLeftEdge)
{
    layOut(100, "5.00");
    TSoilPropertyData sample = sampleAt("2.00", "2.50");
    sample.void_ratio = 2.0;
    TSoilPropertyData other = sampleAt("3.00", "3.50");
    other.void_ratio = 2.1;
    // Minimum and maximum are both 2.0, so the span is zero and cannot be divided by. A value
    // equal to it stands at x 0, and 2.1 still counts as above the range.
    chart.DrawVoidRatioColumn(graphColumn(ColumnVoidRatio, 20, 20, 1), {sample, other});
    const QStringList log = flushedCalls();
    // The cross of the void ratio: two diagonals of half size 75 around (0, 2250).
    EXPECT_TRUE(log.contains(QStringLiteral("MoveTo(-75, 2175)"))) << log.join(u'\n').toStdString();
    // Stops the test when there is no series, because front() on an empty container is undefined.
    ASSERT_EQ(chart.Series().size(), std::size_t(1));
    EXPECT_EQ(chart.Series().front().above.size(), std::size_t(1));
}

// Each drawer takes its own graph, upper or lower, plots each sample's quantity in its symbol's style and skips
// a quantity whose symbol is hidden. The symbols are told apart by their colours.
TEST_F(BodyDrawingTest, EachDrawerPlotsItsQuantitiesInTheirSymbolsStyle)
{
    using Field = std::function<void(TSoilPropertyData &, double)>;
    const struct
    {
        const char *name;
        Drawer drawer;
        ecColumnType type;
        bool lower;
        qint32 min, max, decimals; // the range of the other graph is 0-1 so that taking it shows
        // A pointer to member lets a single loop body reach the symbol of any quantity; the field
        // function does the same for the sample, where some quantities are single numbers and
        // others are lists.
        TSymbolParam TGrundoraGraph::*symbol;
        Field field;
        double value;
        // The share of the range times 1600: an angle of 10 in 0-50 gives 320, and a compression
        // index of 1.1 in 0.6-1.6 gives 800.
        int x; // where the value stands across 1600
        // Tells whether the drawer also sets the plain black pen of width 3, which the density,
        // void ratio, compression index and shear drawers must not do.
        bool defaultPen;
    } cases[] = {
        {"particle density", &TGrundoraGraph::DrawDensityColumn, ColumnDensity, false, 12, 28, 1,
         &TGrundoraGraph::particle_density, [](auto &s, double v) { s.particle_density = v; }, 2.6, 1400, false},
        {"wet density", &TGrundoraGraph::DrawDensityColumn, ColumnDensity, false, 12, 28, 1,
         &TGrundoraGraph::wet_density, [](auto &s, double v) { s.wet_density = v; }, 1.6, 400, false},
        {"dry density", &TGrundoraGraph::DrawDensityColumn, ColumnDensity, false, 12, 28, 1,
         &TGrundoraGraph::dry_density, [](auto &s, double v) { s.dry_density = v; }, 2.0, 800, false},
        {"void ratio", &TGrundoraGraph::DrawVoidRatioColumn, ColumnVoidRatio, true, 12, 32, 1,
         &TGrundoraGraph::void_ratio, [](auto &s, double v) { s.void_ratio = v; }, 2.2, 800, false},
        {"unconfined strength", &TGrundoraGraph::DrawUniaxialColumn, ColumnUniaxial, false, 0, 500, 0,
         &TGrundoraGraph::uniaxial_compression, [](auto &s, double v) { s.uniaxial_compressions = {v, v}; }, 250,
         800, true},
        {"E50", &TGrundoraGraph::DrawE50Column, ColumnE50, true, 0, 50, 0, &TGrundoraGraph::e50,
         [](auto &s, double v) { s.e50s = {v, v}; }, 25, 800, true},
        {"yield stress", &TGrundoraGraph::DrawCompressionColumn, ColumnCompression, false, 0, 500, 0,
         &TGrundoraGraph::consolidation_yield_stress, [](auto &s, double v) { s.consolidation_yield_stress = v; },
         125, 400, true},
        {"compression index", &TGrundoraGraph::DrawCompressionIndexColumn, ColumnCompressionIndex, true, 6, 16, 1,
         &TGrundoraGraph::compression_index, [](auto &s, double v) { s.consolidation_index = v; }, 1.1, 800,
         false},
        {"total angle", &TGrundoraGraph::DrawShearResistanceAngleColumn, ColumnShearResistanceAngle, false, 0,
         50, 0, &TGrundoraGraph::shear_total_angle, [](auto &s, double v) { s.shear_total_angle = v; }, 25, 800,
         false},
        {"effective angle", &TGrundoraGraph::DrawShearResistanceAngleColumn, ColumnShearResistanceAngle, true, 0,
         50, 0, &TGrundoraGraph::shear_effect_angle, [](auto &s, double v) { s.shear_effective_angle = v; }, 10,
         320, false},
        {"total cohesion", &TGrundoraGraph::DrawViscosityColumn, ColumnViscosity, true, 0, 100, 0,
         &TGrundoraGraph::shear_total_strength, [](auto &s, double v) { s.shear_total_strength = v; }, 50, 800,
         false},
        {"effective cohesion", &TGrundoraGraph::DrawViscosityColumn, ColumnViscosity, false, 0, 100, 0,
         &TGrundoraGraph::shear_effect_strength, [](auto &s, double v) { s.shear_effective_strength = v; }, 25,
         400, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool shown : {true, false}) {
            layOut(100, "5.00");
            TSymbolParam &symbol = chart.*c.symbol;
            symbol.show.value = shown;
            // The style is set by the test, so the expected calls do not rest on the symbol's
            // defaults, and the square shape gives a Rectangle call whose corner and size can be
            // checked.
            symbol.pen.color = 0x123456;
            symbol.symbol.value = zandrel::graph::GraphSymbolSquare;
            symbol.size.value = 100;
            symbol.fill.value = false;
            TColumn column = graphColumn(c.type, c.min, c.max, c.decimals, c.lower);
            TColumnParam &other = c.lower ? column.param1 : column.param2;
            // With an upper bound of 1 the tested values lie beyond this graph, so a drawer that
            // took it would keep the value in a series instead of drawing the expected marker.
            other.max.value = 1;
            TSoilPropertyData sample = sampleAt("2.00", "2.50");
            c.field(sample, c.value);
            (chart.*c.drawer)(column, {sample});
            const QStringList log = plotted(flushedCalls());
            // The rectangle starts at its corner, half the size of 100 before the centre: x - 50,
            // and 2250 - 50 = 2200.
            const QString marker = QStringLiteral("Rectangle(%1, 2200, 100, 100, false)").arg(c.x - 50);
            // These two drawers are told apart because hiding a quantity's symbol does not stop
            // them. In the round with shown false they pass the check below and must still draw
            // the marker.
            const bool gated = c.drawer == &TGrundoraGraph::DrawShearResistanceAngleColumn ||
                               c.drawer == &TGrundoraGraph::DrawViscosityColumn;
            if (!shown && !gated) {
                EXPECT_EQ(log.filter(QStringLiteral("Rectangle(")), QStringList()) << "hidden";
                continue;
            }
            // The two gated columns ask only their own switch; their quantities' own show is not looked at.
            const qsizetype markers = c.type == ColumnUniaxial || c.type == ColumnE50 ? 2 : 1;
            // The uniaxial and E50 cases fill their lists with the same value twice, so two
            // identical markers are expected, one for each entry. The full comparison also catches
            // a marker at any other place.
            EXPECT_EQ(log.filter(QStringLiteral("Rectangle(")), QStringList(markers, marker));
            const qsizetype styled = log.indexOf(QStringLiteral("SetPenColor(0x123456)"));
            // indexOf gives -1 when the colour was never set, and the next check would then look
            // at the first entry of the log.
            ASSERT_GE(styled, 0);
            // value() returns an empty string past the end of the list, so a missing width call
            // fails the comparison instead of reading out of range.
            EXPECT_EQ(log.value(styled + 1), QStringLiteral("SetPenWidth(1)"));
            EXPECT_EQ(log.contains(QStringLiteral("SetPen(3, 0x000000, 1, 100)")), c.defaultPen);
            EXPECT_TRUE(chart.Series().empty());
        }
    }
}

TEST_F(BodyDrawingTest, TheShearColumnsDrawNothingWhileTheirOwnSwitchIsOff)
{
    // Each pair names a drawer and the switch that rules it. The drawer then runs on a column of
    // either shear type, with values both inside and beyond the range, so neither a marker nor a
    // kept value can hide behind the choice of column.
    for (const auto &[drawer, gate] : {std::pair{&TGrundoraGraph::DrawShearResistanceAngleColumn,
                                                 &TGrundoraGraph::shear_resistance_angle},
                                       std::pair{&TGrundoraGraph::DrawViscosityColumn, &TGrundoraGraph::viscosity}}) {
        layOut(100, "5.00");
        (chart.*gate).show.value = false;
        TSoilPropertyData sample = sampleAt("2.00", "2.50");
        sample.shear_total_angle = 20;
        sample.shear_effective_angle = 80; // beyond the range: no arrow either
        sample.shear_total_strength = 20;
        sample.shear_effective_strength = 200;
        (chart.*drawer)(graphColumn(ColumnShearResistanceAngle, 0, 50), {sample});
        (chart.*drawer)(graphColumn(ColumnViscosity, 0, 100), {sample});
        // Pen calls are allowed here; it is the markers that must be missing.
        EXPECT_EQ(plotted(flushedCalls()).filter(QRegularExpression(QStringLiteral("^(Circle|Rectangle)"))),
                  QStringList());
        EXPECT_TRUE(chart.Series().empty());
    }
}

TEST_F(BodyDrawingTest, EveryValueOfAListIsPlottedAndEachQuantityInItsOrder)
{
    layOut(100, "5.00");
    // Switched on explicitly, so that the first sample's square is certain to be drawn.
    chart.particle_density.show.value = true;
    TSoilPropertyData first = sampleAt("1.00", "1.50");
    first.particle_density = 2.0;
    first.wet_density = 2.0;
    first.dry_density = 2.0;
    TSoilPropertyData second = sampleAt("3.00", "3.50");
    // The second sample has a wet density only, so it adds one circle, at (1.6 - 1.2) * 1000 =
    // 400. That circle comes before the first sample's dry density, which shows that the drawer
    // goes through the samples once per quantity.
    second.wet_density = 1.6;
    chart.DrawDensityColumn(graphColumn(ColumnDensity, 12, 28, 1), {first, second});
    // particle density (squares), then wet (filled circles) of both samples, then dry (open circles).
    EXPECT_EQ(plotted(flushedCalls()).filter(QRegularExpression(QStringLiteral("^(Circle|Rectangle)"))),
              QStringList({"Rectangle(725, 1175, 150, 150, false)", "Circle(800, 1250, 84, true)",
                           "Circle(400, 3250, 84, true)", "Circle(800, 1250, 84, false)"}));

    layOut(100, "5.00");
    TSoilPropertyData specimens = sampleAt("2.00", "2.50");
    // 100 and 200 in 0-500 stand at 320 and 640. The 600 between them is kept as above and does
    // not end the list, and -5 is kept as below rather than taken for a missing value; both land
    // in the same series.
    specimens.uniaxial_compressions = {100, 600, 200, -5};
    chart.DrawUniaxialColumn(graphColumn(ColumnUniaxial, 0, 500), {specimens});
    EXPECT_EQ(flushedCalls().filter(QStringLiteral("Circle(")),
              QStringList({"Circle(320, 2250, 84, false)", "Circle(640, 2250, 84, false)"}));
    ASSERT_EQ(chart.Series().size(), std::size_t(1));
    EXPECT_EQ(chart.Series().front().above.size(), std::size_t(1));
    EXPECT_EQ(chart.Series().front().below.size(), std::size_t(1));
}

TEST_F(BodyDrawingTest, NoSamplesDrawNothingAndKeepNothing)
{
    const Drawer drawers[] = {&TGrundoraGraph::DrawDensityColumn,          &TGrundoraGraph::DrawVoidRatioColumn,
                              &TGrundoraGraph::DrawUniaxialColumn,         &TGrundoraGraph::DrawE50Column,
                              &TGrundoraGraph::DrawCompressionColumn,      &TGrundoraGraph::DrawCompressionIndexColumn,
                              &TGrundoraGraph::DrawShearResistanceAngleColumn, &TGrundoraGraph::DrawViscosityColumn};
    layOut(100, "5.00");
    // The column is of the density type for all eight, so seven drawers find no graph of their own
    // in it. With an empty sample list that must not matter.
    for (const Drawer drawer : drawers)
        (chart.*drawer)(graphColumn(ColumnDensity, 0, 100), {});
    // Pen and font calls may remain; shapes, texts and the start of any line may not.
    EXPECT_TRUE(flushedCalls().filter(QRegularExpression(QStringLiteral("^(MoveTo|Circle|Rectangle|Text)"))).isEmpty());
    EXPECT_TRUE(chart.Series().empty());
}

} // namespace
