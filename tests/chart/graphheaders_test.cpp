// The graph headers of the column header row, drawn by the row: their legend lines, units, marks and labels.

#include "chart/grundoragraph.h"

#include "headertestsupport.h"
#include "hatchtestsupport.h"

#include <gtest/gtest.h>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::callsStartingWith;
using grundora::test::drawnTexts;
using grundora::test::HeaderDrawingTest;

namespace {

// The row sets this pen before a graph's header and again after its gauge labels, so the tests use
// it to find where a header starts and to count pen resets.
const QString RowPen = QStringLiteral("SetPen(1, 0x000000, 1, 100)");

// The texts that sized each legend block: what is measured right after a header sets its font.
QStringList measures(const QStringList &calls)
{
    QStringList result;
    // Stopping two short of the end keeps calls[i + 2] in range, and a list of fewer than three
    // calls gives no texts. A header that sets a pen colour right after its font, as the N value's
    // does, adds nothing here.
    for (qsizetype i = 0; i + 2 < calls.size(); ++i) {
        if (calls[i] == QLatin1String("SetStandardFont(1)") && calls[i + 1].startsWith(QLatin1String("SetFontPoint"))
            && calls[i + 2].startsWith(QLatin1String("TextWidth(")))
            result << calls[i + 2].section(u'"', 1, 1);
    }
    return result;
}

// The legend lines in order: each is fitted once.
QStringList legendLines(const QStringList &calls)
{
    QStringList result;
    // Splitting at the quotes takes the text alone: FitWidthRatio(1225, "間隙比 e") gives 間隙比 e. A
    // subscript is still marked by its underscore here, while the drawn text stops before it.
    for (const QString &call : callsStartingWith(calls, QStringLiteral("FitWidthRatio(")))
        result << call.section(u'"', 1, 1);
    return result;
}

// Whether the calls hold the expected ones in this order, others between them.
bool inOrder(const QStringList &calls, const QStringList &expected)
{
    qsizetype at = 0;
    for (const QString &call : expected) {
        // The search compares whole calls, not beginnings, and starts where the last match ended.
        at = calls.indexOf(call, at);
        if (at < 0)
            return false;
        // Stepping past the match means a call expected twice must be recorded twice. An empty
        // expectation holds for any calls.
        ++at;
    }
    return true;
}

// One whole header: the void ratio's single line centred in the cell, its symbol, no unit, the gauge labels.
TEST_F(HeaderDrawingTest, TheVoidRatioHeaderWhole)
{
    onlyColumn(ColumnVoidRatio);
    // The text is 5 characters of 100, so 500 wide. With the mark's 150, a gap of 100 and 100 kept
    // at each side, 2200 leaves 1250, or 625 a side: the mark starts at 100 + 625 = 725, the text
    // at 975, and 2200 - 975 = 1225 is left to fit it in.
    QStringList expected = {
        RowPen,
        "SetStandardFont(1)",
        "SetFontPoint(8)",
        "TextWidth(\"間隙比 e\")",
        "TextExtent(\"間隙比 e\")", // a legend line's height, against the legend line
        "FitWidthRatio(1225, \"間隙比 e\")",
        "TextWidth(\"間隙比 e\")",
        "TextOut(975, 1115, 33, \"間隙比 e\")",
        "SetFontHeight(183)",
        "SetFontHeight(282)",
        "SetPenColor(0x000000)",
        "SetFillColor(0x000000)",
        "SetPenWidth(1)",
        "(725,900)-(875,1050)",
        "(725,1050)-(875,900)",
        RowPen,
        "SetFontPoint(6)",
        "SetFontWidthRatio(80)",
    };
    // The labels measured, then a half digit's gap; "80" (1660-1860 at 100 a character) would meet "100"
    // (1850-2150), so only its tick is drawn.
    for (const char *label : {"0", "20", "40", "60", "80", "100", "0"})
        expected << QStringLiteral("TextWidth(\"%1\")").arg(QLatin1String(label));
    // The end labels stand 50 inside the column, at 50 and 2200 - 50 = 2150, and get no tick; the
    // inner ones are centred on their ticks.
    expected << "TextOut(50, 2050, 33, \"0\")";
    for (const int value : {20, 40, 60, 80}) {
        // The gauge of 0-100 covers the column's 2200, so one unit is 22: the tick of 20 is at 440
        // and that of 80 at 1760.
        const int x = value * 22;
        expected << QStringLiteral("(%1,2050)-(%1,2100)").arg(x);
        if (value != 80)
            expected << QStringLiteral("TextOut(%1, 2050, 34, \"%2\")").arg(x).arg(value);
    }
    // The width ratio of 80 used for the labels must go back to 100, or whatever is drawn next
    // would be narrowed too.
    expected << "TextOut(2150, 2050, 36, \"100\")" << "SetFontWidthRatio(100)" << RowPen;
    EXPECT_EQ(headerRow(), expected);
}

// Runs the header row once for each pair of graphs and settings. Sized texts and legend lines must
// match completely and in order; the drawn texts only have to include the listed ones, so an empty
// list checks none of them.
TEST_F(HeaderDrawingTest, EachGraphsLegendUnitAndLabels)
{
    struct Case
    {
        const char *name;
        ecColumnType upper;
        // ColumnUnknown stands for no lower graph; the upper one then has the whole cell, and its
        // labels are at 2050 instead of 1450 or 1000.
        ecColumnType lower;
        qint32 width;
        void (*setup)(TGrundoraGraph &);
        // One text for each graph, not for each line, and it need not be a line that is drawn:
        // density is sized by 土粒子の密度 ρs even where only the wet and dry densities are shown.
        // Hiding a line therefore does not shift the block sideways.
        QStringList measures;
        QStringList lines;
        QStringList texts; // among the drawn texts: "x,y,align:text"
    };
    const auto none = [](TGrundoraGraph &) {};
    const Case cases[] = {
        {"liquid-plastic", ColumnLiquidPlastic, ColumnUnknown, 2200, none,
         {"自然含水比 wn"},
         {"液性限界   w_L", "塑性限界   w_P", "自然含水比 w_n"},
         {"1100,1850,34:(%)", "2150,2050,36:100"}},
        {"density over void ratio", ColumnDensity, ColumnVoidRatio, 2200, none,
         {"土粒子の密度 ρs", "間隙比 e"},
         {"湿潤密度\u3000\u3000 ρ_t", "乾燥密度\u3000\u3000 ρ_d", "間隙比 e"},
         {"750,1250,33:(Mg/m", "2150,1450,36:100", "2150,2050,36:100"}},
        {"density in grams", ColumnDensity, ColumnUnknown, 2200,
         [](TGrundoraGraph &chart) {
             // Particle density is hidden by default, so the case turns it on to get the third
             // line.
             chart.density_unit.value = zandrel::DensityGram;
             chart.particle_density.show.value = true;
         },
         {"土粒子の密度 ρs"},
         {"土粒子の密度 ρ_s", "湿潤密度\u3000\u3000 ρ_t", "乾燥密度\u3000\u3000 ρ_d"},
         {"750,1850,33:(g/cm"}},
        {"pressure over compression index", ColumnPressure, ColumnCompressionIndex, 3000, none,
         {"有効上載圧(調査時)", "圧縮指数 cc"},
         {"一軸圧縮強さ q_u", "圧密降伏応力 p_c", "圧縮指数 c_c"},
         {"1150,1250,33:(MN/m", "2950,1450,36:0.1", "2950,2050,36:100"}},
        {"pressure in kilonewtons", ColumnPressure, ColumnUnknown, 3000,
         [](TGrundoraGraph &chart) {
             // The unit changes the labels as well: a gauge ending at 100 shows 0.1 at its right
             // end in meganewtons, as in the case before, and 100 in kilonewtons.
             chart.pressure_unit.value = zandrel::PressureKiloNewton;
             chart.overburden_stress1.show.value = true;
             chart.overburden_stress2.show.value = true;
         },
         {"有効上載圧(調査時)"},
         {"一軸圧縮強さ q_u", "圧密降伏応力 p_c", "有効上載圧(調査時)", "有効上載圧()"},
         {"1150,1850,33:(kN/m", "2950,2050,36:100"}},
        {"uniaxial over E50", ColumnUniaxial, ColumnE50, 2200, none,
         {"一軸圧縮強さ q_u", "変形係数 E_50"},
         {"一軸圧縮強さ q_u", "変形係数 E_50"},
         {"750,800,33:(MN/m", "2150,1000,36:0.1", "750,1850,33:(MN/m", "2150,2050,36:100"}},
        {"yield stress in kilonewtons", ColumnCompression, ColumnUnknown, 2200,
         [](TGrundoraGraph &chart) { chart.pressure_unit.value = zandrel::PressureKiloNewton; },
         {"圧密降伏応力 p_c"},
         {"圧密降伏応力 p_c"},
         {"750,1850,33:(kN/m", "2150,2050,36:100"}},
        {"shear angle over cohesion", ColumnShearResistanceAngle, ColumnViscosity, 2200, none,
         {"せん断抵抗角", "粘着力"},
         {"せん断抵抗角(全応力) φ", "せん断抵抗角(有効応力) φ'", "粘着力(全応力) c", "粘着力(有効応力) c'"},
         {"1100,800,34:(度)", "750,1850,33:(kN/m"}},
        {"cohesion follows the shear angles", ColumnShearResistanceAngle, ColumnViscosity, 2200,
         [](TGrundoraGraph &chart) {
             // This one flag removes the total-stress line of both graphs, φ above and c below.
             chart.shear_total_angle.show.value = false;
             // Cohesion's own flag has no effect on its legend: 粘着力(有効応力) c' is still expected,
             // because the effective angle is shown.
             chart.shear_effect_strength.show.value = false;
         },
         {"せん断抵抗角", "粘着力"},
         {"せん断抵抗角(有効応力) φ'", "粘着力(有効応力) c'"},
         {}},
        {"permeability", ColumnPermeability, ColumnUnknown, 2500,
         [](TGrundoraGraph &chart) { chart.permeability_mesurement.show.value = false; },
         {"透水係数 k"},
         {"透水係数 k"},
         {"850,1850,33:(cm/sec)"}},
        {"permeability with estimates, unit automatic", ColumnPermeability, ColumnUnknown, 2500,
         [](TGrundoraGraph &chart) {
             // Showing the estimate adds a second line, renames the first from 透水係数 k to 透水係数(実測)
             // k, and sizes the block by the longer estimate text.
             chart.permeability_estimate.show.value = true;
             chart.permeability_unit.value = PermeabilityAutomatic;
         },
         {"透水係数(推定) k_d20"},
         {"透水係数(実測) k", "透水係数(推定) k_D20~"},
         {"850,1850,33:(m/sec)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture's chart, so units and hidden symbols of one case would carry
        // over into the next without this reset.
        chart.SetDefaults();
        // Set before the case's own setup, so that the case in grams can still override it.
        chart.density_unit.value = zandrel::DensityMegagram;
        c.setup(chart);
        onlyColumn(c.upper, c.lower, c.width);
        const QStringList calls = headerRow();
        EXPECT_EQ(measures(calls), c.measures);
        EXPECT_EQ(legendLines(calls), c.lines);
        const QStringList texts = drawnTexts(calls);
        for (const QString &text : c.texts)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    }
}

TEST_F(HeaderDrawingTest, AHeaderWithoutLinesStillHasItsUnitAndLabels)
{
    // Pointers, so that the flags are cleared in the chart itself and not in copies.
    for (TSymbolParam *symbol : {&chart.particle_density, &chart.wet_density, &chart.dry_density})
        symbol->show.value = false;
    onlyColumn(ColumnDensity);
    const QStringList calls = headerRow();
    EXPECT_TRUE(legendLines(calls).isEmpty());
    EXPECT_TRUE(drawnTexts(calls).contains(QStringLiteral("750,1850,33:(Mg/m")));
    EXPECT_TRUE(drawnTexts(calls).contains(QStringLiteral("2150,2050,36:100")));
    // With legend lines the pen is set a third time, after the last mark; without any, that reset
    // is missing as well.
    EXPECT_EQ(calls.count(RowPen), 2) << "the row's pens only";
}

// Range drawing marks the limits by bars with arrow heads; the natural water content keeps its symbol. The last
// line's subscript (w_n) lifts the lines by a fifth of the font's 282.
TEST_F(HeaderDrawingTest, LimitLegendMarks)
{
    // Three different colours, so that a recorded SetPen call shows which symbol it belongs to.
    chart.liquid_limit.pen.color = 0x0000FF;
    chart.plastic_limit.pen.color = 0x00FF00;
    chart.water_content_ratio.pen.color = 0xFF0000;
    chart.liquid_plastic_type.value = LiquidPlasticRange;
    onlyColumn(ColumnLiquidPlastic);
    QStringList calls = headerRow();
    EXPECT_TRUE(inOrder(calls, {"SetPen(1, 0x0000FF, 1, 100)", "TextOut(825, 513, 33, \"液性限界   w\")"}));
    // Four strokes for each limit, a bar, a shaft and two for the arrow head, then the two of the
    // water content's cross. The bar is at the right end, 725, for the liquid limit and at the
    // left end, 575, for the plastic limit. The marks are 280 apart, centred at 373, 653 and 933;
    // the gauge's ticks come later and are cut off.
    EXPECT_EQ(calls.filter(QStringLiteral(")-(")).mid(0, 10),
              QStringList({"(725,298)-(725,448)", "(575,373)-(725,373)", "(650,298)-(725,373)",
                           "(725,373)-(650,448)", "(575,578)-(575,728)", "(575,653)-(725,653)",
                           "(650,578)-(575,653)", "(575,653)-(650,728)", "(575,858)-(725,1008)",
                           "(575,1008)-(725,858)"}));
    EXPECT_TRUE(callsStartingWith(calls, QStringLiteral("Circle(")).isEmpty());
    EXPECT_EQ(calls.count(RowPen), 3) << "the row's pens and the one after the lines";

    chart.liquid_plastic_type.value = LiquidPlasticSeparate;
    calls = headerRow();
    EXPECT_EQ(callsStartingWith(calls, QStringLiteral("Circle(")),
              QStringList({"Circle(650, 373, 84, false)", "Circle(650, 653, 84, true)"}));
    // The circles add no strokes, so the cross of the water content now comes first.
    EXPECT_EQ(calls.filter(QStringLiteral(")-(")).mid(0, 2),
              QStringList({"(575,858)-(725,1008)", "(575,1008)-(725,858)"}));
    EXPECT_TRUE(callsStartingWith(calls, QStringLiteral("SetPen(1, 0x0000FF")).isEmpty());
}

// The effective overburden pressures are lines in the body: a short line of their colour stands for each.
TEST_F(HeaderDrawingTest, OverburdenLegendMarks)
{
    chart.overburden_stress1.show.value = true;
    chart.overburden_stress2.show.value = true;
    onlyColumn(ColumnPressure, ColumnCompressionIndex, 3000);
    // The argument goes between the brackets of the second overburden line; the first keeps its
    // fixed 調査時.
    const QStringList calls = headerRow(QStringLiteral("C"));
    EXPECT_TRUE(inOrder(calls, {"Circle(950, 90, 84, false)", "Circle(950, 370, 84, true)", "SetPenColor(0x000000)",
                                "(875,650)-(1025,650)", "SetPenColor(0x008000)", "(875,930)-(1025,930)"}));
    // The circles belong to the first two lines only; the overburden lines and the compression
    // index below must add none.
    EXPECT_EQ(callsStartingWith(calls, QStringLiteral("Circle(")).size(), 2);
    // The text starts at 1125, which leaves 3000 - 1125 = 1875 to fit it in, and its baseline is
    // 140 below the mark's middle at 930.
    EXPECT_TRUE(inOrder(calls, {"FitWidthRatio(1875, \"有効上載圧(C)\")", "TextOut(1125, 1070, 33, \"有効上載圧(C)\")"}));
}

TEST_F(HeaderDrawingTest, PermeabilityLabelsArePowersOfTen)
{
    // The limits are exponents in metres; centimetres add 2, so -7 becomes E-5. Exponents above
    // zero carry a plus sign. From -7 to -2 the four steps are 1 each and would end at -3, but the
    // right end shows the maximum itself, hence E0 straight after E-2.
    const struct
    {
        const char *name;
        qint32 min;
        qint32 max;
        ecPermeabilityUnit unit;
        QStringList labels;
    } cases[] = {
        {"centimetres", -7, -3, PermeabilityCentimeter, {"E-5", "E-4", "E-3", "E-2", "E-1"}},
        {"automatic", -7, -3, PermeabilityAutomatic, {"E-7", "E-6", "E-5", "E-4", "E-3"}},
        {"metres", -7, -3, PermeabilityMeter, {"E-7", "E-6", "E-5", "E-4", "E-3"}},
        {"around one", -2, 2, PermeabilityCentimeter, {"E0", "E+1", "E+2", "E+3", "E+4"}},
        {"steps short of max", -7, -2, PermeabilityCentimeter, {"E-5", "E-4", "E-3", "E-2", "E0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        chart.permeability_unit.value = c.unit;
        TColumn &column = onlyColumn(ColumnPermeability, ColumnUnknown, 2500);
        column.param1.min.value = c.min;
        column.param1.max.value = c.max;
        // The steps follow from the limits, so they are updated only after both are set.
        column.UpdateSteps();
        const QStringList calls = headerRow();
        QStringList labels;
        QStringList places;
        for (const QString &text : drawnTexts(calls)) {
            // Drawn texts read "x,y,align:text", so ":E" picks the power labels and leaves out the
            // legend and the unit.
            if (text.contains(QLatin1String(":E"))) {
                labels << text.section(u':', 1);
                places << text.section(u':', 0, 0);
            }
        }
        EXPECT_EQ(labels, c.labels);
        // Places go by division, not by value: quarters of 2500 in every case, even where the last
        // step is larger, with the ends moved in by 50.
        EXPECT_EQ(places, QStringList({"50,2050,33", "625,2050,34", "1250,2050,34", "1875,2050,34", "2450,2050,36"}));
        EXPECT_TRUE(inOrder(calls, {"SetFontPoint(6)", "SetFontWidthRatio(70)", "SetFontWidthRatio(100)"}));
        // Permeability labels are narrowed to 70, so the 80 of the other gauges must not appear.
        EXPECT_EQ(callsStartingWith(calls, QStringLiteral("SetFontWidthRatio(80)")).size(), 0);
    }
}

// A line sample with its point in the SPT graph's colour, "N値" beside it, then the labels of 0-50.
TEST_F(HeaderDrawingTest, TheNValueHeaderWhole)
{
    chart.graph_setting.color.color = 0x123456;
    onlyColumn(ColumnParticleSize, ColumnNValue, 2500);
    QStringList expected = {
        RowPen,
        "SetStandardFont(1)",
        "SetFontPoint(8)",
        "SetPenColor(0x123456)",
        "SetFillColor(0x123456)",
        "(550,1675)-(1050,1675)",
        "Circle(800, 1675, 20, true)",
        "TextOutFit(1250, 1675, 2500, 17, \"N値\")",
        "SetPenColor(0x000000)",
        "SetFontPoint(6)",
        "SetFontWidthRatio(80)",
    };
    for (const char *label : {"0", "10", "20", "30", "40", "50", "0"})
        expected << QStringLiteral("TextWidth(\"%1\")").arg(QLatin1String(label));
    expected << "TextOut(50, 2050, 33, \"0\")";
    for (const int value : {10, 20, 30, 40}) {
        // 2500 for a gauge of 0-50 makes 50 a unit. The label 40 covers 1900-2100 and 50 covers
        // 2250-2450, so here no inner label is left out.
        const int x = value * 50;
        expected << QStringLiteral("(%1,2050)-(%1,2100)").arg(x)
                 << QStringLiteral("TextOut(%1, 2050, 34, \"%2\")").arg(x).arg(value);
    }
    // The closing line at 1500 runs across the whole column, on the border between the two graphs.
    expected << "TextOut(2450, 2050, 36, \"50\")" << "SetFontWidthRatio(100)" << RowPen << "(0,1500)-(2500,1500)";
    const QStringList row = headerRow();
    // The row's first call is the pen of the particle-size header, so searching from index 1 finds
    // the pen that opens the N value's.
    EXPECT_EQ(row.mid(row.indexOf(RowPen, 1)), expected) << "after the particle-size header above it";
}

// On A3 the legend's sizes, the fonts and the unit's lift are the larger ones.
TEST_F(HeaderDrawingTest, A3Headers)
{
    onlyColumn(ColumnVoidRatio, ColumnUnknown, 3400, true);
    const QStringList calls = headerRow();
    // The text starts at 100 + 1175 + 200 + 150 = 1625, which leaves 3400 - 1625 = 1775 to fit it
    // in; the last gauge label again stands 50 inside the right edge.
    EXPECT_TRUE(inOrder(calls, {"SetFontPoint(10)", "TextWidth(\"間隙比 e\")", "FitWidthRatio(1775, \"間隙比 e\")",
                                "SetFontPoint(8)", "TextOut(3350, 2950, 36, \"100\")"}));
    // S 200, G 150, L 360, U 300: measure 500 of room 2850 leaves margins of 1175.
    EXPECT_TRUE(drawnTexts(calls).contains(QStringLiteral("1625,1580,33:間隙比 e")));
    onlyColumn(ColumnLiquidPlastic, ColumnUnknown, 3400, true);
    // The percent unit is centred in the column, at 3400 / 2 = 1700.
    EXPECT_TRUE(drawnTexts(headerRow()).contains(QStringLiteral("1700,2700,34:(%)")));
}

} // namespace
