/*
 * Pins down the font and pen values: their defaults, copying, and the conversions between point
 * sizes, heights in 0.01 mm and pen width indexes. A font keeps point size and height side by
 * side, and each setter works out the other one, with its own rounding. Out-of-range input gives a
 * defined result: heights stop at the int limits, unknown pen indexes get a fixed weight and
 * unknown font numbers an empty face.
 */
#include "draw/fontset.h"
#include "draw/penset.h"

#include <gtest/gtest.h>

#include <limits>

using zandrel::TFontSet;
using zandrel::TPenSet;

// The two default sizes do not match: 10.5 points through SetPoint would give 370, not 310. Code
// that measures or draws by height therefore gets the smaller text until a setter is called.
TEST(FontSet, ANewValueHolds10Point5WithTheHeightOf8Point8)
{
    const TFontSet font;
    EXPECT_EQ(font.standardFont, 0);
    EXPECT_EQ(font.face, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(font.point.AsDouble(), 10.5);
    EXPECT_EQ(font.point.decimals, 1);
    EXPECT_EQ(font.height, 310);
    EXPECT_EQ(font.color, ColorBlack);
    EXPECT_EQ(font.widthRatio, 100);
    EXPECT_EQ(font.angle, 0);
    EXPECT_FALSE(font.bold || font.italic || font.underline);
}

// The height comes from the argument itself, truncated: 9 x 35.277777 is 317.499993.
TEST(FontSet, SetPointTruncatesTheHeightOfTheUnroundedSize)
{
    struct Case
    {
        double points;
        double storedPoints;
        int height;
    };
    // 10.55 shows the order of work: 10.55 x 35.277777 is 372.2 and gives 372, while the stored
    // 10.6 would give 373. -1 shows truncation towards zero: -35.3 becomes -35, not -36.
    const Case cases[] = {{10.5, 10.5, 370}, {9, 9.0, 317}, {10, 10.0, 352}, {12, 12.0, 423},
                          {10.55, 10.6, 372}, {0, 0.0, 0},  {-1, -1.0, -35}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.points);
        TFontSet font;
        font.SetPoint(c.points);
        EXPECT_EQ(font.point.AsDouble(), c.storedPoints);
        EXPECT_EQ(font.height, c.height);
    }
}

TEST(FontSet, SetHeightRoundsThePointSizeToOneDecimal)
{
    // 310 / 35.277777 is 8.79, stored as 8.8; a height of 1 is only 0.03 points and is stored as
    // 0.0, though the height itself stays 1.
    const std::pair<int, double> cases[] = {{370, 10.5}, {352, 10.0}, {310, 8.8}, {1, 0.0}, {0, 0.0}};
    for (const auto &[height, points] : cases) {
        SCOPED_TRACE(height);
        TFontSet font;
        font.SetHeight(height);
        EXPECT_EQ(font.height, height);
        EXPECT_EQ(font.point.AsDouble(), points);
    }
}

// Converting a double outside the int range, or a NaN, to int is undefined in C++, so the
// conversion must settle these cases first.
TEST(FontSet, SizesBeyondTheIntRangeHoldAtItsEdge)
{
    EXPECT_EQ(zandrel::PointsToHeight(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(zandrel::PointsToHeight(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(zandrel::PointsToHeight(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(FontSet, ACopyTakesEveryField)
{
    TFontSet font;
    font.standardFont = 4;
    font.face = QStringLiteral("@ＭＳ ゴシック");
    font.SetPoint(9);
    font.color = 0x0000FF;
    font.widthRatio = 80;
    font.angle = 270;
    font.bold = font.italic = font.underline = true;
    TFontSet copy;
    copy = font;
    EXPECT_EQ(copy.standardFont, 4);
    EXPECT_EQ(copy.face, font.face);
    EXPECT_EQ(copy.point.AsDouble(), 9.0);
    EXPECT_EQ(copy.height, 317);
    EXPECT_EQ(copy.color, 0x0000FF);
    EXPECT_EQ(copy.widthRatio, 80);
    EXPECT_EQ(copy.angle, 270);
    EXPECT_TRUE(copy.bold && copy.italic && copy.underline);
}

// Faces with a leading @ are the vertical ones: numbers 3 and 4 are 1 and 2 with that prefix.
// Numbers outside 1 to 4 give an empty name, which does not count as vertical.
TEST(FontSet, StandardFacesAndVerticalWriting)
{
    EXPECT_EQ(zandrel::StandardFontFace(1), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(zandrel::StandardFontFace(2), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(zandrel::StandardFontFace(3), QStringLiteral("@ＭＳ 明朝"));
    EXPECT_EQ(zandrel::StandardFontFace(4), QStringLiteral("@ＭＳ ゴシック"));
    EXPECT_EQ(zandrel::StandardFontFace(0), QString());
    EXPECT_EQ(zandrel::StandardFontFace(5), QString());
    EXPECT_TRUE(zandrel::IsVerticalFace(QStringLiteral("@ＭＳ 明朝")));
    EXPECT_FALSE(zandrel::IsVerticalFace(QStringLiteral("ＭＳ 明朝")));
    EXPECT_FALSE(zandrel::IsVerticalFace(QString()));
}

TEST(PenSet, ANewPenIsAQuarterMillimetreSolidBlack)
{
    const TPenSet pen;
    EXPECT_EQ(pen.widthIndex, 3);
    EXPECT_EQ(pen.color, ColorBlack);
    EXPECT_EQ(pen.style, zandrel::PenSolid);
    EXPECT_EQ(zandrel::LineWeight(pen.widthIndex), 25);
}

TEST(PenSet, LineWeightsOfEveryIndexAndOfIndexesOutsideTheTable)
{
    const int weights[] = {9, 13, 18, 25, 35, 50, 70, 100, 140, 200};
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(zandrel::LineWeight(index), weights[index]) << index;
    // An index on either side of the table gets the weight of index 1, so no value reads outside
    // it.
    for (int index : {10, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(zandrel::LineWeight(index), 13) << index;
}

TEST(PenSet, AssignmentCopiesTheThreeFields)
{
    TPenSet pen;
    pen.widthIndex = 9;
    pen.color = 0x123456;
    pen.style = zandrel::PenDashDot;
    TPenSet copy;
    copy = pen;
    EXPECT_EQ(copy.widthIndex, 9);
    EXPECT_EQ(copy.color, 0x123456);
    EXPECT_EQ(copy.style, zandrel::PenDashDot);
}
