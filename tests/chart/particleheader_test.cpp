// The particle-size column's header: its title, the key of the fractions by particle_size_type and the percent
// labels of its gauge.

#include "chart/grundoragraph.h"

#include "hatchtestsupport.h"
#include "headertestsupport.h"

#include <gtest/gtest.h>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::callsStartingWith;
using grundora::test::drawnTexts;
using grundora::test::HeaderDrawingTest;

namespace {

// The key's own lines, between its top and bottom: the separators, and the lines across at its top, its middle and
// its bottom (pattern rows never lie on them).
QStringList keyLines(const QStringList &calls, int top, int height)
{
    QStringList lines;
    for (const grundora::test::Segment &s : grundora::test::strokesOf(calls)) {
        // Assumes strokes run downwards, with y1 not below y2.
        const bool inKey = s.y1 >= top && s.y2 <= top + height;
        // The middle matters because clay and silt fill only the upper half, with a line beneath
        // them: for a top of 1100 and a height of 400 the three edges are 1100, 1300 and 1500.
        const bool onEdge = s.y1 == top || s.y1 == top + height / 2 || s.y1 == top + height;
        // Upright strokes count at any x. Horizontal ones count only on an edge, which keeps the
        // rows of the fill patterns out.
        if (inKey && (s.x1 == s.x2 || (s.y1 == s.y2 && onEdge)))
            lines << QStringLiteral("(%1,%2)-(%3,%4)").arg(s.x1).arg(s.y1).arg(s.x2).arg(s.y2);
    }
    return lines;
}

// The bands share the width equally, with edges at i x width / count: three bands over 2000 end at
// 666, 1333 and 2000, and their names are centred at 333, 999 and 1666. In the types that split
// clay from silt, those two take the upper half of the key and a single fill spans both in the
// lower half. For the basic type at width 2000 that is 0-500 and 500-1000 above, 0-1000 below.
TEST_F(HeaderDrawingTest, TheParticleSizeKeyOfEachType)
{
    const struct
    {
        const char *name;
        ecParticleSizeType type;
        // ColumnUnknown leaves the whole header row to the particle-size graph. With a second
        // graph below it the title and key move up, the key from 1100 to 700.
        ecColumnType lower;
        bool a3;
        qint32 width;
        // Used only to pick the key's lines out of all the strokes. The height is 400 on A4 and
        // 500 on A3, where the middle line is therefore at 1700 + 250 = 1950.
        int keyTop;
        int keyHeight;
        QStringList fitted; // title and band names: "x,y,align:text"
        QStringList fills;
        // Listed in drawing order: the separators with the line under clay and silt, then the
        // key's top and bottom lines. A change in that order fails the test.
        QStringList lines;
    } cases[] = {
        {"basic, the whole row", ParticleSizeBasic, ColumnUnknown, false, 2000, 1100, 400,
         {"1000,450,18:粒度組成 (%)", "250,1100,34:粘土", "750,1100,34:シルト", "1250,1100,34:砂",
          "1750,1100,34:礫"},
         {"FillRect(0, 1100, 500, 1300)", "FillRect(500, 1100, 1000, 1300)", "FillRect(1000, 1100, 1500, 1500)",
          "FillRect(1500, 1100, 2000, 1500)", "FillRect(0, 1300, 1000, 1500)"},
         {"(500,1100)-(500,1300)", "(0,1300)-(1000,1300)", "(1000,1100)-(1000,1500)", "(1500,1100)-(1500,1500)",
          "(0,1100)-(2000,1100)", "(0,1500)-(2000,1500)"}},
        {"basic over a lower graph", ParticleSizeBasic, ColumnVoidRatio, false, 2000, 700, 400,
         {"1000,200,18:粒度組成 (%)", "250,700,34:粘土", "750,700,34:シルト", "1250,700,34:砂",
          "1750,700,34:礫"},
         {"FillRect(0, 700, 500, 900)", "FillRect(500, 700, 1000, 900)", "FillRect(1000, 700, 1500, 1100)",
          "FillRect(1500, 700, 2000, 1100)", "FillRect(0, 900, 1000, 1100)"},
         {"(500,700)-(500,900)", "(0,900)-(1000,900)", "(1000,700)-(1000,1100)", "(1500,700)-(1500,1100)",
          "(0,700)-(2000,700)", "(0,1100)-(2000,1100)"}},
        {"basic on A3", ParticleSizeBasic, ColumnUnknown, true, 3000, 1700, 500,
         {"1500,650,18:粒度組成 (%)", "375,1700,34:粘土", "1125,1700,34:シルト", "1875,1700,34:砂",
          "2625,1700,34:礫"},
         {"FillRect(0, 1700, 750, 1950)", "FillRect(750, 1700, 1500, 1950)", "FillRect(1500, 1700, 2250, 2200)",
          "FillRect(2250, 1700, 3000, 2200)", "FillRect(0, 1950, 1500, 2200)"},
         {"(750,1700)-(750,1950)", "(0,1950)-(1500,1950)", "(1500,1700)-(1500,2200)", "(2250,1700)-(2250,2200)",
          "(0,1700)-(3000,1700)", "(0,2200)-(3000,2200)"}},
        {"simple: three whole bands", ParticleSizeSimple, ColumnUnknown, false, 2000, 1100, 400,
         {"1000,450,18:粒度組成 (%)", "333,1100,34:粘性土", "999,1100,34:砂質土", "1666,1100,34:礫質土"},
         {"FillRect(0, 1100, 666, 1500)", "FillRect(666, 1100, 1333, 1500)", "FillRect(1333, 1100, 2000, 1500)"},
         {"(666,1100)-(666,1500)", "(1333,1100)-(1333,1500)", "(0,1100)-(2000,1100)", "(0,1500)-(2000,1500)"}},
        {"type1: sand in three", ParticleSizeType1, ColumnUnknown, false, 1800, 1100, 400,
         {"900,450,18:粒度組成 (%)", "150,1100,34:粘土", "450,1100,34:シルト", "750,1100,34:細砂",
          "1050,1100,34:中砂", "1350,1100,34:粗砂", "1650,1100,34:礫"},
         {"FillRect(0, 1100, 300, 1300)", "FillRect(300, 1100, 600, 1300)", "FillRect(600, 1100, 900, 1500)",
          "FillRect(900, 1100, 1200, 1500)", "FillRect(1200, 1100, 1500, 1500)", "FillRect(1500, 1100, 1800, 1500)",
          "FillRect(0, 1300, 600, 1500)"},
         {"(300,1100)-(300,1300)", "(0,1300)-(600,1300)", "(600,1100)-(600,1500)", "(900,1100)-(900,1500)",
          "(1200,1100)-(1200,1500)", "(1500,1100)-(1500,1500)", "(0,1100)-(1800,1100)", "(0,1500)-(1800,1500)"}},
        {"type2: gravel in three too", ParticleSizeType2, ColumnUnknown, false, 1600, 1100, 400,
         {"800,450,18:粒度組成 (%)", "100,1100,34:粘土", "300,1100,34:シルト", "500,1100,34:細砂",
          "700,1100,34:中砂", "900,1100,34:粗砂", "1100,1100,34:細礫", "1300,1100,34:中礫", "1500,1100,34:粗礫"},
         {"FillRect(0, 1100, 200, 1300)", "FillRect(200, 1100, 400, 1300)", "FillRect(400, 1100, 600, 1500)",
          "FillRect(600, 1100, 800, 1500)", "FillRect(800, 1100, 1000, 1500)", "FillRect(1000, 1100, 1200, 1500)",
          "FillRect(1200, 1100, 1400, 1500)", "FillRect(1400, 1100, 1600, 1500)", "FillRect(0, 1300, 400, 1500)"},
         {"(200,1100)-(200,1300)", "(0,1300)-(400,1300)", "(400,1100)-(400,1500)", "(600,1100)-(600,1500)",
          "(800,1100)-(800,1500)", "(1000,1100)-(1000,1500)", "(1200,1100)-(1200,1500)", "(1400,1100)-(1400,1500)",
          "(0,1100)-(1600,1100)", "(0,1500)-(1600,1500)"}},
        {"a type without a name: title and the key's two lines", ecParticleSizeType(4), ColumnUnknown, false, 2000,
         1100, 400, {"1000,450,18:粒度組成 (%)"}, {}, {"(0,1100)-(2000,1100)", "(0,1500)-(2000,1500)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        chart.particle_size_type.value = c.type;
        onlyColumn(ColumnParticleSize, c.lower, c.width, c.a3);
        const QStringList calls = headerRow();
        // The title and band names are drawn fitted to their space, while the gauge's labels use
        // plain TextOut, so the call's name tells the two apart.
        EXPECT_EQ(drawnTexts(callsStartingWith(calls, QStringLiteral("TextOutFit("))), c.fitted);
        EXPECT_EQ(callsStartingWith(calls, QStringLiteral("FillRect(")), c.fills);
        EXPECT_EQ(keyLines(calls, c.keyTop, c.keyHeight), c.lines);
    }
}

// Labels in the small font at the cell's bottom, up to 100 % and no further; the right edge is labelled only when
// the gauge ends at 100.
TEST_F(HeaderDrawingTest, TheParticleSizeGauge)
{
    // Labels that measure nothing keep clear of each other: every division's label is drawn.
    backends.log().characterWidth = 0;
    // Each division is width / count wide: 0 to 100 by 20 makes five divisions of 400, and 0 to
    // 150 by 30 also makes five, but its labels and ticks stop after 90 because 120 is past 100.
    // The first and last labels are set in by 50 from the cell's edges, and the inner ones are
    // centred on their ticks.
    const struct
    {
        const char *name;
        qint32 width;
        // The range and step are stored as whole numbers and decimals only shifts the point in the
        // label: a stored 25 with one decimal reads 2.5. The limit of 100 applies to the stored
        // number, so the last label is 10.0.
        qint32 decimals, min, max, stepMax, step;
        QStringList labels; // "x,y,align:text"
        QStringList ticks;
    } cases[] = {
        {"0 to 100 by 20", 2000, 0, 0, 100, 100, 20,
         {"50,2000,33:0", "400,2000,34:20", "800,2000,34:40", "1200,2000,34:60", "1600,2000,34:80",
          "1950,2000,36:100"},
         {"(400,2000)-(400,2100)", "(800,2000)-(800,2100)", "(1200,2000)-(1200,2100)", "(1600,2000)-(1600,2100)"}},
        {"0 to 150 by 30 ends after 90", 2000, 0, 0, 150, 150, 30,
         {"50,2000,33:0", "400,2000,34:30", "800,2000,34:60", "1200,2000,34:90"},
         {"(400,2000)-(400,2100)", "(800,2000)-(800,2100)", "(1200,2000)-(1200,2100)"}},
        {"with a decimal", 2000, 1, 0, 100, 100, 25,
         {"50,2000,33:0.0", "500,2000,34:2.5", "1000,2000,34:5.0", "1500,2000,34:7.5", "1950,2000,36:10.0"},
         {"(500,2000)-(500,2100)", "(1000,2000)-(1000,2100)", "(1500,2000)-(1500,2100)"}},
        {"a step of 0: one division", 2000, 0, 0, 100, 100, 0, {"50,2000,33:0"}, {}},
        {"a step going down: one division", 2000, 0, 0, 100, 100, -20, {"50,2000,33:0"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh column for each case, so no range or step carries over from the case before.
        TColumnParam &graph = onlyColumn(ColumnParticleSize, ColumnUnknown, c.width).param1;
        graph.subdecimals.value = c.decimals;
        graph.min.value = c.min;
        graph.max.value = c.max;
        graph.step_max.value = c.stepMax;
        graph.step.value = c.step;
        const QStringList calls = headerRow();
        // The opening bracket in the prefix keeps the TextOutFit calls of the title and band names
        // out.
        EXPECT_EQ(drawnTexts(callsStartingWith(calls, QStringLiteral("TextOut("))), c.labels);
        QStringList ticks;
        for (const QString &call : calls) {
            // Ticks are recognised by ending on the cell's bottom at 2100, without a space after
            // the comma as in the strokes. A gauge with one division has no inner boundary and so
            // no tick.
            if (call.endsWith(QLatin1String(",2100)")))
                ticks << call;
        }
        EXPECT_EQ(ticks, c.ticks);
        const qsizetype small = calls.indexOf(QStringLiteral("SetFontPoint(6)"));
        // The narrow width ratio has to follow the small font directly, before any label is drawn.
        EXPECT_EQ(calls.mid(small, 2), QStringList({"SetFontPoint(6)", "SetFontWidthRatio(80)"}));
        // The ratio is also set to 100 in the row, since a ratio left at 80 would narrow the text
        // drawn after the labels.
        EXPECT_TRUE(calls.contains(QStringLiteral("SetFontWidthRatio(100)")));
    }
}

// A gauge of more steps than the cell is wide gets one division per unit of width, so labels do not pile up on
// the left edge and a range file cannot make it draw without end.
TEST_F(HeaderDrawingTest, AParticleSizeGaugeNoFinerThanItsWidth)
{
    // Labels that measure nothing keep clear of each other: every division's label is drawn.
    backends.log().characterWidth = 0;
    // At a width of 40 the 100 steps asked for below are cut to 40 divisions, each one unit wide.
    TColumnParam &graph = onlyColumn(ColumnParticleSize, ColumnUnknown, 40).param1;
    graph.step.value = 1;
    // The step itself stays 1 when the divisions are cut, so the labels run from 0 to 39 and are
    // not stretched to reach 100.
    graph.step_max.value = 100;
    const QStringList labels = drawnTexts(callsStartingWith(headerRow(), QStringLiteral("TextOut(")));
    // Stops the test here on a wrong count, as the checks below index into the list.
    ASSERT_EQ(labels.size(), 40);
    // Division 1 lies at x 40 / 40 = 1 and carries the value 1, so position and value advance
    // together.
    EXPECT_EQ(labels[1], QStringLiteral("1,2000,34:1"));
    EXPECT_EQ(labels.back(), QStringLiteral("39,2000,34:39")) << "40 divisions end at 40, so no label at the right";
}

} // namespace
