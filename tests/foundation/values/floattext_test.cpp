/*
 * Checks how doubles become text: in exponential form, in a form chosen by size, and in a form
 * that keeps the point whatever the locale. Each test first creates a DecimalSeparator, because
 * the display texts take their separator from it and the expected strings would otherwise depend
 * on the machine.
 */
#include "decimalseparator.h"
#include "foundation/values/floattext.h"
#include "foundation/values/novalue.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// n is the number of decimals, with -1 leaving the choice to the function. trim has no effect in
// the exponential table, whose function takes only x and n.
struct Case
{
    double x;
    int n;
    bool trim;
    const char *expected;
};

TEST(FloatText, ExponentialText)
{
    DecimalSeparator dot(QLatin1Char('.'));
    // A positive n fixes the decimals and pads the exponent to two digits; 0 and -1 write it
    // unpadded. With -1 at least one decimal stays, so 100 is "1.0E+2". Magnitudes up to
    // 2.220446049250313e-16 count as zero and lose sign and decimals, while 2.3e-16 is still
    // written.
    const Case cases[] = {
        {1500, 3, false, "1.500E+03"},
        {1500, 12, false, "1.50000000E+03"}, // at most eight decimals
        {2000, 0, false, "2E+3"},
        {1500, -1, false, "1.5E+3"},
        {100, -1, false, "1.0E+2"},
        {-100, -1, false, "-1.0E+2"},
        {1.25e-7, -1, false, "1.25E-7"},
        {zandrel::NoValueDouble, 3, false, ""},
        {2.220446049250313e-16, 3, false, "0"},
        {-2e-16, -1, false, "0"},
        {2.3e-16, 2, false, "2.30E-16"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " n=" << c.n);
        EXPECT_EQ(zandrel::FloatToTextTrim(c.x, c.n), QString::fromLatin1(c.expected));
    }
}

TEST(FloatText, AutomaticText)
{
    DecimalSeparator dot(QLatin1Char('.'));
    // Plain notation ends at 1e5 and at 1e-6; 99999.5 and 0.0000011 are still inside. 1.005 gives
    // "1.00" because the nearest double lies just below it, while 0.125 is an exact half and
    // rounds up.
    const Case cases[] = {
        {1e5, -1, false, "1.0E+5"},
        {1e-6, -1, false, "1.0E-6"},
        {99999.5, -1, false, "99999.5"},
        {0.0000011, -1, false, "0.0000011"},
        {1e-17, -1, false, "0"},
        {12.5, -1, false, "12.5"},
        {12, -1, false, "12"},
        {-0.5, -1, false, "-0.5"},
        {0.123456789, -1, false, "0.12345679"},
        {12.7, 0, false, "13"},
        {2.5, 3, false, "2.500"},
        {2.5, 3, true, "2.5"},
        {2, 3, true, "2"},
        {100, 2, true, "100"},   // only zeros after the point go
        {1.005, 2, false, "1.00"},
        {0.125, 2, false, "0.13"},
        {1.5, 20, false, "1.50000000"},
        {123456.0, 2, false, "1.23E+05"},
        {zandrel::NoValueDouble, -1, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " n=" << c.n << " trim=" << c.trim);
        EXPECT_EQ(zandrel::FloatToTextAuto(c.x, c.n, c.trim), QString::fromLatin1(c.expected));
        // With a point as separator both functions must agree; only another separator tells them
        // apart.
        EXPECT_EQ(zandrel::FloatToTextDot(c.x, c.n, c.trim), QString::fromLatin1(c.expected));
    }
}

TEST(FloatText, DisplayTextUsesTheLocaleSeparatorAndFileTextThePoint)
{
    DecimalSeparator comma(QLatin1Char(','));
    EXPECT_EQ(zandrel::FloatToTextAuto(12.5, -1, false), QStringLiteral("12,5"));
    EXPECT_EQ(zandrel::FloatToTextAuto(2.5, 3, true), QStringLiteral("2,5"));
    // Trimming must know the comma too: "2,000" loses its zeros and the separator, not just the
    // zeros.
    EXPECT_EQ(zandrel::FloatToTextAuto(2.0, 3, true), QStringLiteral("2"));
    EXPECT_EQ(zandrel::FloatToTextTrim(1500, -1), QStringLiteral("1,5E+3"));
    EXPECT_EQ(zandrel::FloatToTextDot(12.5, -1, false), QStringLiteral("12.5"));
    EXPECT_EQ(zandrel::FloatToTextDot(150000, 3, false), QStringLiteral("1.500E+05"));
}

} // namespace
