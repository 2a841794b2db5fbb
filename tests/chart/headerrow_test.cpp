// The column header row: which header each column gets, its separator, the captions of text columns.

#include "chart/grundoragraph.h"

#include "headertestsupport.h"

#include <gtest/gtest.h>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::callsStartingWith;
using grundora::test::drawnTexts;
using grundora::test::HeaderDrawingTest;

namespace {

// The row sets this pen even when no column is drawn, so an empty header row is a list holding
// just this string. The tests compare it as text, so its spacing has to match the recorder's
// format.
const QString HeaderRowPen = QStringLiteral("SetPen(1, 0x000000, 1, 100)");

// The horizontal lines across the whole column at y.
qsizetype linesAcross(const QStringList &calls, int y, int width)
{
    // The count compares whole strings, so a line at the right height that starts or ends
    // elsewhere does not count. For y 300 and width 2200 the string sought is
    // "(0,300)-(2200,300)".
    return calls.count(QStringLiteral("(0,%1)-(%2,%1)").arg(y).arg(width));
}

TEST_F(HeaderDrawingTest, TextColumnsGetTheirVerticalCaption)
{
    const struct
    {
        ecColumnType type;
        const char *caption;
    } cases[] = {
        {ColumnScale, "深さ\u3000\uFF4D"}, {ColumnLog, "土質模様"},    {ColumnLayerName, "現場土質名"},
        {ColumnSampleId, "試料番号"},      {ColumnWaterLevel, "孔内水位"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        onlyColumn(c.type, ColumnUnknown, 1001);
        const QStringList calls = headerRow();
        // Comparing the full list also rules out a separator or a second text. Width 1001 puts the
        // caption at x 500.
        EXPECT_EQ(calls, QStringList({HeaderRowPen, "SetStandardFont(3)", "SetFontPoint(9)",
                                      "TextOut(500, 200, 10, \"" + QString::fromUtf8(c.caption) + "\")", HeaderRowPen}))
            << "an odd width halves downwards";
    }
    // The last argument chooses A3 paper, where the caption is set in 12 pt instead of 9.
    onlyColumn(ColumnLog, ColumnUnknown, 1000, true);
    EXPECT_EQ(callsStartingWith(headerRow(), QStringLiteral("SetFontPoint")), QStringList({"SetFontPoint(12)"}));
}

TEST_F(HeaderDrawingTest, TheEngineeringCaptionStandsInTwoLines)
{
    // The lines stand two fifths of the half width to either side of the middle: 1000 gives 500
    // and 200, so 300 and 700. The paper size changes neither position nor order.
    for (const bool a3 : {false, true}) {
        onlyColumn(ColumnEngineer, ColumnUnknown, 1000, a3);
        EXPECT_EQ(drawnTexts(headerRow()), QStringList({"300,200,10:工学的分類", "700,200,10:地盤材料の"}));
    }
    onlyColumn(ColumnEngineer, ColumnUnknown, 1455);
    EXPECT_EQ(drawnTexts(headerRow()), QStringList({"437,200,10:工学的分類", "1017,200,10:地盤材料の"}))
        << "half 727, d = trunc(290.8)";
}

TEST_F(HeaderDrawingTest, WhichHeadersAndSeparatorAColumnGets)
{
    // The position matters as well as the type: uniaxial has a header as the upper graph but none
    // below compression, and E50 has one below uniaxial but none above the compression index.
    const struct
    {
        const char *name;
        ecColumnType upper;
        ecColumnType lower;
        bool upperHeader;
        bool lowerHeader;
    } cases[] = {
        {"uniaxial over E50", ColumnUniaxial, ColumnE50, true, true},
        {"uniaxial over compression", ColumnUniaxial, ColumnCompression, true, false},
        {"density over void ratio", ColumnDensity, ColumnVoidRatio, true, true},
        {"density over permeability", ColumnDensity, ColumnPermeability, true, false},
        {"compression over uniaxial", ColumnCompression, ColumnUniaxial, true, false},
        {"depth over liquid-plastic", ColumnDepth, ColumnLiquidPlastic, false, false},
        {"E50 over compression index", ColumnE50, ColumnCompressionIndex, false, false},
        {"shear angle over cohesion", ColumnShearResistanceAngle, ColumnViscosity, true, true},
        {"sample numbers over density", ColumnSampleId, ColumnDensity, true, true},
        {"pressure over scale", ColumnPressure, ColumnScale, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The reference is valid until the next onlyColumn, which clears the columns.
        const TColumn &column = onlyColumn(c.upper, c.lower);
        const qint32 sep = column.sep_height.value;
        const QStringList calls = headerRow();
        // Every gauge ends in one right-aligned label.
        int upperLabels = 0;
        int lowerLabels = 0;
        for (const QString &text : drawnTexts(calls)) {
            // A text reads "x,y,align:text": the part from the third field on shows the alignment,
            // 36 for the gauge's label, and the second field is y, which tells whether the label
            // lies above or below the separator.
            if (text.section(u',', 2).startsWith(QLatin1String("36:")))
                ++(text.section(u',', 1, 1).toInt() < sep ? upperLabels : lowerLabels);
        }
        // The sample number header is a vertical caption with alignment 10, so it adds no label to
        // the count although the header is there.
        EXPECT_EQ(upperLabels, c.upperHeader && c.upper != ColumnSampleId ? 1 : 0);
        EXPECT_EQ(lowerLabels, c.lowerHeader ? 1 : 0);
        EXPECT_EQ(linesAcross(calls, sep, 2200), c.lowerHeader ? 1 : 0);
        if (c.lowerHeader) {
            EXPECT_EQ(calls.mid(calls.size() - 2),
                      QStringList({HeaderRowPen, QStringLiteral("(0,%1)-(2200,%1)").arg(sep)}));
        }
        // This expects a bare row, so a case without an upper header must have no lower one
        // either.
        if (!c.upperHeader) {
            EXPECT_EQ(calls, QStringList({HeaderRowPen}));
        }
    }
}

TEST_F(HeaderDrawingTest, HiddenColumnsDrawNothing)
{
    onlyColumn(ColumnUniaxial, ColumnE50).show.value = false;
    EXPECT_EQ(headerRow(), QStringList({HeaderRowPen}));
    chart.columns.clear();
    EXPECT_EQ(headerRow(), QStringList({HeaderRowPen}));
}

TEST_F(HeaderDrawingTest, EachColumnDrawsFromItsLeftEdge)
{
    // AddColumn advances left for shown columns: the hidden one of 500 takes no room, so the third
    // starts at 600 and its caption stands at 2000 + 600 + 400 = 3000.
    chart.columns.clear();
    qint32 left = 0;
    chart.AddColumn(left, 600, false, ColumnScale, ColumnUnknown, true);
    chart.AddColumn(left, 500, false, ColumnWaterLevel, ColumnUnknown, false);
    chart.AddColumn(left, 800, false, ColumnLog, ColumnUnknown, true);
    chart.graph_org.x = 2000;
    EXPECT_EQ(drawnTexts(headerRow()), QStringList({"2300,200,10:深さ\u3000\uFF4D", "3000,200,10:土質模様"}));
}

// The note names the second overburden line: the condition of the drawing, nothing in a repeated band.
TEST_F(HeaderDrawingTest, TheNoteReachesThePressureHeader)
{
    chart.overburden_stress2.show.value = true;
    onlyColumn(ColumnPressure, ColumnCompressionIndex, 3000);
    EXPECT_EQ(drawnTexts(headerRow(QStringLiteral("C"))).filter(QStringLiteral("有効上載圧")).size(), 1);
    EXPECT_TRUE(drawnTexts(headerRow(QStringLiteral("C"))).join(u'|').contains(QStringLiteral(":有効上載圧(C)")));
    // Drops what is still recorded, so that the texts below come from the band alone.
    calls();
    chart.DrawHeaderBand();
    EXPECT_TRUE(drawnTexts(calls()).join(u'|').contains(QStringLiteral(":有効上載圧()")));
}

TEST(HeaderRowScale, HeadersDrawAcrossThePageOneToOne)
{
    grundora::test::RecordingBackends backends;
    backends.log().characterWidth = 100;
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    grundora::test::ScaledChart chart;
    chart.SetDrawIF(&draw);
    chart.columns.clear();
    qint32 left = 0;
    chart.AddColumn(left, 1000, false, ColumnLog, ColumnUnknown, true);
    chart.Layout(zandrel::TDepth(100000), 29700);
    chart.graph_org.x = 0;
    chart.UpdateTransform();
    // Set after the transform and before drawing, as leftover state: the caption must still stand
    // at 500, half of 1000, unaffected by this minimum and factor.
    chart.setHorizontalScale(10, 3);
    backends.takeCalls();
    chart.DrawColumnHeaders(QString());
    EXPECT_EQ(drawnTexts(backends.takeCalls()), QStringList({"500,700,10:土質模様"}));
}

} // namespace
