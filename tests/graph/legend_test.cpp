// The chart legend: its metrics, its layout beside the plot area and its drawing, on the recording back-end with
// texts of 10 pixels a character at a reference height of 100 (so a caption of c characters in the default 310
// unit legend font is trunc(10c x 310 / 100) units wide).

#include "graph/basicgraph.h"

#include "graph/drawingint.h"
#include "graphtestsupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

using namespace zandrel::graph;
using grundora::test::FixedTextMeasures;
using grundora::test::only;
using grundora::test::RecordedChart;

namespace {

// With the defaults the marker sample is 100 x 1.5 = 150 units wide. The pen, fill and line
// colours all differ, so a log entry tells which part was drawn.
TLegendEntry entry(const QString &text, int symbolSize = 100, bool showLine = false)
{
    TLegendEntry e;
    e.symbol = GraphSymbolSquare;
    e.symbolSize = symbolSize;
    e.penColor = 0x0000FF;
    e.fillColor = 0x00FF00;
    e.filled = true;
    e.showLine = showLine;
    e.linePen.widthIndex = 2;
    e.linePen.color = 0xFF0000;
    e.text = text;
    return e;
}

// Entries are appended to those already there, so a second call makes the list longer. Each has a
// sample of 150 and a text of 93, which with 700 of spacing makes the 943 unit cell used below.
void addEntries(TBasicGraph &chart, int count)
{
    for (int i = 0; i < count; ++i)
        chart.legend.entries.push_back(entry(QStringLiteral("abc")));
}

struct Metrics
{
    int sample;
    int text;
    int row;
    bool operator==(const Metrics &) const = default;
};

// GoogleTest finds this overload by argument lookup and uses it to show the three numbers when a
// comparison fails.
void PrintTo(const Metrics &m, std::ostream *os)
{
    *os << "{sample " << m.sample << ", text " << m.text << ", row " << m.row << '}';
}

Metrics measure(const TBasicGraph &chart)
{
    Metrics m{};
    chart.MeasureLegend(m.sample, m.text, m.row);
    return m;
}

// The legend's size goes in as width and height. QRect's own right() and bottom() lie one less
// than position plus size, so the tests add org and size themselves when they check an edge.
QRect box(const TLegend &legend)
{
    return QRect(legend.org.x, legend.org.y, legend.size.x, legend.size.y);
}

// The positions the captions were drawn at, in drawing order.
QList<QPoint> captionPositions(const QStringList &calls)
{
    // Only TextOut calls with 17 as the third argument match; other operations in the log are
    // skipped, so the log can be passed in unfiltered.
    static const QRegularExpression text(QStringLiteral(R"(^TextOut\((-?\d+), (-?\d+), 17, )"));
    QList<QPoint> points;
    for (const QString &call : calls) {
        const QRegularExpressionMatch match = text.match(call);
        if (match.hasMatch())
            points << QPoint(match.captured(1).toInt(), match.captured(2).toInt());
    }
    return points;
}

// A shown legend at a position, on a chart over the recording back-end.
struct RecordedLegend
{
    explicit RecordedLegend(ecLegendPos pos)
    {
        chart.legend.show.value = true;
        chart.legend.pos.value = pos;
    }

    // Member order matters: the measure factory is installed before the chart exists and restored
    // after the chart is gone, and the reference can only be bound once the recorded chart has
    // been built.
    FixedTextMeasures measures{10, 100};
    RecordedChart recorded;
    TBasicGraph &chart = recorded.chart;
};

} // namespace

TEST(LegendMetrics, SampleTextAndRow)
{
    FixedTextMeasures measures(10, 100);
    struct Case
    {
        const char *name;
        QList<TLegendEntry> entries;
        Metrics expected;
    };
    // The text column is the widest caption: "abc" is 30 pixels, and 30 x 310 / 100 = 93. The
    // marker sample is the largest symbol x 1.5, at least 100, so 50 gives 75 and is raised to
    // 100. With a line, a sample of 400 becomes 800 and one of 150 is raised to 700. The row is
    // the larger of the font height and the marker sample before that widening, so 267 gives 400.
    const Case cases[] = {
        {"no entries: one pixel of text", {}, {100, 3, 310}},
        {"small markers keep the smallest sample", {entry("ab", 50)}, {100, 62, 310}},
        {"the largest marker x 1.5", {entry("abc", 80), entry("a", 120)}, {180, 93, 310}},
        {"a line with a sample of 150", {entry("abc", 100), entry("a", 60, true)}, {700, 93, 310}},
        {"a line with a sample of 400", {entry("abc", 267, true)}, {800, 93, 400}},
        {"a row never lower than the sample", {entry("abc", 300)}, {450, 93, 450}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TBasicGraph chart(QStringLiteral("graph"));
        chart.legend.entries.assign(c.entries.begin(), c.entries.end());
        EXPECT_EQ(measure(chart), c.expected);
    }
}

TEST(LegendMetrics, WithoutAReferenceHeightTheCaptionsTakeNoRoom)
{
    // Captions are scaled by font height over reference height, so a reference of 0 must not be
    // divided by; the text column is then 0 while sample and row keep their usual values.
    FixedTextMeasures measures(10, 0);
    TBasicGraph chart(QStringLiteral("graph"));
    chart.legend.entries.push_back(entry("abc"));
    EXPECT_EQ(measure(chart), (Metrics{150, 0, 310}));
}

// Three entries of sample 150 and text 93 (cell 943) in the default 10000 x 7500 chart.
TEST(LegendLayout, ABottomLegendOnOneRowIsCentredAbove350)
{
    FixedTextMeasures measures(10, 100);
    TBasicGraph chart(QStringLiteral("graph"));
    chart.legend.show.value = true;
    chart.legend.pos.value = LegendBottom;
    addEntries(chart, 3);
    // The width is 3 x 943 + 200 = 3029 and the height 310 + 700 = 1010. The left edge is (10000 -
    // 3029) / 2, cut to 3485, which leaves 3486 on the right; hence the tolerance of 1 below.
    chart.LayoutLegend();
    EXPECT_EQ(box(chart.legend), QRect(3485, 6140, 3029, 1010));
    EXPECT_LE(std::abs(10000 - (chart.legend.org.x + chart.legend.size.x) - chart.legend.org.x), 1) << "centred";
    EXPECT_EQ(chart.legend.org.y + chart.legend.size.y, 7500 - 350);
    EXPECT_EQ(chart.legend.column_count, 3);
    EXPECT_EQ(chart.legend.row_count, 1);
    // The plot area's origin is at 6140 - 802 = 5338, so y grows downwards and the origin is the
    // lower edge of the plot area.
    EXPECT_EQ(chart.graph_org.y, chart.legend.org.y - 300 - 282 - 50 - 170) << "the plot area above the legend";

    chart.title.show.value = true;
    chart.LayoutLegend();
    // A title below the chart takes 370 + 300 units, which lifts the legend's lower edge from 7150
    // to 6480. Moved to the left top, the title no longer takes room there and the edge returns to
    // 7150.
    EXPECT_EQ(chart.legend.org.y + chart.legend.size.y, 7500 - 350 - 370 - 300) << "above the title band";
    chart.title.pos.value = GraphItemLeftTop;
    chart.LayoutLegend();
    EXPECT_EQ(chart.legend.org.y + chart.legend.size.y, 7500 - 350);
}

TEST(LegendLayout, ARightLegendIsCentredVerticallyAndEnds350FromTheEdge)
{
    FixedTextMeasures measures(10, 100);
    TBasicGraph chart(QStringLiteral("graph"));
    chart.legend.show.value = true;
    addEntries(chart, 3);
    // The width is 443 + 700 = 1143, so a right edge at 9650 puts the left one at 8507. Three rows
    // at a pitch of 372 and 700 of margins make 1816, and (7500 - 1816) / 2 = 2842.
    chart.LayoutLegend();
    // Column width 150 + 93 + 200; the row pitch is held at 1.2 x 310.
    EXPECT_EQ(box(chart.legend), QRect(8507, 2842, 1143, 1816));
    EXPECT_EQ(chart.legend.org.x + chart.legend.size.x, 10000 - 350);
    EXPECT_EQ(chart.legend.org.y, 7500 - chart.legend.org.y - chart.legend.size.y);
    EXPECT_EQ(chart.legend.column_count, 1);
    EXPECT_EQ(chart.legend.row_count, 3);
    EXPECT_EQ(chart.graph_org.x + chart.graph_size.x, 8507 - 300 - 250) << "the plot area left of the legend";

    // For an empty list the sample is 100 and the text 3, so the width is 303 + 700 = 1003. A
    // single row takes the plain 310, not the wider pitch, which gives 1010.
    chart.legend.entries.clear();
    chart.LayoutLegend();
    EXPECT_EQ(box(chart.legend), QRect(10000 - 1050 - 103 - 200, (7500 - 1010) / 2, 1003, 1010))
        << "an empty list counts as one entry";
    EXPECT_EQ(chart.legend.row_count, 1);
}

TEST(LegendLayout, LeftTopAndUserDefinedKeepTheLegend)
{
    FixedTextMeasures measures(10, 100);
    for (const ecLegendPos pos : {LegendLeft, LegendTop, LegendUserDefined}) {
        SCOPED_TRACE(int(pos));
        TBasicGraph chart(QStringLiteral("graph"));
        chart.legend.pos.value = pos;
        // Five small numbers that no layout would arrive at, so a legend box or count that was
        // recomputed shows up at once.
        chart.legend.org.SetValue(QPoint(11, 12));
        chart.legend.size.SetValue(QPoint(13, 14));
        chart.legend.column_count = 5;
        chart.legend.row_count = 6;
        addEntries(chart, 3);
        chart.graph_org.SetValue(QPoint(1, 2));
        chart.LayoutLegend();
        EXPECT_EQ(box(chart.legend), QRect(11, 12, 13, 14));
        EXPECT_EQ(chart.legend.column_count, 5);
        EXPECT_EQ(chart.legend.row_count, 6);
        // For a user-defined legend the plot area is left alone as well, so its origin keeps the
        // marker value 1.
        const bool applied = pos != LegendUserDefined;
        EXPECT_EQ(chart.graph_org.x != 1, applied) << "the automatic plot area is applied for left and top";

        // The origin is put back to 1 first, because the left and top runs have already moved it.
        chart.graph_pos_type.value = GraphPosManual;
        chart.graph_org.SetValue(QPoint(1, 2));
        chart.LayoutLegend();
        EXPECT_EQ(chart.graph_org.x, 1) << "a manual plot area stays";
    }
}

TEST(LegendLayout, TwentyEntriesAtTheBottomOfANarrowChartWrapInsideTheFrame)
{
    RecordedLegend legend(LegendBottom);
    RecordedChart &recorded = legend.recorded;
    TBasicGraph &chart = legend.chart;
    chart.size.SetValue(QPoint(4000, 6000));
    addEntries(chart, 20);
    chart.LayoutLegend();
    // (4000 - 900) / 943 = 3 cells fit: 7 rows of 3.
    EXPECT_EQ(chart.legend.column_count, 3);
    EXPECT_EQ(chart.legend.row_count, 7);
    // The box ends at 6000 - 350 = 5650, as a legend on one row would; further rows extend it
    // upwards.
    EXPECT_EQ(box(chart.legend), QRect((4000 - 3029) / 2, 6000 - 7 * 310 - 1050, 3029, 7 * 310 + 700));

    ASSERT_TRUE(chart.DrawLegend());
    const QList<QPoint> captions = captionPositions(recorded.calls());
    ASSERT_EQ(captions.size(), 20);
    const QRect frame(0, 0, 4000, 6000);
    // The right end of each caption is checked by adding the text width of 93 to its start, so a
    // caption that begins inside the border but runs over it fails.
    for (const QPoint &caption : captions)
        EXPECT_TRUE(frame.contains(QPoint(caption.x() + 93, caption.y()))) << caption.x() << ", " << caption.y();
    EXPECT_EQ(captions[1].y(), captions[0].y()) << "row by row";
    // The fourth caption is back in the first column one row down, so a bottom legend fills each
    // row before starting the next.
    EXPECT_EQ(captions[3].x(), captions[0].x());
    EXPECT_EQ(captions[3].y(), captions[0].y() + 310);
}

TEST(LegendLayout, ARightLegendOnAShortChartWrapsIntoColumns)
{
    FixedTextMeasures measures(10, 100);
    TBasicGraph chart(QStringLiteral("graph"));
    chart.size.SetValue(QPoint(10000, 2000));
    // Ten entries at four to a column need three columns, the last holding two.
    addEntries(chart, 10);
    chart.LayoutLegend();
    // (2000 - 700 - 310) / 310 + 1 = 4 rows fit: 3 columns of 4 rows, the pitch held at 1.2 x 310.
    EXPECT_EQ(chart.legend.column_count, 3);
    EXPECT_EQ(chart.legend.row_count, 4);
    // Inside the margins each column is 443 wide with 500 between columns: 3 x 943 - 500 = 2329.
    // The expected pitch of 330 is the 990 left after the margins and one row, shared by the three
    // gaps between four rows.
    const int columnWidth = 943 * 3 - 500;
    EXPECT_EQ(box(chart.legend), QRect(10000 - 1050 - columnWidth, (2000 - 4 * 330 - 700) / 2, columnWidth + 700,
                                       4 * 330 + 700));

    chart.size.SetValue(QPoint(10000, 100));
    chart.LayoutLegend();
    EXPECT_EQ(chart.legend.column_count, 10) << "no row fits: one row of all entries";
    EXPECT_EQ(chart.legend.row_count, 1);
    EXPECT_EQ(chart.legend.size.y, 310 + 700);
}

TEST(LegendDrawing, ABottomLegendOnOneRow)
{
    RecordedLegend legend(LegendBottom);
    RecordedChart &recorded = legend.recorded;
    TBasicGraph &chart = legend.chart;
    chart.legend.show_background.value = true;
    chart.legend.background_color.color = 0xEEEEEE;
    chart.legend.entries.push_back(entry(QStringLiteral("abc")));
    chart.legend.entries.push_back(entry(QStringLiteral("de"), 100, true));
    // Both cells use the line's sample of 700 although only the second entry has a line, so that
    // the captions line up: 2 x 1493 + 200 = 3186.
    chart.LayoutLegend();
    // Sample 700 (a line), cell 700 + 93 + 700, so the box is (10000 - 3186) / 2 wide from 3407.
    ASSERT_EQ(box(chart.legend), QRect(3407, 6140, 3186, 1010));
    // Empties the log so that the list taken next holds the calls of DrawLegend alone.
    recorded.calls();
    ASSERT_TRUE(chart.DrawLegend());
    const QStringList calls = recorded.calls();
    const int y = 6140 + 350 + 155 + 155;
    // The first caption starts after the 350 margin, the 700 sample (as two halves) and a gap of
    // 200. The second entry is one cell of 1493 further on, and its line covers the whole sample
    // from 5250 to 5950.
    const QStringList expected = {
        QStringLiteral("SetFillColor(0xEEEEEE)"),
        QStringLiteral("SetPen(3, 0x7F7F7F, 1, 100)"),
        QStringLiteral("Rectangle(3407, 6140, 3186, 1010, true)"),
        QStringLiteral("TextOut(%1, %2, 17, \"abc\")").arg(3407 + 350 + 350 + 350 + 200).arg(y),
        QStringLiteral("MoveTo(%1, %2)").arg(3407 + 350 + 1493).arg(y),
        QStringLiteral("LineTo(%1, %2)").arg(3407 + 350 + 1493 + 700).arg(y),
        QStringLiteral("TextOut(%1, %2, 17, \"de\")").arg(3407 + 350 + 1493 + 350 + 350 + 200).arg(y),
    };
    // The frame must come first and in this order, fill colour, pen, rectangle, because markers
    // drawn before it would be covered by the background. The later entries are only looked for
    // anywhere in the log, since the marker calls lie between them.
    EXPECT_EQ(only(calls, {"SetFillColor", "SetPen", "Rectangle", "TextOut", "MoveTo", "LineTo"}).mid(0, 3),
              expected.mid(0, 3));
    for (const QString &call : expected.mid(3))
        EXPECT_TRUE(calls.contains(call)) << call.toStdString() << "\n" << calls.join(u'\n').toStdString();
    EXPECT_TRUE(calls.contains(QStringLiteral("SetPen(2, 0xFF0000, 1, 100)"))) << "the line sample's pen";
    EXPECT_EQ(calls.filter(QStringLiteral("Rectangle(")).size(), 3) << "the frame and two square markers";
}

TEST(LegendDrawing, AUserDefinedLegendFillsColumnByColumn)
{
    RecordedLegend legend(LegendUserDefined);
    RecordedChart &recorded = legend.recorded;
    TBasicGraph &chart = legend.chart;
    chart.legend.org.SetValue(QPoint(1000, 1000));
    // Room for 2 rows (700 + 2 x 310) and 3 cells of 943 (200 + 3 x 943).
    chart.legend.size.SetValue(QPoint(200 + 3 * 943, 700 + 2 * 310));
    addEntries(chart, 5);
    ASSERT_TRUE(chart.DrawLegend());
    EXPECT_EQ(chart.legend.column_count, 3);
    EXPECT_EQ(chart.legend.row_count, 2);
    const int firstX = 1000 + 350 + 75 + 75 + 200;
    const int firstY = 1000 + 350 + 155;
    // The second caption lies under the first, not beside it, so a column is filled before the
    // next one starts; the fifth entry is alone in the third column.
    EXPECT_EQ(captionPositions(recorded.calls()),
              (QList<QPoint>{{firstX, firstY}, {firstX, firstY + 310}, {firstX + 943, firstY},
                             {firstX + 943, firstY + 310}, {firstX + 2 * 943, firstY}}));

    // Seven entries need a fourth row when only three columns fit.
    addEntries(chart, 2);
    // The list now holds seven entries. Three columns are all the width allows, so the rows grow
    // to three, one more than the box height has room for.
    ASSERT_TRUE(chart.DrawLegend());
    EXPECT_EQ(chart.legend.column_count, 3);
    EXPECT_EQ(chart.legend.row_count, 3);
}

TEST(LegendDrawing, NothingForAHiddenOrEmptyLegendOrWithoutAFacade)
{
    FixedTextMeasures measures(10, 100);
    RecordedChart recorded;
    TBasicGraph &chart = recorded.chart;
    EXPECT_TRUE(chart.DrawLegend());
    chart.legend.show.value = true;
    // Shown but without entries, the legend still draws nothing; the empty log below covers this
    // call and the hidden one before it.
    EXPECT_TRUE(chart.DrawLegend());
    EXPECT_TRUE(recorded.calls().isEmpty());

    addEntries(chart, 1);
    chart.legend.show_border.value = false;
    chart.legend.show_background.value = true;
    chart.legend.org.SetValue(QPoint(10, 20));
    chart.legend.size.SetValue(QPoint(30, 40));
    chart.legend.pos.value = LegendLeft;
    EXPECT_TRUE(chart.DrawLegend());
    // FillRect takes the right and lower edges, not a size: 10 + 30 = 40 and 20 + 40 = 60. Reading
    // the log also empties it for the last check.
    EXPECT_TRUE(recorded.calls().contains(QStringLiteral("FillRect(10, 20, 40, 60)"))) << "a background alone";

    // Without a facade both drawing calls still answer true, so callers can't take true as a sign
    // that something was drawn.
    chart.SetDrawIF(nullptr);
    EXPECT_TRUE(chart.DrawLegend());
    EXPECT_TRUE(chart.DrawLegendFrame());
    EXPECT_TRUE(recorded.calls().isEmpty());
}

// Settings read from a file may hold any number: the layout and the drawing keep to the drawing limit, never
// divide by zero and keep at least one row and column.
TEST(LegendLayout, ExtremeSettingsStayWithinTheDrawingLimit)
{
    FixedTextMeasures measures(10, 100);
    // Both ends of int, zero, negative numbers and 899, one less than the 900 of margins taken off
    // the width in a bottom layout, so that the room left is negative.
    const int values[] = {INT_MIN, -1000000, -1, 0, 1, 899, 1000000, INT_MAX};
    for (const int chartSize : values) {
        for (const int fontHeight : {INT_MIN, 0, 310, INT_MAX}) {
            for (const ecLegendPos pos : {LegendUserDefined, LegendRight, LegendBottom}) {
                SCOPED_TRACE(testing::Message() << chartSize << ", " << fontHeight << ", " << int(pos));
                RecordedChart recorded;
                TBasicGraph &chart = recorded.chart;
                chart.size.SetValue(QPoint(chartSize, chartSize));
                chart.legend.size.SetValue(QPoint(chartSize, chartSize));
                chart.legend.org.SetValue(QPoint(chartSize, -chartSize / 2));
                chart.legend.font.height = fontHeight;
                chart.legend.show.value = true;
                chart.legend.pos.value = pos;
                chart.title.show.value = true;
                chart.title.font.height = fontHeight;
                // The marker sizes are the extremes of int, at the first and last entry, so that
                // the search for the largest meets both; the 30 ordinary entries between them
                // force wrapping.
                chart.legend.entries.push_back(entry(QStringLiteral("a"), INT_MAX, true));
                addEntries(chart, 30);
                chart.legend.entries.push_back(entry(QStringLiteral("b"), INT_MIN));
                chart.LayoutLegend();
                EXPECT_TRUE(chart.DrawLegend());
                EXPECT_GE(chart.legend.column_count, 1);
                EXPECT_GE(chart.legend.row_count, 1);
                // A user-defined box is the caller's own and the layout does not change it, so the
                // limit is checked only for the computed positions.
                if (pos == LegendUserDefined)
                    continue;
                // Widened to 64 bits before abs, because the absolute value of INT_MIN does not
                // fit in an int.
                for (const int value : {chart.legend.org.x, chart.legend.org.y, chart.legend.size.x,
                                        chart.legend.size.y})
                    EXPECT_LE(std::abs(qint64(value)), DrawingIntLimit);
            }
        }
    }
}
