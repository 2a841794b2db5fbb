/*
 * Checks the conversion between the text of an N value and its two integers, a blow count and a
 * penetration. The text gives the penetration in centimetres after a slash, the integers hold
 * millimetres, and a penetration of 300 is left unwritten. Reading and writing have a table each,
 * and the last test joins them by reading back what was written.
 */
#include "app/sheets/nvaluetext.h"

#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t Empty = zandrel::NoValueInt;

struct NValueCase
{
    const char *text;
    bool valid;
    std::int32_t blows;
    std::int32_t penetration;
};

TEST(NValueText, ReadsTheBlowCountAndThePenetration)
{
    // "50/10" is 10 cm, stored as 100, and a count alone implies 300. The largest centimetre
    // figure taken is 214748364, giving 2147483640; one more would pass the 32-bit limit of
    // 2147483647.
    const NValueCase cases[] = {
        {"50", true, 50, 300},
        {"50/10", true, 50, 100},
        {"50 / 10", true, 50, 100},
        {" 7/3 ", true, 7, 30},
        {"30/0", true, 30, 0},
        {"0", true, 0, 300},
        {"", true, Empty, Empty},
        {"   ", true, Empty, Empty},
        {"/10", false, Empty, Empty},
        {"50/", false, Empty, Empty},
        {"50/10/5", false, Empty, Empty},
        {"-3", false, Empty, Empty},
        {"50/-1", false, Empty, Empty},
        {"12.5", false, Empty, Empty},
        {"abc", false, Empty, Empty},
        {"5x", false, Empty, Empty},
        {"99999999999", false, Empty, Empty},
        // Centimetres whose millimetres leave the stored range are refused rather than wrapped.
        {"10/214748365", false, Empty, Empty},
        {"10/214748364", true, 10, 2147483640},
        // Full-width digits, slash and blanks read as the number rule reads them.
        {"５０", true, 50, 300},
        {"５０/１０", true, 50, 100},
        {"　５０　／　１０　", true, 50, 100},
        {"５０／", false, Empty, Empty},
        {"５０／１０／５", false, Empty, Empty},
        {"５．５", false, Empty, Empty},
    };
    for (const NValueCase &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        // Blank and refused texts both read as Empty, so only this check tells them apart.
        EXPECT_EQ(IsValidNValueText(text), c.valid);
        const TSPTTotal total = TextToNValue(text);
        EXPECT_EQ(total.blows.value, c.blows);
        EXPECT_EQ(total.penetration.value, c.penetration);
    }
}

TEST(NValueText, WritesTheBlowCountWithPenetrationOnlyWhenNotTheFullLength)
{
    // Millimetres are cut to whole centimetres before the comparison with the full length: 309
    // becomes 30 and is dropped, 310 becomes 31 and is written. Without a blow count the text is
    // empty, whatever the penetration.
    const struct
    {
        std::int32_t blows;
        std::int32_t penetration;
        const char *text;
    } cases[] = {
        {50, 300, "50"}, {50, 305, "50"}, {50, 309, "50"},   {50, 310, "50/31"}, {50, 100, "50/10"},
        {50, 295, "50/29"}, {30, 0, "30/0"}, {12, Empty, "12"}, {Empty, 300, ""}, {Empty, Empty, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NValueToText(zandrel::TInt(c.blows), zandrel::TInt(c.penetration)), QString::fromUtf8(c.text));
    }
}

TEST(NValueText, EveryWrittenTextReadsBackToTheSameTotalsWhenThePenetrationIsWholeCentimetres)
{
    // Multiples of 10 only, since 295 would be written as 29 and come back as 290.
    for (const std::int32_t penetration : {0, 10, 100, 290, 300, 310, 500}) {
        const QString text = NValueToText(zandrel::TInt(42), zandrel::TInt(penetration));
        const TSPTTotal total = TextToNValue(text);
        EXPECT_EQ(total.blows.value, 42) << text.toStdString();
        EXPECT_EQ(total.penetration.value, penetration) << text.toStdString();
    }
}

} // namespace
