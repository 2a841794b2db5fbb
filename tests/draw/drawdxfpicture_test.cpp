/*
 * Checks how a drawn picture reaches the DXF file: as an IMAGE entity, plus a dictionary, a
 * reactor and a definition in OBJECTS that refer to one another by handle. The case from
 * pictureCase() pairs a drawing call with the expected entity, and the first test draws it and
 * also checks the objects and the handle seed. The second test draws a case of its own and
 * searches the resulting lines.
 */
#include "draw/drawif.h"
#include "dxftestsupport.h"

#include <gtest/gtest.h>

using grundora::test::DxfCase;
using zandrel::TDrawIF;

namespace grundora::test {

// A picture of 400 x 200 pixels drawn 4000 x 2000 units large: an IMAGE entity, and its definition objects
// (dictionary A1, reactor A2, definition A3) in OBJECTS, the dictionary owned by the root dictionary A5.
DxfCase pictureCase()
{
    return {"picture", 13,
            [](TDrawIF &d) {
                // The insertion point is the lower left corner with y negated: x 1000 gives
                // 0.01000, and y 2000 plus height 2000 gives -0.04000.
                d.DrawPicture(1000, 2000, 4000, 2000, nullptr, 400, 200, QStringLiteral("/tmp/pictures/logo.v2.png"));
            },
            uR"(  0|IMAGE
  5|A4
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbRasterImage
 10|0.01000
 20|-0.04000
 30|0.00000
 11|0.010000
 21|0
 31|0
 12|0
 22|0.010000
 32|0
 13|400.0
 23|200.0
340|A3
 70|1
280|0
281|50
282|50
283|0
360|A2)"_qs,
            u"IMAGE"_qs};
}

} // namespace grundora::test

namespace {

using grundora::test::dxfLines;
using grundora::test::dxfPairs;

TEST(DrawDxfPicture, APictureIsAnImageWithItsDefinitionInObjects)
{
    const DxfCase picture = grundora::test::pictureCase();
    const QByteArray file = grundora::test::drawDxfCase(picture);
    EXPECT_EQ(grundora::test::entityPairs(file), picture.entities);

    const QStringList lines = dxfLines(file);
    const qsizetype lineStyle = lines.indexOf(QStringLiteral("MLINESTYLE"));
    const qsizetype objectsEnd = lines.lastIndexOf(QStringLiteral("ENDSEC"));
    ASSERT_GT(lineStyle, 0);
    // Searching from MLINESTYLE passes over a DICTIONARY that stands before it. One line back is
    // the group code 0 in front of the name, so the compared range starts on a whole pair.
    const qsizetype pictureObjects = lines.indexOf(QStringLiteral("DICTIONARY"), lineStyle) - 1;
    ASSERT_GT(pictureObjects, lineStyle);
    EXPECT_EQ(dxfPairs(lines, pictureObjects, objectsEnd - 1 - pictureObjects), QStringLiteral(R"(  0|DICTIONARY
  5|A1
102|{ACAD_REACTORS
330|A5
102|}
330|A5
100|AcDbDictionary
281|1
  3|logo.v2
350|A3
  0|IMAGEDEF_REACTOR
  5|A2
330|A4
100|AcDbRasterImageDefReactor
 90|2
330|A4
  0|IMAGEDEF
  5|A3
102|{ACAD_REACTORS
330|A1
330|A2
102|}
330|A1
100|AcDbRasterImageDef
 90|0
  1|/tmp/pictures/logo.v2.png
 10|400.0
 20|200.0
 11|10000.000000
 21|10000.000000
280|1
281|3)"));
    // The value stands two lines after the variable's name, behind its group code. In hexadecimal
    // AC + 10 = BC.
    const qsizetype handSeed = lines.indexOf(QStringLiteral("$HANDSEED"));
    EXPECT_EQ(lines[handSeed + 2], QStringLiteral("BC")) << "objects A5 to AC, plus 16";
}

// A file name with line breaks cannot break the file's lines; a picture without pixels writes nothing.
TEST(DrawDxfPicture, NamesLoseTheirLineBreaksAndEmptyPicturesAreSkipped)
{
    const DxfCase c{"picture_name_with_line_breaks", 13,
                    [](TDrawIF &d) {
                        d.DrawPicture(0, 0, 100, 100, nullptr, 0, 10, QStringLiteral("none.png"));
                        d.DrawPicture(0, 0, 100, 100, nullptr, 10, 0, QStringLiteral("none.png"));
                        // If the breaks were kept, "  0" and "EOF" would become lines of their own
                        // and end the file early.
                        d.DrawPicture(0, 0, 100, 100, nullptr, 10, 10, QStringLiteral("a\r\n  0\r\nEOF\r\n.png"));
                    },
                    {}, {}};
    const QStringList lines = dxfLines(grundora::test::drawDxfCase(c));
    EXPECT_EQ(lines.count(QStringLiteral("IMAGE")), 1);
    EXPECT_EQ(lines.count(QStringLiteral("EOF")), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("a  0EOF.png")));
    EXPECT_EQ(lines.indexOf(QStringLiteral("IMAGE")), lines.indexOf(QStringLiteral("ENTITIES")) + 2)
        << "the empty pictures took no handles and wrote no groups";
}

} // namespace
