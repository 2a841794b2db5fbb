/*
 * Checks how TDrawIF turns drawing requests into back-end calls, by comparing the log of a
 * recording back-end. facade() makes a TDrawIF from a target, a scale and an origin, and calls()
 * hands over what was logged since it was last read, so each expectation covers only the steps
 * since the one before. Many tests concern the pending path: MoveTo begins it, LineTo and BezierTo
 * extend it, and FlushPath or an operation that cannot continue it sends a StrokePath.
 */
#include "facadetest.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using zandrel::TDrawIF;
using zandrel::TMeter;

namespace {

using DrawOperations = FacadeTest;

// The call expected when another operation ends the path. Tests that call FlushPath themselves
// pass other arguments, so the two can be told apart in the log.
const QString OpenStroke = QStringLiteral("StrokePath(false, false, true)");

TEST_F(DrawOperations, HorizontalLineThroughOriginAndScale)
{
    // At scale 1 the origin is simply added: 100 + 10 = 110 and 50 + 20 = 70. The length 200 leads
    // from there to 310.
    auto page = facade(2, 1, 10, 20);
    page->HLine(100, 50, 200);
    EXPECT_EQ(calls(), (QStringList{"MoveTo(110, 70)", "LineTo(310, 70)", OpenStroke}));

    // Here the origin is scaled along with the point: (100 + 10) * 100 = 11000. The end lies 200 *
    // 100 further, at 31000.
    auto dxf = facade(3, 100, 10, 20);
    dxf->HLine(100, 50, 200);
    EXPECT_EQ(calls(), (QStringList{"MoveTo(11000, 7000)", "LineTo(31000, 7000)", OpenStroke}));

    // An origin set at scale 1 keeps its length form when the scale changes afterwards.
    auto early = facade(3, 1, 10, 20);
    early->SetScale(100);
    // 100 * 100 + 10 = 10010, where an origin set after the scale would give 11000. The order of
    // SetScale and SetOrigin therefore matters to callers.
    early->HLine(100, 50, 200);
    EXPECT_EQ(calls(), (QStringList{"MoveTo(10010, 5020)", "LineTo(30010, 5020)", OpenStroke}));

    // A negative length keeps its sign: 5020 - 30 * 100 = 2020.
    early->VLine(100, 50, -30);
    EXPECT_EQ(calls(), (QStringList{"MoveTo(10010, 5020)", "LineTo(10010, 2020)", OpenStroke}));
}

TEST_F(DrawOperations, LineToWithoutAPathStartsOne)
{
    auto draw = facade(2, 1);
    // The first LineTo only supplies the starting point; the second draws the first segment.
    draw->LineTo(100, 100);
    EXPECT_EQ(calls(), QStringList{"MoveTo(100, 100)"}) << "nothing drawn yet";
    draw->LineTo(200, 100);
    draw->EndDraw();
    EXPECT_EQ(calls(), (QStringList{"LineTo(200, 100)", OpenStroke, "EndDraw()"}));
}

TEST_F(DrawOperations, BezierToWithoutAPathDoesNothing)
{
    auto draw = facade(2, 1);
    // Unlike LineTo, a BezierTo does not turn into a MoveTo, so the FlushPath after it finds
    // nothing to stroke.
    draw->BezierTo(1, 2, 3, 4, 5, 6);
    draw->FlushPath(true, true, true);
    draw->EndDraw();
    EXPECT_EQ(calls(), QStringList{"EndDraw()"});
}

TEST_F(DrawOperations, AFilledOutlineEndsWithFlushPathInTheFillColourSetMeanwhile)
{
    auto draw = facade(2, 1);
    draw->MoveTo(0, 0);
    draw->LineTo(100, 0);
    draw->BezierTo(100, 50, 50, 100, 0, 100);
    // Reaches the back-end at once and leaves the path pending, so the colour in force at the
    // flush fills the outline. The second FlushPath adds no call, because the first has ended the
    // path.
    draw->SetFillColor(0x0000FF);
    draw->FlushPath(true, true, false);
    draw->FlushPath(true, true, true);
    EXPECT_EQ(calls(), (QStringList{"MoveTo(0, 0)", "LineTo(100, 0)", "BezierTo(100, 50, 50, 100, 0, 100)",
                                    "SetFillColor(0x0000FF)", "StrokePath(true, true, false)"}));
}

// Each operation comes after MoveTo(0, 0); those that end the path stroke it open with the pen it began with.
TEST_F(DrawOperations, WhichOperationsStrokeAPendingPath)
{
    struct Case
    {
        const char *name;
        std::function<void(TDrawIF &)> call;
        // Whether the operation ends the pending path before it does its own work.
        bool strokes;
    };
    // Declared ahead of the table because some of the lambdas capture it by reference.
    const QString text = QStringLiteral("x");
    // New figures, texts, pictures and pen changes end the path, while segments, measuring and
    // changes to fill, font, origin, clip or scale leave it pending. An empty text ends it too,
    // although it draws nothing itself.
    const Case cases[] = {
        {"MoveTo", [](TDrawIF &d) { d.MoveTo(5, 5); }, true},
        {"HLine", [](TDrawIF &d) { d.HLine(5, 5, 5); }, true},
        {"VLine", [](TDrawIF &d) { d.VLine(5, 5, 5); }, true},
        {"FillRect", [](TDrawIF &d) { d.FillRect(TRect{0, 0, 5, 5}); }, true},
        {"Arc", [](TDrawIF &d) { d.Arc(0, 0, 9, 9, 9, 0, 0, 9); }, true},
        {"Circle", [](TDrawIF &d) { d.Circle(5, 5, 5, false); }, true},
        {"Ellipse", [](TDrawIF &d) { d.Ellipse(5, 5, 5, 3, false); }, true},
        {"Triangle", [](TDrawIF &d) { d.Triangle(5, 5, 5, 5, true); }, true},
        {"Rectangle", [](TDrawIF &d) { d.Rectangle(5, 5, 5, 5, true); }, true},
        {"RectangleByCorners", [](TDrawIF &d) { d.RectangleByCorners(5, 5, 9, 9, true); }, true},
        {"TextOut", [&](TDrawIF &d) { d.TextOut(5, 5, 17, text); }, true},
        {"TextOut of an empty text", [](TDrawIF &d) { d.TextOut(5, 5, 17, QString()); }, true},
        {"TextOutFit", [&](TDrawIF &d) { d.TextOutFit(5, 5, 50, 17, text); }, true},
        {"TextBox", [&](TDrawIF &d) { d.TextBox(5, 5, 50, 17, text); }, true},
        {"DrawPicture", [](TDrawIF &d) { d.DrawPicture(5, 5, 5, 5, nullptr, 0, 0, QString()); }, true},
        {"SetPenWidth", [](TDrawIF &d) { d.SetPenWidth(2); }, true},
        {"SetPenColor", [](TDrawIF &d) { d.SetPenColor(0x0000FF); }, true},
        {"SetPenStyle", [](TDrawIF &d) { d.SetPenStyle(2, 100); }, true},
        {"SetPen", [](TDrawIF &d) { d.SetPen(zandrel::TPenSet(), 100); }, true},
        {"RestoreDefaultPen", [](TDrawIF &d) { d.RestoreDefaultPen(); }, true},
        {"RestoreDefaultPenAndFill", [](TDrawIF &d) { d.RestoreDefaultPenAndFill(); }, true},
        {"EndDraw", [](TDrawIF &d) { d.EndDraw(); }, true},
        {"LineTo", [](TDrawIF &d) { d.LineTo(5, 5); }, false},
        {"BezierTo", [](TDrawIF &d) { d.BezierTo(1, 1, 2, 2, 3, 3); }, false},
        {"TextWidth", [&](TDrawIF &d) { d.TextWidth(text); }, false},
        {"TextExtent", [&](TDrawIF &d) { int w, h; d.TextExtent(text, w, h); }, false},
        {"FitWidthRatio", [&](TDrawIF &d) { d.FitWidthRatio(50, text); }, false},
        {"SetFillColor", [](TDrawIF &d) { d.SetFillColor(0x0000FF); }, false},
        {"RestoreDefaultFillColor", [](TDrawIF &d) { d.RestoreDefaultFillColor(); }, false},
        {"SetStandardFont", [](TDrawIF &d) { d.SetStandardFont(2); }, false},
        {"SetFontFace", [](TDrawIF &d) { d.SetFontFace(QStringLiteral("f"), 2); }, false},
        {"SetFontHeight", [](TDrawIF &d) { d.SetFontHeight(300); }, false},
        {"SetFontPoint", [](TDrawIF &d) { d.SetFontPoint(9); }, false},
        {"SetFontWidthRatio", [](TDrawIF &d) { d.SetFontWidthRatio(90); }, false},
        {"SetFontColor", [](TDrawIF &d) { d.SetFontColor(0x0000FF); }, false},
        {"SetFontStyle", [](TDrawIF &d) { d.SetFontStyle(true, true, true); }, false},
        {"SetFontAngle", [](TDrawIF &d) { d.SetFontAngle(90); }, false},
        {"SetFont", [](TDrawIF &d) { d.SetFont(zandrel::TFontSet()); }, false},
        {"RestoreDefaultFont", [](TDrawIF &d) { d.RestoreDefaultFont(); }, false},
        {"SetOrigin", [](TDrawIF &d) { d.SetOrigin(3, 3); }, false},
        {"SetClipRect", [](TDrawIF &d) { d.SetClipRect(TRect{0, 0, 9, 9}); }, false},
        {"SetScale", [](TDrawIF &d) { d.SetScale(2); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto draw = facade(2, 1);
        draw->MoveTo(0, 0);
        // Drops the record of the MoveTo, so that the first call found below belongs to the
        // operation under test.
        calls();
        c.call(*draw);
        const QStringList made = calls();
        if (c.strokes) {
            // first() must not be called on an empty list, so the test has to stop here if nothing
            // was logged.
            ASSERT_FALSE(made.isEmpty());
            // The stroke has to come ahead of the operation's own calls. After a SetPenColor, for
            // instance, it would be drawn in the new colour.
            EXPECT_EQ(made.first(), OpenStroke);
        } else {
            EXPECT_FALSE(made.contains(OpenStroke)) << made.join(u' ').toStdString();
        }
        // MoveTo alone leaves a path of its own.
        const bool pending = !c.strokes || QByteArrayView(c.name) == "MoveTo";
        // Probes for a path that is still pending. The last argument differs from the one in
        // OpenStroke, so this StrokePath can come only from the flush.
        draw->FlushPath(false, false, false);
        EXPECT_EQ(calls().contains(QStringLiteral("StrokePath(false, false, false)")), pending);
    }
}

TEST_F(DrawOperations, SegmentsBeforeAShapeAreDrawnOpenFirst)
{
    auto draw = facade(2, 1);
    draw->MoveTo(0, 0);
    draw->LineTo(10, 0);
    draw->LineTo(10, 10);
    // The stroke must be logged between the last segment and the rectangle, or the back-end would
    // still hold an open path when it fills.
    draw->FillRect(TRect{20, 20, 30, 30});
    EXPECT_EQ(calls(), (QStringList{"MoveTo(0, 0)", "LineTo(10, 0)", "LineTo(10, 10)", OpenStroke,
                                    "FillRect(20, 20, 30, 30)"}));
}

TEST_F(DrawOperations, ABeginDrawForgetsAPathLeftPending)
{
    auto draw = facade(2, 1);
    draw->MoveTo(0, 0);
    // Drops the path without a stroke. Otherwise the EndDraw below would send a StrokePath first,
    // as it does for any path still pending.
    draw->BeginDraw();
    calls();
    draw->EndDraw();
    EXPECT_EQ(calls(), QStringList{"EndDraw()"});
}

TEST_F(DrawOperations, RectangleByCornersTakesTheDifferencesAfterConversion)
{
    auto draw = facade(2, 1, 7, 7);
    // The corners become (307, 207) and (107, 407). The width 107 - 307 = -200 keeps its sign, so
    // the corners are not put in order.
    draw->RectangleByCorners(300, 200, 100, 400, false);
    EXPECT_EQ(calls(), QStringList{"Rectangle(307, 207, -200, 200, false)"});
    auto dxf = facade(3, 10, 7, 7);
    // Here a TMeter is not multiplied by the scale, only the origin is: 3000 + 7 * 10 = 3070.
    dxf->RectangleByCorners(TMeter(3000), TMeter(2000), TMeter(1000), TMeter(4000), true);
    EXPECT_EQ(calls(), QStringList{"Rectangle(3070, 2070, -2000, 2000, true)"});
}

TEST_F(DrawOperations, EmptyTextsAreNeitherDrawnNorMeasured)
{
    auto draw = facade(2, 1);
    draw->TextOut(1, 2, 17, QString());
    draw->TextOutFit(1, 2, 30, 17, QString());
    draw->TextBox(1, 2, 30, 17, QString());
    EXPECT_EQ(draw->TextWidth(QString()), 0);
    // Would show up as the width if the back-end were asked. The -1 below proves that both outputs
    // are written.
    backends.log().extentWidth = 5;
    int width = -1, height = -1;
    draw->TextExtent(QString(), width, height);
    EXPECT_EQ(QSize(width, height), QSize(0, 0));
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(DrawOperations, MeasuredLengthsComeBackInModelUnitsAndRatiosUnchanged)
{
    auto dxf = facade(3, 100);
    backends.log().textWidth = 35000;
    // Dividing by the scale drops the remainder: 35099 / 100 gives 350, and 999 / 100 gives 9.
    backends.log().extentWidth = 35099;
    backends.log().extentHeight = 999;
    backends.log().fitWidthRatio = 80;
    EXPECT_EQ(dxf->TextWidth(QStringLiteral("深度")), 350);
    int width = 0, height = 0;
    dxf->TextExtent(QStringLiteral("深度"), width, height);
    EXPECT_EQ(QSize(width, height), QSize(350, 9));
    // The width goes out as 300 * 100 = 30000, but the answer is a percentage and must not be
    // divided by the scale.
    EXPECT_EQ(dxf->FitWidthRatio(300, QStringLiteral("深度")), 80);
    EXPECT_EQ(calls(), (QStringList{"TextWidth(\"深度\")", "TextExtent(\"深度\")", "FitWidthRatio(30000, \"深度\")"}));

    const auto page = facade(2, 100);
    for (TDrawIF *draw : {dxf.get(), page.get()}) {
        // A width of zero or less is answered with 100 on the spot; the back-end would have said
        // 80.
        EXPECT_EQ(draw->FitWidthRatio(0, QStringLiteral("深度")), 100);
        EXPECT_EQ(draw->FitWidthRatio(-5, QStringLiteral("深度")), 100);
    }
    EXPECT_TRUE(calls().filter(QStringLiteral("FitWidthRatio")).isEmpty()) << "no width, no question";
}

TEST_F(DrawOperations, TheClipRectangleReadsBackAsGivenAndCutsNothing)
{
    for (int target : {2, 3}) {
        for (const QPoint origin : {QPoint(0, 0), QPoint(-35, 1200)}) {
            // Labels the four rounds 2000, 3200, 3000 and 4200.
            SCOPED_TRACE(target * 1000 + origin.y());
            auto draw = facade(target, 100, origin.x(), origin.y());
            draw->SetClipRect(TRect{10, 20, 30, 40});
            TRect clip;
            draw->GetClipRect(clip);
            EXPECT_EQ(clip, (TRect{10, 20, 30, 40}));
            draw->HLine(0, 0, 1000);
            // Move, line and stroke: SetClipRect sends no call of its own, and the line to 1000 is
            // drawn although the rectangle ends at 30.
            EXPECT_EQ(calls().size(), 3);
        }
    }
}

TEST_F(DrawOperations, CoordinatesBeyondTheIntRangeHoldAtItsEdge)
{
    // Fits into an int as an argument but no longer does once multiplied by the scale of 100.
    const int big = std::numeric_limits<int>::max() / 2;
    auto dxf = facade(3, 100, 10, 10);
    dxf->MoveTo(big, -big);
    // The first value would pass the maximum and is held there. The second stays in range and is
    // exact: the minimum + 9 + 10 * 100 = -2147482639.
    dxf->LineTo(TMeter(std::numeric_limits<int>::max()), TMeter(std::numeric_limits<int>::min() + 9));
    dxf->HLine(0, 0, big);
    dxf->Circle(0, 0, big, false);
    dxf->SetPageSize(big, -big);
    dxf->SetFontHeight(big);
    dxf->SetFontPoint(1e12);
    EXPECT_EQ(calls(), (QStringList{"MoveTo(2147483647, -2147483648)", "LineTo(2147483647, -2147482639)", OpenStroke,
                                    "MoveTo(1000, 1000)", "LineTo(2147483647, 1000)", OpenStroke,
                                    "Circle(1000, 1000, 2147483647, false)", "SetPageSize(2147483647, -2147483648)",
                                    "SetFontHeight(2147483647)", "SetFontPoint(2147483647)"}));
    TRect clip;
    dxf->SetClipRect(TRect{-big, 0, big, 0});
    dxf->GetClipRect(clip);
    // The edges were held at the int range when the rectangle was set, so removing origin and
    // scale does not give back -big. The expectation needs 64 bits because the minimum less 1000
    // does not fit into an int.
    EXPECT_EQ(clip.left, (std::int64_t(std::numeric_limits<int>::min()) - 1000) / 100);
    EXPECT_EQ(clip.right, (std::int64_t(std::numeric_limits<int>::max()) - 1000) / 100);
}

} // namespace
