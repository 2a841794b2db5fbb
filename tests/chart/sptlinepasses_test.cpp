// The line passes of the N-value graph, each case a list of tests drawn in a column of width 2500 (50 units per N
// on a 50 graph, 41.67 on a 60 graph) at 1:100, with the point passes left out: every pass starts at N 0 on
// depth 0, and what it draws is its MoveTo and LineTo calls.

#include "sptgraphtestsupport.h"

#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

using namespace grundora::test;

namespace {

// The empty integer stands for a missing blow count, a missing penetration or, in the fixed mode,
// a missing pitch.
constexpr qint32 Empty = zandrel::NoValueInt;

// Only the line pass: the symbols would add paths of their own.
class LinesOnly : public TDrawGrundoraSPTGraph
{
public:
    // Both point passes take the list as const, so leaving them out does not change the N values
    // that storedN checks.
    void PlotPoints(const std::vector<TSPTGraphPoint> &, int) override {}
    void PlotPointsWithNegative(const std::vector<TSPTGraphPoint> &, int) override {}
};

struct LineCase
{
    const char *name;
    SPTOptions options;
    std::vector<TSPTGraphPoint> points;
    const char *path;                  // the calls after MoveTo(0, 0), separated by "; "
    // N can come back changed in two ways: -100 marks 50 blows in 150 mm on a just-50 graph, and
    // 1500 replaces the N of blows without a written penetration.
    std::vector<qint32> storedN = {}; // N of every point afterwards, when the case looks at it
};

// The pitch is in drawing units. With 50, the line to a point beyond the limit at 2 m leaves at
// 2000 - 50 = 1950 and comes back at 2000 + 50 = 2050; with an empty pitch both happen at 2000. A
// return to an N exactly on the limit ignores the pitch and starts at the depth of that point.
SPTOptions over50(ecSPTOver50 mode, qint32 fixPitch = 0)
{
    SPTOptions options;
    options.over50 = mode;
    options.fixPitch = fixPitch;
    return options;
}

// On this graph x is N x 2500 / 60, truncated: 30 gives 1250, 50 gives 2083 and 55 gives 2291.
// With ssl60 the line from N 55 at 2 m to N 100 at 3 m leaves where it crosses 60, at 2000 + 1000
// x 5 / 45 = 2111.
SPTOptions sixty(ecSPT60Line line, ecSPTOver50 mode = SPTOver50Normal, qint32 fixPitch = 0)
{
    SPTOptions options = over50(mode, fixPitch);
    options.maximum = 60;
    // A just-50 point has 50 blows in less than 300 mm, even when its N truncates to 50: 296 mm
    // gives -50, while 300 mm stays at 50. On the just-50 line an N of 100 is drawn at 50, but the
    // crossing in the normal mode is worked out with the 100: from N 30 at 1 m it lies at 1000 +
    // 1000 x 20 / 70 = 1285.
    options.sixtyLine = line;
    return options;
}

// N 10 at 1 m, N 60 at 2 m, N 20 at 3 m.
const std::vector<TSPTGraphPoint> OutAndBack = {sptPoint(10, 300, "1"), sptPoint(60, 300, "2"),
                                                sptPoint(20, 300, "3")};
// N 10, N 60, N 70, N 20 at 1 to 4 m.
const std::vector<TSPTGraphPoint> TwoBeyond = {sptPoint(10, 300, "1"), sptPoint(60, 300, "2"),
                                               sptPoint(70, 300, "3"), sptPoint(20, 300, "4")};
// N 10 at 1 m, the given test at 2 m, N 20 at 3 m.
std::vector<TSPTGraphPoint> between(qint32 blows, qint32 penetration, const char *depth = "2")
{
    // The points around the given test show whether the line is joined through it or broken; a
    // break shows as two MoveTo calls in a row. For a refusal, N 1500 puts the crossings close to
    // its neighbours: out at 1000 + 1000 x 40 / 1490 = 1026, back at 2000 + 1000 x 1450 / 1480 =
    // 2979.
    return {sptPoint(10, 300, "1"), sptPoint(blows, penetration, depth), sptPoint(20, 300, "3")};
}
// N 30 at 1 m, 50 blows in 150 mm (N 100) at 2 m, N 20 at 3 m.
const std::vector<TSPTGraphPoint> Just50 = {sptPoint(30, 300, "1"), sptPoint(50, 150, "2"),
                                            sptPoint(20, 300, "3")};
// N 30 at 1 m, N 55 at 2 m, 50 blows in 150 mm at 3 m.
const std::vector<TSPTGraphPoint> AboveFifty = {sptPoint(30, 300, "1"), sptPoint(55, 300, "2"),
                                                sptPoint(50, 150, "3")};

// In the normal mode the line leaves and returns where it crosses the limit: from N 10 at 1 m to N
// 60 at 2 m that is 1000 + 1000 x 40 / 50 = 1800, and from there to N 20 at 3 m it is 2000 + 1000
// x 10 / 40 = 2250. The limit mode puts an N beyond the limit on the limit line and keeps one
// polyline, so it also joins two such points, where the other modes draw nothing. The last point
// with a depth sets the bottom, and a deeper point before it ends the pass.
const LineCase LineCases[] = {
    {"normal_leaves_and_returns_at_the_limit_crossings", over50(SPTOver50Normal), OutAndBack,
     "MoveTo(500, 1000); LineTo(2500, 1800); MoveTo(2500, 2250); LineTo(1000, 3000)"},
    {"fixed_leaves_and_returns_a_pitch_off_the_depths", over50(SPTOver50Fixed, 50), OutAndBack,
     "MoveTo(500, 1000); LineTo(2500, 1950); MoveTo(2500, 2050); LineTo(1000, 3000)"},
    {"fixed_without_a_pitch_leaves_at_the_depths", over50(SPTOver50Fixed, Empty), OutAndBack,
     "MoveTo(500, 1000); LineTo(2500, 2000); MoveTo(2500, 2000); LineTo(1000, 3000)"},
    {"limit_is_one_polyline_on_the_limit_line", over50(SPTOver50Limit), OutAndBack,
     "MoveTo(500, 1000); LineTo(2500, 2000); LineTo(1000, 3000)"},
    {"normal_0_blows_in_0_mm_breaks_the_line", over50(SPTOver50Normal), between(0, 0),
     "MoveTo(500, 1000); MoveTo(1000, 3000)"},
    {"limit_0_blows_in_0_mm_breaks_the_line", over50(SPTOver50Limit), between(0, 0),
     "MoveTo(500, 1000); MoveTo(1000, 3000)"},
    {"normal_nothing_between_two_beyond", over50(SPTOver50Normal), TwoBeyond,
     "MoveTo(500, 1000); LineTo(2500, 1800); MoveTo(2500, 3400); LineTo(1000, 4000)"},
    {"fixed_nothing_between_two_beyond", over50(SPTOver50Fixed, 50), TwoBeyond,
     "MoveTo(500, 1000); LineTo(2500, 1950); MoveTo(2500, 3050); LineTo(1000, 4000)"},
    {"limit_joins_two_beyond", over50(SPTOver50Limit), TwoBeyond,
     "MoveTo(500, 1000); LineTo(2500, 2000); LineTo(2500, 3000); LineTo(1000, 4000)"},
    {"fixed_returns_onto_the_limit_at_the_depth", over50(SPTOver50Fixed, 50),
     {sptPoint(10, 300, "1"), sptPoint(60, 300, "2"), sptPoint(50, 300, "3")},
     "MoveTo(500, 1000); LineTo(2500, 1950); MoveTo(2500, 3000)"},
    {"normal_on_the_limit_then_beyond_adds_nothing", over50(SPTOver50Normal),
     {sptPoint(10, 300, "1"), sptPoint(50, 300, "2"), sptPoint(60, 300, "3")},
     "MoveTo(500, 1000); LineTo(2500, 2000)"},
    {"a_point_deeper_than_the_last_ends_the_pass", over50(SPTOver50Normal),
     {sptPoint(10, 300, "1"), sptPoint(20, 300, "5"), sptPoint(30, 300, "3")}, "MoveTo(500, 1000)"},
    {"a_point_as_deep_as_the_last_is_still_joined", over50(SPTOver50Normal),
     {sptPoint(10, 300, "1"), sptPoint(20, 300, "3"), sptPoint(30, 300, "3")},
     "MoveTo(500, 1000); LineTo(1000, 3000); LineTo(1500, 3000)"},
    // Empty totals: blows over no written penetration join like no penetration (N 1500), the rest is no data.
    {"normal_a_refusal_leaves_at_the_limit", over50(SPTOver50Normal), between(99, Empty),
     "MoveTo(500, 1000); LineTo(2500, 1026); MoveTo(2500, 2979); LineTo(1000, 3000)", {10, 1500, 20}},
    {"limit_a_refusal_is_joined_on_the_limit_line", over50(SPTOver50Limit), between(99, Empty),
     "MoveTo(500, 1000); LineTo(2500, 2000); LineTo(1000, 3000)"},
    {"no_blow_count_breaks_the_line", over50(SPTOver50Limit), between(Empty, 300),
     "MoveTo(500, 1000); MoveTo(1000, 3000)"},
    {"no_blows_and_no_penetration_text_break_the_line", over50(SPTOver50Limit), between(0, Empty),
     "MoveTo(500, 1000); MoveTo(1000, 3000)"},
    {"a_point_without_a_depth_breaks_the_line", over50(SPTOver50Limit), between(30, 300, ""),
     "MoveTo(500, 1000); MoveTo(1000, 3000)"},
    {"a_last_point_without_a_depth_leaves_the_bottom_at_the_one_before", over50(SPTOver50Normal),
     {sptPoint(10, 300, "1"), sptPoint(20, 300, "3"), sptPoint(30, 300, "")},
     "MoveTo(500, 1000); LineTo(1000, 3000)"},
    // A 60 graph.
    {"ssl60_joins_up_to_60", sixty(SPT60LineSSL60), AboveFifty,
     "MoveTo(1250, 1000); LineTo(2291, 2000); LineTo(2500, 2111)", {30, 55, 100}},
    {"over50_on_a_60_graph_draws_as_ssl60", sixty(SPT60LineOver50), AboveFifty,
     "MoveTo(1250, 1000); LineTo(2291, 2000); LineTo(2500, 2111)", {30, 55, 100}},
    {"ssl50_leaves_at_50", sixty(SPT60LineSSL50),
     {sptPoint(30, 300, "1"), sptPoint(55, 300, "2"), sptPoint(20, 300, "3")},
     "MoveTo(1250, 1000); LineTo(2083, 1800); MoveTo(2083, 2142); LineTo(833, 3000)"},
    {"just50_normal_leaves_and_returns_at_50", sixty(SPT60LineJust50), Just50,
     "MoveTo(1250, 1000); LineTo(2083, 1285); MoveTo(2083, 2625); LineTo(833, 3000)", {30, -100, 20}},
    {"just50_limit_joins_at_50", sixty(SPT60LineJust50, SPTOver50Limit), Just50,
     "MoveTo(1250, 1000); LineTo(2083, 2000); LineTo(833, 3000)", {30, -100, 20}},
    {"just50_fixed_leaves_and_returns_at_50_a_pitch_off", sixty(SPT60LineJust50, SPTOver50Fixed, 50), Just50,
     "MoveTo(1250, 1000); LineTo(2083, 1950); MoveTo(2083, 2050); LineTo(833, 3000)", {30, -100, 20}},
    {"just50_marks_50_blows_short_of_300_mm", sixty(SPT60LineJust50),
     {sptPoint(30, 300, "1"), sptPoint(50, 296, "2"), sptPoint(50, 300, "3"), sptPoint(50, 299, "4")},
     "MoveTo(1250, 1000); LineTo(2083, 2000); LineTo(2083, 3000); LineTo(2083, 4000)", {30, -50, 50, -50}},
    {"just50_normal_joins_a_just50_below_60_at_50", sixty(SPT60LineJust50),
     {sptPoint(30, 300, "1"), sptPoint(50, 280, "2")}, "MoveTo(1250, 1000); LineTo(2083, 1869)", {30, -53}},
    {"just50_normal_nothing_from_a_just50_to_a_just50", sixty(SPT60LineJust50),
     {sptPoint(30, 300, "1"), sptPoint(50, 150, "2"), sptPoint(50, 280, "3"), sptPoint(20, 300, "4")},
     "MoveTo(1250, 1000); LineTo(2083, 1285); MoveTo(2083, 3090); LineTo(833, 4000)", {30, -100, -53, 20}},
    {"just50_normal_starts_again_at_n_from_50_up", sixty(SPT60LineJust50),
     {sptPoint(30, 300, "1"), sptPoint(50, 150, "2"), sptPoint(55, 300, "3")},
     "MoveTo(1250, 1000); LineTo(2083, 1285); MoveTo(2291, 3000)"},
    {"just50_normal_after_a_break_draws_nothing_to_50", sixty(SPT60LineJust50),
     {sptPoint(30, 300, "1"), sptPoint(0, 0, "2"), sptPoint(50, 150, "3")}, "MoveTo(1250, 1000)",
     {30, 1500, -100}},
    {"just50_fixed_returns_from_the_limit_to_a_full_50", sixty(SPT60LineJust50, SPTOver50Fixed, 50),
     {sptPoint(30, 300, "1"), sptPoint(70, 300, "2"), sptPoint(50, 300, "3")},
     "MoveTo(1250, 1000); LineTo(2500, 1950); MoveTo(2500, 2050); LineTo(2083, 3000)", {30, 70, 50}},
    {"just50_fixed_joins_a_just50_below_60_at_50_a_pitch_up", sixty(SPT60LineJust50, SPTOver50Fixed, 50),
     {sptPoint(30, 300, "1"), sptPoint(50, 280, "2")}, "MoveTo(1250, 1000); LineTo(2083, 1950)", {30, -53}},
    {"just50_fixed_returns_from_50_to_n_below_50", sixty(SPT60LineJust50, SPTOver50Fixed, 50),
     {sptPoint(30, 300, "1"), sptPoint(50, 150, "2"), sptPoint(45, 300, "3")},
     "MoveTo(1250, 1000); LineTo(2083, 1950); MoveTo(2083, 2050); LineTo(1875, 3000)"},
    {"just50_fixed_starts_again_at_n_from_50_up", sixty(SPT60LineJust50, SPTOver50Fixed, 50),
     {sptPoint(30, 300, "1"), sptPoint(50, 150, "2"), sptPoint(55, 300, "3")},
     "MoveTo(1250, 1000); LineTo(2083, 1950); MoveTo(2291, 3000)"},
    {"just50_fixed_nothing_from_a_just50_to_a_just50", sixty(SPT60LineJust50, SPTOver50Fixed, 50),
     {sptPoint(30, 300, "1"), sptPoint(50, 150, "2"), sptPoint(50, 280, "3"), sptPoint(20, 300, "4")},
     "MoveTo(1250, 1000); LineTo(2083, 1950); MoveTo(2083, 3050); LineTo(833, 4000)", {30, -100, -53, 20}},
    {"just50_fixed_returns_onto_the_limit_at_the_depth", sixty(SPT60LineJust50, SPTOver50Fixed, 50),
     {sptPoint(30, 300, "1"), sptPoint(70, 300, "2"), sptPoint(60, 300, "3")},
     "MoveTo(1250, 1000); LineTo(2500, 1950); MoveTo(2500, 3000)"},
    {"just50_fixed_nothing_from_above_to_a_just50_on_the_limit", sixty(SPT60LineJust50, SPTOver50Fixed, 50),
     {sptPoint(30, 300, "1"), sptPoint(70, 300, "2"), sptPoint(50, 250, "3")},
     "MoveTo(1250, 1000); LineTo(2500, 1950)", {30, 70, -60}},
    {"just50_fixed_starts_again_at_a_full_50_after_a_just50", sixty(SPT60LineJust50, SPTOver50Fixed, 50),
     {sptPoint(30, 300, "1"), sptPoint(50, 150, "2"), sptPoint(50, 300, "3")},
     "MoveTo(1250, 1000); LineTo(2083, 1950); MoveTo(2083, 3000)", {30, -100, 50}},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.name;
}

class SPTLinePass : public SPTGraphTest, public ::testing::WithParamInterface<LineCase>
{
};

// A case may expect a MoveTo with no line to it: after a just-50 at 2 m, N 55 at 3 m gives only
// MoveTo(2291, 3000), since neither point lies below 50 and the line starts again there.
TEST_P(SPTLinePass, JoinsThePoints)
{
    const LineCase &c = GetParam();
    // Draw writes its marks into the list it is given. The copy keeps LineCases as written and
    // lets the marks be read back below.
    std::vector<TSPTGraphPoint> points = c.points;
    LinesOnly graph;
    setUp(graph, c.options);
    // The log needs no emptying before this call: the constructor of the fixture has done it, and
    // pathCalls drops the calls that only set pens, fonts or colours.
    graph.Draw(points, 0, 0, 2500);

    QStringList expected = QString::fromLatin1(c.path).split(QStringLiteral("; "));
    expected.prepend(QStringLiteral("MoveTo(0, 0)"));
    EXPECT_EQ(pathCalls(calls()), expected);
    if (!c.storedN.empty()) {
        // The N of every point is compared, so a mark on the wrong point fails too: in 30, -50,
        // 50, -50 the full 50 has to stay positive.
        std::vector<qint32> stored;
        for (const TSPTGraphPoint &point : points)
            stored.push_back(point.N);
        EXPECT_EQ(stored, c.storedN);
    }
}

// The case name becomes the last part of the test name. GoogleTest takes letters, digits and
// underscores there, and no name may occur twice.
INSTANTIATE_TEST_SUITE_P(Cases, SPTLinePass, ::testing::ValuesIn(LineCases),
                         [](const ::testing::TestParamInfo<LineCase> &info) { return info.param.name; });

} // namespace
