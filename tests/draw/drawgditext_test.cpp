/*
 * Draws text on a TDrawDisp and checks where the ink lands. The fixture opens a drawing and
 * measures a sample of three characters, each test places text by an alignment number, and the
 * drawing is ended before the painted pixels are examined. Positions are compared with ranges,
 * since glyphs do not fill their cells to the edge.
 */
#include "draw/drawdisp.h"

#include "drawtestsupport.h"

#include <gtest/gtest.h>

namespace zandrel::draw {
namespace {

using grundora::test::beginLikeFacade;
using grundora::test::fontOf;
using grundora::test::inkBounds;

// Text drawn on a 400 x 400 screen page in a 40-pixel Gothic face.
class CanvasText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        display.SetPageSize(400, 400);
        beginLikeFacade(display);
        display.SetFont(fontOf(QStringLiteral("ＭＳ ゴシック"), 40));
        // This height belongs to the upright face. Tests use it as line height and also as column
        // width after they have switched to the vertical face.
        display.TextExtent(QStringLiteral("一二三"), width, height);
    }

    // Ends the drawing before it reads the bitmap, so a test must do all its drawing first.
    QRect ink()
    {
        display.EndDraw();
        return inkBounds(*display.bitmap());
    }

    TDrawDisp display;
    int width = 0;
    int height = 0;
};

TEST_F(CanvasText, UprightTextHangsFromItsTopLeftCorner)
{
    ASSERT_EQ(width, 120);
    display.TextOut(100, 100, 0, QStringLiteral("一二三"));
    const QRect bounds = ink();
    EXPECT_GE(bounds.left(), 100);
    EXPECT_LE(bounds.left(), 110);
    EXPECT_LE(bounds.right(), 220);
    EXPECT_GE(bounds.top(), 100);
    EXPECT_LE(bounds.bottom(), 100 + height);
}

TEST_F(CanvasText, CentreBottomPutsTheBottomCentreAtThePoint)
{
    // 34 is 2 | 32, centred across and resting on the bottom edge.
    display.TextOut(200, 200, 34, QStringLiteral("一二三"));
    const QRect bounds = ink();
    EXPECT_NEAR(bounds.center().x(), 200, 3);
    EXPECT_LE(bounds.bottom(), 200);
    EXPECT_GE(bounds.top(), 200 - height);
}

// A vertical face runs down the column; "left" makes x the column's left edge. Full-width characters stand
// upright: "一" stays a horizontal stroke.
TEST_F(CanvasText, AVerticalFaceRunsDownTheColumnWithUprightCharacters)
{
    display.SetFont(fontOf(QStringLiteral("@ＭＳ ゴシック"), 40));
    display.TextOut(100, 50, 1, QStringLiteral("一一一一"));
    const QRect bounds = ink();
    EXPECT_GE(bounds.left(), 100);
    EXPECT_LE(bounds.right(), 100 + height);
    EXPECT_GE(bounds.top(), 50);
    EXPECT_LE(bounds.bottom(), 50 + 160);
    EXPECT_GT(bounds.height(), 100);
    // Looks at the first 40-pixel cell alone. The ink of the whole column is tall in any case, and
    // only a single character shows whether its stroke still lies flat.
    const QRect first = inkBounds(*display.bitmap(), QRect(100, 50, height, 40));
    EXPECT_GT(first.width(), 2 * first.height());
}

TEST_F(CanvasText, HalfWidthCharactersInAColumnLieTurned)
{
    display.SetFont(fontOf(QStringLiteral("@ＭＳ ゴシック"), 40));
    display.TextOut(100, 50, 4, QStringLiteral("I"));
    const QRect bounds = ink();
    EXPECT_GT(bounds.width(), 2 * bounds.height());
    EXPECT_LE(bounds.right(), 100);
}

TEST_F(CanvasText, RotatedTextIsPlacedByItsBottomCentre)
{
    display.SetFontAngle(90);
    display.TextOut(200, 200, 34, QStringLiteral("一二三"));
    const QRect bounds = ink();
    // Running up the page: tall and narrow, its bottom edge (now on the right) at x = 200.
    EXPECT_GT(bounds.height(), 2 * bounds.width());
    EXPECT_LE(bounds.right(), 200);
    EXPECT_GE(bounds.left(), 200 - height);
    EXPECT_NEAR(bounds.center().y(), 200, 3);
}

TEST_F(CanvasText, TextOutFitNarrowsAWideTextWithoutChangingTheRatio)
{
    // At its natural 120 pixels the text would reach to about 220; fitted into 60 it has to end by
    // 160.
    display.TextOutFit(100, 100, 60, 0, QStringLiteral("一二三"));
    const QRect bounds = ink();
    EXPECT_LE(bounds.right(), 160);
    EXPECT_EQ(display.currentFont().widthRatio, 100);
}

TEST_F(CanvasText, TextBoxWrapsIntoLinesNoWiderThanTheWidth)
{
    // Characters are 40 wide, so two fit into 90 and a third would need 120: six characters make
    // three lines.
    display.TextBox(100, 100, 90, 0, QStringLiteral("一二三四五六"));
    const QRect bounds = ink();
    EXPECT_LE(bounds.right(), 190);
    EXPECT_GT(bounds.height(), height);
    EXPECT_LE(bounds.bottom(), 100 + 3 * height);
}

TEST_F(CanvasText, TextBoxRightAndBottomMoveTheBoxToThePoint)
{
    // The box is 90 wide, so with its right edge at 300 it begins at 210.
    display.TextBox(300, 300, 90, 4 | 32, QStringLiteral("一二三四五六"));
    const QRect bounds = ink();
    EXPECT_LE(bounds.right(), 300);
    EXPECT_LE(bounds.bottom(), 300);
    EXPECT_GE(bounds.left(), 210);
}

TEST_F(CanvasText, TextIsDrawnInTheTextColour)
{
    display.SetFontColor(0x0000FF);
    // A single horizontal stroke has ink at the centre of its bounds, which is where the colour is
    // probed.
    display.TextOut(100, 100, 0, QStringLiteral("一"));
    display.EndDraw();
    const QImage &image = *display.bitmap();
    const QRect bounds = inkBounds(image);
    ASSERT_FALSE(bounds.isNull());
    EXPECT_TRUE(grundora::test::isColor(image, bounds.center().x(), bounds.center().y(), Qt::red));
}

} // namespace
} // namespace zandrel::draw
