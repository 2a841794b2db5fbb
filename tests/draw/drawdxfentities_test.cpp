#include "draw/drawif.h"
#include "dxftestsupport.h"

#include <gtest/gtest.h>

using grundora::test::DxfCase;
using zandrel::TDrawIF;

// Each case draws through the facade at scale 1 on the default layer "S-BGD-BRG" (white, width index 1) with the
// facade's default pen (black, width index 1) and fill (white), so coordinates are written as value / 100000 and
// entities of version 13 and 14 start at handle A1, those of version 12 at 8C.
namespace grundora::test {

std::vector<DxfCase> entityCases()
{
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
             d.SetFillColor(0x0000FF);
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
             d.FlushPath(true, true, false);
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
             d.FlushPath(false, true, true);
             d.MoveTo(0, 0);
             d.LineTo(100, 0);
             d.FlushPath(true, false, false);
         },
         u""_qs, u""_qs},

        // The three filled quadrilaterals: FillRect in the fill colour, a rectangle in the pen colour, a
        // triangle without colour.
        {"solids", 13,
         [](TDrawIF &d) {
             d.SetFillColor(0x123456);
             d.FillRect(TRect{0, 0, 200, 100});
             d.Rectangle(0, 0, 200, 100, true);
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

        // The box (0, 0)-(2000, 1000) gives centre (1000, 500) and radius 1000; angles from the centre, y up.
        {"arc", 13, [](TDrawIF &d) { d.Arc(0, 0, 2000, 1000, 2000, 500, 1000, -500); },
         uR"(  0|ARC
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbCircle
 62|  0
 10|0.01000
 20|-0.00500
 30|0.00000
 40|0.01000
100|AcDbArc
 50|0.00000
 51|90.00000)"_qs,
         u"ARC"_qs},

        {"circle", 13, [](TDrawIF &d) { d.Circle(1000, 2000, 500, false); },
         uR"(  0|CIRCLE
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbCircle
 62|  0
 10|0.01000
 20|-0.02000
 30|0.00000
 40|0.00500)"_qs,
         u"CIRCLE"_qs},

        // Before version 14 a filled circle is a wide polyline of two bulged vertices, in the pen colour.
        {"filled_circle_version_12", 12,
         [](TDrawIF &d) {
             d.SetFillColor(0x0000FF);
             d.Circle(1000, 2000, 501, true);
         },
         uR"(  0|POLYLINE
  5|8C
  8|S-BGD-BRG
 62|  0
 66|1
 10|0.00000
 20|0.00000
 30|0.00000
 70|1
 40|0.00501
 41|0.00501
  0|VERTEX
  5|8D
  8|S-BGD-BRG
 10|0.00750
 20|-0.02000
 30|0.00000
 42|1.0
  0|VERTEX
  5|8E
  8|S-BGD-BRG
 10|0.01250
 20|-0.02000
 30|0.00000
 42|1.0
  0|SEQEND
  5|8F
  8|S-BGD-BRG)"_qs,
         u"POLYLINE"_qs},

        {"filled_circle_version_14", 14,
         [](TDrawIF &d) {
             d.SetFillColor(0x0000FF);
             d.Circle(1000, 2000, 500, true);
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
 92|1
 93|1
 72|2
 10|0.01000
 20|-0.02000
 30|0.00000
 40|0.00500
 50|0.0
 51|360.0
 73|1
 97|1
330|A2
 75|0
 76|1
 98|1
 10|0.01000
 20|-0.02000
 30|0.00000
  0|CIRCLE
  5|A2
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbCircle
 62|  0
 10|0.01000
 20|-0.02000
 30|0.00000
 40|0.00500)"_qs,
         u"HATCH CIRCLE"_qs},

        // Taller than wide: the major axis points up.
        {"filled_upright_ellipse_version_14", 14,
         [](TDrawIF &d) {
             d.SetFillColor(0x0000FF);
             d.Ellipse(1000, 2000, 250, 1000, true);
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
 92|1
 93|1
 72|3
 10|0.01000
 20|-0.02000
 30|0.00000
 11|0.00000
 21|0.01000
 31|0.00000
 40|0.25
 50| 90.0
 51|450.0
 73|1
 97|1
330|A2
 75|0
 76|1
 98|1
 10|0.01000
 20|-0.02000
 30|0.00000
  0|ELLIPSE
  5|A2
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbEllipse
 62|  0
 10|0.01000
 20|-0.02000
 30|0.00000
 11|0.00000
 21|0.01000
 31|0.00000
210|0.0
220|0.0
230|1.0
 40|0.25
 41|1.5707963267949
 42|7.8539816339745)"_qs,
         u"HATCH ELLIPSE"_qs},

        // Version 13 writes no fill for an ellipse; equal radii take the lying form with ratio 1.0.
        {"filled_round_ellipse_version_13", 13, [](TDrawIF &d) { d.Ellipse(0, 0, 300, 300, true); },
         uR"(  0|ELLIPSE
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbEllipse
 62|  0
 10|0.00000
 20|0.00000
 30|0.00000
 11|-0.00300
 21|0.00000
 31|0.00000
210|0.0
220|0.0
230|1.0
 40|1.0
 41|0.0
 42|6.2831853071796)"_qs,
         u"ELLIPSE"_qs},

        // An ellipse whose major radius is 0 has no shape: nothing is written and no handle taken.
        {"ellipse_without_size", 13,
         [](TDrawIF &d) {
             d.Ellipse(0, 0, 0, 0, false);
             d.Ellipse(0, 0, -5, 0, true);
             d.HLine(0, 0, 5);
         },
         uR"(  0|LINE
  5|A1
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
         u"LINE"_qs},

        // The layer's colour and width are inherited (62 "256", no 370); others are written.
        {"pen_against_layer", 13,
         [](TDrawIF &d) {
             d.SetPenColor(0xFFFFFF);
             d.HLine(0, 0, 1);
             d.SetPenWidth(10);
             d.SetPenColor(ColorNone);
             d.HLine(0, 0, 1);
             d.AddLayer({QStringLiteral("thick"), 10, 0x0000FF});
             d.SelectLayer(QStringLiteral("thick"));
             d.SetPenColor(0x0000FF);
             d.HLine(0, 0, 1);
             d.SetPenWidth(3);
             d.SetPenColor(0x7F7F7F);
             d.HLine(0, 0, 1);
         },
         uR"(  0|LINE
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbLine
 62|256
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.00001
 21|0.00000
 31|0.00000
  0|LINE
  5|A2
100|AcDbEntity
  8|S-BGD-BRG
370|13
100|AcDbLine
 62|  7
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.00001
 21|0.00000
 31|0.00000
  0|LINE
  5|A3
100|AcDbEntity
  8|thick
100|AcDbLine
 62|256
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.00001
 21|0.00000
 31|0.00000
  0|LINE
  5|A4
100|AcDbEntity
  8|thick
370|25
100|AcDbLine
 62|  8
420|8355711
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.00001
 21|0.00000
 31|0.00000)"_qs,
         u"LINE LINE LINE LINE"_qs},
    };
}

} // namespace grundora::test

namespace {

using grundora::test::drawDxfCase;
using grundora::test::dxfLines;
using grundora::test::entityPairs;

TEST(DrawDxfEntities, EachCaseWritesItsEntities)
{
    for (const DxfCase &c : grundora::test::entityCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entityPairs(drawDxfCase(c)), c.entities);
    }
}

// The path store's Bezier segment becomes 40 points, computed from the current point, truncated toward zero.
TEST(DrawDxfEntities, ABezierSegmentBecomesFortyVertices)
{
    const DxfCase c{"bezier", 13,
                    [](TDrawIF &d) {
                        d.MoveTo(0, 0);
                        d.BezierTo(0, 4000, 4000, 4000, 4000, 0);
                        d.FlushPath(false, false, true);
                    },
                    {}, {}};
    const QStringList lines = entityPairs(drawDxfCase(c)).split(QLatin1Char('\n'));
    QStringList vertices;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == QStringLiteral("  0|VERTEX"))
            vertices.append(lines[i + 6] + QLatin1Char(' ') + lines[i + 7]);
    }
    ASSERT_EQ(vertices.size(), 41);
    EXPECT_EQ(vertices.front(), QStringLiteral(" 10|0.00000  20|0.00000"));
    // t = 0.025: x = 3 t^2 (1 - t) 4000 + t^3 4000 = 7.375, y = 3 t (1 - t)^2 4000 + 3 t^2 (1 - t) 4000 = 292.5
    EXPECT_EQ(vertices[1], QStringLiteral(" 10|0.00007  20|-0.00292"));
    EXPECT_EQ(vertices[20], QStringLiteral(" 10|0.02000  20|-0.03000"));
    EXPECT_EQ(vertices.back(), QStringLiteral(" 10|0.04000  20|0.00000"));
}

TEST(DrawDxfEntities, ArcAnglesRunCounterClockwiseFromTheRight)
{
    struct Row
    {
        int x, y;
        const char *angle;
    };
    // Centre (0, 0); screen y grows downwards.
    const Row rows[] = {
        {1000, 0, "0.00000"},      {0, -1000, "90.00000"},      {-1000, 0, "180.00000"},
        {0, 1000, "270.00000"},    {1732051, -1000000, "30.00000"}, {1732051, 1000000, "330.00000"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.angle);
        const DxfCase c{"arc_angle", 13, [&](TDrawIF &d) { d.Arc(-1000, -1000, 1000, 1000, row.x, row.y, 1000, 0); },
                        {}, {}};
        const QStringList lines = dxfLines(drawDxfCase(c));
        const qsizetype at = lines.indexOf(QStringLiteral("AcDbArc"));
        ASSERT_GT(at, 0);
        EXPECT_EQ(lines[at + 2], QString::fromLatin1(row.angle));
    }
}

} // namespace
