/*
 * Checks a depth, a fixed-point number stored as an integer with five decimals, so 12.35 is held
 * as 1235000. The tests cover its text forms, its constructors, the midpoint of two depths,
 * ordering and assignment from other scales. An empty depth is a special stored value that prints
 * as nothing and passes through the midpoint.
 */
#include "foundation/values/depth.h"
#include "valueprinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using zandrel::NoValueInt;
using zandrel::TDepth;

TEST(TDepth, DefaultTextCutsToTwoDecimals)
{
    struct Case { int scaled; const char *expected; };
    const Case cases[] = {
        {1234999, "12.34"},
        {-50000, "-0.50"},
        {500, "0.00"},
        {-500, "-0.00"},
        {0, "0.00"},
        {-2147483647 - 1, "-21474.83"},
        {NoValueInt, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scaled);
        EXPECT_EQ(TDepth(c.scaled).ToString(), QString::fromLatin1(c.expected));
    }
    // Asking for two decimals rounds 12.34999 up, while the default text merely cuts it.
    EXPECT_EQ(TDepth(1234999).ToString(2), QStringLiteral("12.35"));
}

TEST(TDepth, Constructors)
{
    EXPECT_TRUE(TDepth().IsEmpty());
    EXPECT_EQ(TDepth().kind, zandrel::KindDepth);
    EXPECT_EQ(TDepth(5).decimals, 5);
    EXPECT_EQ(TDepth(12.35).value, 1235000);
    EXPECT_TRUE(TDepth(zandrel::NoValueDouble).IsEmpty());
    EXPECT_EQ(TDepth(QStringLiteral(" 3.5 ")).value, 350000);
    EXPECT_TRUE(TDepth(QStringLiteral("abc")).IsEmpty());
    // 30000 would need 3000000000 units, more than a 32-bit integer holds, and yields an empty
    // depth.
    EXPECT_TRUE(TDepth(QStringLiteral("30000")).IsEmpty()); // beyond the span of a depth
}

TEST(TDepth, MidpointTruncatesAndCannotOverflow)
{
    EXPECT_EQ(TDepth(TDepth(100), TDepth(201)).value, 150);
    EXPECT_EQ(TDepth(TDepth(-100), TDepth(-201)).value, -150);
    // The plain sum would be 4000000000 and overflow 32 bits.
    EXPECT_EQ(TDepth(TDepth(2000000000), TDepth(2000000000)).value, 2000000000);
    EXPECT_EQ(TDepth(TDepth(-2000000000), TDepth(-2100000000)).value, -2050000000);
    EXPECT_TRUE(TDepth(TDepth(), TDepth(100)).IsEmpty());
    EXPECT_TRUE(TDepth(TDepth(100), TDepth()).IsEmpty());
}

TEST(TDepth, SortsWithTheEmptyDepthFirst)
{
    std::vector<TDepth> depths = {TDepth(300), TDepth(), TDepth(-5), TDepth(0)};
    // An empty depth sorts even below negative ones.
    std::sort(depths.begin(), depths.end());
    EXPECT_TRUE(depths[0].IsEmpty());
    EXPECT_EQ(depths[1].value, -5);
    EXPECT_EQ(depths[2].value, 0);
    EXPECT_EQ(depths[3].value, 300);
}

TEST(TDepth, AssignmentKeepsDepthDecimalsAndKind)
{
    TDepth depth;
    // 1234 with two decimals is 12.34, rescaled to five decimals instead of taking over the
    // source's scale.
    depth = zandrel::TFixFloat(2, 1234);
    EXPECT_EQ(depth.value, 1234000);
    EXPECT_EQ(depth.kind, zandrel::KindDepth);
    TDepth other(77);
    depth = other;
    EXPECT_EQ(depth.value, 77);
    EXPECT_TRUE(depth == other);
}

} // namespace
