/*
 * Checks the rows listed for each particle size classification type, the filling of a colour list
 * up to twelve entries, and the decision whether an edited colour list replaces a stored one. The
 * tests call free functions and share no state, so they can run in any order.
 */
#include "document/particlesizeclasses.h"

#include "chart/grundoragraph.h"

#include <gtest/gtest.h>

using namespace graph_;

TEST(ParticleSizeClasses, RowsOfEachType)
{
    const auto captions = [](int type) {
        QStringList list;
        for (const TParticleSizeClass &row : ParticleSizeClasses(type))
            list << QStringLiteral("%1 %2").arg(row.caption).arg(row.index);
        return list;
    };
    EXPECT_EQ(captions(0), (QStringList{"粘土 1", "シルト 2", "砂 3", "礫 4"}));
    EXPECT_EQ(captions(1), (QStringList{"粘性土 0", "砂質土 3", "礫質土 4"}));
    EXPECT_EQ(captions(2), (QStringList{"粘土 1", "シルト 2", "細砂 5", "中砂 6", "粗砂 7", "礫 4"}));
    EXPECT_EQ(captions(3),
              (QStringList{"粘土 1", "シルト 2", "細砂 5", "中砂 6", "粗砂 7", "細礫 8", "中礫 9", "粗礫 10"}));
    // A type just below or above 0 to 3, or far beyond it, gives an empty list instead of falling
    // back to a known type.
    for (const int other : {-1, 4, INT_MAX})
        EXPECT_TRUE(ParticleSizeClasses(other).isEmpty()) << other;
}

TEST(ParticleSizeClasses, ColourListsAreCompletedToTwelve)
{
    std::vector<TColor> defaults;
    SetDefaultParticleSizeColors(defaults);
    EXPECT_EQ(CompletedParticleSizeColors({}), defaults);

    std::vector<TColor> expected = defaults;
    expected[0] = 1;
    expected[1] = 2;
    EXPECT_EQ(CompletedParticleSizeColors({1, 2}), expected);
    // Fourteen entries lose the last two. All of them are 7, so a default colour left in any slot
    // would show.
    std::vector<TColor> longer(14, 7);
    EXPECT_EQ(CompletedParticleSizeColors(longer), std::vector<TColor>(12, 7));
}

TEST(ParticleSizeClasses, ChangedColoursReplaceTheList)
{
    const std::vector<TColor> edited = {1, 2, 3};
    std::vector<TColor> same = edited;
    EXPECT_FALSE(TakeChangedColors(same, edited));
    std::vector<TColor> longer = {1, 2, 3, 4};
    EXPECT_FALSE(TakeChangedColors(longer, edited)) << "compared over the edited slots only";
    EXPECT_EQ(longer.size(), 4u);

    std::vector<TColor> differing = {1, 9, 3};
    EXPECT_TRUE(TakeChangedColors(differing, edited));
    EXPECT_EQ(differing, edited);
    // Slot 2 is missing here, which counts as a change even though the two slots present agree.
    std::vector<TColor> shorter = {1, 2};
    EXPECT_TRUE(TakeChangedColors(shorter, edited)) << "a missing slot differs";
    EXPECT_EQ(shorter, edited);
}
