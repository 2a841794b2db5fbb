/*
 * Checks how the facade picks, replaces and feeds its back-end, and how it converts between model
 * integers and lengths. A target from 1 to 4 makes a back-end through the factory and settles the
 * unit mode: in mode 0 the back-end does the scaling, in mode 1 it is given scale 1 and the facade
 * multiplies coordinates itself. A new target puts pen, fill and font back to their defaults,
 * which BeginDraw then sends. The tests read calls() to compare records or just to drop those of
 * the set-up.
 */
#include "draw/backendfactory.h"
#include "facadetest.h"

#include <gtest/gtest.h>

using grundora::test::fontArguments;
using zandrel::TDrawIF;
using zandrel::TMeter;

namespace {

using DrawFacade = FacadeTest;

// The defaults after construction and after every change of target.
zandrel::TFontSet defaultFont(const QString &face = QStringLiteral("ＭＳ ゴシック"))
{
    zandrel::TFontSet font;
    font.standardFont = 1;
    font.face = face;
    // Gives height 352, since 10 x 2540 / 72 = 352.8 is cut; the DXF expectation of 35200 rests on
    // this.
    font.SetPoint(10.0);
    return font;
}

// Holds for DXF as well: the pen width is an index, so it is not multiplied.
const QString DefaultPenCall = QStringLiteral("SetPen(1, 0x000000, 1, 100)");
const QString WhiteFillCall = QStringLiteral("SetFillColor(0xFFFFFF)");

QString setFontCall(const zandrel::TFontSet &font)
{
    return QStringLiteral("SetFont(") + fontArguments(font) + u')';
}

TEST_F(DrawFacade, AMetafileFacadeStartsWithTheDefaults)
{
    TDrawIF draw(2, 0);
    EXPECT_EQ(calls(), QStringList{"Create(2, 13)"});
    EXPECT_EQ(draw.GetTarget(), 2);
    EXPECT_EQ(draw.GetUnitMode(), 0);
    EXPECT_EQ(draw.ToMeter(1).value, 1) << "scale 1";
    EXPECT_EQ(backendScale(), 100) << "the unit mode did not change, so the back-end keeps its own scale";
    EXPECT_EQ(draw.GetFillColor(), ColorWhite);
    EXPECT_EQ(draw.GetPenWidth(), 1);
    EXPECT_EQ(draw.GetPenColor(), ColorBlack);
    EXPECT_EQ(draw.GetPenStyle(), 1);
    EXPECT_EQ(draw.GetStandardFont(), 1);
    EXPECT_EQ(draw.GetFontPoint(), 10.0);
    EXPECT_EQ(draw.GetFontHeight(), 352);
    EXPECT_EQ(draw.GetFontWidthRatio(), 100);
    EXPECT_EQ(draw.GetFontAngle(), 0);
    bool bold = true, italic = true, underline = true;
    draw.GetFontStyle(bold, italic, underline);
    EXPECT_FALSE(bold || italic || underline);

    draw.BeginDraw();
    // Pen, fill and font reach the back-end only now; construction recorded nothing but Create.
    EXPECT_EQ(calls(), (QStringList{"BeginDraw()", DefaultPenCall, WhiteFillCall, setFontCall(defaultFont())}));
}

TEST_F(DrawFacade, TheTargetChoosesTheUnitMode)
{
    TDrawIF dxf(3, 0);
    EXPECT_EQ(dxf.GetUnitMode(), 1);
    EXPECT_EQ(backendScale(), 1);

    // Ends in unit mode 0 like the (2, 0) facade, whose back-end kept 100, but here the mode
    // changed on the way and the facade's scale 1 was passed on.
    TDrawIF screen(1, 1);
    EXPECT_EQ(screen.GetUnitMode(), 0);
    EXPECT_EQ(backendScale(), 1) << "a changed unit mode hands the scale down";
}

TEST_F(DrawFacade, AFacadeWithoutTargetWaitsForOne)
{
    // Target 0 is accepted by the constructor and makes no back-end; SetTarget refuses it.
    TDrawIF draw(0, 0);
    EXPECT_EQ(draw.GetTarget(), 0);
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_EQ(draw.GetPenWidth(), 1) << "the defaults are there before any target";
    EXPECT_TRUE(draw.SetTarget(4, 0));
    EXPECT_EQ(draw.GetTarget(), 4);
    EXPECT_EQ(calls(), QStringList{"Create(4, 13)"});
}

TEST_F(DrawFacade, OnlyTargetsOneToFourAreTaken)
{
    TDrawIF draw(2, 0);
    draw.SetPenWidth(5);
    calls();
    for (int target : {0, 5, -1}) {
        EXPECT_FALSE(draw.SetTarget(target, 13)) << target;
        EXPECT_EQ(draw.GetTarget(), 2);
        EXPECT_EQ(draw.GetPenWidth(), 5);
    }
    EXPECT_TRUE(calls().isEmpty());
    ASSERT_NE(backends.current(), nullptr) << "the old back-end stays";
}

TEST_F(DrawFacade, DxfVersionsAreTwelveThirteenOrFourteen)
{
    // Versions outside 12 to 14 become 13 and not the nearest bound: 11 does not give 12, nor 15
    // give 14.
    const std::pair<int, int> cases[] = {{12, 12}, {13, 13}, {14, 14}, {15, 13}, {18, 13}, {-1, 13}, {11, 13}};
    for (const auto &[requested, made] : cases) {
        TDrawIF draw(2, 0);
        calls();
        EXPECT_TRUE(draw.SetTarget(3, requested));
        // The new back-end is made before the old one is deleted, so a failed creation can leave
        // the old one in place.
        EXPECT_EQ(calls(), (QStringList{QStringLiteral("Create(3, %1)").arg(made), "Delete()"})) << requested;
    }
}

TEST_F(DrawFacade, TheSameTargetAgainChangesNothing)
{
    TDrawIF draw(3, 12);
    draw.SetPenWidth(7);
    draw.SetFillColor(0x0000FF);
    calls();
    // Returns true without doing anything, so this call cannot be used to change the DXF version
    // or to reset the pen and fill.
    EXPECT_TRUE(draw.SetTarget(3, 14));
    EXPECT_TRUE(calls().isEmpty()) << "no new back-end, version ignored";
    EXPECT_EQ(draw.GetPenWidth(), 7);
    EXPECT_EQ(draw.GetFillColor(), 0x0000FF);
}

TEST_F(DrawFacade, ANewTargetResetsPenFillAndFontButKeepsScaleOriginClipAndFace)
{
    TDrawIF draw(2, 0);
    draw.SetScale(100);
    draw.SetOrigin(500, 200);
    draw.SetClipRect({10, 20, 30, 40});
    zandrel::TPenSet pen;
    pen.widthIndex = 8;
    // Both the default and the current pen are changed, as are fill and font below, so the checks
    // show that a new target resets the two alike.
    draw.SetDefaultPen(pen);
    draw.SetPen(pen, 100);
    draw.SetDefaultFillColor(0x00FF00);
    draw.SetFillColor(0x00FF00);
    zandrel::TFontSet font = defaultFont(QStringLiteral("IPAexMincho"));
    font.SetPoint(20);
    font.bold = true;
    draw.SetDefaultFont(font);
    draw.SetFont(font);

    ASSERT_TRUE(draw.SetTarget(3, 13));
    EXPECT_EQ(draw.GetPenWidth(), 1);
    EXPECT_EQ(draw.GetFillColor(), ColorWhite);
    EXPECT_EQ(draw.GetFontHeight(), 352);
    int x = 0, y = 0;
    draw.GetDeviceOrigin(x, y);
    EXPECT_EQ(x, 50000) << "the origin's length form at scale 100";
    EXPECT_EQ(y, 20000);
    calls();
    draw.BeginDraw();
    // Size and face of the default font in DXF units: the face is the one part of the defaults a target keeps.
    zandrel::TFontSet sent = defaultFont(QStringLiteral("IPAexMincho"));
    // 352 x 100. The bold flag and the 20 points set above are gone; only the face is left of that
    // font.
    sent.SetHeight(35200);
    EXPECT_EQ(calls(), (QStringList{"BeginDraw()", DefaultPenCall, WhiteFillCall, setFontCall(sent)}));

    // The clip rectangle stays in device units: back on a page target it reads as it was given.
    draw.SetTarget(2, 0);
    TRect clip;
    draw.GetClipRect(clip);
    EXPECT_EQ(clip, (TRect{10, 20, 30, 40}));
}

TEST_F(DrawFacade, ABackendGetsTheScaleOnlyWhenItsTargetChangesTheUnitMode)
{
    TDrawIF draw(2, 0);
    draw.SetScale(50);
    EXPECT_EQ(backendScale(), 50);
    EXPECT_EQ(draw.GetMultiplier(), 1);
    draw.SetTarget(1, 0);
    EXPECT_EQ(backendScale(), 100) << "between two page targets";
    draw.SetTarget(3, 13);
    EXPECT_EQ(backendScale(), 1);
    EXPECT_EQ(draw.GetUnitMode(), 1);
    // The factor has moved from the back-end to the facade: 50 x 1 before, now 1 x 50, so 2
    // becomes 100.
    EXPECT_EQ(draw.GetMultiplier(), 50);
    EXPECT_EQ(draw.ToMeter(2).value, 100);
    draw.SetTarget(2, -1);
    EXPECT_EQ(backendScale(), 50);
    EXPECT_EQ(draw.GetUnitMode(), 0);
}

TEST_F(DrawFacade, ATargetWithoutBackendIsRefused)
{
    TDrawIF draw(2, 0);
    // The factory is shared by the whole program, so the previous one is kept and put back.
    zandrel::draw::TBackendFactory previous =
        zandrel::draw::SetBackendFactory([](int, int) { return std::unique_ptr<zandrel::draw::TDrawBase>(); });
    // EXPECT rather than ASSERT: a failure must not leave the test before the factory is restored.
    EXPECT_FALSE(draw.SetTarget(3, 13));
    zandrel::draw::SetBackendFactory(std::move(previous));
    EXPECT_EQ(draw.GetTarget(), 2);
    EXPECT_EQ(draw.GetUnitMode(), 0);
    EXPECT_NE(backends.current(), nullptr);
}

TEST_F(DrawFacade, ScalesBelowOneAreRefused)
{
    TDrawIF draw(3, 13);
    draw.SetScale(100);
    draw.SetOrigin(10, 20);
    for (int scale : {0, -5}) {
        draw.SetScale(scale);
        EXPECT_EQ(backendScale(), 1);
        EXPECT_EQ(draw.ToMeter(1).value, 100) << scale;
        EXPECT_EQ(draw.FromMeter(TMeter(100)), 1);
        calls();
        draw.HLine(100, 50, 200);
        // The third argument is a length, not an end point. The origin is added before scaling:
        // (100 + 10) x 100 = 11000, (100 + 200 + 10) x 100 = 31000 and (50 + 20) x 100 = 7000.
        EXPECT_EQ(calls(), (QStringList{"MoveTo(11000, 7000)", "LineTo(31000, 7000)", "StrokePath(false, false, true)"}));
    }
}

TEST_F(DrawFacade, UnitModeChangesReapplyTheScale)
{
    TDrawIF draw(2, 0);
    draw.SetScale(100);
    draw.SetUnitMode(1);
    EXPECT_EQ(backendScale(), 1);
    EXPECT_EQ(draw.GetTarget(), 2) << "the target stays";
    draw.SetUnitMode(0);
    EXPECT_EQ(backendScale(), 100);
}

TEST_F(DrawFacade, MetresAndModelIntegers)
{
    TDrawIF draw(2, 0);
    draw.SetScale(100);
    EXPECT_EQ(draw.ToMeter(1000).value, 100000) << "10 mm on paper is 1 m at 1:100";
    // The integer is scaled and then added to the length: 50 + 3 x 100.
    EXPECT_EQ(draw.ToMeter(TMeter(50), 3).value, 350);
    EXPECT_EQ(draw.FromMeter(TMeter(100000)), 1000);
    EXPECT_EQ(draw.FromMeter(TMeter(-150)), -1) << "truncated toward zero";
    // The length is converted first and then added: -150 / 100 gives -1, and 7 - 1 = 6.
    EXPECT_EQ(draw.FromMeter(7, TMeter(-150)), 6);
    // The product with 100 would overflow an int, so the result stops at the largest value.
    EXPECT_EQ(draw.ToMeter(std::numeric_limits<int>::max()).value, std::numeric_limits<int>::max()) << "held";
}

TEST_F(DrawFacade, TheOriginIsKeptInTheFormsOfTheScaleWhenItWasSet)
{
    TDrawIF draw(2, 0);
    draw.SetScale(100);
    // Stores two forms of each coordinate, 500 as given and 500 x 100 = 50000 as a length; the
    // unit mode only selects which one GetDeviceOrigin returns.
    draw.SetOrigin(500, 200);
    int x = 0, y = 0;
    draw.GetDeviceOrigin(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(500, 200));
    draw.SetUnitMode(1);
    draw.GetDeviceOrigin(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(50000, 20000));

    // Working the origin out again would give 500 x 10 = 5000; callers who want that must set the
    // origin anew after the scale.
    draw.SetScale(10);
    draw.GetDeviceOrigin(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(50000, 20000)) << "the length form stays as it was worked out";

    // Each axis takes either form and derives the other: 1234 / 10 is cut to 123, and 3 x 10 = 30.
    draw.SetOrigin(TMeter(1234), 3);
    TMeter lengthX(0), lengthY(0);
    draw.GetOrigin(x, lengthY);
    EXPECT_EQ(x, 123) << "FromMeter at scale 10";
    EXPECT_EQ(lengthY.value, 30);
    draw.GetOrigin(lengthX, y);
    EXPECT_EQ(lengthX.value, 1234);
    EXPECT_EQ(y, 3);
    draw.GetOrigin(lengthX, lengthY);
    EXPECT_EQ(QPoint(lengthX.value, lengthY.value), QPoint(1234, 30));
    draw.GetDeviceOrigin(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(1234, 30));

    draw.SetOriginX(7);
    draw.SetOriginY(TMeter(99));
    draw.GetOriginX(x);
    draw.GetOriginY(y);
    // The 9 is 99 / 10 cut, so an origin given as a length loses its remainder in the integer
    // form.
    EXPECT_EQ(QPoint(x, y), QPoint(7, 9));
    draw.GetOriginX(lengthX);
    draw.GetOriginY(lengthY);
    EXPECT_EQ(QPoint(lengthX.value, lengthY.value), QPoint(70, 99));
    draw.SetUnitMode(0);
    draw.GetDeviceOrigin(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(7, 9));
}

TEST_F(DrawFacade, PageSizeAndLimitsAreMultipliedWithoutOrigin)
{
    TDrawIF draw(3, 13);
    draw.SetScale(100);
    draw.SetOrigin(5, 5);
    // An added origin would show as 500 more in each value, but limits and page size are extents
    // and are only multiplied.
    draw.SetLimits(0, 0, 100, 200);
    draw.SetPageSize(21000, 29700);
    draw.SetTarget(2, 0);
    draw.SetPageSize(21000, 29700);
    // Skips the Create of the constructor, which was not dropped beforehand. After the switch to
    // target 2 the same page size goes down without the factor of 100.
    EXPECT_EQ(calls().mid(1), (QStringList{"SetLimits(0, 0, 10000, 20000)", "SetPageSize(2100000, 2970000)",
                                           "Create(2, 13)", "Delete()", "SetPageSize(21000, 29700)"}));
}

} // namespace
