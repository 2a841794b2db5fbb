/*
 * Checks the whole-number values and the markers that stand for "no value". A TInt holds a 32-bit
 * integer and a kind, and a TSInt adds an owner that copies carry along. The tests cover parsing,
 * formatting, adding and assigning, and watch when a result turns empty.
 */
#include "foundation/values/int.h"
#include "foundation/values/sint.h"
#include "valueprinters.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

using zandrel::NoValueInt;
using zandrel::TInt;
using zandrel::TSInt;

TEST(NoValue, MarkersHaveTheirExactValues)
{
    EXPECT_EQ(NoValueInt, -2147483640);
    // Comparing bits pins the one exact double, which a printed decimal value would leave open to
    // doubt.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(zandrel::NoValueDouble), 0x003CC359E067A349u);
    EXPECT_TRUE(zandrel::IsNoValue(-2147483640));
    EXPECT_FALSE(zandrel::IsNoValue(-2147483647 - 1));
    EXPECT_TRUE(zandrel::IsNoValueDouble(1.6e-307));
    // The factor moves the number by only a few units in the last place, so the marker test must
    // be exact, without tolerance.
    EXPECT_FALSE(zandrel::IsNoValueDouble(1.6e-307 * (1 + 1e-15)));
}

TEST(TInt, ParsesIntegerTexts)
{
    struct Case { const char *text; int start; bool ok; int expected; };
    // A false result does not mean that the value is unchanged. A bad character leaves the digits
    // read before it, or empty if there were none: "12abc" gives 12 and "abc" gives the marker. A
    // number out of range keeps the old 7, even with letters after it.
    const Case cases[] = {
        {"", 7, true, NoValueInt},
        {" \t ", 7, true, NoValueInt},
        {" -12 ", 7, true, -12},
        {"+34", 7, true, 34},
        {"007", 7, true, 7},
        {"2147483647", 7, true, 2147483647},
        {"-2147483648", 7, true, -2147483647 - 1},
        {"12abc", 7, false, 12},   // the digits before the first bad character stay
        {"5.0", 7, false, 5},
        {"-", 7, false, NoValueInt},
        {"abc", 7, false, NoValueInt},
        {"+x", 7, false, NoValueInt},
        {"\uff11\uff12", 7, false, NoValueInt}, // full-width digits are no digits
        // beyond the 32-bit range, or the empty marker itself: refused, value unchanged
        {"2147483648", 7, false, 7},
        {"99999999999999999999", 7, false, 7},
        {"-2147483640", 7, false, 7},
        {"99999999999abc", 7, false, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TInt x(c.start);
        EXPECT_EQ(x.FromString(QString::fromUtf8(c.text)), c.ok);
        EXPECT_EQ(x.value, c.expected);
    }
}

TEST(TInt, TextAndPatternFormat)
{
    EXPECT_EQ(TInt().ToString(), QString());
    EXPECT_EQ(TInt(-45).ToString(), QStringLiteral("-45"));
    // The zeros set a minimum number of digits, and the sign comes on top: -1 with "000" is
    // "-001". Longer numbers are not cut.
    EXPECT_EQ(TInt(12).Format(QStringLiteral("0000")), QStringLiteral("0012"));
    EXPECT_EQ(TInt(-1).Format(QStringLiteral("000")), QStringLiteral("-001"));
    EXPECT_EQ(TInt(12345).Format(QStringLiteral("00")), QStringLiteral("12345"));
    EXPECT_EQ(TInt().Format(QStringLiteral("00")), QString());
}

TEST(TInt, SumWithOffset)
{
    // The unusual kind 0x777 shows where the result's kind comes from. If either side is empty,
    // the first operand comes back with its kind; a real sum such as 5 + 3 gets KindInt.
    const TInt empty(NoValueInt, 0x777);
    const TInt five(5, 0x777);
    EXPECT_TRUE(TInt(empty, 3).IsEmpty());
    EXPECT_EQ(TInt(empty, 3).kind, 0x777);
    EXPECT_EQ(TInt(five, NoValueInt).value, 5);
    EXPECT_EQ(TInt(five, NoValueInt).kind, 0x777);
    EXPECT_EQ(TInt(five, 3).value, 8);
    EXPECT_EQ(TInt(five, 3).kind, zandrel::KindInt);
    // A sum outside the 32-bit range is no number: empty, never wrapped.
    EXPECT_TRUE(TInt(TInt(2147483647), 1).IsEmpty());
    EXPECT_TRUE(TInt(TInt(-2147483630), -10).IsEmpty()); // would be the empty marker anyway
}

TEST(TInt, TextAssignmentAndVirtualSetText)
{
    TInt x(1);
    // Assignment gives no success flag, so a partly read text shows only in the value it leaves.
    x = QStringLiteral("12abc");
    EXPECT_EQ(x.value, 12);
    zandrel::TBasicNumeric &base = x;
    // The refusal also wipes the 12, since no digit came before the bad character.
    EXPECT_FALSE(base.SetText(QStringLiteral("x")));
    EXPECT_TRUE(x.IsEmpty());
    x.SetRaw(42);
    EXPECT_EQ(x.ToString(), QStringLiteral("42"));
    x.Clear();
    EXPECT_TRUE(x.IsEmpty());
}

TEST(TSInt, OwnerDefaultsTo99AndTravelsWithCopies)
{
    const TSInt fresh;
    EXPECT_TRUE(fresh.IsEmpty());
    EXPECT_EQ(fresh.owner, 99);
    EXPECT_EQ(fresh.kind, zandrel::KindInt);
    const TSInt coded(7, 1);
    // A new TSInt has owner 99, so reading 1 after the assignment proves that the owner was
    // copied.
    TSInt copy;
    copy = coded;
    EXPECT_EQ(copy.owner, 1);
    EXPECT_EQ(TSInt(coded).value, 7);
    // Text replaces the value only; the owner from the earlier copy stays.
    copy = QStringLiteral("12");
    EXPECT_EQ(copy.value, 12);
    EXPECT_EQ(copy.owner, 1);
    TInt plain;
    plain = coded; // into a TInt field: kind and value only
    EXPECT_EQ(plain.value, 7);
}

} // namespace
