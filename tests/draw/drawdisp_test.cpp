/*
 * Draws on the screen back-end and checks single pixels of the resulting image, first through the
 * TDrawIF facade and then on TDrawDisp itself. A drawing needs its page size first, then a begin,
 * the drawing calls and EndDraw, after which the image is read. The CanvasPaths fixture does the
 * begin and the end, and its tests collect points with MoveTo, LineTo and BezierTo until
 * StrokePath closes, fills or outlines them. Colours are given as TColor with red in the lowest
 * byte, so 0x0000FF is compared with Qt::red.
 */
#include "draw/backendfactory.h"
#include "draw/drawdisp.h"
#include "draw/drawif.h"

#include "drawtestsupport.h"

#include <gtest/gtest.h>

namespace zandrel::draw {
namespace {

using grundora::test::beginLikeFacade;
using grundora::test::strokeLine;
using grundora::test::isColor;
using grundora::test::isDark;
using grundora::test::isWhite;

TEST(ScreenTarget, DrawsA24BitPageWhiteWhereNothingWasDrawn)
{
    TDrawIF facade(TargetScreen, 0);
    facade.SetPageSize(300, 200);
    facade.BeginDraw();
    facade.HLine(10, 100, 280);
    facade.EndDraw();
    const QImage *bitmap = facade.GetBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->size(), QSize(300, 200));
    EXPECT_EQ(bitmap->format(), QImage::Format_RGB888);
    // The default pen is 13 units, one unit a pixel: the band 94..106 is dark, outside it white.
    for (int y = 94; y <= 106; ++y)
        EXPECT_TRUE(isDark(*bitmap, 150, y)) << y;
    // Probes two pixels away from the band; rows 93 and 107, right at its edge, are left
    // unchecked.
    EXPECT_TRUE(isWhite(*bitmap, 150, 92));
    EXPECT_TRUE(isWhite(*bitmap, 150, 108));
    EXPECT_TRUE(isWhite(*bitmap, 0, 0));
    EXPECT_TRUE(isWhite(*bitmap, 299, 199));
    EXPECT_EQ(facade.GetMetafile(), nullptr);
}

// The first drawing leaves a line on purpose. The second draws nothing, so an image with no ink
// and the size 60 x 30 shows that neither the old content nor the old size is kept.
TEST(ScreenTarget, ANewDrawingClearsTheImageAndTakesTheNewPageSize)
{
    TDrawDisp display;
    display.SetPageSize(50, 40);
    beginLikeFacade(display);
    strokeLine(display, 0, 20, 50, 20);
    display.EndDraw();
    display.SetPageSize(60, 30);
    beginLikeFacade(display);
    display.EndDraw();
    EXPECT_EQ(display.bitmap()->size(), QSize(60, 30));
    EXPECT_TRUE(grundora::test::inkBounds(*display.bitmap()).isNull());
}

// SetPageSize is left out, so there is no image to paint on. The drawing calls have to cope with
// that, and bitmap() still gives a pointer, to a null image.
TEST(ScreenTarget, APageWithoutSizeDrawsNothing)
{
    TDrawDisp display;
    beginLikeFacade(display);
    strokeLine(display, 0, 0, 10, 10);
    display.TextOut(0, 0, 0, QStringLiteral("あ"));
    display.EndDraw();
    EXPECT_TRUE(display.bitmap()->isNull());
}

class CanvasPaths : public ::testing::Test
{
protected:
    void SetUp() override
    {
        display.SetPageSize(300, 300);
        beginLikeFacade(display);
    }

    // The triangle (50, 250), (150, 50), (250, 250), open.
    void triangle()
    {
        display.MoveTo(50, 250);
        display.LineTo(150, 50);
        display.LineTo(250, 250);
    }

    // Ends the drawing, so a test calls this once, after its last drawing call. The reference
    // points into display and lasts as long as the fixture.
    const QImage &image()
    {
        display.EndDraw();
        return *display.bitmap();
    }

    TDrawDisp display;
};

// (150, 200) lies well inside, since the triangle reaches from x = 75 to x = 225 at that height.
// The flags of StrokePath are close, fill and outline, in that order.
TEST_F(CanvasPaths, FillAndDrawPaintTheInteriorThenTheOutline)
{
    display.SetFillColor(0x0000FF);
    triangle();
    display.StrokePath(true, true, true);
    const QImage &result = image();
    EXPECT_TRUE(isColor(result, 150, 200, Qt::red));
    EXPECT_TRUE(isDark(result, 150, 250)); // the closing edge
    EXPECT_TRUE(isDark(result, 100, 150)); // the left edge
}

TEST_F(CanvasPaths, FillAloneHasNoOutline)
{
    display.SetFillColor(0x0000FF);
    triangle();
    display.StrokePath(true, true, false);
    const QImage &result = image();
    EXPECT_TRUE(isColor(result, 150, 200, Qt::red));
    EXPECT_FALSE(isDark(result, 150, 250));
    EXPECT_FALSE(isDark(result, 100, 150));
}

TEST_F(CanvasPaths, CloseReturnsToTheStartPoint)
{
    // Two open triangles in a row: a line from the end of the first at (250, 250) to the start of
    // the second at (50, 250) would darken the checked pixel, just as a closing edge would.
    triangle();
    display.StrokePath(false, false, true);
    triangle();
    display.StrokePath(false, false, true);
    EXPECT_TRUE(isWhite(image(), 150, 250));

    // A second display is needed because image() has already ended the fixture's drawing.
    TDrawDisp closed;
    closed.SetPageSize(300, 300);
    beginLikeFacade(closed);
    closed.MoveTo(50, 250);
    closed.LineTo(150, 50);
    closed.LineTo(250, 250);
    closed.StrokePath(true, false, true);
    closed.EndDraw();
    EXPECT_TRUE(isDark(*closed.bitmap(), 150, 250));
}

TEST_F(CanvasPaths, OnePointDrawsNothingAndClearsThePath)
{
    display.MoveTo(100, 100);
    display.StrokePath(true, true, true);
    EXPECT_TRUE(display.pendingPath().Points().empty());
    // With the path cleared this is again a single point. A leftover (100, 100) would turn it into
    // a visible line.
    display.LineTo(200, 200);
    display.StrokePath(false, false, true);
    EXPECT_TRUE(grundora::test::inkBounds(image()).isNull());
}

TEST_F(CanvasPaths, BezierSegmentsAreDrawnAsCurves)
{
    display.MoveTo(50, 250);
    // Two control points and the end point; the curve starts at the current position. Halfway
    // along, x is (50 + 3*50 + 3*250 + 250) / 8 = 150.
    display.BezierTo({QPoint(50, 50), QPoint(250, 50), QPoint(250, 250)});
    display.StrokePath(false, false, true);
    const QImage &result = image();
    // The curve's middle lies at y = 100 (three quarters of the way to its control points), not on the chord.
    EXPECT_TRUE(isDark(result, 150, 100));
    EXPECT_TRUE(isWhite(result, 150, 250));
}

TEST_F(CanvasPaths, DashedPensLeaveGapsAndSolidPensDoNot)
{
    // Counts the places where a dark pixel is followed directly by a white one. The scan stays 10
    // pixels inside the line, which runs from 20 to 280, so the line's own ends are not counted as
    // gaps.
    const auto gapsAlong = [](const QImage &result, int y) {
        int gaps = 0;
        for (int x = 30; x < 270; ++x) {
            if (isDark(result, x - 1, y) && isWhite(result, x, y))
                ++gaps;
        }
        return gaps;
    };
    display.SetPenStyle(PenDash, 100);
    strokeLine(display, 20, 100, 280, 100);
    display.SetPenStyle(PenSolid, 100);
    strokeLine(display, 20, 200, 280, 200);
    const QImage &result = image();
    EXPECT_GE(gapsAlong(result, 100), 3);
    EXPECT_EQ(gapsAlong(result, 200), 0);
}

// The right and bottom edges are exclusive: the rectangle covers x 100 to 199 and y 100 to 149, so
// 200 and 150 stay white.
TEST_F(CanvasPaths, FillRectFillsItsPixelsWithoutOutline)
{
    display.SetFillColor(0x00FF00);
    display.FillRect(TRect{100, 100, 200, 150});
    const QImage &result = image();
    EXPECT_TRUE(isColor(result, 100, 100, Qt::green));
    EXPECT_TRUE(isColor(result, 199, 149, Qt::green));
    EXPECT_TRUE(isWhite(result, 200, 120));
    EXPECT_TRUE(isWhite(result, 150, 150));
    EXPECT_TRUE(isWhite(result, 99, 120));
}

TEST_F(CanvasPaths, ShapesAreFilledOnlyWhenAsked)
{
    display.SetFillColor(0x0000FF);
    display.Rectangle(20, 20, 100, 100, true);
    // The fill colour is still set here, so (210, 70) stays white only because of the last
    // argument; the outline at (160, 70) shows that the shape was drawn at all.
    display.Rectangle(160, 20, 100, 100, false);
    display.Circle(70, 220, 40, true);
    display.Ellipse(210, 220, 40, 30, true);
    display.Triangle(120, 290, 60, 50, true);
    const QImage &result = image();
    EXPECT_TRUE(isColor(result, 70, 70, Qt::red));
    EXPECT_TRUE(isWhite(result, 210, 70));
    EXPECT_TRUE(isDark(result, 160, 70)); // its outline
    EXPECT_TRUE(isColor(result, 70, 220, Qt::red));
    EXPECT_TRUE(isColor(result, 210, 220, Qt::red));
    EXPECT_TRUE(isColor(result, 150, 275, Qt::red));
}

TEST_F(CanvasPaths, ArcDrawsOnlyItsPartOfTheEllipse)
{
    // The box has its centre at (150, 150) and a radius of 100. The last two points only give
    // directions, here right and up, and the arc runs counter-clockwise between them. Its middle
    // lies at 45 degrees, 100 * 0.707 or about 71 pixels along each axis; the opposite point has
    // to stay white.
    display.Arc(50, 50, 250, 250, 300, 150, 150, 0);
    const QImage &result = image();
    EXPECT_TRUE(isDark(result, 150 + 71, 150 - 71));
    EXPECT_TRUE(isWhite(result, 150 - 71, 150 + 71));
}

} // namespace
} // namespace zandrel::draw
