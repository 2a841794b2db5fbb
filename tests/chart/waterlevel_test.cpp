// The groundwater level column: a mark per shown level, coloured by the water's kind, and the legend below the
// body.

#include "chart/grundoragraph.h"

#include "boringdata/porewaterlevel.h"
#include "charttestsupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <optional>

using namespace graph_::grundora_graph;
using grundora::test::BodyDrawingTest;

namespace {

// Without a kind the code keeps the value a new TPoreWaterLevel has, which is how a level of
// unstated kind is tested.
TPoreWaterLevel levelAt(const char *depth, std::optional<int> kind, bool draw = true)
{
    TPoreWaterLevel level;
    level.waterLevel = zandrel::TDepth(QString::fromLatin1(depth));
    if (kind)
        level.levelKindCode.value = *kind;
    level.draw = draw;
    return level;
}

// The calls before the legend (which starts by setting its font).
QStringList marksOf(const QStringList &calls)
{
    // indexOf matches the whole string, hence the trailing ".*". If no legend were found, the
    // index -1 would make mid return the entire list. A mark's count sets its font with
    // SetFontHeight, so it is not mistaken for the legend.
    return calls.mid(0, calls.indexOf(QRegularExpression(QStringLiteral("SetFontPoint.*"))));
}

TEST_F(BodyDrawingTest, AWaterMarkIsATriangleOnItsApexWithTwoLinesAroundTheColumnsCentre)
{
    // The centre is 1000 + 500 / 2 = 1250, and 1.50 m at 1:100 lies at 1500. On A4 the triangle
    // reaches 120 to either side and 100 up, with lines of half-width 90 at the level and 60 at 45
    // below it. A3 has its own larger sizes. The last line's StrokePath is not listed, as it does
    // not come before the legend's font call where marksOf cuts.
    const struct
    {
        bool a3;
        QStringList expected;
    } cases[] = {
        {false,
         {"SetPenColor(0xFF0000)", "MoveTo(1250, 1500)", "LineTo(1130, 1400)", "LineTo(1370, 1400)",
          "LineTo(1250, 1500)", "StrokePath(false, false, true)", "MoveTo(1160, 1500)", "LineTo(1340, 1500)",
          "StrokePath(false, false, true)", "MoveTo(1190, 1545)", "LineTo(1310, 1545)"}},
        {true,
         {"SetPenColor(0xFF0000)", "MoveTo(1250, 1500)", "LineTo(1090, 1380)", "LineTo(1410, 1380)",
          "LineTo(1250, 1500)", "StrokePath(false, false, true)", "MoveTo(1130, 1500)", "LineTo(1370, 1500)",
          "StrokePath(false, false, true)", "MoveTo(1170, 1560)", "LineTo(1330, 1560)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a3);
        layOut(100, "5.00", c.a3);
        TColumn column;
        column.left.value = 1000;
        column.width.value = 500;
        chart.DrawWaterLevelColumn(column, {levelAt("1.50", 10)});
        EXPECT_EQ(marksOf(flushedCalls()), c.expected);
    }
}

TEST_F(BodyDrawingTest, WaterKindsColourTheMarksAndHiddenOrEmptyLevelsDrawNone)
{
    // 10, 15 and 19 take the first colour, with 9 and 20 as the neighbours just outside. Codes
    // outside that range, and a level without a code, fall back to the second colour instead of
    // losing their mark.
    const struct
    {
        TPoreWaterLevel level;
        const char *color; // none: no mark
    } cases[] = {
        {levelAt("1.50", 10), "0xFF0000"},  {levelAt("1.50", 15), "0xFF0000"}, {levelAt("1.50", 19), "0xFF0000"},
        {levelAt("1.50", 20), "0x808080"},  {levelAt("1.50", 0), "0x808080"},  {levelAt("1.50", 9), "0x808080"},
        {levelAt("1.50", std::nullopt), "0x808080"}, {levelAt("1.50", 99), "0x808080"},
        {levelAt("1.50", 10, false), nullptr},
        {levelAt("", 10), nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level.levelKindCode.value);
        layOut(100, "5.00");
        TColumn column;
        column.width.value = 500;
        chart.DrawWaterLevelColumn(column, {c.level});
        // The legend is drawn in every case, so it must be cut off before the list can be empty.
        const QStringList marks = marksOf(flushedCalls());
        if (c.color)
            EXPECT_EQ(marks.value(0), QStringLiteral("SetPenColor(%1)").arg(QLatin1String(c.color)));
        else
            EXPECT_TRUE(marks.isEmpty()) << marks.join(u'\n').toStdString();
    }
}

// Also for a boring without water levels: the legend stands 1600 left of the chart's right edge below the body.
TEST_F(BodyDrawingTest, TheWaterLegendStandsBelowTheBodyEvenWithoutLevels)
{
    // The right edge is 18200, so the first apex is at 18200 - 1600 = 16600 and the second 800
    // further right. Both stand 150 below the body's end at 6000, with each text 200 right of its
    // apex. The pen must be black again at the end, or what is drawn next would take the grey.
    layOut(100, "5.00"); // body 6000
    TColumn column;
    column.left.value = 17700;
    column.width.value = 500;
    chart.DrawWaterLevelColumn(column, {});
    const QStringList log = strokes();
    EXPECT_EQ(log, QStringList({
                       "SetFontPoint(6)",
                       "SetPenColor(0xFF0000)",
                       "(16600,6150)-(16480,6050)",
                       "(16480,6050)-(16720,6050)",
                       "(16720,6050)-(16600,6150)",
                       "(16510,6150)-(16690,6150)",
                       "(16540,6195)-(16660,6195)",
                       "TextOut(16800, 6100, 17, \"清水\")",
                       "SetPenColor(0x808080)",
                       "(17400,6150)-(17280,6050)",
                       "(17280,6050)-(17520,6050)",
                       "(17520,6050)-(17400,6150)",
                       "(17310,6150)-(17490,6150)",
                       "(17340,6195)-(17460,6195)",
                       "TextOut(17600, 6100, 17, \"泥水\")",
                       "SetPenColor(0x000000)",
                   }));
}

// One level read on three days: one mark, its count under its lower line in the water's colour, the font as before
// afterwards; the fourth reading, of the other kind, has a mark of its own beside it.
TEST_F(BodyDrawingTest, ReadingsOfOneLevelShareAMarkThatCountsThem)
{
    layOut(100, "5.00");
    TColumn column;
    column.left.value = 1000;
    column.width.value = 500;
    // Readings of one kind are counted together although another kind stands between them, and the
    // marks follow the order in which the kinds first appear.
    chart.DrawWaterLevelColumn(column,
                               {levelAt("1.50", 10), levelAt("1.50", 20), levelAt("1.50", 10), levelAt("1.50", 10)});
    // Two marks split the column's 500 into halves of 250, centred at 1125 and 1375. The count
    // sits 15 below the lower line at 1545 and may be 230 wide, 20 less than its half. The single
    // reading gets no count.
    const QStringList marks = marksOf(flushedCalls());
    // Each mark shows three MoveTo calls: its apex, then the left ends of its two lines. LineTo
    // and StrokePath are filtered out because the shape is tested above.
    EXPECT_EQ(marks.filter(QRegularExpression(QStringLiteral("^(SetPenColor|SetFont|TextOut|MoveTo)"))),
              QStringList({"SetPenColor(0xFF0000)", "MoveTo(1125, 1500)", "MoveTo(1035, 1500)", "MoveTo(1065, 1545)",
                           "SetFontHeight(180)", "SetFontColor(0xFF0000)", "TextOutFit(1125, 1560, 230, 10, \"×3\")",
                           "SetFontColor(0x000000)", "SetFontHeight(352)", "SetPenColor(0x808080)",
                           "MoveTo(1375, 1500)", "MoveTo(1285, 1500)", "MoveTo(1315, 1545)"}));
}

} // namespace
