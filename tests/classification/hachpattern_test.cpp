/*
 * Checks hatch commands and the reading and writing of an entry's patterns as JSON. A pattern is
 * either a tile with offsets, moves and a list of commands, or a reference to another code. The
 * command's type decides which keys fill its five numbers and in which order. readPatterns wraps a
 * JSON array and reads it into an entry, describePatterns renders what was read as text, and
 * savedPatterns gives the written form. Reading stops with false at the first bad value, so an
 * entry may be left partly filled.
 */
#include "hachtestsupport.h"

#include "classification/hachentry.h"

#include "foundation/json/jsonparse.h"

#include <gtest/gtest.h>

namespace {

using grundora::test::canonicalJson;
using grundora::test::describePatterns;
using grundora::test::parseJson;
using grundora::test::savedPatterns;

// Reads {"patterns": <patterns>} into a fresh entry.
bool readPatterns(const QByteArray &patterns, THachEntry &entry)
{
    return THachEntry::ReadPatternsJson(parseJson("{\"patterns\": " + patterns + "}")->root, entry);
}

TEST(HachCommand, ConstructionAndNames)
{
    EXPECT_EQ(THachCommand(3).name, QStringLiteral("circle"));
    EXPECT_EQ(THachCommand(8).name, QStringLiteral("sline"));
    EXPECT_TRUE(THachCommand(9).name.isEmpty());
    EXPECT_TRUE(THachCommand(0).name.isEmpty());

    // Changing the type clears the numbers, since their meaning depends on it: the first is d for
    // an hline but x for a circle. An unknown name is kept as text while the type becomes 0.
    THachCommand command(5);
    command.numbers = {1, 2, 3, 4, 5};
    command.SetName(QStringLiteral("hline"));
    EXPECT_EQ(command.type, 7);
    EXPECT_EQ(command.numbers, (std::array<qint32, 5>{}));
    command.SetName(QStringLiteral("Line"));
    EXPECT_EQ(command.type, 0) << "names are case-sensitive";
    EXPECT_EQ(command.name, QStringLiteral("Line"));
}

TEST(HachPatternJson, ReadingDefaultsAndConversions)
{
    const struct
    {
        const char *label;
        QByteArray patterns;
        // A tile is shown as offsetX, offsetY, moveX, moveY and slide, then each command with its
        // five numbers. The place of fill varies: the fourth number for a circle, after x, y and
        // size, but the fifth for a triangle, after x, y, width and height. Values are converted
        // where possible, so "12" gives 12, 2.9 gives 2 and true gives 1, while the text "x" gives
        // -2147483640 without failing the read.
        const char *expected;
    } cases[] = {
        {"moveY_defaults_to_moveX", R"([{"moveX": 300, "commands": []}])", "tile 0 0 300 300 0: "},
        {"no_moves", R"([{"commands": []}])", "tile 0 0 0 0 0: "},
        {"moveY_given", R"([{"moveX": 300, "moveY": 0, "slide": 7, "commands": []}])", "tile 0 0 300 0 7: "},
        {"refer_0_is_a_tile", R"([{"refer": 0, "commands": [{"command": "move", "x": 1, "y": 2}]}])",
         "tile 0 0 0 0 0: move 1 2 0 0 0"},
        {"refer_ignores_the_rest", R"([{"refer": 5, "offsetX": 9, "commands": [{"command": "bogus"}]}])", "refer 5"},
        {"fill_on_a_line_is_ignored", R"([{"commands": [{"command": "line", "fill": true, "x": 3, "y": 4}]}])",
         "tile 0 0 0 0 0: line 3 4 0 0 0"},
        {"fill_in_the_number_of_its_type",
         R"([{"commands": [{"command": "circle", "fill": true, "x": 1, "y": 2, "size": 3},
                           {"command": "triangle", "fill": true, "width": 4, "height": 5},
                           {"command": "rectangle", "x": 6}]}])",
         "tile 0 0 0 0 0: circle 1 2 3 1 0; triangle 0 0 4 5 1; rectangle 6 0 0 0 0"},
        {"keys_of_other_types_are_not_read", R"([{"commands": [{"command": "sline", "x": 1, "d": 2, "dx": 3, "slant": 4}]}])",
         "tile 0 0 0 0 0: sline 3 0 4 0 0"},
        {"numbers_of_other_kinds", R"([{"offsetX": "12", "moveX": 2.9, "commands": [{"command": "hline", "d": true},
                                        {"command": "circle", "fill": "TRUE", "size": "x"}]}])",
         "tile 12 0 2 2 0: hline 1 0 0 0 0; circle 0 0 -2147483640 1 0"},
        {"empty_list", R"([])", ""},
        {"no_commands_array", R"([{"offsetX": 1}, {"offsetX": 2, "commands": "x"}])",
         "tile 1 0 0 0 0: \ntile 2 0 0 0 0: "},
        {"elements_that_are_not_objects", R"([1, {"refer": 4}, [], {"commands": [5, {"command": "vline", "d": 6}]}])",
         "refer 4\ntile 0 0 0 0 0: vline 6 0 0 0 0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        THachEntry entry;
        EXPECT_TRUE(readPatterns(c.patterns, entry));
        EXPECT_EQ(describePatterns(entry), QString::fromUtf8(c.expected));
    }

    // A missing "patterns" member is no error and reads like an empty list.
    THachEntry noMember;
    EXPECT_TRUE(THachEntry::ReadPatternsJson(parseJson("{}")->root, noMember));
    EXPECT_EQ(noMember.PatternCount(), 0);
}

// The read stops at the first bad command; the patterns read before stay, the one being read is dropped.
TEST(HachPatternJson, ABadCommandEndsTheRead)
{
    // Bad means a name that is missing or not known exactly as written, or an object or array
    // where a single value is expected.
    const struct
    {
        const char *label;
        const char *command;
    } cases[] = {
        {"capital_letter", R"({"command": "Line"})"},
        {"unknown_name", R"({"command": "arc"})"},
        {"empty_name", R"({"command": ""})"},
        {"no_name", R"({"x": 1})"},
        {"name_is_an_object", R"({"command": {}})"},
        {"number_is_an_array", R"({"command": "move", "x": [1]})"},
        {"fill_is_an_object", R"({"command": "circle", "fill": {}})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        THachEntry entry;
        // The bad command stands after a good one and before a further pattern. Only "refer 9" may
        // remain: the tile is dropped together with its finished "move", and "refer 10" is never
        // reached.
        const QByteArray patterns = R"([{"refer": 9}, {"commands": [{"command": "move"}, )" + QByteArray(c.command)
                                    + R"(]}, {"refer": 10}])";
        EXPECT_FALSE(readPatterns(patterns, entry));
        EXPECT_EQ(describePatterns(entry), QStringLiteral("refer 9"));
    }
    // A wrong kind among the tile's own numbers, outside its commands, ends the read in the same
    // way.
    THachEntry badTile;
    EXPECT_FALSE(readPatterns(R"([{"refer": 3}, {"moveX": {}, "commands": []}])", badTile));
    EXPECT_EQ(describePatterns(badTile), QStringLiteral("refer 3"));
    THachEntry badRefer;
    EXPECT_FALSE(readPatterns(R"([{"refer": []}])", badRefer));
}

TEST(HachPatternJson, WritingOrderAndRoundTrip)
{
    THachEntry entry;
    EXPECT_EQ(savedPatterns(entry), canonicalJson(R"({"patterns": []})"));

    THachPattern tile;
    tile.offsetX = -1;
    tile.moveX = 30;
    // moveY has to be written even when it is 0. Without the key, the read would take it from
    // moveX and give 30.
    tile.moveY = 0;
    THachCommand circle(3);
    // The fourth number is the circle's fill, so 1 is written as true. The triangle below has its
    // fill in the fifth, where 0 becomes false.
    circle.numbers = {1, 2, 3, 1, 0};
    tile.AddCommand(circle);
    THachCommand triangle(4);
    triangle.numbers = {4, 5, -6, 7, 0};
    tile.AddCommand(triangle);
    tile.AddCommand(THachCommand(0)); // no type: not written
    THachCommand sline(8);
    sline.numbers = {8, 9, 10, 0, 0};
    tile.AddCommand(sline);
    tile.AddCommand(THachCommand(7));
    THachPattern reference;
    // The flag chooses the written form: with it set, the pattern is saved as its "refer" alone.
    reference.referFlag = true;
    reference.refer = 531211000;
    reference.offsetX = 99; // not written
    entry.patterns = {tile, reference};

    const QByteArray written = savedPatterns(entry);
    EXPECT_EQ(written, canonicalJson(R"({"patterns": [
        {"offsetX": -1, "offsetY": 0, "moveX": 30, "moveY": 0, "slide": 0, "commands": [
            {"command": "circle", "fill": true, "x": 1, "y": 2, "size": 3},
            {"command": "triangle", "fill": false, "x": 4, "y": 5, "width": -6, "height": 7},
            {"command": "sline", "dx": 8, "dy": 9, "slant": 10},
            {"command": "hline", "d": 0}]},
        {"refer": 531211000}]})"));

    // The comparison is with the written text and not with the first entry, because the command
    // without a type and the reference's offset are lost in the first save. From then on, reading
    // and saving must give the same bytes.
    THachEntry again;
    ASSERT_TRUE(THachEntry::ReadPatternsJson(parseJson(written)->root, again));
    EXPECT_EQ(describePatterns(again),
              QStringLiteral("tile -1 0 30 0 0: circle 1 2 3 1 0; triangle 4 5 -6 7 0; sline 8 9 10 0 0; hline 0 0 0 0 0\n"
                             "refer 531211000"));
    EXPECT_EQ(savedPatterns(again), written);
}

} // namespace
