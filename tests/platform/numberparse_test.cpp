/*
 * Checks the strict parsing of integers, decimals and single hexadecimal digits. The whole text
 * has to match the syntax: blanks, separators and non-ASCII digits give no value instead of a
 * partial one. Text and number parsers report failure as an empty optional, the digit lookup as
 * -1.
 */
#include "platform/numberparse.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(PlatformNumberParse, IntegerSyntaxIsSignAndAsciiDigitsOnly)
{
    struct Case { const char16_t *text; std::optional<std::int64_t> expected; };
    // Leading zeros do not mean octal: -0012 is -12. The lowest value is written as a subtraction
    // because C++ has no negative literals, and 9223372036854775808 alone does not fit the type.
    const Case cases[] = {
        {u"0", 0},
        {u"+12", 12},
        {u"-0012", -12},
        {u"9223372036854775807", 9223372036854775807},
        {u"-9223372036854775808", -9223372036854775807 - 1},
        {u"9223372036854775808", std::nullopt},
        {u"", std::nullopt},
        {u"-", std::nullopt},
        {u"+-1", std::nullopt},
        {u" 1", std::nullopt}, // callers trim
        {u"1 ", std::nullopt},
        {u"0x10", std::nullopt},
        {u"1_000", std::nullopt},
        {u"1,000", std::nullopt},
        {u"1.0", std::nullopt},
        {u"\uff11", std::nullopt},
        {u"\u0661", std::nullopt}, // Arabic-Indic one: a Unicode digit, not an ASCII one
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(platform::parseInt64(QString::fromUtf16(c.text)), c.expected);
    }
    EXPECT_EQ(platform::parseInt32(u"2147483647"), 2147483647);
    EXPECT_EQ(platform::parseInt32(u"-2147483648"), -2147483647 - 1);
    // One above the 32-bit maximum is refused rather than wrapped, though it would fit in 64 bits.
    EXPECT_EQ(platform::parseInt32(u"2147483648"), std::nullopt);
}

TEST(PlatformNumberParse, DecimalSyntaxWithoutLocaleOrSpecialValues)
{
    struct Case { const char16_t *text; std::optional<double> expected; };
    // Digits may be missing on one side of the point but not on both, and an exponent needs digits
    // of its own. A result too large or too small for a double, as with 1e400 and 1e-400, gives no
    // value instead of infinity or 0.
    const Case cases[] = {
        {u"1.5", 1.5},
        {u"+1.5", 1.5},
        {u"-.5", -0.5},
        {u"5.", 5.0},
        {u"1.5e-3", 0.0015},
        {u"1.5E+3", 1500.0},
        {u"0.1", 0.1},
        {u"2.2250738585072014e-308", 2.2250738585072014e-308},
        {u"00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001.25", 1.25},
        {u".", std::nullopt},
        {u"-.", std::nullopt},
        {u"+", std::nullopt},
        {u"1.5e", std::nullopt},
        {u"1.5e+", std::nullopt},
        {u"1..5", std::nullopt},
        {u".e3", std::nullopt},
        {u"e3", std::nullopt},
        {u"1,5", std::nullopt},
        {u"1a", std::nullopt},
        {u"inf", std::nullopt},
        {u"nan", std::nullopt},
        {u"0x1p3", std::nullopt},
        {u" 1", std::nullopt},
        {u"1e400", std::nullopt},
        {u"1e-400", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(platform::parseDouble(QString::fromUtf16(c.text)), c.expected);
    }
}

TEST(PlatformNumberParse, HexadecimalDigitsOfEitherCase)
{
    // G and g come right after the last valid letters, and the full-width zero is a digit only
    // outside ASCII.
    const std::pair<char16_t, int> cases[] = {{u'0', 0}, {u'9', 9}, {u'A', 10}, {u'f', 15}, {u'F', 15},
                                              {u'G', -1}, {u'g', -1}, {u'x', -1}, {u' ', -1}, {u'０', -1}};
    for (const auto &[c, value] : cases)
        EXPECT_EQ(platform::hexDigitValue(QChar(c)), value) << int(c);
}

} // namespace
