/*
 * Checks the exact DXF records that paths, filled shapes, outlines and patterned pens produce.
 * Each row of the table draws through the facade in a drawing of its own and gives the expected
 * records as "code|value" pairs, followed by their names in order. Coordinates are value / 100000
 * with y negated, since screen y grows downwards and DXF y upwards. Handles restart for each row,
 * at A1 for versions 13 and 14 and at 8C for 12, and run on through every record, vertices and
 * SEQEND included. The Bezier test stands apart and picks single vertices out of a long polyline.
 */
#include "draw/drawif.h"
#include "dxftestsupport.h"

#include <gtest/gtest.h>

using grundora::test::DxfCase;
using zandrel::TDrawIF;

// Paths (LINE, POLYLINE, HATCH), the filled quadrilaterals (SOLID) and the outlines of triangles and rectangles.
namespace grundora::test {

std::vector<DxfCase> pathCases()
{
    // HLine takes a start point and a length: from x 1000 over 2000 it ends at 3000, written as
    // 0.03000.
    return {
        {"line", 13, [](TDrawIF &d) { d.HLine(1000, 2000, 2000); },
         uR"(  0|LINE
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbLine
 62|  0
 10|0.01000
 20|-0.02000
 30|0.00000
 11|0.03000
 21|-0.02000
 31|0.00000)"_qs,
         u"LINE"_qs},

        // Closing a two-point path appends the start point: an open polyline of three vertices.
        {"closed_two_points", 13,
         [](TDrawIF &d) {
             d.MoveTo(0, 0);
             d.LineTo(1000, 500);
             // The flags are close, fill and draw. Closing adds a point but no 70|1, unlike the
             // outlines of Triangle and Rectangle. The header takes A1, the vertices A2 to A4 and
             // SEQEND A5.
             d.FlushPath(true, false, true);
         },
         uR"(  0|POLYLINE
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDb2dPolyline
 62|  0
 66|1
 10|0.00000
 20|0.00000
 30|0.00000
  0|VERTEX
  5|A2
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbVertex
100|AcDb2dVertex
 10|0.00000
 20|0.00000
 30|0.00000
  0|VERTEX
  5|A3
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbVertex
100|AcDb2dVertex
 10|0.01000
 20|-0.00500
 30|0.00000
  0|VERTEX
  5|A4
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbVertex
100|AcDb2dVertex
 10|0.00000
 20|0.00000
 30|0.00000
  0|SEQEND
  5|A5
100|AcDbEntity
  8|S-BGD-BRG)"_qs,
         u"POLYLINE"_qs},

        // Filled and drawn: the hatch names the outline written right after it.
        {"filled_and_drawn_path", 14,
         [](TDrawIF &d) {
             d.MoveTo(0, 0);
             d.LineTo(1000, 0);
             // Set after the points were laid down and still used, so the fill colour is taken
             // when the path is flushed. The low byte is red, which is colour index 1.
             d.SetFillColor(0x0000FF);
             // The path is not closed, so the hatch counts two points (93|2), and an outline of
             // two points is a LINE, not a POLYLINE.
             d.FlushPath(false, true, true);
         },
         uR"(  0|HATCH
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbHatch
 62|  1
 10|0.00000
 20|0.00000
 30|0.00000
210|0.0
220|0.0
230|1.0
  2|SOLID
 70|1
 71|1
 91|1
 92|7
 72|0
 73|1
 93|2
 10|0.00000
 20|0.00000
 30|0.00000
 10|0.01000
 20|0.00000
 30|0.00000
 97|1
330|A2
 75|0
 76|1
 47|0.0
 98|1
 10|0.00000
 20|0.00000
 30|0.00000
  0|LINE
  5|A2
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbLine
 62|  0
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.01000
 21|0.00000
 31|0.00000)"_qs,
         u"HATCH LINE"_qs},

        // Filled only: the hatch names whatever record comes next.
        {"filled_path_then_line", 13,
         [](TDrawIF &d) {
             d.MoveTo(0, 0);
             d.LineTo(100, 0);
             d.LineTo(100, 100);
             // Three points and the closing one make 93|4. The fill colour was left at its
             // default, which matches the layer's, hence 62|256.
             d.FlushPath(true, true, false);
             // Drawn only to take the handle after the hatch's own: A2, which the hatch already
             // named in 330.
             d.HLine(0, 0, 5);
         },
         uR"(  0|HATCH
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbHatch
 62|256
 10|0.00000
 20|0.00000
 30|0.00000
210|0.0
220|0.0
230|1.0
  2|SOLID
 70|1
 71|1
 91|1
 92|7
 72|0
 73|1
 93|4
 10|0.00000
 20|0.00000
 30|0.00000
 10|0.00100
 20|0.00000
 30|0.00000
 10|0.00100
 20|-0.00100
 30|0.00000
 10|0.00000
 20|0.00000
 30|0.00000
 97|1
330|A2
 75|0
 76|1
 47|0.0
 98|1
 10|0.00000
 20|0.00000
 30|0.00000
  0|LINE
  5|A2
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbLine
 62|  0
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.00005
 21|0.00000
 31|0.00000)"_qs,
         u"HATCH LINE"_qs},

        // Version 12 drops the subclass markers but still fills paths with a hatch.
        {"filled_path_version_12", 12,
         [](TDrawIF &d) {
             d.MoveTo(0, 0);
             d.LineTo(100, 0);
             d.LineTo(0, 100);
             // Closing brings the start point back as the fourth hatch point, as at version 13;
             // only the 100 lines are absent.
             d.FlushPath(true, true, false);
         },
         uR"(  0|HATCH
  5|8C
  8|S-BGD-BRG
 62|256
 10|0.00000
 20|0.00000
 30|0.00000
210|0.0
220|0.0
230|1.0
  2|SOLID
 70|1
 71|1
 91|1
 92|7
 72|0
 73|1
 93|4
 10|0.00000
 20|0.00000
 30|0.00000
 10|0.00100
 20|0.00000
 30|0.00000
 10|0.00000
 20|-0.00100
 30|0.00000
 10|0.00000
 20|0.00000
 30|0.00000
 97|1
330|8D
 75|0
 76|1
 47|0.0
 98|1
 10|0.00000
 20|0.00000
 30|0.00000)"_qs,
         u"HATCH"_qs},

        // A path of one point, and one neither filled nor drawn, write nothing.
        {"paths_that_write_nothing", 13,
         [](TDrawIF &d) {
             d.MoveTo(0, 0);
             // Fill and draw are both asked for, so it is the single point that keeps this path
             // from being written, not the flags.
             d.FlushPath(false, true, true);
             d.MoveTo(0, 0);
             d.LineTo(100, 0);
             // This path does have a segment; with fill and draw both off, closing it writes
             // nothing either.
             d.FlushPath(true, false, false);
         },
         u""_qs, u""_qs},

        // The three filled quadrilaterals: FillRect in the fill colour, a rectangle in the pen colour, a
        // triangle without colour.
        {"solids", 13,
         [](TDrawIF &d) {
             // A colour without an exact index gets a near one in 62 and its full value in 420,
             // with the bytes turned round: 0x123456 holds red in its low byte, 420 in its high
             // one, so it becomes 0x563412 = 5649426.
             d.SetFillColor(0x123456);
             // SOLID takes its corners in a zigzag: top left, top right, bottom left, bottom
             // right. Listing them around the edge would give a bow tie.
             d.FillRect(TRect{0, 0, 200, 100});
             // The same corners as the fill above, but 62|  0 shows that the pen's colour is used
             // and the fill colour just set is not.
             d.Rectangle(0, 0, 200, 100, true);
             // The arguments are the left end of the base, its width and the height. The apex is
             // at x 201 / 2 = 100, cut to a whole number, and at y 0 - 100 = -100, written as
             // 0.00100. It is given twice because SOLID has four corners. Without a 62 the entity
             // takes the layer's colour.
             d.Triangle(0, 0, 201, 100, true);
         },
         uR"(  0|SOLID
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbTrace
 62| 48
420|5649426
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.00200
 21|0.00000
 31|0.00000
 12|0.00000
 22|-0.00100
 32|0.00000
 13|0.00200
 23|-0.00100
 33|0.00000
  0|SOLID
  5|A2
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbTrace
 62|  0
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.00200
 21|0.00000
 31|0.00000
 12|0.00000
 22|-0.00100
 32|0.00000
 13|0.00200
 23|-0.00100
 33|0.00000
  0|SOLID
  5|A3
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbTrace
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.00201
 21|0.00000
 31|0.00000
 12|0.00100
 22|0.00100
 32|0.00000
 13|0.00100
 23|0.00100
 33|0.00000)"_qs,
         u"SOLID SOLID SOLID"_qs},

        // Outlines are closed polylines whose first corner is not repeated.
        {"triangle_outline", 13, [](TDrawIF &d) { d.Triangle(0, 0, 201, 100, false); },
         uR"(  0|POLYLINE
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDb2dPolyline
 62|  0
 66|1
 10|0.00000
 20|0.00000
 30|0.00000
 70|1
  0|VERTEX
  5|A2
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbVertex
100|AcDb2dVertex
 10|0.00000
 20|0.00000
 30|0.00000
  0|VERTEX
  5|A3
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbVertex
100|AcDb2dVertex
 10|0.00201
 20|0.00000
 30|0.00000
  0|VERTEX
  5|A4
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbVertex
100|AcDb2dVertex
 10|0.00100
 20|0.00100
 30|0.00000
  0|SEQEND
  5|A5
100|AcDbEntity
  8|S-BGD-BRG)"_qs,
         u"POLYLINE"_qs},

        {"rectangle_outline_version_12", 12, [](TDrawIF &d) { d.Rectangle(0, 0, 200, 100, false); },
         uR"(  0|POLYLINE
  5|8C
  8|S-BGD-BRG
 62|  0
 66|1
 10|0.00000
 20|0.00000
 30|0.00000
 70|1
  0|VERTEX
  5|8D
  8|S-BGD-BRG
 10|0.00000
 20|0.00000
 30|0.00000
  0|VERTEX
  5|8E
  8|S-BGD-BRG
 10|0.00200
 20|0.00000
 30|0.00000
  0|VERTEX
  5|8F
  8|S-BGD-BRG
 10|0.00200
 20|-0.00100
 30|0.00000
  0|VERTEX
  5|90
  8|S-BGD-BRG
 10|0.00000
 20|-0.00100
 30|0.00000
  0|SEQEND
  5|91
  8|S-BGD-BRG)"_qs,
         u"POLYLINE"_qs},

        // Patterned pens name their line type of the table, ahead of the line weight; solid pens leave it to
        // the layer.
        {"dashed_line", 13,
         [](TDrawIF &d) {
             // Style 2 is written as DASHED2. Group 6 belongs to the common entity part, so it
             // stands before the AcDbLine marker.
             d.SetPenStyle(2, 100);
             d.HLine(0, 0, 1000);
         },
         uR"(  0|LINE
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
  6|DASHED2
100|AcDbLine
 62|  0
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.01000
 21|0.00000
 31|0.00000)"_qs,
         u"LINE"_qs},
        {"dotted_line_version_12", 12,
         [](TDrawIF &d) {
             // Style 3 is written as DOT. VLine, like HLine, takes a length after its start point:
             // down to y 1000, written as -0.01000.
             d.SetPenStyle(3, 100);
             d.VLine(0, 0, 1000);
         },
         uR"(  0|LINE
  5|8C
  8|S-BGD-BRG
  6|DOT
 62|  0
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.00000
 21|-0.01000
 31|0.00000)"_qs,
         u"LINE"_qs},
        {"dash_dot_arc", 13,
         [](TDrawIF &d) {
             d.SetPenStyle(4, 100);
             // The box gives centre (100, 100) and radius 100. The start point (200, 100) lies to
             // the right, at 0 degrees; the end point (100, 0) lies above on the screen, at 90.
             d.Arc(0, 0, 200, 200, 200, 100, 100, 0);
         },
         uR"(  0|ARC
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
  6|DASHDOT2
100|AcDbCircle
 62|  0
 10|0.00100
 20|-0.00100
 30|0.00000
 40|0.00100
100|AcDbArc
 50|0.00000
 51|90.00000)"_qs,
         u"ARC"_qs},
    };
}

} // namespace grundora::test

namespace {

using grundora::test::drawDxfCase;
using grundora::test::entityPairs;

// A new path case needs only a row in pathCases().
TEST(DrawDxfPaths, EachCaseWritesItsEntities)
{
    grundora::test::expectEntities(grundora::test::pathCases());
}

// The path store's Bezier segment becomes 40 points, computed from the current point, truncated toward zero.
TEST(DrawDxfPaths, ABezierSegmentBecomesFortyVertices)
{
    // The expected texts stay empty because the checks below read the vertices themselves instead
    // of comparing all the records.
    const DxfCase c{"bezier", 13,
                    [](TDrawIF &d) {
                        d.MoveTo(0, 0);
                        // Two control points, then the end point; the curve starts where MoveTo
                        // left the current point.
                        d.BezierTo(0, 4000, 4000, 4000, 4000, 0);
                        d.FlushPath(false, false, true);
                    },
                    {}, {}};
    const QStringList lines = entityPairs(drawDxfCase(c)).split(QLatin1Char('\n'));
    QStringList vertices;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // At version 13 a VERTEX has its handle, layer and three 100 lines before the coordinates,
        // so x is six pairs on and y seven. A change to the records' leading pairs must be
        // followed here.
        if (lines[i] == QStringLiteral("  0|VERTEX"))
            vertices.append(lines[i + 6] + QLatin1Char(' ') + lines[i + 7]);
    }
    // The MoveTo point and the 40 computed ones. An ASSERT, since the checks below index into the
    // list.
    ASSERT_EQ(vertices.size(), 41);
    EXPECT_EQ(vertices.front(), QStringLiteral(" 10|0.00000  20|0.00000"));
    // t = 0.025: x = 3 t^2 (1 - t) 4000 + t^3 4000 = 7.375, y = 3 t (1 - t)^2 4000 + 3 t^2 (1 - t) 4000 = 292.5
    EXPECT_EQ(vertices[1], QStringLiteral(" 10|0.00007  20|-0.00292"));
    // Halfway, t = 20 / 40: x = 1500 + 500 = 2000 and y = 1500 + 1500 = 3000, negated in the
    // drawing.
    EXPECT_EQ(vertices[20], QStringLiteral(" 10|0.02000  20|-0.03000"));
    // At t = 1 the curve meets its end point exactly, with nothing lost to truncation.
    EXPECT_EQ(vertices.back(), QStringLiteral(" 10|0.04000  20|0.00000"));
}

} // namespace
