/*
 * Turns drawing calls into DXF entity records and widens the drawing's extents by each shape.
 * MoveTo, LineTo and BezierTo only collect points in mPath; StrokePath flattens them, writes the
 * result and empties the path. The other shapes are written at once from their arguments. A record
 * starts with WriteEntityHead, which also takes its handle, and a fill comes before its outline
 * because the hatch names the next handle as its boundary. Circles and ellipses are filled with a
 * hatch from version 14 on.
 */
#include "draw/drawdxf.h"

#include "foundation/values/fixfloat.h"

#include <cmath>
#include <numbers>

// The geometric entities: SOLID, LINE, POLYLINE with VERTEX and SEQEND, HATCH, ARC, CIRCLE and ELLIPSE.
namespace zandrel::draw {

namespace {
// A Bezier segment becomes this many straight pieces.
constexpr int kBezierSteps = 40;

// The cubic Bezier formula for one coordinate, cut off towards zero: t = 0.5 with 0, 0, 100, 100
// gives 37.5 + 12.5 = 50.
int bezierCoordinate(double t, int p0, int p1, int p2, int p3)
{
    const double s = 1 - t;
    return int(std::trunc(s * s * s * p0 + 3 * t * s * s * p1 + 3 * t * t * s * p2 + t * t * t * p3));
}
} // namespace

// SOLID takes its corners in a zigzag, not round the outline: top left, top right, bottom left,
// bottom right fills a rectangle, while the order round it would give a bow tie. With a null
// writeColor no colour group is written and the layer's colour applies.
void TDrawDxf::writeSolid(const std::array<Point64, 4> &corners, void (TDrawDxf::*writeColor)())
{
    WriteEntityHead(u"SOLID");
    WriteGroup(100, u"AcDbTrace");
    if (writeColor)
        (this->*writeColor)();
    for (int k = 0; k < 4; ++k) {
        WritePoint(k, corners[size_t(k)].x, corners[size_t(k)].y);
        extendExtents(corners[size_t(k)].x, corners[size_t(k)].y);
    }
}

void TDrawDxf::FillRect(const TRect &rect)
{
    writeSolid({Point64{rect.left, rect.top}, Point64{rect.right, rect.top}, Point64{rect.left, rect.bottom},
                Point64{rect.right, rect.bottom}},
               &TDrawDxf::WriteFillColor);
}

void TDrawDxf::MoveTo(int x, int y)
{
    // A path that was collected but not stroked is dropped here.
    mPath.Clear();
    mPath.AddPoint(x, y);
}

void TDrawDxf::LineTo(int x, int y)
{
    mPath.AddPoint(x, y);
}

void TDrawDxf::BezierTo(const std::array<QPoint, 3> &points)
{
    mPath.AddBezier(points);
}

// The caller goes on with the vertices and must finish with writeSeqEnd. Groups added before the
// first vertex, such as the widths in writeWideDisc, still belong to the POLYLINE. The zero point
// carries no position; the shape comes from the vertices alone.
void TDrawDxf::WritePolylineHead(bool closed)
{
    WriteEntityHead(u"POLYLINE");
    WriteLineType();
    WriteLineWeight();
    WriteGroup(100, u"AcDb2dPolyline");
    WritePenColor();
    WriteGroup(66, u"1");
    WritePoint(0, 0, 0);
    if (closed)
        WriteGroup(70, u"1");
}

void TDrawDxf::WriteVertex(std::int64_t x, std::int64_t y)
{
    WriteEntityHead(u"VERTEX");
    WriteGroup(100, u"AcDbVertex");
    WriteGroup(100, u"AcDb2dVertex");
    WritePoint(0, x, y);
    extendExtents(x, y);
}

void TDrawDxf::writeSeqEnd()
{
    WriteEntityHead(u"SEQEND");
}

// Returns the path as points joined by straight pieces, empty for an empty path. A start point,
// one line and one Bezier segment give 1 + 1 + 40 = 42 points.
std::vector<QPoint> TDrawDxf::FlattenPath()
{
    std::vector<QPoint> points;
    const std::optional<QPoint> start = mPath.BeginIterate();
    if (!start)
        return points;
    points.push_back(*start);
    QPoint current = *start;
    while (!mPath.AtEnd()) {
        bool isBezier = false;
        const std::span<const QPoint> next = mPath.Next(isBezier);
        if (!isBezier) {
            current = next[0];
            points.push_back(current);
            continue;
        }
        // A segment holds only its two control points and its end; it starts where the previous
        // one stopped, so current must be moved on after every segment.
        const QPoint p0 = current;
        for (int k = 1; k <= kBezierSteps; ++k) {
            // 0.025 is 1 / kBezierSteps and has to change with it: at k = 40 t is 1, and the last
            // piece ends exactly on the segment's end point.
            const double t = k * 0.025;
            points.emplace_back(bezierCoordinate(t, p0.x(), next[0].x(), next[1].x(), next[2].x()),
                                bezierCoordinate(t, p0.y(), next[0].y(), next[1].y(), next[2].y()));
        }
        current = next[2];
    }
    return points;
}

// Writes the part of a solid hatch that is the same for every boundary. The caller must go on with
// one boundary path, as group 91 announces, and then writeHatchTail; HATCH data is read by its
// order, so groups cannot be moved about freely.
void TDrawDxf::writeHatchHead()
{
    WriteEntityHead(u"HATCH");
    WriteGroup(100, u"AcDbHatch");
    WriteFillColor();
    WritePoint(0, 0, 0);
    WriteGroup(210, u"0.0");
    WriteGroup(220, u"0.0");
    WriteGroup(230, u"1.0");
    WriteGroup(2, u"SOLID");
    WriteGroup(70, u"1");
    WriteGroup(71, u"1");
    WriteGroup(91, u"1");
}

// The source boundary is the record written next: the outline that follows the fill.
void TDrawDxf::writeHatchTail(bool withPixelSize, std::int64_t seedX, std::int64_t seedY)
{
    // Group 97 announces one source boundary and 330 names it by a handle not yet given out. A
    // hatch with handle 8A names 8B, so a record put between the fill and its outline would become
    // the boundary instead.
    WriteGroup(97, u"1");
    WriteGroup(330, nextHandleText());
    WriteGroup(75, u"0");
    WriteGroup(76, u"1");
    if (withPixelSize)
        WriteGroup(47, u"0.0");
    WriteGroup(98, u"1");
    WritePoint(0, seedX, seedY);
}

void TDrawDxf::WritePathHatch(const std::vector<QPoint> &points)
{
    writeHatchHead();
    WriteGroup(92, u"7");
    WriteGroup(72, u"0");
    WriteGroup(73, u"1");
    // The count must match the points written below, since a reader uses it to tell where the
    // boundary ends.
    WriteGroup(93, QString::number(points.size()));
    for (const QPoint &p : points) {
        WritePoint(0, p.x(), p.y());
        extendExtents(p.x(), p.y());
    }
    writeHatchTail(true, 0, 0);
}

void TDrawDxf::StrokePath(bool close, bool fill, bool draw)
{
    // Fewer than two points draw nothing, but the path is still emptied so that it cannot run into
    // the next one.
    if (mPath.Points().size() < 2) {
        mPath.Clear();
        return;
    }
    // Closing happens on the path before it is flattened, so fill and outline both get it and the
    // polyline head below needs no closed flag.
    if (close)
        mPath.Close();
    const std::vector<QPoint> points = FlattenPath();
    if (fill)
        WritePathHatch(points);
    // Decided by the flattened points: a single straight piece becomes a LINE, while a lone Bezier
    // segment has 41 points and becomes a POLYLINE.
    if (draw && points.size() == 2) {
        WriteEntityHead(u"LINE");
        WriteLineType();
        WriteLineWeight();
        WriteGroup(100, u"AcDbLine");
        WritePenColor();
        WritePoint(0, points[0].x(), points[0].y());
        WritePoint(1, points[1].x(), points[1].y());
        extendExtents(points[0].x(), points[0].y());
        extendExtents(points[1].x(), points[1].y());
    } else if (draw) {
        WritePolylineHead(false);
        for (const QPoint &p : points)
            WriteVertex(p.x(), p.y());
        writeSeqEnd();
    }
    mPath.Clear();
}

QString TDrawDxf::ArcAngle(QPoint centre, QPoint point)
{
    // Degrees anticlockwise from the right, 0 up to 360. The y difference is turned round because
    // drawing y runs downwards: a point straight above the centre gives 90, one straight below
    // gives -90 and so 270. Working in double keeps the differences from overflowing int.
    const double dx = double(point.x()) - centre.x();
    const double dy = double(centre.y()) - point.y();
    double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    TFixFloat angle(5);
    angle.SetDouble(degrees);
    return angle.ToString();
}

void TDrawDxf::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    // The first two points are corners of the box round the full circle, the last two give the
    // directions in which the arc starts and ends. The radius comes from the width alone: (0, 0)
    // to (200, 200) gives centre (100, 100) and radius 100.
    const QPoint centre(int((std::int64_t(x1) + x2) / 2), int((std::int64_t(y1) + y2) / 2));
    const std::int64_t r = (std::int64_t(x2) - x1) / 2;
    WriteEntityHead(u"ARC");
    WriteLineType();
    WriteLineWeight();
    WriteGroup(100, u"AcDbCircle");
    WritePenColor();
    WritePoint(0, centre.x(), centre.y());
    WriteGroup(40, CoordText(r));
    WriteGroup(100, u"AcDbArc");
    const QString start = ArcAngle(centre, QPoint(x3, y3));
    const QString end = ArcAngle(centre, QPoint(x4, y4));
    WriteGroup(50, start);
    WriteGroup(51, end);
    // The angles are read back from the written texts, so the box fits the arc as the file has it.
    extendExtentsByArc(centre, r, start.toDouble(), end.toDouble());
}

void TDrawDxf::writeCircle(int x, int y, int r)
{
    WriteEntityHead(u"CIRCLE");
    WriteLineType();
    WriteLineWeight();
    WriteGroup(100, u"AcDbCircle");
    WritePenColor();
    WritePoint(0, x, y);
    WriteGroup(40, CoordText(r));
    extendExtents(Box64{std::int64_t(x) - r, std::int64_t(y) - r, std::int64_t(x) + r, std::int64_t(y) + r});
}

// Before version 14 a filled circle is a closed polyline of two half-circle arcs as wide as the radius; it takes
// the pen colour.
void TDrawDxf::writeWideDisc(int x, int y, int r)
{
    WritePolylineHead(true);
    WriteGroup(40, CoordText(r));
    WriteGroup(41, CoordText(r));
    // For r = 100 the vertices stand 50 left and right of the centre, and the bulge of 1.0 makes
    // each piece a half-circle. The band, 100 wide round that circle of radius 50, covers
    // everything from the centre out to 100.
    WriteVertex(std::int64_t(x) - r / 2, y);
    WriteGroup(42, u"1.0");
    WriteVertex(std::int64_t(x) + r / 2, y);
    WriteGroup(42, u"1.0");
    writeSeqEnd();
    // The band as wide as the radius round the vertices' circle reaches out to the radius.
    extendExtents(Box64{std::int64_t(x) - r, std::int64_t(y) - r, std::int64_t(x) + r, std::int64_t(y) + r});
}

void TDrawDxf::Circle(int x, int y, int r, bool fill)
{
    // The disc stands alone, without an outline; from version 14 on the hatch is followed by the
    // circle that its tail names.
    if (fill && mVersion < 14) {
        writeWideDisc(x, y, r);
        return;
    }
    if (fill) {
        writeHatchHead();
        WriteGroup(92, u"1");
        WriteGroup(93, u"1");
        WriteGroup(72, u"2");
        WritePoint(0, x, y);
        WriteGroup(40, CoordText(r));
        WriteGroup(50, u"0.0");
        WriteGroup(51, u"360.0");
        WriteGroup(73, u"1");
        writeHatchTail(false, x, y);
    }
    writeCircle(x, y, r);
}

void TDrawDxf::Ellipse(int cx, int cy, int rx, int ry, bool fill)
{
    // The axis written has to be the longer one, so that the ratio stays at or below 1: rx 50 and
    // ry 100 give an upright ellipse with ratio 0.5.
    const bool upright = rx < ry;
    // An ellipse whose major radius is 0 has no shape to write (and no axis ratio).
    if ((upright ? ry : rx) == 0)
        return;
    const double ratio = upright ? double(rx) / ry : double(ry) / rx;
    // The end of the major axis relative to the centre, not a position on the drawing. WritePoint
    // negates y, so an upright axis points upwards in the file.
    const std::int64_t axisX = upright ? 0 : -std::int64_t(rx);
    const std::int64_t axisY = upright ? -std::int64_t(ry) : 0;
    if (fill && mVersion >= 14) {
        writeHatchHead();
        WriteGroup(92, u"1");
        WriteGroup(93, u"1");
        WriteGroup(72, u"3");
        WritePoint(0, cx, cy);
        WritePoint(1, axisX, axisY);
        WriteGroup(40, RealText(ratio));
        WriteGroup(50, upright ? u" 90.0" : u"0.0");
        WriteGroup(51, upright ? u"450.0" : u"360.0");
        WriteGroup(73, u"1");
        writeHatchTail(false, cx, cy);
    }
    WriteEntityHead(u"ELLIPSE");
    WriteLineType();
    WriteLineWeight();
    WriteGroup(100, u"AcDbEllipse");
    WritePenColor();
    WritePoint(0, cx, cy);
    WritePoint(1, axisX, axisY);
    WriteGroup(210, u"0.0");
    WriteGroup(220, u"0.0");
    WriteGroup(230, u"1.0");
    WriteGroup(40, RealText(ratio));
    // A full turn in radians, from 0 to 2 pi, or from pi / 2 to 5 pi / 2 for an upright ellipse;
    // the hatch above has the same turn in degrees.
    WriteGroup(41, upright ? u"1.5707963267949" : u"0.0");
    WriteGroup(42, upright ? u"7.8539816339745" : u"6.2831853071796");
    extendExtents(Box64{std::int64_t(cx) - rx, std::int64_t(cy) - ry, std::int64_t(cx) + rx, std::int64_t(cy) + ry});
}

// Corners are worked out in 64 bits: a shape near the edge of the int range must not wrap round.
void TDrawDxf::Triangle(int x, int y, int w, int h, bool fill)
{
    // (x, y) is the left end of the base, and the apex lies h above it, at the smaller y. Giving
    // the apex twice makes a triangle of the four corners SOLID needs.
    const Point64 left{x, y};
    const Point64 right{std::int64_t(x) + w, y};
    const Point64 apex{std::int64_t(x) + w / 2, std::int64_t(y) - h};
    if (fill) {
        // No colour group: a filled triangle takes its layer's colour.
        writeSolid({left, right, apex, apex}, nullptr);
        return;
    }
    WritePolylineHead(true);
    for (const Point64 &p : {left, right, apex})
        WriteVertex(p.x, p.y);
    writeSeqEnd();
}

void TDrawDxf::Rectangle(int x, int y, int w, int h, bool fill)
{
    const std::int64_t x2 = std::int64_t(x) + w;
    const std::int64_t y2 = std::int64_t(y) + h;
    if (fill) {
        // Zigzag order for the solid, whereas the polyline below goes round the outline. The
        // filled rectangle takes the pen colour, unlike FillRect, which takes the fill colour.
        writeSolid({Point64{x, y}, Point64{x2, y}, Point64{x, y2}, Point64{x2, y2}}, &TDrawDxf::WritePenColor);
        return;
    }
    WritePolylineHead(true);
    for (const Point64 &p : {Point64{x, y}, Point64{x2, y}, Point64{x2, y2}, Point64{x, y2}})
        WriteVertex(p.x, p.y);
    writeSeqEnd();
}

} // namespace zandrel::draw
