/*
 * Exercises a number kept as a fixed-point mantissa plus a separate decimal exponent. Texts and
 * doubles are split into those parts, the mantissa is rounded to the object's decimals, and output
 * pads the exponent to a chosen width. The parts are stored independently, so a refused text can
 * change the exponent yet leave the mantissa, and an empty mantissa can still have an exponent.
 */
#include "foundation/values/exponential.h"
#include "valueprinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using zandrel::NoValueDouble;
using zandrel::NoValueInt;
using zandrel::TExponential;

TEST(TExponential, ParsesMantissaAndExponent)
{
    struct Case { const char *text; bool ok; int mantissa; int exponent; const char *textOut; };
    // The exponent grows by the digits before the point less one: 12345 has five, so it becomes
    // 1.2345 with exponent 4 and mantissa 123. Rounding comes last and is not followed by a new
    // shift, which is why 9.999 ends as 10.00E+00.
    const Case cases[] = {
        {"1.23E-5", true, 123, -5, "1.23E-05"},
        {"123.45", true, 123, 2, "1.23E+02"},
        {"1.5e3", true, 150, 3, "1.50E+03"},
        {"12345", true, 123, 4, "1.23E+04"},
        {"-1.235e+2", true, -124, 2, "-1.24E+02"},
        {"0.00123", true, 0, 0, "0.00E+00"}, // no shift to the right
        {".5", true, 50, 0, "0.50E+00"},
        {"0012.5", true, 1, 3, "0.01E+03"}, // leading zeros count as digits
        {"9.999", true, 1000, 0, "10.00E+00"},
        {"5E123", true, 500, 123, "5.00E+123"},
        {"9E2147483647", true, 900, 2147483647, "9.00E+2147483647"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TExponential x;
        EXPECT_EQ(x.FromString(QString::fromLatin1(c.text)), c.ok);
        EXPECT_EQ(x.value, c.mantissa);
        EXPECT_EQ(x.exponent, c.exponent);
        EXPECT_EQ(x.ToString(), QString::fromLatin1(c.textOut));
    }
}

TEST(TExponential, RefusedTexts)
{
    struct Case { const char *text; int exponentAfter; };
    // The exponent is stored before the mantissa is read, so x1E4 leaves 4 behind. In the last
    // case the two digits of 10 call for one more than the largest 32-bit integer.
    const Case cases[] = {
        {"1.2E", 9},      // the exponent is checked first and stays
        {"1.2E+x", 9},
        {"1.2E5.0", 9},
        {"1.2E99999999999", 9},
        {"", 0},          // no "E": the exponent becomes 0 before the mantissa is refused
        {"   ", 0},
        {"abc", 0},
        {"x1E4", 4},
        {"1.2.3", 0},
        {"10E2147483647", 2147483647}, // no room for the shift
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TExponential x(2, 2, 321);
        // A start value that differs from the outcomes shows whether the exponent was touched.
        x.exponent = 9;
        EXPECT_FALSE(x.FromString(QString::fromLatin1(c.text)));
        EXPECT_EQ(x.value, 321);
        EXPECT_EQ(x.exponent, c.exponentAfter);
    }
}

TEST(TExponential, ExponentWidth)
{
    // The second argument is the exponent width: 2 pads -5 to -05, -1 pads nothing. Longer
    // exponents are printed in full.
    TExponential wide(2, 2, 123);
    wide.SetExponent(-5);
    EXPECT_EQ(wide.ToString(), QStringLiteral("1.23E-05"));
    TExponential narrow(2, -1, 123);
    narrow.SetExponent(-5);
    EXPECT_EQ(narrow.ToString(), QStringLiteral("1.23E-5"));
    narrow.SetExponent(123);
    EXPECT_EQ(narrow.ToString(), QStringLiteral("1.23E+123"));
    EXPECT_EQ(TExponential().ToString(), QString());
}

TEST(TExponential, FromAndToDouble)
{
    struct Case { double x; const char *text; };
    // 1.2349999999 first becomes 1.23500000 and then 1.24; rounding once would give 1.23.
    const Case cases[] = {
        {0.0, "0.00E+00"},
        {123.45, "1.23E+02"},
        {-0.000456, "-4.56E-04"},
        {1.2349999999, "1.24E+00"}, // rounded to eight decimals first, then to two
        {NoValueDouble, ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
        {1e300, "1.00E+300"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        // Starts out filled, so that missing, NaN and infinite input must really clear the number.
        TExponential x(2, 2, 500);
        x.exponent = 7;
        x.SetDouble(c.x);
        EXPECT_EQ(x.ToString(), QString::fromLatin1(c.text));
    }
    TExponential empty;
    empty.SetDouble(NoValueDouble);
    EXPECT_EQ(empty.GetExponent(), 0);
    EXPECT_EQ(empty.AsDouble(), NoValueDouble);

    TExponential x;
    x.FromString(QStringLiteral("1.23E-5"));
    // Compared exactly: the result must be the same double as the literal.
    EXPECT_EQ(x.AsDouble(), 1.23e-5);
}

TEST(TExponential, AssignmentRescalesMantissaAndKeepsOwnWidth)
{
    TExponential source(3, -1, 1239);
    source.SetExponent(4);
    TExponential target(2, 2, NoValueInt);
    // The source holds 1.239 with three decimals; going to two cuts it to 1.23 without rounding.
    // The exponent is copied, the target's own width stays.
    target = source;
    EXPECT_EQ(target.value, 123);
    EXPECT_EQ(target.exponent, 4);
    EXPECT_EQ(target.exponentWidth, 2);
    EXPECT_EQ(target.ToString(), QStringLiteral("1.23E+04"));

    target.Assign(zandrel::TFixFloat(1, 15), -3);
    EXPECT_EQ(target.value, 150);
    EXPECT_EQ(target.exponent, -3);
    // An empty mantissa empties the number, yet the exponent passed along is still taken over.
    target.Assign(zandrel::TFixFloat(1, NoValueInt), 2);
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(target.GetExponent(), 2);
}

TEST(TExponential, AssignFromItselfMovesTheExponentOnly)
{
    TExponential x(2, 2, 150);
    x.SetExponent(-3);
    // Source and destination are the same object here, so the mantissa has to survive its own
    // assignment.
    x.Assign(x, x.GetExponent() - 2); // 1.50E-03 held as 1.50E-05
    EXPECT_EQ(x.value, 150);
    EXPECT_EQ(x.GetExponent(), -5);
    EXPECT_EQ(x.ToString(), QStringLiteral("1.50E-05"));
}

TEST(TExponential, NineDecimalsThrowTheDesignedFalse)
{
    // The thrown type is a plain bool, which a handler for std::exception would not catch. Eight
    // decimals is the largest count accepted.
    EXPECT_THROW(TExponential(9), bool);
    EXPECT_EQ(TExponential(8).kind, zandrel::KindExponential);
}

TEST(TExponential, VirtualParseThroughTheBase)
{
    TExponential x;
    // Goes through base references to show that the derived parsing and formatting are reached
    // from there.
    zandrel::TBasicNumeric &base = x;
    EXPECT_TRUE(base.SetText(QStringLiteral("1.5e3")));
    EXPECT_EQ(x.exponent, 3);
    EXPECT_EQ(static_cast<zandrel::TBasicDataObject &>(x).ToString(), QStringLiteral("1.50E+03"));
}

} // namespace
