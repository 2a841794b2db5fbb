/*
 * Checks how the penetrations of a detail's rows become running sums and an end depth, and how a
 * row is added. Each table case builds a detail row by row, with marker values in the fields to be
 * computed, calls Accumulate once and compares the raw integers. The second test passes Add a
 * reference into the detail's own list.
 */
#include "boringdata/sptdetail.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using zandrel::TSPTDetail;
using zandrel::TSPTDetailData;

constexpr int kEmptySptValue = int(0x80000008);
constexpr int kUntouched = 77; // a cumulative value the row held before

TEST(SPTDetail, AccumulateSumsPenetrationsIntoTheEndDepth)
{
    struct Case
    {
        const char *name;
        // 1000000 is 10 m, and a penetration unit adds 100: the sum 12 of the first case ends at
        // 1000000 + 12 * 100 = 1001200.
        int topDepth; // stored integer, 5 decimals
        std::vector<int> penetrations;
        // The running sum goes on past the int range: INT_MAX twice stores the empty value, then
        // -INT_MAX brings INT_MAX back.
        std::vector<int> cumulative;
        int endDepth;
    };
    const Case cases[] = {
        {"empty_row_is_skipped", 1000000, {5, kEmptySptValue, 7}, {5, kUntouched, 12}, 1001200},
        {"no_rows_end_at_start", 1000000, {}, {}, 1000000},
        {"only_empty_rows", 250000, {kEmptySptValue, kEmptySptValue}, {kUntouched, kUntouched}, 250000},
        {"negative_penetration_counts", 100000, {10, -3}, {10, 7}, 100700},
        {"empty_start_leaves_end_empty", kEmptySptValue, {5, 7}, {5, 12}, kEmptySptValue},
        {"end_beyond_depth_range_is_empty", 2000000000, {300, 2000000}, {300, 2000300}, kEmptySptValue},
        {"sum_beyond_integer_range", 0, {INT_MAX, INT_MAX, -INT_MAX}, {INT_MAX, kEmptySptValue, INT_MAX}, kEmptySptValue},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TSPTDetail detail;
        detail.topDepth.SetRaw(c.topDepth);
        // A stale end depth, so that an end left unwritten fails the case.
        detail.depth.SetRaw(123);
        for (int penetration : c.penetrations) {
            TSPTDetailData row;
            row.penetration.SetRaw(penetration);
            row.cumulativePenetration.SetRaw(kUntouched);
            detail.Add(row);
        }
        detail.Accumulate();
        ASSERT_EQ(detail.rows.size(), c.cumulative.size());
        for (size_t i = 0; i < c.cumulative.size(); ++i)
            EXPECT_EQ(detail.rows[i].cumulativePenetration.value, c.cumulative[i]) << "row " << i;
        EXPECT_EQ(detail.depth.value, c.endDepth);
        EXPECT_EQ(detail.topDepth.value, c.topDepth);
    }
}

TEST(SPTDetail, AddCopiesARowOfItsOwnList)
{
    TSPTDetail detail;
    TSPTDetailData row;
    row.blows.SetRaw(3);
    row.remark = QStringLiteral("rejected blow");
    row.rejected = true;
    detail.Add(row);
    // Asks for no spare capacity, so that the next Add has to move the rows while its argument
    // still refers to one of them.
    detail.rows.shrink_to_fit();
    TSPTDetailData &added = detail.Add(detail.rows[0]);
    ASSERT_EQ(detail.rows.size(), 2u);
    EXPECT_EQ(&added, &detail.rows[1]);
    EXPECT_EQ(added.blows.value, 3);
    EXPECT_EQ(added.remark, QStringLiteral("rejected blow"));
    EXPECT_TRUE(added.rejected);
}

} // namespace
