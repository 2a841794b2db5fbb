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

// A reader keeps a file's whole-number text unless the writer gives it back; IsIntegerText, which answers without
// making the text, must agree with IntegerText for every text a file may state for the number, with and without
// the zeros a pattern asks for.
TEST(IntegerText, IsIntegerTextAgreesWithIntegerText)
{
    const std::int64_t values[] = {0, 1, 5, 9, 10, 42, 999, 1000, 12345, -1, -5, -42, 2147483647,
                                   std::numeric_limits<std::int64_t>::min()};
    const char16_t *const texts[] = {
        u"0", u"00", u"000", u"1", u"01", u"001", u"+1", u" 1", u"1 ", u"１", u"1.0", u"5", u"05", u"00005",
        u"42", u"042", u"0042", u"-1", u"-01", u"-0", u"-5", u"-05", u"999", u"1000", u"01000", u"12345", u"",
        u"2147483647", u"-9223372036854775808", u"-042",
    };
    for (const int minDigits : {0, 1, 2, 3, 4, 5}) {
        for (const std::int64_t value : values) {
            const QString own = IntegerText(value, minDigits);
            EXPECT_TRUE(IsIntegerText(value, minDigits, own)) << value << " " << minDigits;
            for (const char16_t *text : texts) {
                const QString file = QString::fromUtf16(text);
                EXPECT_EQ(IsIntegerText(value, minDigits, file), own == file)
                    << value << " " << minDigits << " " << file.toStdString();
            }
        }
    }
}

// The small numbers are told from their digits: every one of them, with each fill, against its own text, its
// neighbours' and its text with one zero more.
TEST(IntegerText, IsIntegerTextAgreesForEverySmallNumber)
{
    for (const int minDigits : {0, 1, 2, 3}) {
        for (std::int64_t value = 0; value < 1000; ++value) {
            const QString own = IntegerText(value, minDigits);
            EXPECT_TRUE(IsIntegerText(value, minDigits, own)) << value << " " << minDigits;
            EXPECT_FALSE(IsIntegerText(value, minDigits, u'0' + own)) << value << " " << minDigits;
            for (const std::int64_t other : {value - 1, value + 1, value + 10, value + 100}) {
                if (other >= 0) {
                    EXPECT_FALSE(IsIntegerText(value, minDigits, IntegerText(other, minDigits)))
                        << value << " " << other << " " << minDigits;
                }
            }
        }
    }
}

} // namespace
