/*
 * Checks the table of geology names: its size and end rows, its order, its abbreviations, and that
 * its codes match the keys of GeologyCodes row by row. A row added to one of the two tables has to
 * be added to the other at the same place.
 */
#include "boringdata/layercodetables.h"
#include "classification/geologyname.h"

#include <gtest/gtest.h>

namespace {

TEST(GeologyNames, FirstLastAndCount)
{
    const auto rows = GeologyNames();
    ASSERT_EQ(rows.size(), 113u);
    EXPECT_EQ(rows.front().code, 11010);
    EXPECT_EQ(rows.front().name, u"角礫");
    EXPECT_EQ(rows.front().abbreviation, u"Ag");
    EXPECT_EQ(rows.back().code, 99999);
    EXPECT_EQ(rows.back().name, u"その他");
    EXPECT_TRUE(rows.back().abbreviation.isEmpty());
    EXPECT_EQ(rows[55].code, 32020);
    EXPECT_EQ(rows[55].name, u"かんらん岩");
    EXPECT_EQ(rows[55].abbreviation, u"Pe");
}

TEST(GeologyNames, CodesAscendAndEveryRowButTheLastHasAnAbbreviation)
{
    const auto rows = GeologyNames();
    // Strictly ascending also means that no code occurs twice.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1].code, rows[i].code) << i;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_FALSE(rows[i].name.isEmpty()) << i;
        EXPECT_FALSE(rows[i].abbreviation.isEmpty()) << i;
    }
}

// An abbreviation does not identify a row: "Lp" belongs to both 12020 and 42050, so a lookup by
// abbreviation has to choose.
TEST(GeologyNames, AbbreviationsLpAndPlvStandTwice)
{
    auto codesOf = [](QStringView abbreviation) {
        std::vector<int> codes;
        for (const TGeologyName &row : GeologyNames()) {
            if (row.abbreviation == abbreviation)
                codes.push_back(row.code);
        }
        return codes;
    };
    EXPECT_EQ(codesOf(u"Lp"), (std::vector<int>{12020, 42050}));
    EXPECT_EQ(codesOf(u"Plv"), (std::vector<int>{41030, 41050}));
}

TEST(GeologyNames, CodesAreTheLayerCodeTableKeysRowForRow)
{
    const auto names = GeologyNames();
    const auto layerCodes = GeologyCodes();
    // The loop indexes both tables with one counter, so unequal sizes must end the test here.
    ASSERT_EQ(names.size(), layerCodes.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i].code, layerCodes[i].key) << i;
}

} // namespace
