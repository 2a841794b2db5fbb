/*
 * Runs SplitRockSoilName over a table of names and compares the kind, the parts and the index of
 * the first part that came from parentheses. A second test covers the empty name, which is the
 * refused input here.
 */
#include "classification/splitrocksoilname.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SplitRockSoilName, KindPartsAndParentheses)
{
    struct Case
    {
        const char16_t *name;
        int kind;
        QStringList parts;
        // An index into parts, not into the name; -1 when the parentheses gave no part.
        int firstParenthesis;
    };
    // An ending of 互層 gives kind 2 and 混在層 kind 3, but only with text before it; 混在岩 is cut off
    // while the kind stays 1. Text after ")" is dropped. Empty pieces around ・ are kept, whereas
    // blank parentheses add none.
    const Case cases[] = {
        {u"砂", 1, {u"砂"_s}, -1},
        {u"泥岩・砂岩互層", 2, {u"泥岩"_s, u"砂岩"_s}, -1},
        {u"泥岩・砂岩混在層", 3, {u"泥岩"_s, u"砂岩"_s}, -1},
        {u"砂岩泥岩混在岩", 1, {u"砂岩泥岩"_s}, -1},
        {u"混在岩", 1, {u"混在岩"_s}, -1},
        {u"混在層", 1, {u"混在層"_s}, -1},
        {u"X互層", 2, {u"X"_s}, -1},
        {u"互層", 1, {u"互層"_s}, -1},
        {u"砂岩優勢砂岩泥岩互層", 2, {u"砂岩"_s, u"砂岩泥岩"_s}, -1},
        {u"砂岩優勢泥岩", 1, {u"砂岩優勢泥岩"_s}, -1}, // only a kind-2 or kind-3 name splits at 優勢
        {u"砂(細粒分混じり)", 1, {u"砂"_s, u"細粒分混じり"_s}, 1},
        {u"砂( 礫・シルト )混じり", 1, {u"砂"_s, u"礫"_s, u"シルト"_s}, 1},
        {u"泥岩互層(砂岩)", 2, {u"泥岩"_s, u"砂岩"_s}, 1},
        {u"泥岩・砂岩互層(砂岩)", 2, {u"泥岩"_s, u"砂岩"_s, u"砂岩"_s}, 2}, // cut at "(" before the kind is read
        {u"砂(", 1, {u"砂"_s}, -1},
        {u"砂()", 1, {u"砂"_s}, -1},
        {u"砂( )", 1, {u"砂"_s}, -1},
        {u"砂)", 1, {u"砂)"_s}, -1},
        {u"砂)(礫", 1, {u"砂)"_s}, -1},
        {u"(砂)", 1, {u""_s, u"砂"_s}, 1},
        {u"砂((礫))", 1, {u"砂"_s, u"(礫"_s}, 1},
        {u"砂（礫）", 1, {u"砂（礫）"_s}, -1}, // full-width brackets are the normaliser's
        {u"(", 1, {}, -1},
        {u"・砂・", 1, {u""_s, u"砂"_s, u""_s}, -1},
        {u"・", 1, {u""_s, u""_s}, -1},
        {u"優勢互層", 2, {u""_s, u""_s}, -1},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        int kind = 0;
        // Old values in the outputs show that a successful call replaces them rather than
        // appending.
        QStringList parts{u"old"_s};
        int first = -2;
        ASSERT_TRUE(SplitRockSoilName(name, kind, parts, first));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(parts, c.parts);
        EXPECT_EQ(first, c.firstParenthesis);
    }
}

// The false return is the only sign of an empty name, so a caller that ignores it goes on with its
// earlier values.
TEST(SplitRockSoilName, AnEmptyNameLeavesTheOutputs)
{
    int kind = 7;
    QStringList parts{u"old"_s};
    int first = 9;
    EXPECT_FALSE(SplitRockSoilName(QString(), kind, parts, first));
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(parts, QStringList{u"old"_s});
    EXPECT_EQ(first, 9);
}

} // namespace
