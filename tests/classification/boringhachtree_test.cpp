/*
 * Builds trees from short lists of hatch entries and checks their shape and what a search in them
 * gives. listOf makes a list whose entries are named by their position, BuildHachTree arranges it
 * by the digits of the nine-digit codes, and dumpHachTree and found turn nodes and results into
 * text to compare. As a name is a position, "=2" in a dump tells that the second entry of the list
 * sits at that node. Nodes point into the list they were built from, so the list has to outlive
 * the tree.
 */
#include "classification/boringhachtree.h"
#include "classification/hachlist.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using zandrel::TBoringHachTree;

THachList listOf(std::initializer_list<qint32> codes)
{
    THachList list;
    int number = 0;
    for (qint32 code : codes) {
        THachEntry entry;
        entry.code = code;
        entry.name = QString::number(++number);
        list.Append(entry);
    }
    return list;
}

// One line per node below the root: indentation by level, the code, and "=" with the entry's name or "-".
QString dumpHachTree(const TBoringHachTree &node)
{
    QString text;
    // A child's line comes before those of its own children, so the text also fixes the order in
    // which siblings are stored. The root has no line, and a tree without children gives an empty
    // text.
    for (const auto &child : node.children) {
        text += QString(child->level * 2, QLatin1Char(' ')) + QString::number(child->code)
                + (child->entry ? QLatin1Char('=') + child->entry->name : QStringLiteral("-")) + QLatin1Char('\n')
                + dumpHachTree(*child);
    }
    return text;
}

// What a search gives: "none", the intermediate node's code with "-", or the entry's code.
QString found(const TBoringHachTree &root, quint32 code)
{
    const TBoringHachTree *node = root.Find(code);
    if (!node)
        return QStringLiteral("none");
    return node->entry ? QString::number(node->entry->code) : QString::number(node->code) + QLatin1Char('-');
}

TEST(BoringHachTree, Levels)
{
    const struct
    {
        // The level is the place of the last non-zero digit among nine: 531100000 gives 4,
        // 599200001 gives 9 in spite of its inner zeros, and 1, read as 000000001, gives 9 too.
        // Ten-digit codes have no place in the tree and give 0.
        quint32 code;
        qint32 level;
    } cases[] = {{530000000, 2}, {531000000, 3}, {531100000, 4}, {531111000, 6}, {599200001, 9},
                 {100000000, 1}, {1000000000, 0}, {3000000000u, 0}, {1, 9}};
    for (const auto &c : cases)
        EXPECT_EQ(TBoringHachTree::LevelOf(c.code), c.level) << c.code;
    EXPECT_EQ(TBoringHachTree::Divisor(0), 1000000000u);
    EXPECT_EQ(TBoringHachTree::Divisor(9), 1u);
}

TEST(BoringHachTree, TheDeepestEntryOnTheCodesPathIsFound)
{
    const THachList list = listOf({530000000, 531100000});
    const TBoringHachTree root = BuildHachTree(list);
    EXPECT_EQ(dumpHachTree(root), QStringLiteral("  500000000-\n"
                                                 "    530000000=1\n"
                                                 "      531000000-\n"
                                                 "        531100000=2\n"));
    const struct
    {
        // A search falls back to the nearest entry above: 531200000 has no node below 531000000,
        // which holds no entry, so 530000000 answers. Asking for 531000000 itself gives that bare
        // node instead, with no fallback.
        quint32 code;
        const char *result;
    } cases[] = {
        {531111000, "531100000"}, {531100000, "531100000"}, {531200000, "530000000"}, {539999999, "530000000"},
        {531000000, "531000000-"}, {520000000, "none"}, {500000000, "500000000-"}, {630000000, "none"},
        {2147483656u, "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(found(root, c.code), QString::fromUtf8(c.result)) << c.code;
    EXPECT_EQ(root.Find(531111000)->entry, &list.entries[1]) << "the node points into the list";
}

TEST(BoringHachTree, BuildingCases)
{
    const struct
    {
        const char *label;
        THachList list;
        const char *tree;
        // For 599200001 the digits five to eight are 0, so levels 4 to 8 are five nested nodes
        // that all have the code 599200000. A search for 599200002 meets no entry on that path and
        // gives none.
        std::vector<std::pair<quint32, const char *>> searches;
    } cases[] = {
        {"code_0_is_left_out", listOf({0, 0}), "", {{0, "none"}, {531000000, "none"}}},
        {"the_first_of_two_equal_codes", listOf({531100000, 531100000}),
         "  500000000-\n    530000000-\n      531000000-\n        531100000=1\n", {{531100000, "531100000"}}},
        {"an_intermediate_node_takes_a_later_entry", listOf({531100000, 531000000}),
         "  500000000-\n    530000000-\n      531000000=2\n        531100000=1\n",
         {{531200000, "531000000"}, {531150000, "531100000"}}},
        {"siblings_in_ascending_order", listOf({200000000, 120000000, 100000000, 110000000}),
         "  100000000=3\n    110000000=4\n    120000000=2\n  200000000=1\n",
         {{115000000, "110000000"}, {130000000, "100000000"}, {250000000, "200000000"}}},
        {"a_zero_digit_repeats_the_code_down_the_levels", listOf({599200001}),
         "  500000000-\n    590000000-\n      599000000-\n        599200000-\n          599200000-\n"
         "            599200000-\n              599200000-\n                599200000-\n                  599200001=1\n",
         {{599200001, "599200001"}, {599200002, "none"}, {599200000, "599200000-"}}},
        {"codes_beyond_nine_digits_are_left_out", listOf({1000000000, -1294967296, -5, 2147483647}), "",
         {{1000000000, "none"}, {3000000000u, "none"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const TBoringHachTree root = BuildHachTree(c.list);
        EXPECT_EQ(dumpHachTree(root), QString::fromUtf8(c.tree));
        for (const auto &[code, result] : c.searches)
            EXPECT_EQ(found(root, code), QString::fromUtf8(result)) << code;
    }
}

// The copy holds pointers to the same child nodes, so a change below one root would show through
// the other, and both depend on the same list.
TEST(BoringHachTree, ACopyOfTheRootSharesTheNodes)
{
    const THachList list = listOf({530000000});
    const TBoringHachTree root = BuildHachTree(list);
    const TBoringHachTree copy = root;
    ASSERT_EQ(copy.children.size(), 1u);
    EXPECT_EQ(copy.children[0].get(), root.children[0].get());
    EXPECT_EQ(copy.Find(530000001)->entry, &list.entries[0]);
}

} // namespace
