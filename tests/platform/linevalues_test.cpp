/*
 * Checks that values kept per line stay with their lines while lines are inserted, removed, moved,
 * rearranged or resized. Each case changes a new set of four lines, a to d, and compares the whole
 * result as one string, so a lost, shifted or extra line shows at once.
 */
#include "platform/linevalues.h"

#include <gtest/gtest.h>

#include <functional>

using platform::LineValues;

namespace {
// Four lines holding "a" to "d"; the values as one string, "-" for a line without one.
LineValues fourLines()
{
    LineValues values;
    // The lines must exist first: setValue on a line outside the range changes nothing, as the
    // case "set outside" shows.
    values.insertLines(0, 4);
    for (int line = 0; line < 4; ++line)
        values.setValue(line, QString(QChar(u'a' + line)));
    return values;
}

// Lines without a value are written out too, so the string's length also checks the count of
// lines.
QString text(const LineValues &values)
{
    QString result;
    for (int line = 0; line < values.count(); ++line)
        result += values.value(line).isValid() ? values.value(line).toString() : QStringLiteral("-");
    return result;
}
} // namespace

TEST(LineValues, EachValueFollowsItsLine)
{
    // moveLines takes the first and last line and the line to put them before, counted before the
    // move: (0, 0, 3) puts a before d and gives "bcad". A range reaching past the last line, such
    // as 3 to 4, moves nothing.
    const struct {
        const char *name;
        // rearrange takes the new place of each old line, -1 for a line that goes, and the new
        // count. {1, -1, 0, 2} with 4 sends a to 1, c to 0 and d to 2, leaving the last line
        // without a value: "cad-".
        std::function<void(LineValues &)> change;
        const char *expected;
    } cases[] = {
        {"inserted in the middle", [](LineValues &v) { v.insertLines(1, 2); }, "a--bcd"},
        {"inserted at the end", [](LineValues &v) { v.insertLines(4, 1); }, "abcd-"},
        {"inserted past the end", [](LineValues &v) { v.insertLines(9, 1); }, "abcd-"},
        {"removed", [](LineValues &v) { v.removeLines(1, 2); }, "ad"},
        {"removed past the end", [](LineValues &v) { v.removeLines(2, 9); }, "ab"},
        {"removed outside", [](LineValues &v) { v.removeLines(4, 1); }, "abcd"},
        {"moved up", [](LineValues &v) { v.moveLines(2, 3, 0); }, "cdab"},
        {"moved down", [](LineValues &v) { v.moveLines(0, 0, 3); }, "bcad"},
        {"moved to the end", [](LineValues &v) { v.moveLines(0, 1, 4); }, "cdab"},
        {"moved onto itself", [](LineValues &v) { v.moveLines(1, 2, 3); }, "abcd"},
        {"moved from outside", [](LineValues &v) { v.moveLines(3, 4, 0); }, "abcd"},
        {"rearranged", [](LineValues &v) { v.rearrange({3, 0, 1, 2}, 4); }, "bcda"},
        {"rearranged with a line gone", [](LineValues &v) { v.rearrange({1, -1, 0, 2}, 4); }, "cad-"},
        {"grown", [](LineValues &v) { v.resize(5); }, "abcd-"},
        {"shrunk", [](LineValues &v) { v.resize(2); }, "ab"},
        {"set outside", [](LineValues &v) { v.setValue(4, QStringLiteral("x")); v.setValue(-1, QStringLiteral("x")); },
         "abcd"},
        {"emptied", [](LineValues &v) { v.setValue(2, QVariant()); }, "ab-d"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LineValues values = fourLines();
        c.change(values);
        EXPECT_EQ(text(values), QString::fromLatin1(c.expected));
    }
}

// Lines -1 and 4 lie just outside the range 0 to 3; both give an invalid QVariant.
TEST(LineValues, ReadingOutsideTheLinesGivesNoValue)
{
    LineValues values = fourLines();
    EXPECT_FALSE(values.value(-1).isValid());
    EXPECT_FALSE(values.value(4).isValid());
}
