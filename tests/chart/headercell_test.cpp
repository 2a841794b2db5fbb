// What every graph header is built from: its cell, fitted marked-up text, the legend layouts, unit lines and
// gauge labels.

#include "chart/grundoragraph.h"

#include "chart/graphheaderparts.h"
#include "hatchtestsupport.h"
#include "headertestsupport.h"

#include <gtest/gtest.h>

#include <climits>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::callsStartingWith;
using grundora::test::drawnTexts;
using grundora::test::HeaderDrawingTest;

namespace {

// Text of a known measured width: the count times the recorder's width of one character.
QString characters(int count)
{
    return QString(count, u'x');
}

TEST_F(HeaderDrawingTest, TheCellOfEachGraph)
{
    // Which graph is returned, and how the height of 2100 is split. The split depends on the pair:
    // void ratio below density gets 600, while E50 below uniaxial gets half, 1050. In each pair
    // the lower cell ends at 2100. A type that neither graph has yields the lower graph.
    const struct
    {
        const char *name;
        ecColumnType upper;
        ecColumnType lower;
        ecColumnType asked;
        int top;
        int height;
        bool first;
    } cases[] = {
        {"alone", ColumnDensity, ColumnUnknown, ColumnDensity, 0, 2100, true},
        {"over a lower graph", ColumnDensity, ColumnVoidRatio, ColumnDensity, 0, 1500, true},
        {"the lower graph", ColumnDensity, ColumnVoidRatio, ColumnVoidRatio, 1500, 600, false},
        {"over E50", ColumnUniaxial, ColumnE50, ColumnE50, 1050, 1050, false},
        {"a type neither has", ColumnDensity, ColumnVoidRatio, ColumnE50, 1500, 600, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TColumn &column = onlyColumn(c.upper, c.lower, 1234);
        // Values that no case expects, so an output left unset fails the test.
        int top = -1;
        int width = -1;
        int height = -1;
        const TColumnParam &graph = chart.GetHeaderCell(column, c.asked, 8, 2100, top, width, height);
        // Addresses are compared because the caller must get the column's own parameter and not an
        // equal copy.
        EXPECT_EQ(&graph, c.first ? &column.param1 : &column.param2);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(width, 1234);
        EXPECT_EQ(height, c.height);
        // Asking for the cell also selects the font, at the point size passed in.
        EXPECT_EQ(calls(), QStringList({"SetStandardFont(1)", "SetFontPoint(8)"}));
    }
}

// The ratio is found on the text as written; a text squeezed below half its width is tried a unit lower.
TEST_F(HeaderDrawingTest, FittedMarkupTextNarrowsAndComesBack)
{
    // 8 points come out as a height of 282, the value that every case below has to return to. The
    // changes to 183 and back occur even for text without a script.
    draw->SetFontPoint(8);
    const QStringList markup = {"TextWidth(\"a\")", "TextOut(100, 200, 33, \"a\")", "SetFontHeight(183)",
                                "SetFontHeight(282)"};
    calls();
    chart.DrawMarkupTextFit(100, 200, 1000, QStringLiteral("a"));
    EXPECT_EQ(calls(), QStringList({"FitWidthRatio(1000, \"a\")"}) + markup) << "it fits";

    // The recorder answers each FitWidthRatio with this number. 50 is the lowest ratio taken at
    // full height; the text is narrowed to it and the ratio set back to 100 afterwards.
    backends.log().fitWidthRatio = 50;
    chart.DrawMarkupTextFit(100, 200, 1000, QStringLiteral("a"));
    EXPECT_EQ(calls(), QStringList({"FitWidthRatio(1000, \"a\")", "SetFontWidthRatio(50)"}) + markup +
                           QStringList({"SetFontWidthRatio(100)"}));

    // One below the limit: the height drops from 282 to 281 and the text is measured again. The
    // recorder still answers 49, and the text is drawn with that instead of being lowered further.
    backends.log().fitWidthRatio = 49;
    chart.DrawMarkupTextFit(100, 200, 1000, QStringLiteral("a^2"));
    const QStringList lowered = calls();
    EXPECT_EQ(lowered.mid(0, 4), QStringList({"FitWidthRatio(1000, \"a^2\")", "SetFontHeight(281)",
                                              "FitWidthRatio(1000, \"a^2\")", "SetFontWidthRatio(49)"}));
    // Both changes are undone, the ratio first and then the height, so the next text starts from
    // the normal font.
    EXPECT_EQ(lowered.mid(lowered.size() - 2), QStringList({"SetFontWidthRatio(100)", "SetFontHeight(282)"}));
    // The script is not part of the first text, though the whole a^2 was measured.
    EXPECT_EQ(drawnTexts(lowered).first(), QStringLiteral("100,200,33:a"));
}

TEST(HeaderMarkupText, TheWidthFollowsTheHorizontalScale)
{
    grundora::test::RecordingBackends backends;
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    grundora::test::ScaledChart chart;
    chart.SetDrawIF(&draw);
    chart.setHorizontalScale(0, 2.5);
    backends.takeCalls();
    chart.DrawMarkupTextFit(0, 0, 1001, QStringLiteral("k_D20~"));
    // The room is scaled before the text is fitted: 1001 x 2.5 is 2502.5, and the fraction is
    // dropped.
    EXPECT_EQ(backends.takeCalls().first(), QStringLiteral("FitWidthRatio(2502, \"k_D20~\")"));
}

TEST_F(HeaderDrawingTest, HorizontalLegendLayout)
{
    // In every row textX and textWidth add up to the cell width, and the symbol stands 175 left of
    // the text on A4 and 250 on A3. Nine characters measure 900 and move the text from 350, its
    // place without a margin, by 425 to 775. At width 2201 the margin is still 425, so the odd
    // unit goes to textWidth. A cell of 100 is narrower than the text's start, and its textWidth
    // of -250 is passed on as it is.
    const struct
    {
        bool a3;
        int width;
        int measured;
        TLegendPlace place;
    } cases[] = {
        {false, 2200, 9, {775, 1425, 600}},
        {false, 2201, 9, {775, 1426, 600}},  // the margin halves downwards
        {false, 2200, 20, {350, 1850, 175}}, // wider than the room: no margin
        {true, 3400, 9, {1425, 1975, 1175}},
        {false, 100, 1, {350, -250, 175}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        onlyColumn(ColumnDensity, ColumnUnknown, c.width, c.a3);
        const TLegendPlace place = HorizontalLegendPlace(chart, c.width, characters(c.measured));
        EXPECT_EQ(place.textX, c.place.textX);
        EXPECT_EQ(place.textWidth, c.place.textWidth);
        EXPECT_EQ(place.symbolX, c.place.symbolX);
    }
}

// Lines of plain text with circle symbols (radius 84 at S 150, 112 at S 200); their text bottoms and symbol
// centres step by L.
TEST_F(HeaderDrawingTest, VerticalLegendLayouts)
{
    // On A4 lines step by 280 and a symbol's centre lies 140 above its text's bottom. The standard
    // block keeps its middle: two symbols at 635 and 915 and three at 495, 775 and 1055 are both
    // centred on 775. A reserve of 380 lifts the block by half of that, 190. The liquid-plastic
    // form sits higher, with its first of three texts at 370 instead of 635.
    const struct
    {
        const char *name;
        bool a3;
        TLegendForm form;
        int top;
        int height;
        int reserve;
        int lines;
        std::vector<int> texts;
        std::vector<int> symbols;
    } cases[] = {
        {"standard", false, TLegendForm::Standard, 100, 1500, 0, 2, {775, 1055}, {635, 915}},
        {"standard above a unit line", false, TLegendForm::Standard, 100, 1500, 380, 2, {585, 865}, {445, 725}},
        {"standard, three lines", false, TLegendForm::Standard, 100, 1500, 0, 3, {635, 915, 1195}, {495, 775, 1055}},
        {"standard on A3", true, TLegendForm::Standard, 0, 3000, 0, 1, {1580}, {1400}},
        {"liquid-plastic", false, TLegendForm::LiquidPlastic, 100, 1500, 0, 3, {370, 650, 930}, {230, 510, 790}},
        {"pressure", false, TLegendForm::Pressure, 100, 1500, 0, 2, {610, 890}, {470, 750}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        onlyColumn(ColumnDensity, ColumnUnknown, 2200, c.a3);
        std::vector<THeaderLegendLine> lines(std::size_t(c.lines), {QStringLiteral("t"), &chart.liquid_limit});
        DrawLegendLines(chart, c.form, {500, 1000, 300}, c.top, c.height, c.reserve, lines, TLegendMarks::Symbols);
        const QStringList drawnCalls = calls();
        std::vector<int> texts;
        // A drawn text reads x,y,align:text, so the second field is its y.
        for (const QString &text : drawnTexts(drawnCalls))
            texts.push_back(text.section(u',', 1, 1).toInt());
        std::vector<int> symbols;
        // The filter includes the symbol's x of 300, so a circle drawn anywhere else would be
        // missing from the list and fail the comparison.
        for (const QString &circle : callsStartingWith(drawnCalls, QStringLiteral("Circle(300, ")))
            symbols.push_back(circle.section(u',', 1, 1).trimmed().toInt());
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(symbols, c.symbols);
        EXPECT_EQ(callsStartingWith(drawnCalls, QStringLiteral("Circle(")).first().section(u',', 2, 2).trimmed(),
                  c.a3 ? QStringLiteral("112") : QStringLiteral("84"))
            << "S whatever the setting's size";
        // Symbol marks leave the pen alone, unlike the legend drawn by DrawHeaderLegend in the
        // next test.
        EXPECT_TRUE(callsStartingWith(drawnCalls, QStringLiteral("SetPen(")).isEmpty());
    }
}

TEST_F(HeaderDrawingTest, TheLegendOfNoLinesDrawsNothing)
{
    // An empty list must not even select a font. The same call with one line does draw, and its
    // last call leaves a solid black pen for whatever follows.
    chart.DrawHeaderLegend(0, 2100, 500, 1000, 300, 0, {});
    EXPECT_TRUE(calls().isEmpty());
    chart.DrawHeaderLegend(0, 2100, 500, 1000, 300, 0, {{QStringLiteral("t"), &chart.void_ratio}});
    EXPECT_EQ(calls().last(), QStringLiteral("SetPen(1, 0x000000, 1, 100)"));
}

TEST_F(HeaderDrawingTest, UnitLines)
{
    // The unit stands 250 above the cell's bottom: 100 + 1500 - 250 = 1350. Alignment 34 centres
    // it on half the width, and 2201 / 2 is rounded down to 1100.
    DrawUnitLine(chart, 100, 2201, 1500, QStringLiteral("(%)"));
    EXPECT_EQ(drawnTexts(calls()), QStringList({"1100,1350,34:(%)"}));
    // Marked-up text is drawn in pieces, so it cannot be centred by its alignment; its left edge
    // is worked out instead. The plain form has 7 characters, 700 wide, which gives (2200 - 700) /
    // 2 = 750. Measuring the 9 characters of the markup would give 650.
    DrawMarkedUnitLine(chart, 100, 2200, 1500, QStringLiteral("(MN/m2)"), QStringLiteral("(MN/m^2~)"));
    const QStringList drawnCalls = calls();
    EXPECT_EQ(drawnCalls.first(), QStringLiteral("TextWidth(\"(MN/m2)\")")) << "measured without markup";
    EXPECT_EQ(drawnTexts(drawnCalls).first(), QStringLiteral("750,1350,33:(MN/m"));
}

// The limits and steps are integers that carry the given number of decimals: 12 with one decimal
// is labelled 1.2. The divisor then scales the value shown.
struct GaugeCase
{
    const char *name;
    qint32 decimals;
    qint32 min;
    qint32 max;
    qint32 stepMax;
    qint32 step;
    int width;
    int divisor;
    QStringList labels; // "x,align:text"
};

TEST_F(HeaderDrawingTest, GaugeLabels)
{
    // Labels that measure nothing keep clear of each other: every division's label is drawn.
    backends.log().characterWidth = 0;
    // The number of divisions is (step_max - min) / step, and they share the whole width and the
    // whole range up to max. With 99 / 33 = 3 divisions of 2000 the pitch is cut to 666, giving
    // 666 and 1332, while the labels are thirds of 100, rounded to 33 and 67. The end labels stand
    // 50 inside the cell, and a step of 0 or a step_max equal to min leaves only those two. The
    // six-decimal row uses values close to the 32-bit limit, where products need wider arithmetic.
    const GaugeCase cases[] = {
        {"whole steps", 0, 0, 100, 100, 20, 2000, 1,
         {"50,33:0", "400,34:20", "800,34:40", "1200,34:60", "1600,34:80", "1950,36:100"}},
        {"steps short of max", 0, 0, 100, 99, 33, 2000, 1, {"50,33:0", "666,34:33", "1332,34:67", "1950,36:100"}},
        {"decimals", 1, 12, 28, 28, 4, 2200, 1,
         {"50,33:1.2", "550,34:1.6", "1100,34:2.0", "1650,34:2.4", "2150,36:2.8"}},
        {"step 0", 0, 0, 3, 0, 0, 2000, 1, {"50,33:0", "1950,36:3"}},
        {"step_max at min", 0, 10, 50, 10, 20, 2000, 1, {"50,33:10", "1950,36:50"}},
        {"no width", 0, 0, 100, 100, 20, 0, 1, {"50,33:0", "-50,36:20"}},
        {"thousands", 0, 0, 2000, 2000, 400, 2000, 1000,
         {"50,33:0.0", "400,34:0.4", "800,34:0.8", "1200,34:1.2", "1600,34:1.6", "1950,36:2.0"}},
        {"thousands short of max", 0, 0, 1000, 999, 333, 2001, 1000,
         {"50,33:0.0", "667,34:0.333", "1334,34:0.667", "1951,36:1.0"}},
        {"thousands of six decimals", 6, 0, 2000000000, 2000000000, 500000000, 2000, 1000,
         {"50,33:0.0", "500,34:0.5", "1000,34:1.0", "1500,34:1.5", "1950,36:2.0"}},
        {"thousands of eight decimals", 8, 0, 150000000, 150000000, 50000000, 900, 1000,
         {"50,33:0.0", "300,34:0.0", "600,34:0.0", "850,36:0.0"}},
    };
    for (const GaugeCase &c : cases) {
        SCOPED_TRACE(c.name);
        TColumnParam graph(QStringLiteral("param1"), ColumnPressure);
        graph.subdecimals.value = c.decimals;
        graph.min.value = c.min;
        graph.max.value = c.max;
        graph.step_max.value = c.stepMax;
        graph.step.value = c.step;
        chart.DrawGaugeLabels(graph, 6, 100, c.width, 2000, c.divisor);
        const QStringList drawnCalls = calls();
        QStringList labels;
        for (const QString &text : drawnTexts(drawnCalls)) {
            // Labels sit 50 above the cell's bottom of 100 + 2000. Their y is checked here and
            // left out of the compared text.
            EXPECT_EQ(text.section(u',', 1, 1), QStringLiteral("2050"));
            labels << text.section(u',', 0, 0) + u',' + text.section(u',', 2);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(drawnCalls.mid(0, 2), QStringList({"SetFontPoint(6)", "SetFontWidthRatio(80)"}));
        // The narrowed font must not leak into the next header text.
        EXPECT_EQ(drawnCalls.last(), QStringLiteral("SetFontWidthRatio(100)"));
    }
}

TEST_F(HeaderDrawingTest, GaugeTicksStandOnTheCellBottom)
{
    TColumnParam graph(QStringLiteral("param1"), ColumnDensity);
    // Only the step is set, the range being the parameter's default, which gives two divisions
    // here. The one inner division gets a tick at half the width, running 50 up from the bottom at
    // 1500 + 600; the two ends get none.
    graph.step.value = 50;
    chart.DrawGaugeLabels(graph, 6, 1500, 1000, 600, 1);
    // Ticks may still wait in the pending path, so it is flushed before the calls are read.
    draw->FlushPath(false, false, true);
    EXPECT_EQ(grundora::test::segments(calls()).filter(QStringLiteral("-(")), QStringList({"(500,2050)-(500,2100)"}));
}

// Labels 100 wide a character, 0.4 thousand apart: each would meet the next, so every second is drawn, and the
// last but one gives way to the end label; every tick stays.
TEST_F(HeaderDrawingTest, CrowdedGaugeLabelsGiveWayTheirTicksStay)
{
    TColumnParam graph(QStringLiteral("param1"), ColumnPressure);
    graph.subdecimals.value = 0;
    graph.min.value = 0;
    graph.max.value = 2000;
    graph.step_max.value = 2000;
    graph.step.value = 400;
    chart.DrawGaugeLabels(graph, 6, 100, 2000, 2000, 1000);
    const QStringList drawnCalls = calls();
    QStringList labels;
    for (const QString &text : drawnTexts(drawnCalls))
        labels << text.section(u',', 0, 0) + u',' + text.section(u',', 2);
    // Three characters measure 300. A label centred on 400 would start at 250, inside the first
    // one, which runs from 50 to 350. The one on 1600 would end at 1750, beyond 1650, where the
    // right-aligned end label begins.
    EXPECT_EQ(labels, QStringList({"50,33:0.0", "800,34:0.8", "1950,36:2.0"}));
    draw->FlushPath(false, false, true);
    // Both lots of calls are joined because the flush may add strokes to those already taken. The
    // four ticks are those at 400, 800, 1200 and 1600, found by their lower end on the cell's
    // bottom.
    EXPECT_EQ(grundora::test::segments(drawnCalls + calls()).filter(QStringLiteral(",2100)")).size(), 4);
}

// A step of 1 over the whole int range would label every unit of a column: no more labels than the column has
// units, and no more than an axis holds.
TEST_F(HeaderDrawingTest, GaugeLabelsOfHugeCountsStayBounded)
{
    backends.log().characterWidth = 0; // every label drawn and counted
    TColumnParam graph(QStringLiteral("param1"), ColumnPressure);
    graph.min.value = -2147483000; // clear of the empty integer, which would label nothing
    graph.max.value = INT_MAX;
    // From min to here is 4294966647, more than a signed 32-bit integer holds, so the number of
    // steps has to be worked out in a wider type.
    graph.step_max.value = INT_MAX;
    graph.step.value = 1;
    chart.DrawGaugeLabels(graph, 6, 0, 3000, 2100, 1);
    // A width of 3000 allows 3000 divisions, and these have 3001 ends to label.
    EXPECT_EQ(drawnTexts(calls()).size(), qsizetype(3001));
    // Here the width no longer limits anything, so the fixed maximum has to end the loop.
    chart.DrawGaugeLabels(graph, 6, 0, INT_MAX, 2100, 1000);
    EXPECT_EQ(drawnTexts(calls()).size(), qsizetype(zandrel::graph::MaximumTickCount) + 1);
}

} // namespace
