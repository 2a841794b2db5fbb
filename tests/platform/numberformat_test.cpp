/*
 * Checks the text that numbers are formatted to, in fixed, exponential and integer form. Rounding
 * goes by the exact value the double stores: a true half goes away from zero, while a decimal that
 * only looks like a half follows its stored value. The tables therefore pair exact binary
 * fractions with decimals stored slightly above or below the half.
 */
#include "platform/numberformat.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(PlatformNumberFormat, FixedRoundsExactHalvesAwayFromZero)
{
    struct Case { double x; int decimals; const char *expected; };
    // The last row needs 20 significant digits, more than the 17 that identify a double, so a
    // shortened decimal form would not do. Its decimals end in 15625, and dropping the final 5 is
    // an exact half that gives 1563.
    const Case cases[] = {
        {2.5, 3, "2.500"},
        {0.125, 2, "0.13"},     // exactly half: away from zero, not to even
        {-0.125, 2, "-0.13"},
        {0.375, 2, "0.38"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {9.995, 2, "9.99"},     // stored just below the half: 9.9949999999999992...
        {99.5, 0, "100"},
        {-999.5, 0, "-1000"},
        {1.005, 2, "1.00"},     // stored as 1.00499999999999989...
        {0.115, 2, "0.12"},     // stored as 0.11500000000000000499...
        {1e-7, 5, "0.00000"},
        {-1e-7, 5, "0.00000"},  // no "-0.00000"
        {-0.0, 1, "0.0"},
        {123456789.0, 2, "123456789.00"},
        {1e22, 0, "10000000000000000000000"},
        {std::ldexp(1.0, -30), 29, "0.00000000093132257461547851563"}, // 2^-30 has 30 decimals ending in 5
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " with " << c.decimals);
        EXPECT_EQ(platform::formatFixed(c.x, c.decimals), QString::fromLatin1(c.expected));
    }
}

TEST(PlatformNumberFormat, ExponentialMantissaAndExponentDigits)
{
    struct Case { double x; int decimals; int digits; const char *expected; };
    // The third number is the least count of exponent digits, not a fixed width: with 2, 1500 ends
    // in E+03 but 1e-300 keeps all three digits. Rounding may lengthen the mantissa: 9.5 without
    // decimals becomes 10, which is written as 1E+01.
    const Case cases[] = {
        {1500, 3, 2, "1.500E+03"},
        {2000, 0, 1, "2E+3"},
        {0.0, 2, 2, "0.00E+00"},
        {-0.0, 0, 1, "0E+0"},
        {123.45, 8, 8, "1.23450000E+00000002"},
        {1.23e-5, 2, 2, "1.23E-05"},
        {1e-300, 2, 2, "1.00E-300"},
        {-4.5e100, 1, 2, "-4.5E+100"},
        {125, 1, 2, "1.3E+02"},       // exact halves away from zero
        {-125, 1, 2, "-1.3E+02"},
        {0.125, 1, 2, "1.3E-01"},
        {2.5, 0, 1, "3E+0"},
        {9.5, 0, 2, "1E+01"},         // the carry moves the exponent
        {99.5, 1, 2, "1.0E+02"},
        {3.0e22, 0, 2, "3E+22"},
        {1.5e22, 0, 2, "2E+22"},      // 15 * 10^21 exactly
        {2.5e21, 0, 2, "3E+21"},      // 5^22 * 2^20 exactly
        {0.45, 0, 2, "5E-01"},        // stored above the half
        {0.25, 0, 2, "3E-01"},
        {0.35, 0, 2, "3E-01"},        // stored below the half
        {1.0 / 3.0, 8, 2, "3.33333333E-01"},
        {std::numeric_limits<double>::denorm_min(), 2, 2, "4.94E-324"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " with " << c.decimals << ", " << c.digits);
        EXPECT_EQ(platform::formatExponential(c.x, c.decimals, c.digits), QString::fromLatin1(c.expected));
    }
}

TEST(PlatformNumberFormat, SpecialValuesAndIntegers)
{
    EXPECT_EQ(platform::formatFixed(std::nan(""), 2), QStringLiteral("NAN"));
    EXPECT_EQ(platform::formatExponential(-std::numeric_limits<double>::infinity(), 2, 2), QStringLiteral("-INF"));
    EXPECT_EQ(platform::formatInteger(5, 3), QStringLiteral("005"));
    // The width counts digits without the sign, so -1 at width 3 takes four characters.
    EXPECT_EQ(platform::formatInteger(-1, 3), QStringLiteral("-001"));
    EXPECT_EQ(platform::formatInteger(1234, 3), QStringLiteral("1234"));
    EXPECT_EQ(platform::formatInteger(0, 0), QStringLiteral("0"));
    // The magnitude of this value does not fit in a signed 64-bit integer, so negating it first
    // would overflow.
    EXPECT_EQ(platform::formatInteger(std::numeric_limits<std::int64_t>::min()), QStringLiteral("-9223372036854775808"));
}

} // namespace
