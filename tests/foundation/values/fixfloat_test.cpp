/*
 * Checks a decimal number kept as a 32-bit integer scaled by a power of ten, with a count of
 * decimals and a kind beside it. The tests follow such a value from text or double into the stored
 * integer, through rescaling and comparison, and back out as text. Most use a table whose rows run
 * on freshly built values, so no case depends on an earlier one. One stored integer, NoValueInt,
 * means empty, and much of the checking is about never reaching it by calculation.
 */
#include "foundation/values/fixfloat.h"
#include "foundation/values/meter.h"
#include "valueprinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using zandrel::NoValueDouble;
using zandrel::NoValueInt;
using zandrel::TFixFloat;

// Takes the raw stored integer, not the number it stands for: fix(2, 150) is 1.50. Parsing and
// rounding therefore play no part in setting up a case.
TFixFloat fix(std::uint16_t decimals, std::int32_t value)
{
    return TFixFloat(decimals, value);
}

TEST(TFixFloat, ParsesDecimalTextsIntoTwoDecimals)
{
    struct Case { const char *text; bool ok; int expected; };
    // No accepted text below yields 777, so finding it afterwards proves that a refused text wrote
    // nothing.
    const int start = 777;
    // With two decimals "1.235" keeps 123 and the dropped 5 raises it to 124. The magnitude is
    // rounded before the sign counts, so "-1.235" gives -124. Blank text is a success that empties
    // the value. "-21474836.40" fits 32 bits but would be stored as -2147483640, which is
    // NoValueInt, so it has to be refused.
    const Case cases[] = {
        {"1.235", true, 124},
        {"-1.235", true, -124},
        {"1.2349", true, 123}, // only the first dropped digit decides
        {"0.1249", true, 12},
        {"0.125", true, 13},
        {"0.999", true, 100},
        {".5", true, 50},
        {"-.5", true, -50},
        {"5.", true, 500},
        {"+3", true, 300},
        {" 3.14159 ", true, 314},
        {"0012.5", true, 1250},
        {"", true, NoValueInt},
        {"  ", true, NoValueInt},
        {"21474836.47", true, 2147483647},
        {"-21474836.48", true, -2147483647 - 1},
        // refused texts leave the value as it was
        {"1e5", false, start},
        {"1.2.3", false, start},
        {"+", false, start},
        {"-.", false, start},
        {"abc", false, start},
        {"1,5", false, start},
        {"\u3000" "1", false, start}, // the full-width space is not trimmed
        // numbers beyond the stored integer, and the empty marker itself, are no numbers of this value
        {"21474836.48", false, start},
        {"30000000", false, start},
        {"99999999999", false, start},
        {"-21474836.40", false, start},
        {"21474836.475", false, start}, // rounding carries it over the edge
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TFixFloat x = fix(2, start);
        EXPECT_EQ(x.FromString(QString::fromUtf8(c.text)), c.ok);
        EXPECT_EQ(x.value, c.expected);
    }
}

// Zero decimals are the exception to rounding on the first dropped digit: "2.7" becomes 2, not 3.
TEST(TFixFloat, DropsDigitsAfterThePointWithoutDecimals)
{
    TFixFloat x = fix(0, 0);
    EXPECT_TRUE(x.FromString(QStringLiteral("2.7")));
    EXPECT_EQ(x.value, 2);
    EXPECT_EQ(x.ToString(), QStringLiteral("2"));
}

TEST(TFixFloat, MetresRefuseDepthsBeyondTheirSpan)
{
    // A depth has five decimals, so 30000 would need 3000000000, more than 32 bits hold, and 123
    // stays. The accepted text lands at -2147483647, beyond the empty marker but still an ordinary
    // number.
    zandrel::TMeter depth(123);
    EXPECT_FALSE(depth.FromString(QStringLiteral("30000")));
    EXPECT_EQ(depth.value, 123);
    EXPECT_TRUE(depth.FromString(QStringLiteral("-21474.83647")));
    EXPECT_EQ(depth.value, -2147483647);
}

TEST(TFixFloat, WritesFixedTextWithRequestedDecimals)
{
    struct Case { std::uint16_t decimals; int value; int n; const char *expected; };
    // Asking for fewer decimals than are stored rounds half away from zero, as 1.235 to "1.24";
    // asking for more pads with zeros. The minus sign comes from the stored value, not from the
    // rounded digits, so -0.04 with one decimal is "-0.0".
    const Case cases[] = {
        {3, 1235, 2, "1.24"},
        {3, 1235, 3, "1.235"},
        {3, 1235, 5, "1.23500"},
        {4, 12350, 2, "1.24"},
        {2, -96, 1, "-1.0"},
        {2, -4, 1, "-0.0"},
        {3, -4, 2, "-0.00"},
        {2, -150, 1, "-1.5"},
        {2, 999, 1, "10.0"},       // the carry reaches the whole part
        {2, -999, 1, "-10.0"},
        {1, 15, 5, "1.50000"},
        {1, 15, 20, "1.5000000000000000"}, // never more than sixteen decimals
        {2, 199, 0, "1"},           // no decimals: the fraction is dropped, not rounded
        {2, -50, 0, "-0"},
        {0, 42, 2, "42.00"},
        {8, -2147483647 - 1, 8, "-21.47483648"},
        {5, 2147483647, 2, "21474.84"},
        {2, 5, 2, "0.05"},
        {2, -5, 2, "-0.05"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << "/10^" << c.decimals << " n=" << c.n);
        EXPECT_EQ(fix(c.decimals, c.value).ToString(c.n), QString::fromLatin1(c.expected));
    }
    // Empty gives empty text whatever count is asked for. Without a count, all stored decimals are
    // written, trailing zeros included.
    EXPECT_EQ(fix(2, NoValueInt).ToString(3), QString());
    EXPECT_EQ(fix(4, 155000).ToString(), QStringLiteral("15.5000"));
    EXPECT_EQ(fix(4, 0).ToString(), QStringLiteral("0.0000"));
}

// A reader asks whether a file's text is the one ToString would give, without making it: the answer must be
// ToString's for the text itself and for texts that name the same number otherwise.
TEST(TFixFloat, ToStringIsAnswersAsToStringForTextsOfTheSameNumber)
{
    struct Case { std::uint16_t decimals; int value; int n; };
    const Case cases[] = {
        {2, 500, 2}, {2, 500, 1}, {3, 1235, 2}, {2, -4, 2}, {2, 0, 2}, {2, -150, 1}, {2, 999, 1},
        {2, 199, 0}, {0, 42, 0}, {8, -2147483647 - 1, 8}, {1, 15, 20}, {2, 5, 2}, {2, NoValueInt, 2},
    };
    for (const Case &c : cases) {
        const TFixFloat value = fix(c.decimals, c.value);
        const QString own = value.ToString(c.n);
        // Same number, different characters: a comparison by numeric value or by Unicode digit
        // class would wrongly accept this text.
        QString fullWidth = own;
        for (QChar &unit : fullWidth) {
            if (unit.isDigit())
                unit = QChar(unit.unicode() - u'0' + u'０');
        }
        // Near misses of the right text: a digit more or less, a sign, a space or a leading zero.
        // The fixed texts at the end are right for some cases, such as "5.0" for 500 with n=1.
        // Empty text has no last character, so nothing is chopped from it.
        const QString texts[] = {
            own, own + u'0', own.chopped(own.isEmpty() ? 0 : 1), u'+' + own, u' ' + own, own + u' ', u'0' + own,
            fullWidth, QStringLiteral("-0.00"), QStringLiteral("0.00"), QStringLiteral("5.0"), QStringLiteral("5.00"),
            QString(), QStringLiteral("1.5E+00"),
        };
        for (const QString &text : texts) {
            SCOPED_TRACE(testing::Message() << c.value << "/10^" << c.decimals << " n=" << c.n << " text=\""
                                            << text.toStdString() << '"');
            // The expected answer is computed, not listed, because several of the texts can equal
            // own for a given case.
            EXPECT_EQ(value.ToStringIs(c.n, text), own == text);
        }
    }
}

TEST(TFixFloat, NineDecimalsThrowTheDesignedFalse)
{
    EXPECT_NO_THROW(fix(8, 1));
    // The constructor reports too many decimals by throwing a plain bool, so only a handler for
    // bool catches it. FAIL covers the case where nothing is thrown, which would otherwise pass
    // unnoticed.
    try {
        fix(9, 1);
        FAIL() << "no exception";
    } catch (bool thrown) {
        EXPECT_FALSE(thrown);
    }
}

TEST(TFixFloat, RescalingAssignment)
{
    struct Case { std::uint16_t fromDecimals; int from; std::uint16_t toDecimals; int expected; };
    // Going to fewer decimals cuts toward zero, so 1239 becomes 123 and -1239 becomes -123, where
    // parsing would round. Going to more multiplies: -214748364 times 10 is -2147483640, the
    // marker itself.
    const Case cases[] = {
        {3, 1239, 2, 123},
        {3, -1239, 2, -123},
        {3, 1239, 4, 12390},
        {3, NoValueInt, 5, NoValueInt},
        {2, 21474836, 5, NoValueInt},      // 214748.36 m does not fit 5 decimals: empty, not wrapped
        {1, -214748364, 2, NoValueInt},    // would land on the empty marker
        {2, 2147483647, 1, 214748364},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "/10^" << c.fromDecimals << " -> " << c.toDecimals);
        // The value 1 and kind 0x999 differ from what the source brings, which shows that the
        // assignment replaces the value but leaves the target's decimals and kind alone.
        TFixFloat target(c.toDecimals, 1, 0x999);
        target = fix(c.fromDecimals, c.from);
        EXPECT_EQ(target.value, c.expected);
        EXPECT_EQ(target.decimals, c.toDecimals);
        EXPECT_EQ(target.kind, 0x999);
    }
    // With equal decimals nothing is rescaled and the kind is taken over too, unlike in the loop
    // above.
    TFixFloat same(2, 1, 0x999);
    same = TFixFloat(2, 5, 0x111);
    EXPECT_EQ(same.kind, 0x111);
    const TFixFloat &itself = same; // assigned to itself through a second name, as callers do by accident
    same = itself;
    EXPECT_EQ(same.value, 5);

    // Two decimals to five multiplies by 1000, so 150 becomes 150000 while the target stays a
    // metre value.
    zandrel::TMeter metres;
    metres = fix(2, 150); // 1.50 m
    EXPECT_EQ(metres.value, 150000);
    EXPECT_EQ(metres.kind, zandrel::KindMeter);
}

TEST(TFixFloat, FromDouble)
{
    struct Case { std::uint16_t decimals; double x; int expected; };
    // Halves round away from zero: 0.125 times 100 is exactly 12.5 and gives 13. NaN, infinities,
    // numbers out of range and -21474.8364, which would hit the marker, all make the value empty.
    // The old 7 must not survive, whereas a refused text leaves the old value in place.
    const Case cases[] = {
        {2, 0.125, 13},
        {2, -0.125, -13},
        {2, 1.005, 100}, // 1.005 * 100 is 100.49999999999999 as a double
        {5, 12.35, 1235000},
        {0, 2.5, 3},
        {2, NoValueDouble, NoValueInt},
        {2, std::numeric_limits<double>::quiet_NaN(), NoValueInt},
        {2, std::numeric_limits<double>::infinity(), NoValueInt},
        {2, -std::numeric_limits<double>::infinity(), NoValueInt},
        {5, 30000.0, NoValueInt},
        {5, 1e300, NoValueInt},
        {5, -21474.8364, NoValueInt},
        {5, 21474.83647, 2147483647},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " into " << c.decimals);
        TFixFloat x = fix(c.decimals, 7);
        x.SetDouble(c.x);
        EXPECT_EQ(x.value, c.expected);
    }
}

TEST(TFixFloat, ToDoubleAndIntegerPart)
{
    // These comparisons allow no tolerance. Dividing 1235000 by 100000 gives the double nearest
    // 12.35, the same one as the literal; multiplying by an inexact 0.00001 could miss it.
    EXPECT_EQ(fix(2, NoValueInt).AsDouble(), NoValueDouble);
    EXPECT_EQ(fix(5, 1235000).AsDouble(), 12.35);
    EXPECT_EQ(fix(5, -2147483647).AsDouble(), -21474.83647);
    EXPECT_EQ(fix(0, 17).AsDouble(), 17.0);
    // The whole part is cut toward zero: -1.99 gives -1, where rounding down would give -2.
    EXPECT_EQ(fix(2, -199).IntegerPart(), -1);
    EXPECT_EQ(fix(2, 199).IntegerPart(), 1);
    EXPECT_EQ(fix(2, NoValueInt).IntegerPart(), NoValueInt);
}

TEST(TFixFloat, ComparesExactlyAcrossDecimalsWithEmptyFirst)
{
    // Empty sorts below zero and equals any other empty, whatever the decimals. The marker has to
    // be recognised before scaling, since -2147483640 would stand for different numbers at two and
    // at five decimals.
    const TFixFloat empty = fix(2, NoValueInt);
    const TFixFloat zero = fix(2, 0);
    EXPECT_TRUE(empty < zero);
    EXPECT_FALSE(zero < empty);
    EXPECT_FALSE(empty < empty);
    EXPECT_FALSE(empty > zero);
    EXPECT_TRUE(zero > empty);
    EXPECT_FALSE(empty > empty);
    EXPECT_FALSE(empty >= zero);
    EXPECT_TRUE(zero >= empty);
    EXPECT_TRUE(empty == fix(5, NoValueInt));
    EXPECT_FALSE(empty == zero);

    // order is the sign of a compared with b: 1.05 against 1.0 gives 1. Bringing 2147483647 from
    // zero to eight decimals needs about 2.1e17, which 64-bit arithmetic holds exactly.
    struct Case { TFixFloat a; TFixFloat b; int order; };
    const Case cases[] = {
        {fix(1, 10), fix(2, 100), 0},
        {fix(1, -10), fix(2, -100), 0},
        {fix(2, 105), fix(1, 10), 1},
        {fix(0, 2147483647), fix(8, 2147483647), 1},  // scaled beyond 32 bits, still exact
        {fix(0, -2147483647), fix(8, -2147483647), -1},
        {fix(8, 1), fix(0, 0), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.ToString() .toStdString() << " vs " << c.b.ToString().toStdString());
        EXPECT_EQ(c.a < c.b, c.order < 0);
        EXPECT_EQ(c.a > c.b, c.order > 0);
        EXPECT_EQ(c.a >= c.b, c.order >= 0);
        // The swapped operands catch a comparison that scales only one of its sides correctly.
        EXPECT_EQ(c.b < c.a, c.order > 0);
    }
}

TEST(TFixFloat, VirtualParseThroughTheBase)
{
    TFixFloat x = fix(2, 5);
    // Through the base the call must still reach the parsing of TFixFloat and answer whether the
    // text was taken. On the concrete type the result carries the value instead, so a refusal
    // shows only as an unchanged 150.
    zandrel::TBasicNumeric &base = x;
    EXPECT_FALSE(base.SetText(QStringLiteral("1e5")));
    EXPECT_EQ(x.value, 5);
    EXPECT_TRUE(base.SetText(QStringLiteral("1.5")));
    EXPECT_EQ(x.value, 150);
    EXPECT_EQ(x.SetText(QStringLiteral("x")).value, 150);
    const zandrel::TBasicDataObject &object = x;
    EXPECT_EQ(object.ToString(), QStringLiteral("1.50"));
}

} // namespace
