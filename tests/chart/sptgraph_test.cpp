// The N-value graph drawer in a column of width 2500 at 1:100 (50 units per N on a 50 graph, 41.67 on a 60
// graph; 1 m is 1000 units down): symbols, arrows, labels, the clip rectangle, the facade it leaves behind.

#include "sptgraphtestsupport.h"

#include "boringdata/spt.h"
#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

using namespace grundora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The empty integer, used for a missing blow count as well as a missing penetration. sptPoint
// computes with it like with any number: 99 blows over it give an N that truncates to 0, and empty
// over empty gives N 300, so N alone cannot tell the drawer that a value is missing.
constexpr qint32 kNoBlows = zandrel::NoValueInt;

// One list of points and the exact calls its drawing must give. The first MoveTo(0, 0) and the
// MoveTo to a first point within the graph come from the line pass; circles and arrows follow.
struct SymbolCase
{
    const char *name;
    SPTOptions options;
    std::vector<TSPTGraphPoint> points;
    const char *drawing; // the paths, circles and texts, separated by "; "
};

SPTOptions mode(ecSPTOver50 over50, ecSPTArrow arrow = SPTArrowInside, qint32 circleSize = 50)
{
    SPTOptions options;
    options.over50 = over50;
    options.arrow = arrow;
    options.circleSize = circleSize;
    return options;
}

// The arrow stays inside, so it ends at its N: 50 x 41.67 gives 2083, and the arrow runs there
// from 1883.
SPTOptions sixtyGraph(ecSPT60Line line)
{
    SPTOptions options;
    options.maximum = 60;
    options.sixtyLine = line;
    return options;
}

// A symbol's x is N times the units per N, truncated: 23 x 50 = 1150, 55 x 41.67 = 2291. An arrow
// is 200 long, with a barb 50 back and 50 up. Inside it ends on the limit, 2300 to 2500, or at
// 2450 beside a limit circle of size 50; outside it starts at 2500, or at 2530 with a limit circle
// of size 80. In the last case of a 50 graph the point at 5 m still gets its circle, though the
// line pass stops before it because the list ends at 3 m.
const SymbolCase SymbolCases[] = {
    {"n23_is_a_circle_at_1150", mode(SPTOver50Normal), {sptPoint(23, 300, "1")},
     "MoveTo(0, 0); MoveTo(1150, 1000); Circle(1150, 1000, 50, true)"},
    {"n75_inside_arrow_ends_on_the_limit", mode(SPTOver50Normal), {sptPoint(75, 300, "1")},
     "MoveTo(0, 0); MoveTo(2300, 1000); LineTo(2500, 1000); LineTo(2450, 950)"},
    {"limit_mode_circle_on_the_limit_arrow_ends_beside_it", mode(SPTOver50Limit), {sptPoint(75, 300, "1")},
     "MoveTo(0, 0); MoveTo(2500, 1000); Circle(2500, 1000, 50, true); MoveTo(2250, 1000); LineTo(2450, 1000); "
     "LineTo(2400, 950)"},
    {"outside_arrow_points_away_from_the_graph", mode(SPTOver50Normal, SPTArrowOutside), {sptPoint(75, 300, "1")},
     "MoveTo(0, 0); MoveTo(2500, 1000); LineTo(2700, 1000); LineTo(2650, 950)"},
    {"limit_mode_outside_arrow_starts_past_the_circle", mode(SPTOver50Limit, SPTArrowOutside, 80),
     {sptPoint(75, 300, "1")},
     "MoveTo(0, 0); MoveTo(2500, 1000); Circle(2500, 1000, 80, true); MoveTo(2530, 1000); LineTo(2730, 1000); "
     "LineTo(2680, 950)"},
    {"no_arrow_no_symbol_beyond_the_limit", mode(SPTOver50Normal, SPTArrowNone), {sptPoint(75, 300, "1")},
     "MoveTo(0, 0)"},
    {"0_blows_in_0_mm_is_drawn_beyond_the_limit", mode(SPTOver50Normal), {sptPoint(0, 0, "1")},
     "MoveTo(0, 0); MoveTo(2300, 1000); LineTo(2500, 1000); LineTo(2450, 950)"},
    {"a_refusal_is_drawn_beyond_the_limit", mode(SPTOver50Normal), {sptPoint(99, kNoBlows, "1")},
     "MoveTo(0, 0); MoveTo(2300, 1000); LineTo(2500, 1000); LineTo(2450, 950)"},
    {"no_blow_count_has_no_symbol", mode(SPTOver50Normal), {sptPoint(kNoBlows, 300, "1"), sptPoint(kNoBlows, kNoBlows, "1")},
     "MoveTo(0, 0)"},
    {"no_blows_and_no_penetration_text_have_no_symbol", mode(SPTOver50Normal), {sptPoint(0, kNoBlows, "1")},
     "MoveTo(0, 0)"},
    {"a_point_without_a_depth_has_no_symbol", mode(SPTOver50Normal),
     {sptPoint(23, 300, "1"), sptPoint(30, 300, "")}, "MoveTo(0, 0); MoveTo(1150, 1000); Circle(1150, 1000, 50, true)"},
    {"every_symbol_is_drawn_below_the_line_pass_end", mode(SPTOver50Normal),
     {sptPoint(10, 300, "1"), sptPoint(20, 300, "5"), sptPoint(30, 300, "3")},
     "MoveTo(0, 0); MoveTo(500, 1000); Circle(500, 1000, 50, true); Circle(1000, 5000, 50, true); "
     "Circle(1500, 3000, 50, true)"},
    {"just50_on_a_60_graph_is_an_arrow_at_50", sixtyGraph(SPT60LineJust50), {sptPoint(50, 150, "1")},
     "MoveTo(0, 0); MoveTo(1883, 1000); LineTo(2083, 1000); LineTo(2033, 950)"},
    {"ssl50_on_a_60_graph_is_an_arrow_at_50", sixtyGraph(SPT60LineSSL50), {sptPoint(55, 300, "1")},
     "MoveTo(0, 0); MoveTo(1883, 1000); LineTo(2083, 1000); LineTo(2033, 950)"},
    {"ssl60_on_a_60_graph_circles_55", sixtyGraph(SPT60LineSSL60), {sptPoint(55, 300, "1")},
     "MoveTo(0, 0); MoveTo(2291, 1000); Circle(2291, 1000, 50, true)"},
    {"over50_on_a_60_graph_circles_55", sixtyGraph(SPT60LineOver50), {sptPoint(55, 300, "1")},
     "MoveTo(0, 0); MoveTo(2291, 1000); Circle(2291, 1000, 50, true)"},
};

void PrintTo(const SymbolCase &c, std::ostream *os)
{
    *os << c.name;
}

class SPTGraphSymbols : public SPTGraphTest, public ::testing::WithParamInterface<SymbolCase>
{
};

// Labels split at the first "/" for the second line of an outside arrow.
class SplitAtSlash : public TDrawGrundoraSPTGraph
{
public:
    // A label without a slash goes whole into first and leaves second empty, which is why "75"
    // with an outside arrow gives one TextOut and "50/15" gives two.
    void SplitLabel(const QString &label, QString &first, QString &second) override
    {
        first = label.section(u'/', 0, 0);
        second = label.section(u'/', 1);
    }
};

TEST_P(SPTGraphSymbols, DrawsThePoints)
{
    const SymbolCase &c = GetParam();
    // Draw takes the list by non-const reference and may mark its points, so the shared case is
    // copied first. The comparison covers the order as well as the content: an extra or swapped
    // call fails.
    std::vector<TSPTGraphPoint> points = c.points;
    EXPECT_EQ(drawingCalls(drawn(points, c.options)), QString::fromLatin1(c.drawing).split(QStringLiteral("; ")));
}

INSTANTIATE_TEST_SUITE_P(Cases, SPTGraphSymbols, ::testing::ValuesIn(SymbolCases),
                         [](const ::testing::TestParamInfo<SymbolCase> &info) { return info.param.name; });

using SPTGraph = SPTGraphTest;

// Text height 80, so 40 units per character; the label width is the column's 2500.
TEST_F(SPTGraph, LabelsStandOnTheSideTheyFit)
{
    // 40 characters of 40 units make 1600, too wide to end within the column from N 20. The label
    // stands on the right all the same, because N 20 lies in the left half.
    const char16_t *Forty = u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN";
    // Within the graph the text stands 100 units right of the N, or 100 left of it when it would
    // not fit: N 46 lies at 2300, so the text goes to 2200. Beyond the limit it stands at 2300,
    // where the inside arrow starts, and otherwise at 2500. The second line of an outside arrow
    // stands 50 further right and 170 higher.
    const struct
    {
        qint32 n;
        ecSPTArrow arrow;
        const char16_t *label;
        QStringList texts;
    } cases[] = {
        {46, SPTArrowInside, u"ABCDE", {u"TextOut(2200, 1000, 20, \"ABCDE\")"_s}}, // 2300 + 200 + 100 > 2500
        {44, SPTArrowInside, u"ABCDE", {u"TextOut(2300, 1000, 17, \"ABCDE\")"_s}}, // 2200 + 200 + 100 <= 2500
        // 2 x 1000 < 2500, though 40 characters would not fit: 1000 + 1600 + 100 > 2500
        {20, SPTArrowInside, Forty, {u"TextOut(1100, 1000, 17, \""_s + QString::fromUtf16(Forty) + u"\")"_s}},
        {75, SPTArrowInside, u"75", {u"TextOut(2300, 1000, 20, \"75\")"_s}},
        {75, SPTArrowNone, u"75", {u"TextOut(2500, 1000, 20, \"75\")"_s}},
        {75, SPTArrowOutside, u"50/15", {u"TextOut(2500, 1000, 20, \"50\")"_s, u"TextOut(2550, 830, 17, \"15\")"_s}},
        {75, SPTArrowOutside, u"75", {u"TextOut(2500, 1000, 20, \"75\")"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.label).toStdString());
        SPTOptions options;
        options.labels = true;
        options.textHeight = 80;
        options.arrow = c.arrow;
        std::vector<TSPTGraphPoint> points = {sptPoint(c.n, 300, "1")};
        points.front().label = QString::fromUtf16(c.label);
        SplitAtSlash graph;
        setUp(graph, options);
        calls();
        graph.Draw(points, 0, 0, 2500);
        QStringList texts;
        for (const QString &call : calls()) {
            if (call.startsWith(u"TextOut("))
                texts << call;
        }
        EXPECT_EQ(texts, c.texts);
    }
}

// Of these maxima only 60 gives a 60 graph; 55, 0 and 100 fall back to 50.
TEST_F(SPTGraph, SetScaleGivesTheMaximumOfTheGraph)
{
    const std::pair<int, int> cases[] = {{60, 60}, {50, 50}, {55, 50}, {0, 50}, {100, 50}};
    for (const auto &[maximum, expected] : cases) {
        TDrawGrundoraSPTGraph graph;
        graph.Setup(draw.get(), 100, false, 8, false, maximum, TSPTGraphSetting());
        EXPECT_EQ(graph.SetScale(2500, 1), expected) << maximum;
    }
}

// The clip rectangle runs from N 0 over the label width and from the top down to the last point's depth.
TEST_F(SPTGraph, ClipsToTheColumnDownToTheLastPointAndLeavesTheDefaults)
{
    TSPTGraphSetting setting;
    setting.color.color = 0x0000FF;
    TDrawGrundoraSPTGraph graph;
    graph.Setup(draw.get(), 150, false, 8, false, 50, setting);
    // The list ends at 12.30 m, and at 1:150 that is 12300 x 100 / 150 = 8200 units, the bottom of
    // the clip rectangle.
    std::vector<TSPTGraphPoint> points = {sptPoint(10, 300, "1"), sptPoint(20, 300, "12.30")};
    calls();
    graph.Draw(points, 0, 0, 2500);
    TRect clip;
    draw->GetClipRect(clip);
    EXPECT_EQ(clip, (TRect{0, 0, 2500, 8200}));

    const QStringList log = calls();
    // With fewer than six calls the first two and the last four would overlap, and the slices
    // below would say nothing about the order.
    ASSERT_GE(log.size(), 6);
    EXPECT_EQ(log.mid(0, 2), (QStringList{u"SetFontHeight(8)"_s, u"SetPenColor(0x0000FF)"_s}));
    EXPECT_EQ(log.mid(log.size() - 4),
              (QStringList{u"SetFontWidthRatio(100)"_s, u"SetFillColor(0xFFFFFF)"_s, u"SetPenColor(0x000000)"_s,
                           u"SetFontColor(0x000000)"_s}));
}

// In the DXF unit mode integers are multiplied by the scale, so the device origin is not the model-unit origin
// that comes back.
TEST_F(SPTGraph, DrawsAtTheGivenOriginAndGivesTheOriginBack)
{
    // N 23 at 1 m lies at (1150, 1000), and the origin (100, 200) moves it to (1250, 1200). The
    // DXF target multiplies this and the circle size by the scale of 100.
    const struct
    {
        int target;
        const char16_t *circle;
    } cases[] = {{zandrel::draw::TargetMetafile, u"Circle(1250, 1200, 50, true)"},
                 {zandrel::draw::TargetDxf, u"Circle(125000, 120000, 5000, true)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        ASSERT_TRUE(draw->SetTarget(c.target, -1));
        draw->SetScale(100);
        // This origin is neither zero nor the one passed to Draw, so a drawer that resets it to
        // zero or leaves its own behind fails the test.
        draw->SetOrigin(1234, 567);
        TDrawGrundoraSPTGraph graph;
        setUp(graph, {});
        std::vector<TSPTGraphPoint> points = {sptPoint(23, 300, "1")};
        calls();
        graph.Draw(points, 100, 200, 2500);
        EXPECT_TRUE(calls().contains(QString::fromUtf16(c.circle)));
        int x = 0;
        int y = 0;
        draw->GetOriginX(x);
        draw->GetOriginY(y);
        EXPECT_EQ(x, 1234);
        EXPECT_EQ(y, 567);
    }
}

TEST_F(SPTGraph, DrawsNothingWithoutAFacadeOrAPointWithADepth)
{
    std::vector<TSPTGraphPoint> points = {sptPoint(23, 300, "1")};
    // Setup is not called, so there is no facade and Draw has to return before it uses one.
    TDrawGrundoraSPTGraph unattached;
    unattached.Draw(points, 0, 0, 2500);

    // The lists are taken by value because drawn needs a list it may change. The second one holds
    // a test with N 1500, which would be an arrow if it had a depth; without one, not even the
    // MoveTo(0, 0) of the line pass appears.
    for (std::vector<TSPTGraphPoint> list : {std::vector<TSPTGraphPoint>{},
                                             std::vector<TSPTGraphPoint>{sptPoint(23, 300, ""), sptPoint(0, 0, "")}})
        EXPECT_EQ(drawingCalls(drawn(list)), QStringList());
}

// The just-50 passes mark their points in the caller's list, so a list drawn again draws otherwise.
TEST_F(SPTGraph, ASecondDrawingOfAJust50ListDiffersAFreshListDoesNot)
{
    // 50 blows in 150 mm give N 100, which the first drawing turns into -100. The copy kept in
    // fresh has the unmarked values for the third drawing.
    const std::vector<TSPTGraphPoint> fresh = {sptPoint(30, 300, "1"), sptPoint(50, 150, "2")};
    std::vector<TSPTGraphPoint> points = fresh;
    const QStringList first = drawn(points, sixtyGraph(SPT60LineJust50));
    EXPECT_NE(drawn(points, sixtyGraph(SPT60LineJust50)), first);
    points = fresh;
    EXPECT_EQ(drawn(points, sixtyGraph(SPT60LineJust50)), first);
}

TEST_F(SPTGraph, ResultTextsAreWordedWithTheDrawersMillimetres)
{
    TSPTGraphSetting setting;
    // The conversion is on by default and is switched off here, since the expected texts hold only
    // blows and penetration. The penetration of 150 mm reads 15 without the millimetre flag, in
    // centimetres.
    setting.show_conversion.value = false;
    zandrel::TSPT test;
    test.totalBlows.value = 50;
    test.totalPenetration.value = 150;
    for (const bool millimetres : {false, true}) {
        TDrawGrundoraSPTGraph graph;
        graph.Setup(draw.get(), 100, millimetres, 8, false, 50, setting);
        EXPECT_EQ(graph.GetResultText(test), millimetres ? u"50/150"_s : u"50/15"_s);
    }
}

} // namespace
