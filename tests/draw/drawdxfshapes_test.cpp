/*
 * Checks the entities written for arcs, circles, ellipses and lines, and when colour and line
 * weight are left to the layer. shapeCases() lists drawing calls with the DXF version and the
 * group codes and values expected from them, and the first test hands the whole list to
 * expectEntities(). The second test draws arcs from a table of start points and reads the start
 * angle out of the lines. In the expected values 1000 drawing units are 0.01 and y is negated,
 * since screen y grows downwards.
 */
#include "draw/drawif.h"
#include "dxftestsupport.h"

#include <gtest/gtest.h>

using grundora::test::DxfCase;
using zandrel::TDrawIF;

// Arcs, circles and ellipses, filled and not, and the layer rules of colour and line weight.
namespace grundora::test {

std::vector<DxfCase> shapeCases()
{
    return {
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
             // The fill colour does not appear in the expected polyline, whose colour 0 is the
             // pen's.
             d.SetFillColor(0x0000FF);
             // The polyline follows a circle of half the radius and is as wide as the radius, so
             // it covers the disc from the centre outwards. 501 / 2 is cut to 250, which puts the
             // vertices at x 750 and 1250; the width stays 501. A bulge of 1.0 makes each segment
             // a half circle.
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
             // Colour 0x0000FF becomes index 1 on the hatch, while the outline keeps the pen's 0.
             d.SetFillColor(0x0000FF);
             // The hatch comes first but names its outline by handle (330 is A2), so that handle
             // has to be known before the circle is written.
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
             // The major axis is the vertical radius, (0, 0.01), and the ratio is 250 / 1000 =
             // 0.25. Both entities make a full turn starting at the major axis: the hatch in
             // degrees, 90 to 450, the ellipse in radians, pi/2 to 5pi/2.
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
             // The larger of -5 and 0 is 0, so this one is skipped like the ellipse before it.
             d.Ellipse(0, 0, -5, 0, true);
             // Shows that the handles were not used up: the line still gets A1.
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

        // The layer's colour and width are inherited (62 "256", no 370); others are written, width index 0 too.
        {"pen_against_layer", 13,
         [](TDrawIF &d) {
             // Equal to the colour of the layer in use, so the line is written with 256.
             d.SetPenColor(0xFFFFFF);
             d.HLine(0, 0, 1);
             d.SetPenWidth(10);
             // ColorNone is not treated as the layer's colour: 7 is written. Width index 10
             // differs from this layer's width and is written as 370 with 13.
             d.SetPenColor(ColorNone);
             d.HLine(0, 0, 1);
             // The new layer has width index 10, which the pen still holds from above. Once the
             // pen colour matches as well, the third line inherits both.
             d.AddLayer({QStringLiteral("thick"), 10, 0x0000FF});
             d.SelectLayer(QStringLiteral("thick"));
             d.SetPenColor(0x0000FF);
             d.HLine(0, 0, 1);
             // Index 3 is written as 25, and index 0 further down as 9.
             d.SetPenWidth(3);
             // A colour written with the nearest index 8 also carries its full value in group 420:
             // 0x7F7F7F is 8355711.
             d.SetPenColor(0x7F7F7F);
             d.HLine(0, 0, 1);
             d.SetPenWidth(0);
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
 31|0.00000
  0|LINE
  5|A5
100|AcDbEntity
  8|thick
370|9
100|AcDbLine
 62|  8
420|8355711
 10|0.00000
 20|0.00000
 30|0.00000
 11|0.00001
 21|0.00000
 31|0.00000)"_qs,
         u"LINE LINE LINE LINE LINE"_qs},
    };
}

} // namespace grundora::test

namespace {

using grundora::test::drawDxfCase;
using grundora::test::dxfLines;

TEST(DrawDxfShapes, EachCaseWritesItsEntities)
{
    grundora::test::expectEntities(grundora::test::shapeCases());
}

TEST(DrawDxfShapes, ArcAnglesRunCounterClockwiseFromTheRight)
{
    struct Row
    {
        // The arc's start point, which need not lie on the circle: its direction from the centre
        // gives the angle. 1732051 to 1000000 is close enough to the square root of 3 for 30
        // degrees to hold to five decimals.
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
        // Without this stop a missing arc would give index -1, and the next check would read an
        // unrelated line.
        ASSERT_GT(at, 0);
        // The line after the AcDbArc marker is group code 50; the start angle follows it.
        EXPECT_EQ(lines[at + 2], QString::fromLatin1(row.angle));
    }
}

} // namespace
