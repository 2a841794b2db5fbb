/*
 * Checks the arithmetic that turns a requested point, an alignment code, an angle and a measured
 * text extent into the point and flags for drawing. Tables of cases run through the canvas and the
 * printer rules, which differ for columns and for turned text. The extents are given as plain
 * numbers, so no font is measured. Two further tests cover the width ratio that makes text fit and
 * the placement of a text box.
 */
#include "draw/textplacement.h"

#include <gtest/gtest.h>

#include <limits>

namespace zandrel::draw {
namespace {

// The align bits are 1, 2, 4 for left, centre, right and 8, 16, 32 for top, middle, bottom. Angles
// count tenths of a degree, so 2700 runs down the page. The printer test leaves vertical unused.
struct AnchorCase
{
    const char *name;
    int align;
    int angle;
    bool vertical;
    QPoint expected;
    int textAlign;
};

// A text 200 wide and 40 high at (1000, 500); down a vertical column the measured extent is (-40, 200).
TEST(CanvasTextAnchor, MovesThePointByTheAlignmentCode)
{
    // Upright right and bottom subtract the whole extent: 1000 - 200 = 800 and 500 - 40 = 460. In
    // a column, only an explicit code 1 moves the point right by the full 40; code 32 alone leaves
    // x at 1000 and lifts y by 200 to 300.
    const AnchorCase cases[] = {
        {"upright_top_left", 0, 0, false, {1000, 500}, 0},
        {"upright_left_top_codes", 1 | 8, 0, false, {1000, 500}, 0},
        {"upright_centre", 2, 0, false, {900, 500}, 0},
        {"upright_right_bottom", 4 | 32, 0, false, {800, 460}, 0},
        {"upright_middle", 16, 0, false, {1000, 480}, 0},
        {"column_left_moves_right_by_height", 1, 2700, true, {1040, 500}, 0},
        {"column_centre", 2, 2700, true, {1020, 500}, 0},
        {"column_right_stays", 4, 2700, true, {1000, 500}, 0},
        {"column_bottom", 32, 2700, true, {1040 - 40, 300}, 0},
        {"column_middle", 16 | 1, 2700, true, {1040, 400}, 0},
        {"vertical_face_upright_right", 4, 0, true, {800, 500}, 0},
        {"rotated_centre_bottom_unchanged", 34, 900, false, {1000, 500}, 14},
    };
    for (const AnchorCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The angle decides the extent, not the vertical face: a vertical face at angle 0 still
        // measures 200 by 40.
        const bool column = c.angle == 2700;
        const TextAnchor anchor = canvasTextAnchor({1000, 500}, c.align, c.angle, c.vertical, column ? -40 : 200,
                                                   column ? 200 : 40);
        EXPECT_EQ(anchor.point, c.expected);
        EXPECT_EQ(anchor.textAlign, c.textAlign);
    }
}

// Rotated horizontal text keeps its bottom-centre reference; the point given for another corner is carried
// along the text's axes. At 900 the text runs up the page: its start lies half a width below the bottom centre,
// its top edge a height left of the bottom edge.
TEST(CanvasTextAnchor, RotatedTextCarriesThePointToTheBottomCentre)
{
    // With no bits set, the reference is already the bottom centre and nothing moves. At 900 a
    // left point goes half a width up the page, 500 - 100 = 400; at 1800 it goes half a width to
    // the left, 1000 - 100 = 900.
    const AnchorCase cases[] = {
        {"default_is_centre_bottom", 0, 900, false, {1000, 500}, 14},
        {"left_start_of_text", 1, 900, false, {1000, 400}, 14},
        {"right_end_of_text", 4, 900, false, {1000, 600}, 14},
        {"top_edge", 8 | 2, 900, false, {1040, 500}, 14},
        {"middle", 16 | 2, 900, false, {1020, 500}, 14},
        {"upside_down_left", 1, 1800, false, {900, 500}, 14},
    };
    for (const AnchorCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TextAnchor anchor = canvasTextAnchor({1000, 500}, c.align, c.angle, c.vertical, 200, 40);
        // Turned offsets may differ by one unit of rounding; the flags must match exactly.
        EXPECT_NEAR(anchor.point.x(), c.expected.x(), 1);
        EXPECT_NEAR(anchor.point.y(), c.expected.y(), 1);
        EXPECT_EQ(anchor.textAlign, c.textAlign);
    }
}

TEST(CanvasTextAnchor, NonVerticalTextAt2700TakesTheUnturnedExtent)
{
    // Measured (-40, 200) is turned back to 200 wide and 40 high before moving along the axes.
    const TextAnchor anchor = canvasTextAnchor({1000, 500}, 1, 2700, false, -40, 200);
    // The text runs down from its start, so its centre lies half of 200 further down: 500 + 100 =
    // 600. Code 1 names no vertical edge, so the point stays on the bottom edge and x does not
    // change.
    EXPECT_NEAR(anchor.point.x(), 1000, 1);
    EXPECT_NEAR(anchor.point.y(), 600, 1);
}

// Columns mirror the canvas rule here: code 1 stays and code 4 moves right by 40. At angles other
// than 0 and 2700 the point stays put and only the flags carry the alignment: 2 for right, 6 for
// centre, with 8 added for bottom.
TEST(PrinterTextAnchor, CodeOneNeverMovesAndOtherAnglesBecomeFlags)
{
    const AnchorCase cases[] = {
        {"left_middle", 17, 0, false, {1000, 480}, 0},
        {"right", 4, 0, false, {800, 500}, 0},
        {"column_left_stays", 1, 2700, false, {1000, 500}, 0},
        {"column_right_moves_right", 4, 2700, false, {1040, 500}, 0},
        {"column_centre", 2, 2700, false, {1020, 500}, 0},
        {"rotated_centre", 2, 900, false, {1000, 500}, 6},
        {"rotated_right_bottom", 4 | 32, 900, false, {1000, 500}, 2 | 8},
        {"rotated_middle_is_centre_whatever_horizontal", 4 | 16, 900, false, {1000, 500}, 6},
        {"rotated_left", 1, 450, false, {1000, 500}, 0},
    };
    for (const AnchorCase &c : cases) {
        SCOPED_TRACE(c.name);
        const bool column = c.angle == 2700;
        const TextAnchor anchor =
            printerTextAnchor({1000, 500}, c.align, c.angle, column ? -40 : 200, column ? 200 : 40);
        EXPECT_EQ(anchor.point, c.expected);
        EXPECT_EQ(anchor.textAlign, c.textAlign);
    }
}

// The ratio stays below the plain percentage, 45 instead of 50 for half the width. A measured
// width of zero must not divide: it gives the largest int, or 0 when the available width is zero
// too.
TEST(FittedWidthRatio, TruncatesTheFittingRatio)
{
    EXPECT_EQ(fittedWidthRatio(500, 1000), 45);
    EXPECT_EQ(fittedWidthRatio(999, 1000), 90);
    EXPECT_EQ(fittedWidthRatio(1, 0), std::numeric_limits<int>::max());
    EXPECT_EQ(fittedWidthRatio(0, 0), 0);
}

TEST(TextBoxPlacement, MovesTheCornerAndChoosesTheFlags)
{
    const TextBoxPlacement right = textBoxPlacement({1000, 500}, 4 | 32, 300, 80);
    EXPECT_EQ(right.corner, QPoint(700, 420));
    EXPECT_EQ(right.flags, TextBoxRight);
    const TextBoxPlacement centre = textBoxPlacement({1000, 500}, 2 | 16, 300, 80);
    EXPECT_EQ(centre.corner, QPoint(850, 460));
    EXPECT_EQ(centre.flags, TextBoxCenter);
    // A column's width is negative, so moving left by it goes right: 1000 - (-80) = 1080.
    const TextBoxPlacement column = textBoxPlacement({1000, 500}, 4, -80, 300);
    EXPECT_EQ(column.corner, QPoint(1080, 500));
    EXPECT_EQ(column.flags, TextBoxRight);
    EXPECT_EQ(textBoxPlacement({1000, 500}, 0, 300, 80).flags, TextBoxLeft);
}

} // namespace
} // namespace zandrel::draw
