/*
 * Checks the free functions that classify, convert and clean up number texts. Some only judge the
 * form of a text, others convert it and fall back to a default given by the caller, and a few turn
 * values back into text. They share the empty markers of the value types, so a marker prints as
 * nothing and its digits are not accepted as an integer.
 */
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "decimalseparator.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

using zandrel::NoValueDouble;
using zandrel::NoValueInt;

// UTF-16 literals let the tables name full-width digits and the ideographic space by code unit,
// whatever the encoding of the source.
QString text(const char16_t *t)
{
    return QString::fromUtf16(t);
}

TEST(NumberText, IntegerAndNumberTextTests)
{
    struct Case { const char16_t *text; bool integer; bool number; };
    // Both tests trim ordinary blanks, but not the ideographic space, and want at least one digit.
    // A number may have one point at either end or inside, but no exponent. Passing says nothing
    // about range: "123456789012" is an integer text that no 32-bit integer can hold.
    const Case cases[] = {
        {u" -12 ", true, true},
        {u"+3", true, true},
        {u"123456789012", true, true}, // no length limit
        {u".5", false, true},
        {u"-.5", false, true},
        {u"5.", false, true},
        {u"1.0", false, true},
        {u"+", false, false},
        {u"-", false, false},
        {u".", false, false},
        {u"+.", false, false},
        {u"-.", false, false},
        {u"1.2.3", false, false},
        {u"1e5", false, false},
        {u"", false, false},
        {u"  ", false, false},
        {u"\uff11\uff12", false, false},
        {u"\u30001", false, false},
        {u"1 2", false, false},
        {u"--1", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(text(c.text).toStdString());
        EXPECT_EQ(zandrel::IsIntegerText(text(c.text)), c.integer);
        EXPECT_EQ(zandrel::IsNumberText(text(c.text)), c.number);
    }
}

TEST(NumberText, TextToBool)
{
    struct Case { const char16_t *text; bool expected; };
    // Only "0" and "false", in any letter case, give false. Nothing is trimmed or read as a
    // number, so " false", "00" and even empty text count as true.
    const Case cases[] = {
        {u"0", false}, {u"false", false}, {u"FALSE", false}, {u"FaLsE", false},
        {u" false", true}, {u"", true}, {u"00", true}, {u"no", true}, {u"true", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(text(c.text).toStdString());
        EXPECT_EQ(zandrel::TextToBool(text(c.text)), c.expected);
    }
}

TEST(NumberText, TextToIntDef)
{
    struct Case { const char16_t *text; int mode; int expected; };
    const int def = 42;
    // Mode 1 turns negative numbers into the default, while modes 0 and 2 let -5 through. Unlike
    // TInt, a text with trailing letters gives the default, not the digits before them.
    const Case cases[] = {
        {u"-5", 1, def},
        {u"-5", 0, -5},
        {u" +7 ", 1, 7},
        {u"abc", 0, def},
        {u"", 0, def},
        {u"12abc", 0, def},
        {u"1.0", 0, def},
        {u"2147483648", 0, def},
        {u"-2147483640", 0, def}, // the empty marker is no number
        {u"-2147483648", 0, -2147483647 - 1},
        {u"-5", 2, -5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(text(c.text).toStdString());
        EXPECT_EQ(zandrel::TextToIntDef(text(c.text), def, c.mode), c.expected);
    }
}

TEST(NumberText, TextToFloatDefGivesTheDefaultForEveryNonNumber)
{
    struct Case { const char16_t *text; double expected; };
    // The marker is an ordinary double that equals itself, so the exact comparisons below work; a
    // NaN default would fail them all.
    const double def = NoValueDouble;
    // Exponents are allowed here, though IsNumberText refuses them, but need digits on both sides:
    // "1E3" is 1000, while "1.5E" and ".E3" give the default.
    const Case cases[] = {
        {u"+1.5", 1.5},
        {u" 1.5e-3 ", 0.0015},
        {u"-.5", -0.5},
        {u"1E3", 1000.0},
        {u"1.5E", def}, {u"1.5EE3", def}, {u"1..5", def}, {u".E3", def}, {u"E3", def},
        {u"-", def}, {u".", def}, {u"-.", def}, {u"+", def}, {u"", def},
        // passed by an exponent-and-point scan, refused by the conversion: still the default, never an error
        {u"abc", def}, {u"1a", def}, {u"1,5", def}, {u"inf", def}, {u"1e999", def},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(text(c.text).toStdString());
        EXPECT_EQ(zandrel::TextToFloatDef(text(c.text), def), c.expected);
        // Both names must give the same answer for every text in the table.
        EXPECT_EQ(zandrel::TextToFloatDefault(text(c.text), def), c.expected);
    }
}

TEST(NumberText, SmallConversions)
{
    EXPECT_EQ(zandrel::BoolToText(true), QStringLiteral("true"));
    EXPECT_EQ(zandrel::BoolToText(false), QStringLiteral("false"));
    // The marker becomes empty text, so -2147483640 does not reach the reader as if it were a
    // number.
    EXPECT_EQ(zandrel::IntToTextOrEmpty(NoValueInt), QString());
    EXPECT_EQ(zandrel::IntToTextOrEmpty(-3), QStringLiteral("-3"));
    EXPECT_EQ(zandrel::FormatIntOrEmpty(QStringLiteral("000"), 5), QStringLiteral("005"));
    EXPECT_EQ(zandrel::FormatIntOrEmpty(QStringLiteral("00"), 1), QStringLiteral("01"));
    EXPECT_EQ(zandrel::FormatIntOrEmpty(QStringLiteral("000"), -1), QStringLiteral("-001"));
    EXPECT_EQ(zandrel::FormatIntOrEmpty(QStringLiteral("000"), NoValueInt), QString());
    // Line breaks vanish without a space in their place, so words on neighbouring lines join.
    // Blanks and tabs stay.
    EXPECT_EQ(zandrel::RemoveLineBreaks(QStringLiteral("a\r\nb\nc\r")), QStringLiteral("abc"));
    EXPECT_EQ(zandrel::RemoveLineBreaks(QStringLiteral("a b\t")), QStringLiteral("a b\t"));
    EXPECT_TRUE(zandrel::IsZero(zandrel::NoDate()));
}

TEST(NumberText, IntPower)
{
    struct Case { int base; int exponent; int expected; };
    // An empty base stays empty instead of being multiplied. A negative exponent gives 0, the
    // whole part of 0.1 for 10^-1, and exponent 0 gives 1 even for base 0. Overflow wraps, unlike
    // a TInt sum, which turns empty: 2^31 becomes the lowest integer, and the low 32 bits of 2^32
    // are 0.
    const Case cases[] = {
        {NoValueInt, 2, NoValueInt},
        {10, -1, 0},
        {0, 0, 1},
        {7, 0, 1},
        {10, 8, 100000000},
        {-3, 3, -27},
        {2, 31, -2147483647 - 1}, // 32-bit arithmetic
        {2, 32, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << "^" << c.exponent);
        EXPECT_EQ(zandrel::IntPower(c.base, c.exponent), c.expected);
    }
}

TEST(NumberText, ToDotDecimalReplacesTheFirstLocaleSeparatorOnly)
{
    {
        // When the separator is already a point, a comma is just another character and stays. The
        // inner block ends this setting before the comma is set below.
        DecimalSeparator dot(QLatin1Char('.'));
        EXPECT_EQ(zandrel::ToDotDecimal(QStringLiteral("1,5")), QStringLiteral("1,5"));
    }
    DecimalSeparator comma(QLatin1Char(','));
    // Only the first comma changes, so the second one remains in the text for whatever reads it
    // next.
    EXPECT_EQ(zandrel::ToDotDecimal(QStringLiteral("1,5,6")), QStringLiteral("1.5,6"));
    EXPECT_EQ(zandrel::ToDotDecimal(QStringLiteral("15")), QStringLiteral("15"));
}

} // namespace
