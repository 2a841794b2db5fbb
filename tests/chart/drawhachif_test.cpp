/*
 * Checks how the hatch of an entry is drawn into a rectangle, by comparing the drawing calls it
 * causes. DrawPattern fills the background if asked, sets the black fill colour, then draws fixed
 * diagonals for a few special codes or else the entry's tiles in order. A tile rules parallel
 * lines, stamps its commands on a lattice, or refers to the entries of another code in the same
 * list. Lines are cut at the rectangle's edges, while shapes that cross them are dropped whole.
 * The renderer must be attached to a drawing interface and a hatch set first, and it keeps its
 * scale between calls.
 */
#include "hatchtestsupport.h"

#include "chart/drawhachif.h"

#include "classification/hachset.h"
#include "foundation/values/novalue.h"

#include <vector>

using namespace grundora::test;
using zandrel::draw::TDrawHachIF;

namespace {

const QString BlackFill = QStringLiteral("SetFillColor(0x000000)");

// Attaches one renderer to the recording interface of the base class and to a hatch set that
// starts without the entries a test needs. Tests with references append theirs later, and the
// renderer finds them because it works on this same set.
class HatchPatternTest : public HatchDrawingTest
{
protected:
    HatchPatternTest() { renderer.Attach(&draw, &set); }

    // The strokes of entry drawn at scale into rect, after the black fill every pattern starts with.
    QStringList drawn(const THachEntry &entry, const TRect &rect, double scale = 1.0)
    {
        // The renderer is shared by all cases of a test, so the scale is set anew each time and a
        // case cannot inherit the one before it.
        renderer.SetScale(scale);
        renderer.DrawPattern(entry, rect, false, 0);
        QStringList result = strokes();
        // QStringList::value gives an empty string when nothing was drawn, so this fails as an
        // expectation instead of reading past the end.
        EXPECT_EQ(result.value(0), BlackFill);
        return result.mid(1);
    }
    // Wraps the tile in an entry whose code has no special form, so that the tile itself is drawn.
    QStringList drawnTile(const THachPattern &tile, const TRect &rect, double scale = 1.0)
    {
        return drawn(hatchEntry(1, 1, {tile}), rect, scale);
    }

    THachSet set;
    TDrawHachIF renderer;
};

// One line across the full width, offsetY below the top: the inset is 0, and without a pitch the
// line is not repeated.
THachPattern hline(qint32 offsetY)
{
    return hatchTile({.offsetY = offsetY}, {hatchCommand(THachCommand::Hline, 0)});
}

// One code is crossed in lists 1 and 3 alike, while the others have their form only in list 2. The
// hline tile reveals which way was taken: if tiles are drawn, it appears at 500 x 1.4 = 700.
TEST_F(HatchPatternTest, SpecialEntriesDrawTheirDiagonalsWhateverTheirTiles)
{
    // Each double diagonal is a pair of parallels whose ends lie 70 apart, 50 units at scale 1.4:
    // one starts at 800 - 70 = 730, the other ends at 70.
    const QStringList crossed{"(730,0)-(0,1000)", "(800,0)-(70,1000)", "(0,0)-(730,1000)", "(70,0)-(800,1000)"};
    const QStringList fill{"(730,0)-(0,1000)", "(800,0)-(70,1000)"};
    const struct
    {
        const char *label;
        qint32 codeType;
        qint32 code;
        QStringList expected;
    } cases[] = {
        {"crossed_rock", 1, 534000000, crossed},
        {"crossed_in_any_list", 3, 534000000, crossed},
        {"made_ground_form", 2, 599200001, fill},
        {"fill_form", 2, 599200002, fill},
        {"topsoil_form", 2, 599200003, {"(800,0)-(0,1000)"}},
        {"topsoil_code_as_rock_draws_its_tiles", 1, 599200003, {"(0,700)-(800,700)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // trunc(1.4 x 50) is 70 in double arithmetic.
        EXPECT_EQ(drawn(hatchEntry(c.codeType, c.code, {hline(500)}), {0, 0, 800, 1000}, 1.4), c.expected);
    }
}

// These methods need no entry and set no fill colour, so the strokes are the lines alone. The gap
// of the double diagonal follows the scale; the single one just joins the top right corner to the
// bottom left.
TEST_F(HatchPatternTest, DiagonalsOfTheFillSignsStandAlone)
{
    renderer.SetScale(1.4);
    renderer.DrawDoubleDiagonal({0, 0, 800, 1000});
    renderer.DrawDiagonal({100, 50, 400, 950});
    EXPECT_EQ(strokes(), (QStringList{"(730,0)-(0,1000)", "(800,0)-(70,1000)", "(400,50)-(100,950)"}));
}

// A given colour other than 0 wins, and 0 means to take the entry's colour if it has one. White is
// not painted and does not fall back to the entry's colour.
TEST_F(HatchPatternTest, BackgroundIsNeverBlackOrWhite)
{
    const struct
    {
        const char *label;
        bool fill;
        TColor color;
        bool entryHasColor;
        TColor entryColor;
        QStringList expected;
    } cases[] = {
        {"fill_off", false, 0x123456, true, 0x00FF00, {}},
        {"given_colour", true, 0x123456, true, 0x00FF00, {"SetFillColor(0x123456)", "FillRect(10, 20, 110, 220)"}},
        {"entry_colour", true, 0, true, 0x00FF00, {"SetFillColor(0x00FF00)", "FillRect(10, 20, 110, 220)"}},
        {"entry_without_colour", true, 0, false, 0xFFFFFF, {}},
        {"white_given", true, 0xFFFFFF, true, 0x00FF00, {}},
        {"entry_colour_black", true, 0, true, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        THachEntry entry = hatchEntry(1, 5, {});
        entry.colorFlag = c.entryHasColor;
        entry.color = c.entryColor;
        renderer.DrawPattern(entry, {10, 20, 110, 220}, c.fill, c.color);
        // Black is set again after every background, also when none is painted, so that filled
        // shapes of the pattern do not take the background colour.
        EXPECT_EQ(calls(), c.expected + QStringList{BlackFill});
    }
}

// Offsets, pitches and the inset are in tile units and get multiplied by scale; rect and the
// expected strokes are in drawing units.
struct LineTileCase
{
    const char *label;
    double scale;
    TRect rect;
    TileLayout layout;
    qint32 inset;
    QStringList expected;
};

// Lines stand at left + offset + n x pitch, strictly between the two side edges, and the inset
// shortens them at both ends. With offset 10 and pitch 30 they are at 10, 40 and 70; the one at
// 100 would lie on the right edge. A pitch of 0 or less gives a single line, since stepping by it
// would never reach the right edge.
TEST_F(HatchPatternTest, VerticalLineTiles)
{
    const LineTileCase cases[] = {
        {"pitch_from_offset", 1, {0, 0, 100, 50}, {.offsetX = 10, .moveX = 30}, 5,
         {"(10,5)-(10,45)", "(40,5)-(40,45)", "(70,5)-(70,45)"}},
        {"line_on_the_left_edge_is_not_drawn", 1, {0, 0, 100, 50}, {.moveX = 50}, 0, {"(50,0)-(50,50)"}},
        {"inset_of_half_the_height", 1, {0, 0, 100, 50}, {.offsetX = 10, .moveX = 30}, 25, {}},
        {"pitch_0_one_line", 1, {0, 0, 100, 50}, {.offsetX = 20}, 5, {"(20,5)-(20,45)"}},
        {"negative_pitch_one_line", 1, {0, 0, 100, 50}, {.offsetX = 20, .moveX = -30}, 5, {"(20,5)-(20,45)"}},
        {"scaled", 1.4, {0, 0, 100, 50}, {.offsetX = 10, .moveX = 30}, 5,
         {"(14,7)-(14,43)", "(56,7)-(56,43)", "(98,7)-(98,43)"}},
        {"offset_from_the_left_edge", 1, {200, 100, 300, 150}, {.offsetX = 10, .moveX = 40}, 0,
         {"(210,100)-(210,150)", "(250,100)-(250,150)", "(290,100)-(290,150)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(drawnTile(hatchTile(c.layout, {hatchCommand(THachCommand::Vline, c.inset)}), c.rect, c.scale),
                  c.expected);
    }
}

// The same rules turned by a quarter. In the scaled case the first line is at 100 + 14 = 114 and
// the pitch is 56, giving 170; the next, 226, is past the bottom at 200.
TEST_F(HatchPatternTest, HorizontalLineTiles)
{
    const LineTileCase cases[] = {
        {"pitch_from_offset", 1, {0, 0, 50, 100}, {.offsetY = 10, .moveY = 30}, 5,
         {"(5,10)-(45,10)", "(5,40)-(45,40)", "(5,70)-(45,70)"}},
        {"inset_of_half_the_width", 1, {0, 0, 50, 100}, {.offsetY = 10, .moveY = 30}, 25, {}},
        {"pitch_0_one_line", 1, {0, 0, 50, 100}, {.offsetY = 20}, 0, {"(0,20)-(50,20)"}},
        {"negative_pitch_one_line", 1, {0, 0, 50, 100}, {.offsetY = 20, .moveY = -5}, 0, {"(0,20)-(50,20)"}},
        {"scaled_from_the_top_edge", 1.4, {0, 100, 50, 200}, {.offsetY = 10, .moveY = 40}, 5,
         {"(7,114)-(43,114)", "(7,170)-(43,170)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(drawnTile(hatchTile(c.layout, {hatchCommand(THachCommand::Hline, c.inset)}), c.rect, c.scale),
                  c.expected);
    }
}

// Circles of radius r at x = from, from + step, ... below to, in the row y.
QStringList circleRow(int y, int from, int to, int step, int r)
{
    QStringList result;
    for (int x = from; x < to; x += step)
        result << QStringLiteral("Circle(%1, %2, %3, false)").arg(x).arg(y).arg(r);
    return result;
}

// Stamps repeat by moveX along a row and by moveY from row to row, and slide shifts the start of
// each further row. A pitch of 0 stamps once in that direction. A circle may touch an edge but not
// cross it: with radius 10 the row at 90 is kept in a height of 100, while the stamp at x 0 is
// lost.
TEST_F(HatchPatternTest, LatticeOfStamps)
{
    const THachCommand circle5 = hatchCommand(THachCommand::Circle, 0, 0, 5);
    // A circle of radius 0 marks the bare lattice point and is kept even on the edge, so that the
    // row starts can be read off.
    const THachCommand point = hatchCommand(THachCommand::Circle, 0, 0, 0);
    const struct
    {
        const char *label;
        TRect rect;
        TileLayout layout;
        THachCommand command;
        QStringList expected;
    } cases[] = {
        {"circles_crossing_an_edge_are_dropped", {0, 0, 100, 100}, {.offsetY = 10, .moveX = 30, .moveY = 40},
         hatchCommand(THachCommand::Circle, 0, 0, 10),
         circleRow(10, 30, 100, 30, 10) + circleRow(50, 30, 100, 30, 10) + circleRow(90, 30, 100, 30, 10)},
        {"pitch_0_once_per_row", {0, 0, 100, 100}, {.offsetX = 50, .offsetY = 10, .moveY = 40}, circle5,
         circleRow(10, 50, 51, 1, 5) + circleRow(50, 50, 51, 1, 5) + circleRow(90, 50, 51, 1, 5)},
        {"row_pitch_0_one_row", {0, 0, 100, 100}, {.offsetX = 10, .offsetY = 10, .moveX = 30}, circle5,
         circleRow(10, 10, 100, 30, 5)},
        {"negative_row_pitch_one_row", {0, 0, 100, 100}, {.offsetX = 10, .offsetY = 10, .moveX = 30, .moveY = -100},
         circle5, circleRow(10, 10, 100, 30, 5)},
        {"start_below_the_bottom", {0, 0, 100, 100}, {.offsetY = 100, .moveX = 30, .moveY = 30}, circle5, {}},
        // Row starts 0, 25, 50 - 40: within one pitch of the left edge at 0.
        {"slide_at_the_left_edge", {0, 0, 100, 100}, {.offsetY = 10, .moveX = 40, .moveY = 30, .slide = 25}, point,
         circleRow(10, 0, 100, 40, 0) + circleRow(40, 25, 100, 40, 0) + circleRow(70, 10, 100, 40, 0)},
        // Row starts 400, 385, 370: every row adds the slide and takes a pitch back, drifting left of the edge.
        {"slide_drifts_in_a_right_half", {400, 0, 800, 100},
         {.offsetY = 10, .moveX = 40, .moveY = 30, .slide = 25}, point,
         circleRow(10, 400, 800, 40, 0) + circleRow(40, 425, 800, 40, 0) + circleRow(70, 410, 800, 40, 0)},
    };
    // In the right-half case the stamps at 385 and 370 lie outside the rectangle, so the first
    // ones seen in those rows are one pitch further, at 425 and 410.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(drawnTile(hatchTile(c.layout, {c.command}), c.rect), c.expected);
    }
}

TEST_F(HatchPatternTest, LatticeLinesAreCutAtTheEdges)
{
    // The stamps stand at x -20 and 80, so their lines run from -20 to 30 and from 80 to 130, and
    // each loses the part outside 0 to 100.
    const THachPattern tile = hatchTile({.offsetX = -20, .offsetY = 20, .moveX = 100},
                                        {hatchCommand(THachCommand::Move, 0, 0), hatchCommand(THachCommand::Line, 50, 0)});
    EXPECT_EQ(drawnTile(tile, {0, 0, 100, 100}), (QStringList{"(0,20)-(30,20)", "(80,20)-(100,20)"}));
}

// The stamps left of the rectangle draw nothing, but the last of them leaves the current point where the first
// visible stamp's line starts.
TEST_F(HatchPatternTest, LineFromAStampLeftOfTheRectangle)
{
    // Each stamp draws to (x + 30, 10) from where the one before it moved to, (x - 40, 30). For
    // the stamp at 120 that is (80, 30) to (150, 10), which meets the left edge at y 24.3, cut to
    // 24. Skipping stamps outside the rectangle would lose that starting point.
    const THachPattern tile = hatchTile({.offsetX = -100, .offsetY = 10, .moveX = 40},
                                        {hatchCommand(THachCommand::Line, 30, 0), hatchCommand(THachCommand::Move, 0, 20)});
    EXPECT_EQ(drawnTile(tile, {100, 0, 300, 100}),
              (QStringList{"(100,12)-(110,10)", "(100,24)-(150,10)", "(120,30)-(190,10)", "(160,30)-(230,10)",
                           "(200,30)-(270,10)", "(240,30)-(300,12)"}));
}

TEST_F(HatchPatternTest, ChainedLinesContinueThePathUntilCut)
{
    const THachPattern tile = hatchTile({.offsetX = 80, .offsetY = 50},
                                        {hatchCommand(THachCommand::Move, 0, 0), hatchCommand(THachCommand::Line, 30, 0),
                                         hatchCommand(THachCommand::Line, 30, 20), hatchCommand(THachCommand::Line, 10, 30),
                                         hatchCommand(THachCommand::Line, 0, 40)});
    // The raw calls are compared here, because strokes() would not show which lines share one
    // path. The second line, from (110, 50) to (110, 70), lies wholly past the right edge and
    // separates the two paths.
    renderer.DrawPattern(hatchEntry(1, 1, {tile}), {0, 0, 100, 100}, false, 0);
    // The pen ends at the cut end (100, 50) but the current point at (110, 50); the line back in is cut at its
    // start and the next continues the path.
    EXPECT_EQ(calls(), (QStringList{BlackFill, "MoveTo(80, 50)", "LineTo(100, 50)", "StrokePath(false, false, true)",
                                    "MoveTo(100, 75)", "LineTo(90, 80)", "LineTo(80, 90)",
                                    "StrokePath(false, false, true)"}));
}

TEST_F(HatchPatternTest, LinePassingBesideACornerDrawsNothing)
{
    // The first line runs from (-20, 5) to (5, -20) and passes outside the corner at (0, 0),
    // although it crosses the extended lines of both edges. The second starts at its end (5, -20)
    // and enters through the top at x 17.9, cut to 17.
    const THachPattern tile = hatchTile({}, {hatchCommand(THachCommand::Move, -20, 5), hatchCommand(THachCommand::Line, 5, -20),
                                             hatchCommand(THachCommand::Line, 50, 50)});
    EXPECT_EQ(drawnTile(tile, {0, 0, 100, 100}), QStringList{"(17,0)-(50,50)"});
}

// Each command is placed at (50, 50) in a square of 100, and its whole extent must lie inside,
// edges included. A negative width is turned into a start further left: 50 - 20 = 30. A triangle's
// height keeps its sign, since that says whether the point is above or below the base: base 5 with
// height 10 would reach -5 and is dropped.
TEST_F(HatchPatternTest, ShapesOutsideTheRectangleAreDropped)
{
    const struct
    {
        const char *label;
        THachCommand command;
        QString expected; // empty: dropped
    } cases[] = {
        {"triangle", hatchCommand(THachCommand::Triangle, 0, 0, 20, 10), "Triangle(50, 50, 20, 10, false)"},
        {"triangle_leftwards", hatchCommand(THachCommand::Triangle, 0, 0, -20, 10, 1), "Triangle(30, 50, 20, 10, true)"},
        {"triangle_pointing_down", hatchCommand(THachCommand::Triangle, 0, 0, 20, -10), "Triangle(50, 50, 20, -10, false)"},
        {"triangle_past_the_right_edge", hatchCommand(THachCommand::Triangle, 40, 0, 20, 10), ""},
        {"triangle_apex_above_the_top", hatchCommand(THachCommand::Triangle, 0, -45, 20, 10), ""},
        {"triangle_point_below_the_bottom", hatchCommand(THachCommand::Triangle, 0, 45, 20, -10), ""},
        {"rectangle", hatchCommand(THachCommand::Rectangle, 0, 0, 20, 10, 1), "Rectangle(50, 50, 20, 10, true)"},
        {"rectangle_negative_sizes", hatchCommand(THachCommand::Rectangle, 0, 0, -20, -10),
         "Rectangle(30, 40, 20, 10, false)"},
        {"rectangle_touching_the_right_edge", hatchCommand(THachCommand::Rectangle, 40, 0, 10, 10),
         "Rectangle(90, 50, 10, 10, false)"},
        {"rectangle_past_the_right_edge", hatchCommand(THachCommand::Rectangle, 41, 0, 10, 10), ""},
        {"circle_touching_every_edge", hatchCommand(THachCommand::Circle, 0, 0, 50, 1), "Circle(50, 50, 50, true)"},
        {"circle_crossing_the_edges", hatchCommand(THachCommand::Circle, 0, 0, 51), ""},
        {"circle_of_negative_size", hatchCommand(THachCommand::Circle, 0, 0, -50), "Circle(50, 50, -50, false)"},
        {"circle_of_negative_size_crossing_the_edges", hatchCommand(THachCommand::Circle, 0, 0, -51), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // An empty text stands for no strokes at all, which differs from a list holding one empty
        // string.
        const QStringList expected = c.expected.isEmpty() ? QStringList{} : QStringList{c.expected};
        EXPECT_EQ(drawnTile(hatchTile({.offsetX = 50, .offsetY = 50}, {c.command}), {0, 0, 100, 100}), expected);
    }
}

// Segments crossing a rectangle given right to left, or bottom to top, from one side to the other.
TEST_F(HatchPatternTest, ReversedRectangleHoldsNothing)
{
    // The line spans both edges, so cutting it at each edge in turn could leave a piece between
    // them. The circle stands at 100 - 150 + 100 = 50, also between the two edges, and must be
    // dropped as well.
    const THachPattern across = hatchTile({.offsetX = -150, .offsetY = 50},
                                          {hatchCommand(THachCommand::Move, -1000, 0),
                                           hatchCommand(THachCommand::Line, 1000, 0),
                                           hatchCommand(THachCommand::Circle, 100, 0, 0)});
    EXPECT_EQ(drawnTile(across, {100, 0, 0, 100}), QStringList{});
    const THachPattern down = hatchTile({.offsetX = 50, .offsetY = -150},
                                        {hatchCommand(THachCommand::Move, 0, -1000),
                                         hatchCommand(THachCommand::Line, 0, 1000)});
    EXPECT_EQ(drawnTile(down, {0, 100, 100, 0}), QStringList{});
}

// The slant is the sideways run as a percentage of the inset height: 100 over a height of 80 goes
// from (50, 10) to (130, 90). A first pass starts lines along the top from the offset on. A second
// starts at the bottom, one pitch before the first line's end, at 130 - 50 = 80 and then 30, and
// covers the corner the first pass leaves bare. With a negative slant that corner is on the other
// side.
TEST_F(HatchPatternTest, SlantLineTiles)
{
    const struct
    {
        const char *label;
        TRect rect;
        TileLayout layout;
        // The three numbers are the inset at the sides, the inset at top and bottom, and the
        // slant.
        THachCommand command; // dx, dy, slant
        QStringList expected;
    } cases[] = {
        {"slant_0_vertical_from_the_offset_on", {0, 0, 200, 100}, {.offsetX = 50, .moveX = 50},
         hatchCommand(THachCommand::Sline, 10, 10, 0), {"(50,10)-(50,90)", "(100,10)-(100,90)", "(150,10)-(150,90)"}},
        {"slant_100_runs_one_inset_height", {0, 0, 200, 100}, {.offsetX = 50, .moveX = 50},
         hatchCommand(THachCommand::Sline, 10, 10, 100),
         {"(50,10)-(130,90)", "(100,10)-(180,90)", "(150,10)-(190,50)", "(80,90)-(10,20)", "(30,90)-(10,70)"}},
        {"negative_slant", {0, 0, 200, 100}, {.offsetX = 150, .moveX = 40}, hatchCommand(THachCommand::Sline, 0, 0, -50),
         {"(150,0)-(100,100)", "(190,0)-(140,100)", "(180,100)-(200,60)"}},
        {"offset_counts_from_the_origin", {110, 0, 300, 100}, {.offsetX = 20, .moveX = 50},
         hatchCommand(THachCommand::Sline, 0, 0, 0),
         {"(120,0)-(120,100)", "(170,0)-(170,100)", "(220,0)-(220,100)", "(270,0)-(270,100)"}},
        {"pitch_0_one_line_each_way", {0, 0, 200, 100}, {.offsetX = 50}, hatchCommand(THachCommand::Sline, 0, 0, 100),
         {"(50,0)-(150,100)", "(150,100)-(50,0)"}},
        {"inset_wider_than_half", {0, 0, 200, 100}, {.offsetX = 50, .moveX = 10},
         hatchCommand(THachCommand::Sline, 100, 0, 0), {}},
        // A negative inset may not carry lines over the rectangle's edges.
        {"negative_inset_cut_at_the_rectangle", {0, 0, 100, 100}, {.offsetX = 50, .moveX = 1000},
         hatchCommand(THachCommand::Sline, -20, 0, 100), {"(50,0)-(100,50)"}},
    };
    // The case with its rectangle at 110 starts at 120 = 20 + 2 x 50. Slant lines are counted from
    // x 0 of the page and not from the rectangle's left edge, unlike the vertical lines above.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(drawnTile(hatchTile(c.layout, {c.command}), c.rect), c.expected);
    }
}

// The first tile is held to the inset, 20 to 80. The horizontal line after it must again reach
// from 0 to 100, which it would not if the narrower clip stayed in force.
TEST_F(HatchPatternTest, SlantLinesClipToTheInsetOnlyWhileDrawn)
{
    const THachEntry entry = hatchEntry(1, 1, {hatchTile({.offsetX = 50, .moveX = 1000},
                                                         {hatchCommand(THachCommand::Sline, 20, 20, 0)}),
                                               hline(50)});
    EXPECT_EQ(drawn(entry, {0, 0, 100, 100}), (QStringList{"(50,20)-(50,80)", "(0,50)-(100,50)"}));
}

TEST_F(HatchPatternTest, ReferencesDrawTheEntriesOfTheirCode)
{
    // The entry is returned as a copy, so appending more entries, which may move the stored ones,
    // does not affect it.
    auto add = [this](qint32 codeType, qint32 code, std::initializer_list<THachPattern> tiles) {
        set.GetList(codeType)->Append(hatchEntry(codeType, code, tiles));
        return set.GetList(codeType)->entries.back();
    };
    add(1, 100, {hline(10)});
    add(1, 100, {hline(15)});
    const THachEntry both = add(1, 200, {referTile(100), hline(20)});
    // A code that is already being drawn is not entered again. In the cycle below, 400 enters 500,
    // whose reference back to 400 is passed over, so 500 draws its line at 50 before 400 draws its
    // own at 40.
    const THachEntry self = add(1, 300, {referTile(300), hline(30)});
    const THachEntry cycle = add(1, 400, {referTile(500), hline(40)});
    add(1, 500, {referTile(400), hline(50)});
    // The referenced entry has no tiles, so the diagonals can only come from its code.
    const THachEntry crossed = add(1, 600, {referTile(534000000)});
    add(1, 534000000, {});
    // Code 100 exists in list 1 but not in list 2, where this entry looks for it.
    const THachEntry otherList = add(2, 700, {referTile(100), hline(70)});
    // 1001 refers to 1002, ..., 1009 to 1010; each draws a line at its last digits after its reference.
    for (qint32 code = 1001; code <= 1010; ++code)
        add(1, code, {referTile(code + 1), hline(code - 1000)});
    // The entry of code 1001, because the loop just added the last ten of this list. Appending to
    // the rock list in between would shift the index.
    const THachEntry deep = set.rock.entries[set.rock.entries.size() - 10];

    // In the deep case the eight levels below 1001 reach down to 1009, so the line at 10 of code
    // 1010 is missing. Lines come out deepest first, since each tile list puts its reference
    // before its line.
    const struct
    {
        const char *label;
        THachEntry entry;
        QStringList expected;
    } cases[] = {
        {"every_entry_of_the_code_in_list_order", both, {"(0,10)-(100,10)", "(0,15)-(100,15)", "(0,20)-(100,20)"}},
        {"self_reference_draws_nothing", self, {"(0,30)-(100,30)"}},
        {"reference_cycle_stops_at_the_repeated_code", cycle, {"(0,50)-(100,50)", "(0,40)-(100,40)"}},
        {"special_entry", crossed, {"(50,0)-(0,100)", "(100,0)-(50,100)", "(0,0)-(50,100)", "(50,0)-(100,100)"}},
        {"resolved_in_the_entry's_own_list", otherList, {"(0,70)-(100,70)"}},
        {"eight_levels_deep",
         deep,
         {"(0,9)-(100,9)", "(0,8)-(100,8)", "(0,7)-(100,7)", "(0,6)-(100,6)", "(0,5)-(100,5)", "(0,4)-(100,4)",
          "(0,3)-(100,3)", "(0,2)-(100,2)", "(0,1)-(100,1)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(drawn(c.entry, {0, 0, 100, 100}), c.expected);
    }
}

// A number read as no value (the file gave a text, a number beyond 32 bits) leaves its tile undrawn: as a
// reference the empty integer would draw the entries that have no code, as a size or an offset a figure the
// file never stated. The entry's other tiles are drawn.
TEST_F(HatchPatternTest, ATileHoldingNoValueDrawsNothing)
{
    const qint32 none = zandrel::NoValueInt;
    // Comparing codes as plain numbers would match this entry to the reference without a code, and
    // its line at 10 would show up in the strokes.
    set.rock.Append(hatchEntry(1, none, {hline(10)})); // an entry whose code the file gave as null
    THachPattern circle = hatchTile({.moveX = 20}, {hatchCommand(THachCommand::Circle, 10, 10, none, 1)});
    const struct
    {
        const char *label;
        THachPattern tile;
    } cases[] = {
        {"reference_to_no_code", referTile(none)},
        {"offset", hatchTile({.offsetY = none}, {hatchCommand(THachCommand::Hline, 0)})},
        {"step", hatchTile({.moveY = none}, {hatchCommand(THachCommand::Vline, 0)})},
        {"command_number", circle},
    };
    // The line at 40 proves that only the one tile is passed over and that the drawing goes on
    // with the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(drawn(hatchEntry(1, 5, {c.tile, hline(40)}), {0, 0, 100, 100}), QStringList{"(0,40)-(100,40)"});
    }
}

// The line takes the left, top and bottom of the rectangle and ignores its right edge.
TEST_F(HatchPatternTest, DividerRunsDownTheLeftEdge)
{
    renderer.DrawDividerLine({300, 1200, 600, 2500});
    EXPECT_EQ(strokes(), QStringList{"(300,1200)-(300,2500)"});
}

// Without Attach there is neither an interface nor a set to use, so each method must return before
// it needs one. The background is asked for too, as it comes before any tile.
TEST_F(HatchPatternTest, NothingIsDrawnBeforeAttach)
{
    TDrawHachIF lone;
    lone.DrawPattern(hatchEntry(1, 1, {hline(10)}), {0, 0, 100, 100}, true, 0x123456);
    lone.DrawDiagonal({0, 0, 100, 100});
    lone.DrawDividerLine({0, 0, 100, 100});
    EXPECT_EQ(calls(), QStringList{});
}

} // namespace
