/*
 * Checks how a TDrawDisp turns pen and font settings into the Qt pen, the font record and the text
 * widths it reports. The CanvasState tests share a fixture that keeps a drawing open around each
 * test, so that a setter's effect can be read back straight away through an accessor. The
 * CanvasFonts tests call makeFont on a record filled by hand. The CanvasWithoutPainter tests use a
 * canvas on which no drawing was begun, where some setters have no effect.
 */
#include "draw/drawdisp.h"
#include "draw/gdifontrecord.h"

#include "drawtestsupport.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace zandrel::draw {
namespace {

using grundora::test::beginLikeFacade;
using grundora::test::fontOf;

class CanvasState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        display.SetPageSize(100, 100);
        beginLikeFacade(display);
    }
    void TearDown() override { display.EndDraw(); }

    TDrawDisp display;
};

TEST_F(CanvasState, PenWidthsComeFromTheWeightTable)
{
    // An index of -1 cannot be a position in a table, yet it must give a usable width: it comes
    // out as 13, as 12 does.
    const struct
    {
        int index;
        int width;
    } cases[] = {{12, 13}, {0, 9}, {9, 200}, {-1, 13}, {3, 25}};
    for (const auto &c : cases) {
        display.SetPenWidth(c.index);
        EXPECT_EQ(display.penWidth(), c.width) << c.index;
        EXPECT_EQ(display.activePen().width(), c.width) << c.index;
    }
}

TEST_F(CanvasState, DashesUseGeometricPensAndSolidReturnsToTheCanvasPen)
{
    display.SetPenWidth(5);
    // Colours carry red in the low byte, so 0x0000FF is red and not blue.
    display.SetPenColor(0x0000FF);
    EXPECT_EQ(display.activePen().capStyle(), Qt::RoundCap);
    display.SetPenStyle(PenDash, 100);
    const QPen dashed = display.activePen();
    EXPECT_EQ(dashed.style(), Qt::DashLine);
    EXPECT_EQ(dashed.capStyle(), Qt::SquareCap);
    EXPECT_EQ(dashed.width(), 50);
    EXPECT_EQ(dashed.color(), QColor(Qt::red));
    // Setting the same style again has to end in an equal pen.
    display.SetPenStyle(PenDash, 100);
    EXPECT_EQ(display.activePen(), dashed);
    // A new width must not undo the dash: index 7 gives 100 where index 5 gave 50, and the style
    // stays.
    display.SetPenWidth(7);
    EXPECT_EQ(display.activePen().width(), 100);
    EXPECT_EQ(display.activePen().style(), Qt::DashLine);
    display.SetPenStyle(PenSolid, 100);
    EXPECT_EQ(display.activePen().style(), Qt::SolidLine);
    EXPECT_EQ(display.activePen().capStyle(), Qt::RoundCap);
    EXPECT_EQ(display.activePen().width(), 100);
    EXPECT_EQ(display.activePen().color(), QColor(Qt::red));
}

TEST_F(CanvasState, PenStylesOutsideTheDashesDrawSolid)
{
    const struct
    {
        int style;
        Qt::PenStyle expected;
    } cases[] = {{0, Qt::SolidLine}, {1, Qt::SolidLine}, {2, Qt::DashLine},
                 {3, Qt::DotLine},   {4, Qt::DashDotLine}, {5, Qt::SolidLine}};
    for (const auto &c : cases) {
        // Starts from a fresh TPenSet in each round, so the width is its default, which comes out
        // as 25 whatever the style.
        TPenSet pen;
        pen.style = c.style;
        display.SetPen(pen, 100);
        EXPECT_EQ(display.activePen().style(), c.expected) << c.style;
        EXPECT_EQ(display.activePen().width(), 25) << c.style;
    }
}

TEST_F(CanvasState, StandardFontsSetFaceAndDirection)
{
    display.SetStandardFont(StandardFontVerticalMincho);
    EXPECT_EQ(display.currentFont().face, QStringLiteral("@ＭＳ 明朝"));
    // The record holds tenths of a degree, so 2700 is 270 degrees, the direction of text running
    // down the page.
    EXPECT_EQ(display.currentFont().angle, 2700);
    EXPECT_TRUE(display.verticalText());
    // 5 selects no other font here: face, angle and direction stay as the call before left them.
    display.SetStandardFont(5);
    EXPECT_EQ(display.currentFont().face, QStringLiteral("@ＭＳ 明朝"));
    EXPECT_EQ(display.currentFont().angle, 2700);
    EXPECT_TRUE(display.verticalText());
    display.SetStandardFont(StandardFontGothic);
    EXPECT_EQ(display.currentFont().angle, 0);
    EXPECT_FALSE(display.verticalText());
}

TEST_F(CanvasState, AFaceBeginningWithAtWritesVertically)
{
    // Both calls pass the number 1, so only the first character of the face can decide the
    // direction.
    display.SetFontFace(QStringLiteral("@ＭＳ ゴシック"), 1);
    EXPECT_EQ(display.currentFont().angle, 2700);
    EXPECT_TRUE(display.verticalText());
    display.SetFontFace(QStringLiteral("ＭＳ 明朝"), 1);
    EXPECT_EQ(display.currentFont().angle, 0);
    EXPECT_FALSE(display.verticalText());
}

TEST_F(CanvasState, AnEmptyFaceTakesTheStandardFontOfTheNumber)
{
    display.SetFontFace(QString(), StandardFontGothic);
    EXPECT_EQ(display.currentFont().face, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_FALSE(display.verticalText());
    // With neither a face nor a number that selects a font, the former face stays.
    display.SetFontFace(QString(), 7);
    EXPECT_EQ(display.currentFont().face, QStringLiteral("ＭＳ ゴシック"));
}

// Takes one TFontSet through three cases. With a face, the face decides and the 90 is dropped for
// 0. With neither face nor number, 90 degrees become 900 tenths, and the text counts as turned,
// not as vertical. With a number but no face, the standard font brings its own 2700.
TEST_F(CanvasState, SetFontKeepsItsAngleOnlyWithoutFaceAndNumber)
{
    TFontSet turned = fontOf(QStringLiteral("ＭＳ 明朝"), 400);
    turned.angle = 90;
    display.SetFont(turned);
    EXPECT_EQ(display.currentFont().angle, 0);
    EXPECT_EQ(display.currentFont().height, 400);

    turned.face.clear();
    display.SetFont(turned);
    EXPECT_EQ(display.currentFont().angle, 900);
    EXPECT_FALSE(display.verticalText());

    turned.standardFont = StandardFontVerticalGothic;
    display.SetFont(turned);
    EXPECT_EQ(display.currentFont().angle, 2700);
    EXPECT_TRUE(display.verticalText());
}

TEST_F(CanvasState, OnlySetFontColorSetsTheTextColour)
{
    display.SetFontColor(0x0000FF);
    TFontSet blue = fontOf(QStringLiteral("ＭＳ 明朝"), 400);
    blue.color = 0xFF0000;
    display.SetFont(blue);
    EXPECT_EQ(display.textColor(), 0x0000FF);
}

TEST_F(CanvasState, FitWidthRatioNarrowsOnlyTextsWiderThanTheWidth)
{
    display.SetFont(fontOf(QStringLiteral("ＭＳ ゴシック"), 1000));
    // The ratios below rest on this width, so a font with other metrics stops the test here.
    ASSERT_EQ(display.TextWidth(QStringLiteral("あ")), 1000);
    // The plain quotient 500 / 1000 would be 50; the result goes further down, to 45.
    EXPECT_EQ(display.FitWidthRatio(500, QStringLiteral("あ")), 45);
    EXPECT_EQ(display.FitWidthRatio(2000, QStringLiteral("あ")), 100);
    display.SetFontWidthRatio(80);
    // The text fits already, so the ratio in force comes back, 80 and not 100.
    EXPECT_EQ(display.FitWidthRatio(5000, QStringLiteral("あ")), 80);
}

TEST_F(CanvasState, TheWidthRatioNarrowsTheFont)
{
    display.SetFont(fontOf(QStringLiteral("ＭＳ ゴシック"), 1000));
    display.SetFontWidthRatio(50);
    // Two characters of 1000 make 2000, and the ratio 50 halves that.
    EXPECT_EQ(display.TextWidth(QStringLiteral("ああ")), 1000);
}

TEST(CanvasFonts, TheStandardFacesResolveToTheIpaFaces)
{
    TFontRecord record;
    record.face = QStringLiteral("ＭＳ ゴシック");
    EXPECT_EQ(QFontInfo(makeFont(record, 100)).family(), QStringLiteral("IPAGothic"));
    record.face = QStringLiteral("@ＭＳ 明朝");
    EXPECT_EQ(QFontInfo(makeFont(record, 100)).family(), QStringLiteral("IPAMincho"));
}

TEST(CanvasFonts, TheHeightIsTheCharacterHeight)
{
    TFontRecord record;
    record.height = 300;
    const QFont font = makeFont(record, 100);
    EXPECT_EQ(font.pixelSize(), 300);
    EXPECT_DOUBLE_EQ(QFontMetricsF(font).horizontalAdvance(QStringLiteral("あ")), 300);
    // QFont accepts no pixel size of zero, so a height of 0 has to end up as 1.
    record.height = 0;
    EXPECT_EQ(makeFont(record, 100).pixelSize(), 1);
}

TEST(CanvasFonts, ARatioWhoseAverageWidthTruncatesToZeroIsTheNaturalWidth)
{
    TFontRecord record;
    record.height = 100;
    // AnyStretch is Qt's value for a font without a stretch of its own. At height 100 the change
    // lies between the ratios 1 and 2.
    EXPECT_EQ(makeFont(record, 1).stretch(), QFont::AnyStretch);
    EXPECT_EQ(makeFont(record, 2).stretch(), 2);
}

// Outside a drawing only the face, the angle and the height can change, and text is measured with the current
// record.
TEST(CanvasWithoutPainter, MeasuresWithTheCurrentRecord)
{
    TDrawDisp display;
    display.SetFontHeight(400);
    display.SetFontWidthRatio(50);
    display.SetFontStyle(true, false, false);
    EXPECT_EQ(display.currentFont().height, 400);
    EXPECT_EQ(display.currentFont().widthRatio, 100);
    EXPECT_FALSE(display.currentFont().bold);
    // Two characters of height 400 make 800; had the ratio 50 been taken, this would be 400.
    EXPECT_EQ(display.TextWidth(QStringLiteral("あい")), 800);
    int width = 0;
    int height = 0;
    display.TextExtent(QStringLiteral("あい"), width, height);
    EXPECT_EQ(width, 800);
    EXPECT_GT(height, 400);
}

TEST(CanvasWithoutPainter, AFaceThatCannotBeMadeFallsBackToTheStandardFont)
{
    TDrawDisp display;
    // The face asked for is an upright Gothic, but the number decides: face, angle and direction
    // all come from the vertical Mincho.
    display.SetFontFace(QStringLiteral("ＭＳ ゴシック"), StandardFontVerticalMincho);
    EXPECT_EQ(display.currentFont().face, QStringLiteral("@ＭＳ 明朝"));
    EXPECT_EQ(display.currentFont().angle, 2700);
    EXPECT_TRUE(display.verticalText());
}

} // namespace
} // namespace zandrel::draw
