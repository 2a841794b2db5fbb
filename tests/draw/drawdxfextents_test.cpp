// The box of a DXF drawing: every entity widens the extents the header names, and the limits and the active view
// show the page, or what was drawn when no page was given, so that a CAD program opens on the drawing.

#include "draw/drawdxf.h"
#include "dxftestsupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>

using grundora::test::dxfLines;
using zandrel::draw::TDrawDxf;

namespace {

struct ExtentCase
{
    const char *name;
    std::function<void(TDrawDxf &)> draw;
    TRect box; // left, top, right, bottom with y downwards
};

void line(TDrawDxf &dxf, int x1, int y1, int x2, int y2)
{
    dxf.MoveTo(x1, y1);
    dxf.LineTo(x2, y2);
    dxf.StrokePath(false, false, true);
}

// The values of a header variable's point: "x y".
QString headerPoint(const TDrawDxf &dxf, const char *variable)
{
    const QStringList lines = dxfLines(dxf);
    const qsizetype at = lines.indexOf(QLatin1String(variable));
    return at < 0 ? QString() : lines[at + 2] + u' ' + lines[at + 4];
}

// The active viewport's centre and height: "x y height".
QString view(const TDrawDxf &dxf)
{
    const QStringList lines = dxfLines(dxf);
    const qsizetype at = lines.indexOf(QStringLiteral("*ACTIVE")) - 8;
    return lines[at + 20] + u' ' + lines[at + 22] + u' ' + lines[at + 48];
}

QString printed(const std::optional<TRect> &box)
{
    return box ? QStringLiteral("%1,%2 %3,%4").arg(box->left).arg(box->top).arg(box->right).arg(box->bottom)
               : QStringLiteral("none");
}

} // namespace

TEST(DrawDxfExtents, EveryEntityWidensTheBox)
{
    const ExtentCase cases[] = {
        {"line", [](TDrawDxf &d) { line(d, 100, 200, 300, 50); }, {100, 50, 300, 200}},
        {"polyline", [](TDrawDxf &d) {
             d.MoveTo(0, 0);
             d.LineTo(-40, 70);
             d.LineTo(90, 30);
             d.StrokePath(false, false, true);
         }, {-40, 0, 90, 70}},
        {"filled path", [](TDrawDxf &d) {
             d.MoveTo(10, 10);
             d.LineTo(60, 10);
             d.LineTo(60, 80);
             d.StrokePath(true, true, false);
         }, {10, 10, 60, 80}},
        {"fill", [](TDrawDxf &d) { d.FillRect(TRect{30, 40, 10, 20}); }, {10, 20, 30, 40}},
        {"rectangle", [](TDrawDxf &d) { d.Rectangle(-50, 10, 100, 20, false); }, {-50, 10, 50, 30}},
        {"filled rectangle", [](TDrawDxf &d) { d.Rectangle(0, 0, 10, 10, true); }, {0, 0, 10, 10}},
        {"triangle", [](TDrawDxf &d) { d.Triangle(0, 100, 60, 40, false); }, {0, 60, 60, 100}},
        {"filled triangle", [](TDrawDxf &d) { d.Triangle(0, 100, 60, 40, true); }, {0, 60, 60, 100}},
        {"circle", [](TDrawDxf &d) { d.Circle(1000, 1000, 50, false); }, {950, 950, 1050, 1050}},
        {"filled circle (a wide polyline here)", [](TDrawDxf &d) { d.Circle(0, 0, 40, true); }, {-40, -40, 40, 40}},
        {"ellipse", [](TDrawDxf &d) { d.Ellipse(0, 0, 30, 10, false); }, {-30, -10, 30, 10}},
        {"upright ellipse", [](TDrawDxf &d) { d.Ellipse(100, 100, 10, 30, false); }, {90, 70, 110, 130}},
        // Arcs run anticlockwise with y upwards: only the quarter points they pass count.
        {"arc of the upper right quarter", [](TDrawDxf &d) { d.Arc(0, 0, 200, 200, 200, 100, 100, 0); },
         {100, 0, 200, 100}},
        {"arc over the left", [](TDrawDxf &d) { d.Arc(0, 0, 200, 200, 100, 0, 100, 200); }, {0, 0, 100, 200}},
        {"arc across 0 degrees", [](TDrawDxf &d) { d.Arc(0, 0, 200, 200, 100, 200, 100, 0); },
         {100, 0, 200, 200}},
        {"picture", [](TDrawDxf &d) { d.DrawPicture(10, 10, 100, 50, nullptr, 10, 5, QStringLiteral("p.png")); },
         {10, 10, 110, 60}},
        {"entities far apart", [](TDrawDxf &d) {
             line(d, 0, 0, 10, 10);
             d.Circle(-1000, 5000, 10, false);
         }, {-1010, 0, 10, 5010}},
    };
    for (const ExtentCase &c : cases) {
        SCOPED_TRACE(c.name);
        TDrawDxf dxf(13);
        dxf.SetScale(1);
        dxf.BeginDraw();
        c.draw(dxf);
        EXPECT_EQ(printed(dxf.extents()), printed(c.box));
        dxf.EndDraw();
        // Metres, y upwards: the box's bottom is the smaller y.
        EXPECT_EQ(headerPoint(dxf, "$EXTMIN"), dxf.CoordText(c.box.left) + u' ' + dxf.CoordText(-c.box.bottom));
        EXPECT_EQ(headerPoint(dxf, "$EXTMAX"), dxf.CoordText(c.box.right) + u' ' + dxf.CoordText(-c.box.top));
    }
}

// A text's box is its measured width along its baseline and its height: above the baseline for an upright text,
// beside the column for a vertical one, which hangs from its point.
TEST(DrawDxfExtents, TextsWidenTheBoxByTheirMeasure)
{
    struct TextCase
    {
        const char *name;
        int standardFont;
        int align;
        // The expected box from the point (1000, 2000), the text's width w and height h.
        std::function<TRect(int w, int h)> box;
    };
    const TextCase cases[] = {
        {"on its baseline", 1, 0, [](int w, int h) { return TRect{1000, 2000 - h, 1000 + w, 2000}; }},
        {"right on the bottom", 1, 36, [](int w, int h) { return TRect{1000 - w, 2000 - h, 1000, 2000}; }},
        {"centred from the top", 1, 10,
         [](int w, int h) { return TRect{1000 - w / 2, 2000, 1000 - w / 2 + w, 2000 + h}; }},
        {"vertical", 3, 0, [](int w, int h) { return TRect{1000 - h, 2000, 1000, 2000 + w}; }},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.name);
        TDrawDxf dxf(13);
        dxf.SetScale(1);
        dxf.BeginDraw();
        dxf.SetStandardFont(c.standardFont);
        dxf.SetFontHeight(400);
        const QString text = QStringLiteral("地層 No.1");
        int w = 0;
        int h = 0;
        dxf.TextExtent(text, w, h);
        ASSERT_GT(w, h);
        dxf.TextOut(1000, 2000, c.align, text);
        EXPECT_EQ(printed(dxf.extents()), printed(c.box(w, h)));
    }

    // A text box of two lines at its top left: as wide as given, the second line 5/3 of the height lower.
    TDrawDxf dxf(13);
    dxf.SetScale(1);
    dxf.BeginDraw();
    dxf.SetStandardFont(2);
    dxf.SetFontHeight(300);
    dxf.TextBox(0, 0, 2000, 0, QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(printed(dxf.extents()), printed(TRect{0, 0, 2000, 800}));
}

// The page wins over what was drawn, limits the drawing set win over the page; with neither, the limits and view
// show the extents, and a drawing of nothing keeps the header's defaults.
TEST(DrawDxfExtents, TheLimitsAndTheViewShowThePage)
{
    struct LimitCase
    {
        const char *name;
        std::function<void(TDrawDxf &)> draw;
        const char *limits; // "$LIMMIN / $LIMMAX"
        const char *view;   // the active viewport's centre and height
        const char *extents; // "$EXTMIN / $EXTMAX"
    };
    const LimitCase cases[] = {
        {"page", [](TDrawDxf &d) {
             d.SetPageSize(21000, 29700);
             line(d, 2000, 1000, 19000, 28000);
         }, "0.00000 -0.29700 / 0.21000 0.00000", "0.10500 -0.14850 0.32670",
         "0.02000 -0.28000 / 0.19000 -0.01000"},
        {"no page", [](TDrawDxf &d) { line(d, 2000, 1000, 12000, 6000); },
         "0.02000 -0.06000 / 0.12000 -0.01000", "0.07000 -0.03500 0.11000", "0.02000 -0.06000 / 0.12000 -0.01000"},
        {"limits of its own", [](TDrawDxf &d) {
             d.SetPageSize(21000, 29700);
             line(d, 0, 0, 100, 100);
             d.SetLimits(0, 1000, 1000, 0);
         }, "0.00000 -0.01000 / 0.01000 0.00000", "0.00500 -0.00500 0.01100", "0.00000 -0.00100 / 0.00100 0.00000"},
        {"nothing drawn", [](TDrawDxf &) {}, "0.0 -100.0 / 100.0 0.0", "-0.115032717754 -18.832381270578 50.52980390625",
         "1e+20 1e+20 / -1e+20 -1e+20"},
    };
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(c.name);
        TDrawDxf dxf(14);
        dxf.SetScale(1);
        dxf.BeginDraw();
        c.draw(dxf);
        dxf.EndDraw();
        EXPECT_EQ(headerPoint(dxf, "$LIMMIN") + QStringLiteral(" / ") + headerPoint(dxf, "$LIMMAX"),
                  QLatin1String(c.limits));
        EXPECT_EQ(view(dxf), QLatin1String(c.view));
        EXPECT_EQ(headerPoint(dxf, "$EXTMIN") + QStringLiteral(" / ") + headerPoint(dxf, "$EXTMAX"),
                  QLatin1String(c.extents));
    }

    // A new drawing forgets the box and the limits of the one before.
    TDrawDxf dxf(13);
    dxf.SetScale(1);
    dxf.BeginDraw();
    line(dxf, 0, 0, 100, 100);
    dxf.SetLimits(0, 1000, 1000, 0);
    dxf.EndDraw();
    dxf.BeginDraw();
    EXPECT_FALSE(dxf.extents());
    line(dxf, 0, 0, 5000, 5000);
    dxf.EndDraw();
    EXPECT_EQ(headerPoint(dxf, "$LIMMAX"), QStringLiteral("0.05000 0.00000"));
}
