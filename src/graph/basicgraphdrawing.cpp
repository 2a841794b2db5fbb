/*
 * Paints the chart's frame and then lets callers plot data over it. BeginPlot comes first and ends
 * by installing a default plot style, which SetPlotStyle can replace. Most plotting methods take
 * axis values and map them to drawing coordinates before they draw, returning false and drawing
 * nothing if a value cannot be mapped. The chart remembers symbol kind and fill flag, but colours
 * come from whatever pen and fill the draw interface holds at that moment.
 */
#include "graph/basicgraph.h"

#include "draw/drawif.h"

#include <cmath>

namespace zandrel::graph {

namespace {

constexpr TColor DefaultPlotPenColor = 0xD7B395;
constexpr TColor DefaultPlotFillColor = 0xF1E5DB;
constexpr int TitleAlign = 10; // centre, top

} // namespace

// Works from back to front. The results are stored before being combined, so a failed axis does
// not keep the border or title from being drawn. The legend is not included; DrawLegend is a
// separate call.
bool TBasicGraph::BeginPlot()
{
    if (!mDrawIF)
        return false;
    if (show_background.value) {
        mDrawIF->SetFillColor(background_color.color);
        mDrawIF->FillRect(TRect{0, 0, size.x, size.y});
    }
    const bool axes = DrawAxes();
    const bool border = DrawBorder();
    const bool titleDrawn = DrawTitle();
    mDrawIF->SetFontAngle(0);
    // Has to come last because the steps above change the pen and fill. A style set before
    // BeginPlot is therefore replaced.
    SetPlotStyle(GraphSymbolCircle, DefaultPlotPenColor, DefaultPlotFillColor, true);
    return axes && border && titleDrawn;
}

// Having nothing to draw counts as success, here and in DrawTitle, so only the axes can make
// BeginPlot fail once there is a draw interface.
bool TBasicGraph::DrawBorder()
{
    if (mDrawIF && show_border.value) {
        mDrawIF->SetPenWidth(border_style.widthIndex);
        mDrawIF->SetPenColor(border_style.color);
        mDrawIF->SetPenStyle(border_style.style, 100);
        mDrawIF->Rectangle(org.x, org.y, size.x, size.y, false);
    }
    return true;
}

bool TBasicGraph::DrawTitle()
{
    if (mDrawIF && title.show.value && !title.text.value.isEmpty()) {
        mDrawIF->SetFont(title.font);
        const double x = double(org.x) + std::trunc(size.x / 2.0);
        // The text hangs below y, so a title at the bottom is raised by its own height: org.y 0,
        // size.y 10000 and font height 500 give 9400, and the text ends 100 above the edge.
        const double y = title.pos.value == GraphItemLeftTop
                             ? double(org.y) + 100
                             : double(org.y) + size.y - 100 - title.font.height;
        mDrawIF->TextOutFit(toInt(x), toInt(y), size.x, TitleAlign, title.text.value);
    }
    return true;
}

// Centres the symbol on x and y, which are drawing units. It sets neither pen nor fill colour, so
// the caller must do that first, as SetPlotStyle and DrawLegendEntry do. The stroke-only kinds
// ignore filled.
bool TBasicGraph::DrawSymbol(double x, double y, double size, int kind, bool filled)
{
    if (!mDrawIF || kind < GraphSymbolCircle || kind > GraphSymbolAsterisk)
        return false;
    TDrawIF &draw = *mDrawIF;
    const double h = size / 2;
    const auto moveTo = [&](double px, double py) { draw.MoveTo(toInt(px), toInt(py)); };
    const auto lineTo = [&](double px, double py) { draw.LineTo(toInt(px), toInt(py)); };
    const auto stroke = [&](double x1, double y1, double x2, double y2) {
        moveTo(x1, y1);
        lineTo(x2, y2);
        draw.FlushPath(false, false, true);
    };
    const auto diagonals = [&] {
        stroke(x - h, y - h, x + h, y + h);
        stroke(x - h, y + h, x + h, y - h);
    };
    const auto upright = [&] {
        // Gives the upright arms the reach of the diagonal ones: for size 200, h is 100 and both
        // end about 141 from the centre.
        const double c = 1.4142 * h;
        stroke(x - c, y, x + c, y);
        stroke(x, y - c, x, y + c);
    };
    // A triangle with its apex at apexY and its other side at sideY.
    const auto triangle = [&](double apexY, double sideY) {
        // For h 100 the triangle is about 273.5 wide and 236.9 high, so its sides are equal. The
        // apex lies 157.9 from y and the flat side 79, which puts (x, y) at the centroid.
        const double w = 1.3677 * h;
        moveTo(x - w, sideY);
        lineTo(x, apexY);
        lineTo(x + w, sideY);
        lineTo(x - w, sideY);
        draw.FlushPath(true, filled, true);
    };

    switch (kind) {
    case GraphSymbolCircle:
        // For size 200 the radius is about 112.8, which gives the circle the same area as the
        // square, about 40000.
        draw.Circle(toInt(x), toInt(y), toInt(1.1284 * h), filled);
        break;
    case GraphSymbolSquare:
        draw.Rectangle(toInt(x - h), toInt(y - h), toInt(size), toInt(size), filled);
        break;
    case GraphSymbolRhombus: {
        const double d = 1.2728 * h;
        moveTo(x, y - d);
        lineTo(x + d, y);
        lineTo(x, y + d);
        lineTo(x - d, y);
        lineTo(x, y - d);
        draw.FlushPath(true, filled, true);
        break;
    }
    case GraphSymbolTriangleUp:
        triangle(y - 1.5793 * h, y + 0.79 * h);
        break;
    case GraphSymbolTriangleDown:
        triangle(y + 1.5793 * h, y - 0.79 * h);
        break;
    case GraphSymbolXross:
        diagonals();
        break;
    case GraphSymbolCross:
        upright();
        break;
    case GraphSymbolAsterisk:
        diagonals();
        upright();
        break;
    }
    return true;
}

// The style is stored before the draw interface is checked, so it is kept even when the result is
// false.
bool TBasicGraph::SetPlotStyle(int kind, TColor penColor, TColor fillColor, bool filled)
{
    mPlotKind = kind;
    mPlotPenColor = penColor;
    mPlotFillColor = fillColor;
    mPlotFilled = filled;
    if (!mDrawIF)
        return false;
    mDrawIF->SetPenColor(penColor);
    mDrawIF->SetFillColor(fillColor);
    mDrawIF->SetPenWidth(1);
    return true;
}

bool TBasicGraph::PlotSymbol(double x, double y, double size)
{
    double drawX = 0;
    double drawY = 0;
    if (!mDrawIF || !ValueToX(x, drawX) || !ValueToY(y, drawY))
        return false;
    return DrawSymbol(drawX, drawY, size, mPlotKind, mPlotFilled);
}

// Takes drawing coordinates, so the axis mapping is bypassed.
bool TBasicGraph::PlotSymbolAt(int x, int y, double size)
{
    return mDrawIF && DrawSymbol(x, y, size, mPlotKind, mPlotFilled);
}

// Sets the point from which LineToValue and BezierToValue continue. Unlike DrawSymbol, these path
// methods do not call FlushPath.
bool TBasicGraph::MoveToValue(double x, double y)
{
    int drawX = 0;
    int drawY = 0;
    if (!mDrawIF || !mapped(x, y, drawX, drawY))
        return false;
    mDrawIF->MoveTo(drawX, drawY);
    return true;
}

bool TBasicGraph::LineToValue(double x, double y)
{
    int drawX = 0;
    int drawY = 0;
    if (!mDrawIF || !mapped(x, y, drawX, drawY))
        return false;
    mDrawIF->LineTo(drawX, drawY);
    return true;
}

bool TBasicGraph::HLineValue(double x, double y, double dx)
{
    int x1 = 0;
    int y1 = 0;
    double x2 = 0;
    // The end is mapped as the value x + dx, because dx is a distance in axis values and not in
    // drawing units: x 2 and dx 3 end where 5 is mapped. VLineValue does the same with dy.
    if (!mDrawIF || !mapped(x, y, x1, y1) || !ValueToX(x + dx, x2))
        return false;
    mDrawIF->MoveTo(x1, y1);
    mDrawIF->LineTo(toInt(x2), y1);
    return true;
}

bool TBasicGraph::VLineValue(double x, double y, double dy)
{
    int x1 = 0;
    int y1 = 0;
    double y2 = 0;
    if (!mDrawIF || !mapped(x, y, x1, y1) || !ValueToY(y + dy, y2))
        return false;
    mDrawIF->MoveTo(x1, y1);
    mDrawIF->LineTo(x1, toInt(y2));
    return true;
}

bool TBasicGraph::BezierToValue(double x1, double y1, double x2, double y2, double x3, double y3)
{
    int points[6] = {};
    // All three points are mapped before any is used, so a failure leaves the current path as it
    // was.
    if (!mDrawIF || !mapped(x1, y1, points[0], points[1]) || !mapped(x2, y2, points[2], points[3])
        || !mapped(x3, y3, points[4], points[5]))
        return false;
    mDrawIF->BezierTo(points[0], points[1], points[2], points[3], points[4], points[5]);
    return true;
}

bool TBasicGraph::DrawText(double x, double y, int align, const QString &text)
{
    int drawX = 0;
    int drawY = 0;
    if (!mDrawIF || !mapped(x, y, drawX, drawY))
        return false;
    mDrawIF->TextOut(drawX, drawY, align, text);
    return true;
}

// Only the position is mapped; width is already in drawing units.
bool TBasicGraph::DrawFitText(double x, double y, double width, int align, const QString &text)
{
    int drawX = 0;
    int drawY = 0;
    if (!mDrawIF || !mapped(x, y, drawX, drawY))
        return false;
    mDrawIF->TextOutFit(drawX, drawY, toInt(width), align, text);
    return true;
}

TColor LightenColor(TColor color)
{
    const TColor rgb = color & 0xFFFFFF;
    // Halves each channel and adds 0x7F, so 0x204060 becomes 0x8F9FAF. The mask removes bits
    // shifted in from the neighbouring channel, and since no sum exceeds 0xFE, nothing carries
    // over.
    return ((rgb >> 1) & 0x7F7F7F) + 0x7F7F7F;
}

} // namespace zandrel::graph
