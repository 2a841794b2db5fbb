// The title block on the recording back-end: its whole drawing on both papers, then the texts of its value cells.

#include "chart/grundoragraph.h"

#include "charttestsupport.h"
#include "hatchtestsupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace graph_;
using grundora::test::ChartDrawingTest;
using grundora::test::segments;
using zandrel::TDepth;
using zandrel::TMeter;

namespace {

// U+3000, the full-width space inside the two-character labels; named because it cannot be told
// from an ordinary space in the expected texts.
const QString Ideographic = QStringLiteral("\u3000");

// An empty text yields a value the block treats as not given, which LevelText uses to reach the
// ground elevation and the missing cell.
TMeter titleMetres(const char *text)
{
    TMeter value;
    value.FromString(QString::fromLatin1(text));
    return value;
}

// Draws the block at a known origin so that expected coordinates can be read as offsets inside the
// block. A test sets the chart's options first, then calls drawn for the whole log or cellText for
// one cell.
class TitleBlockTest : public ChartDrawingTest
{
protected:
    // The block drawn with graph_org placed so that the block origin is the page's (0, 0).
    QStringList drawn(const TSoilPropertyHeader &header, bool a3 = false)
    {
        // The paper size has to be set before Layout, and graph_org after it, since Layout places
        // graph_org itself.
        chart.SetPaperSizeA3(a3);
        chart.Layout(TDepth(100000), 29700);
        chart.graph_org.x = 0;
        // Cancels the distance from graph_org down to the block: 700 on A4, 1200 on A3.
        chart.graph_org.y = a3 ? -1200 : -700;
        // The result is dropped on purpose: this empties the log of what was recorded before the
        // block is drawn.
        calls();
        chart.DrawTitleBlock(header);
        // Lines may still be waiting in the current path; without the flush the last ones would be
        // missing from the log.
        draw->FlushPath(false, false, true);
        return segments(calls());
    }
    // The text of the fitted cell anchored at (x, y), or "<none>".
    QString cellText(const TSoilPropertyHeader &header, int x, int y = 600)
    {
        // A cell is found by its exact anchor, which for centred texts is the middle of the cell.
        // The default y of 600 is the middle of the boring row on A4 when the survey row is shown.
        const QString prefix = QStringLiteral("TextOutFit(%1, %2, ").arg(x).arg(y);
        for (const QString &call : drawn(header)) {
            if (call.startsWith(prefix))
                return call.section(u'"', 1, 1);
        }
        // Keeps a cell that was not drawn apart from one drawn with an empty text.
        return QStringLiteral("<none>");
    }
};

// Two rows of 400, so their texts sit at y 200 and 600. Labels are centred with 100 free on either
// side: the cell from 0 to 1800 gives anchor 900 and width 1600. The names are left-aligned
// instead and start 100 inside their cell, at 1900.
TEST_F(TitleBlockTest, A4WithTheSurveyRow)
{
    TSoilPropertyHeader header;
    header.surveyName = QStringLiteral("S");
    header.surveyStart = QStringLiteral("2021-04-01");
    header.surveyEnd = QStringLiteral("2021-05-31");
    header.boringName = QStringLiteral("B-1");
    header.height = titleMetres("5.5");
    header.heightDatum = QStringLiteral("D");
    // TDepth counts 100000 to the metre and negative is below ground, so this reads GL.-3.50m.
    header.waterLevel = TDepth(-350000);
    header.surveyWaterLevel = TDepth(-400000);
    header.waterLevelNote = QStringLiteral("C");
    // Western years; with gengo on, the same dates are written in the Japanese era.
    chart.gengo.value = false;
    const QStringList expected = {
        "SetPenWidth(3)",
        "SetStandardFont(1)",
        "SetFontPoint(14)",
        "TextOut(9100, -250, 18, \"土       性       図\")",
        "SetFontPoint(9)",
        "TextOutFit(900, 200, 1600, 18, \"調査件名\")",
        "TextOutFit(1900, 200, 8400, 17, \"S\")",
        "TextOutFit(11300, 200, 1600, 18, \"調査期間\")",
        "TextOutFit(15100, 200, 6200, 18, \"2021年4月1日\uFF5E2021年5月31日\")",
        "(0,800)-(18200,800)",
        "TextOutFit(900, 600, 1600, 18, \"孔" + Ideographic + "番\")",
        "TextOutFit(1900, 600, 4200, 17, \"B-1\")",
        "TextOutFit(7100, 600, 1600, 18, \"標" + Ideographic + "高\")",
        "TextOutFit(9200, 600, 2200, 18, \"D = 5.50m\")",
        "TextOutFit(11300, 600, 1600, 18, \"地下水位\")",
        "TextOutFit(15200, 600, 5800, 18, \"GL.-3.50m(調査時)、 GL.-4.00m(C)\")",
        "(0,0)-(18200,0)",
        "(0,400)-(18200,400)",
        "(0,0)-(0,800)",
        "(1800,0)-(1800,800)",
        "(6200,400)-(6200,800)",
        "(8000,400)-(8000,800)",
        "(10400,0)-(10400,800)",
        "(12200,0)-(12200,800)",
        "(18200,0)-(18200,800)",
        "SetPenWidth(1)",
    };
    EXPECT_EQ(drawn(header), expected);
}

// One row: the boring row in its middle, no middle line, verticals one row long; every cell at its A3 place.
TEST_F(TitleBlockTest, A3WithoutTheSurveyRow)
{
    TSoilPropertyHeader header;
    header.boringName = QStringLiteral("B-2");
    // With any datum text left here the ground elevation would be written with a "T.P. = " prefix.
    header.heightDatum.clear();
    header.groundElevation = titleMetres("12.3");
    header.waterLevel = TDepth(120000);
    // Leaves a single row of 500, which puts every text at y 250.
    chart.show_subject.value = false;
    const QStringList expected = {
        "SetPenWidth(3)",
        "SetStandardFont(1)",
        "SetFontPoint(24)",
        "TextOut(13500, -500, 18, \"土       性       図\")",
        "SetFontPoint(12)",
        "TextOutFit(1000, 250, 1800, 18, \"孔" + Ideographic + "番\")",
        "TextOutFit(2150, 250, 8900, 17, \"B-2\")",
        "TextOutFit(12200, 250, 1800, 18, \"標" + Ideographic + "高\")",
        "TextOutFit(14900, 250, 3100, 18, \"12.30m\")",
        "TextOutFit(17600, 250, 1800, 18, \"地下水位\")",
        "TextOutFit(22800, 250, 8100, 18, \"GL.+1.20m\")",
        "(0,0)-(27000,0)",
        "(0,500)-(27000,500)",
        "(0,0)-(0,500)",
        "(2000,0)-(2000,500)",
        "(11200,0)-(11200,500)",
        "(13200,0)-(13200,500)",
        "(16600,0)-(16600,500)",
        "(18600,0)-(18600,500)",
        "(27000,0)-(27000,500)",
        "SetPenWidth(1)",
    };
    EXPECT_EQ(drawn(header, true), expected);
}

TEST_F(TitleBlockTest, TheBlockHangsBelowGraphOrgAndLeavesItsOrigin)
{
    // graph_org stays where Layout puts it, unlike in drawn. The title moves from (9100, -250) to
    // 2000 + 9100 = 11100 and 500 + 700 - 250 = 950.
    chart.Layout(TDepth(100000), 29700);
    calls();
    chart.DrawTitleBlock(TSoilPropertyHeader());
    const QStringList drawnCalls = calls();
    EXPECT_TRUE(drawnCalls.contains(QStringLiteral("TextOut(11100, 950, 18, \"土       性       図\")")))
        << "graph_org (2000, 500) and 700 below it";
    double x = 0;
    double y = 0;
    // Value 0 on both axes maps to the chart's current origin, which after the call is still the
    // block's: 500 + 700 = 1200 down the page.
    chart.ValueToX(0, x);
    chart.ValueToY(0, y);
    EXPECT_EQ(x, 2000.0);
    EXPECT_EQ(y, 1200.0);
}

TEST_F(TitleBlockTest, LevelText)
{
    // The height wins over the ground elevation when both are given. Two decimals are kept with
    // halves rounded away from zero: -1.005 gives -1.01 and 12.345 gives 12.35.
    const struct
    {
        const char *height;
        const char *ground;
        const char *datum;
        const char *expected;
    } cases[] = {
        {"5.5", "", "D", "D = 5.50m"},
        {"12.3", "", "", "12.30m"},
        {"12.3", "99", "T.P.", "T.P. = 12.30m"},
        {"-1.005", "", "", "-1.01m"},
        {"", "12.3", "", "12.30m"},
        {"", "12.345", "T.P.", "T.P. = 12.35m"},
        {"", "12.34", "D", "T.P. = 12.34m"}, // the collar elevation is never in the boring's own datum
        {"", "", "D", "<none>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        TSoilPropertyHeader header;
        header.height = titleMetres(c.height);
        header.groundElevation = titleMetres(c.ground);
        header.heightDatum = QString::fromLatin1(c.datum);
        EXPECT_EQ(cellText(header, 9200), QString::fromUtf8(c.expected));
        // The label stands in every case, even in the last one, where the value cell is not drawn.
        EXPECT_EQ(cellText(header, 7100), "標" + Ideographic + "高");
    }
}

TEST_F(TitleBlockTest, WaterLevelText)
{
    // The second level and its note appear only beside a first level, and a note without a second
    // level is dropped. Zero carries no sign. Digits past the centimetre are cut, not rounded,
    // while the sign stays: -999 is -0.00999 m and reads -0.00m.
    const struct
    {
        qint32 first;
        qint32 second;
        const char *note;
        const char *expected;
    } cases[] = {
        {120000, zandrel::NoValueInt, "", "GL.+1.20m"},
        {0, zandrel::NoValueInt, "C", "GL.0.00m"},
        {-350000, -400000, "C", "GL.-3.50m(調査時)、 GL.-4.00m(C)"},
        {-350000, -400000, "", "GL.-3.50m(調査時)、 GL.-4.00m"},
        {250000, 100000, "被圧", "GL.+2.50m(調査時)、 GL.+1.00m(被圧)"},
        {-999, zandrel::NoValueInt, "", "GL.-0.00m"},
        {zandrel::NoValueInt, -400000, "C", "<none>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        TSoilPropertyHeader header;
        header.waterLevel = TDepth(c.first);
        header.surveyWaterLevel = TDepth(c.second);
        header.waterLevelNote = QString::fromUtf8(c.note);
        EXPECT_EQ(cellText(header, 15200), QString::fromUtf8(c.expected));
        const bool shown = c.first != zandrel::NoValueInt;
        // Unlike the elevation's label, this one disappears together with its value.
        EXPECT_EQ(cellText(header, 11300), shown ? QStringLiteral("地下水位") : QStringLiteral("<none>"));
    }
}

// A date text that is no calendar day shows nothing; the wave dash stands always.
TEST_F(TitleBlockTest, PeriodText)
{
    // Each end is judged by itself, so one bad date leaves the other standing. Only full dates
    // with hyphens count here: a missing day or slashes give nothing. In era years 2021 is 令和3年,
    // and the first year is written 元年 instead of 1.
    const struct
    {
        bool era;
        const char *start;
        const char *end;
        const char *expected;
    } cases[] = {
        {false, "2021-04-01", "2021-05-31", "2021年4月1日\uFF5E2021年5月31日"},
        {false, "", "", "\uFF5E"},
        {false, "2021-02-30", "2021-05-31", "\uFF5E2021年5月31日"},
        {false, "2021-04", "2021/05/31", "\uFF5E"},
        {true, "2021-04-01", "2021-05-31", "令和3年4月1日\uFF5E令和3年5月31日"},
        {true, "2021-02-30", "2019-05-01", "\uFF5E令和元年5月1日"},
        {true, "", "", "\uFF5E"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        TSoilPropertyHeader header;
        header.surveyStart = QString::fromLatin1(c.start);
        header.surveyEnd = QString::fromLatin1(c.end);
        chart.gengo.value = c.era;
        // The period is anchored at 15100, not at the 15200 of the water level cell below it.
        EXPECT_EQ(cellText(header, 15100, 200), QString::fromUtf8(c.expected));
    }
}

TEST_F(TitleBlockTest, EmptyHeadingKeepsLabelsAndFrame)
{
    const QStringList drawnCalls = drawn(TSoilPropertyHeader());
    QStringList texts;
    for (const QString &call : drawnCalls) {
        if (call.startsWith(QLatin1String("TextOut")))
            texts << call.section(u'"', 1, 1);
    }
    // The wave dash is the only value text left, and the water level has lost its label too.
    EXPECT_EQ(texts, QStringList({"土       性       図", "調査件名", "調査期間", "\uFF5E", "孔" + Ideographic + "番",
                                  "標" + Ideographic + "高"}));
    // Three horizontal lines and seven verticals, the same frame as in the filled A4 block.
    EXPECT_EQ(drawnCalls.filter(QRegularExpression(QStringLiteral(R"(^\(\d+,\d+\)-)"))).size(), 10);
}

} // namespace
