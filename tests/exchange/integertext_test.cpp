#include "exchange/integertext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Numbers are written in decimal, zero-filled to the pattern's digits, whether or not the text is one of those
// shared for small numbers: the edges of the shared range and fills below, at and above its widest.
TEST(IntegerText, ZeroFilledOnBothSidesOfTheSharedTexts)
{
    struct Case
    {
        std::int64_t value;
        int minDigits;
        const char *text;
    };
    const Case cases[] = {
        {0, 1, "0"},       {0, 0, "0"},          {0, -2, "0"},       {0, 2, "00"},        {0, 3, "000"},
        {7, 2, "07"},      {7, 3, "007"},        {9, 1, "9"},        {10, 1, "10"},       {10, 3, "010"},
        {99, 2, "99"},     {99, 3, "099"},       {100, 2, "100"},    {999, 1, "999"},     {999, 3, "999"},
        {1000, 1, "1000"}, {1000, 3, "1000"},    {5, 4, "0005"},     {999, 4, "0999"},    {12345, 2, "12345"},
        {-1, 1, "-1"},     {-1, 3, "-001"},      {-999, 2, "-999"},
        {std::numeric_limits<std::int64_t>::min(), 1, "-9223372036854775808"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IntegerText(c.value, c.minDigits), QString::fromLatin1(c.text)) << c.value << " fill " << c.minDigits;
}

// A shared text is an ordinary string to its holder: changing a copy leaves the next one as it was.
TEST(IntegerText, ChangingACopyLeavesTheSharedTextAlone)
{
    QString text = IntegerText(42, 3);
    text.append(u'x');
    text[0] = u'9';
    EXPECT_EQ(text, QStringLiteral("942x"));
    EXPECT_EQ(IntegerText(42, 3), QStringLiteral("042"));
    EXPECT_EQ(IntegerText(42), QStringLiteral("42"));
}

} // namespace
