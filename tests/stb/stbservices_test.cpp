// What the soil test result files rely on of the value texts, the coordinate texts and the coordinate list, pinned
// so that a change there shows here first.

#include "boringdata/coordinatelist.h"
#include "exchange/coordinates.h"
#include "foundation/values/depth.h"
#include "foundation/values/floattext.h"
#include "foundation/values/numbertext.h"

#include <gtest/gtest.h>

namespace {

using zandrel::NoValueDouble;
using zandrel::NoValueInt;

// Gives the seconds part as CoordinateTexts hands it to the formatter, held to four decimals.
// SetText is what gives it a value: a TFixFloat(4) without it formats as an empty text, not as
// "00.0000".
zandrel::TFixFloat seconds(const char *text)
{
    zandrel::TFixFloat value(4);
    value.SetText(QString::fromUtf8(text));
    return value;
}

TEST(StbServices, NumberTexts)
{
    // Zero is written "0" whatever decimals are asked for, and -1 decimals writes what the value
    // needs (0.075 stays "0.075"). Values too large or too small for the plain form turn to an
    // exponent with the same decimals: 123456 at 3 gives "1.235E+05". Halves round away from zero,
    // so 120.5 at 0 is "121", not "120". TMeter counts hundred-thousandths: 1234500 is 12.345 m,
    // shown as "12.35" at two decimals. Missing values give an empty text.
    const std::pair<QString, const char *> cases[] = {
        {zandrel::FloatToTextDot(1.85, 3, false), "1.850"},
        {zandrel::FloatToTextDot(45.23, 1, false), "45.2"},
        {zandrel::FloatToTextDot(0.0, 1, false), "0"},
        {zandrel::FloatToTextDot(-1.0, 1, false), "-1.0"},
        {zandrel::FloatToTextDot(120.5, 0, false), "121"},
        {zandrel::FloatToTextDot(123456, 3, false), "1.235E+05"},
        {zandrel::FloatToTextDot(0.0000005, 3, false), "5.000E-07"},
        {zandrel::FloatToTextDot(2.0, -1, false), "2"},
        {zandrel::FloatToTextDot(0.075, -1, false), "0.075"},
        {zandrel::FloatToTextDot(NoValueDouble, 3, false), ""},
        {zandrel::ToDotDecimal(zandrel::FloatToTextTrim(0.0000123, 2)), "1.23E-05"},
        {zandrel::ToDotDecimal(zandrel::FloatToTextTrim(98000, 2)), "9.80E+04"},
        {zandrel::ToDotDecimal(zandrel::FloatToTextTrim(0.0, 2)), "0"},
        {zandrel::IntToTextOrEmpty(NoValueInt), ""},
        {zandrel::IntToTextOrEmpty(-7), "-7"},
        {zandrel::FormatIntOrEmpty(QStringLiteral("00"), 1), "01"},
        {zandrel::FormatIntOrEmpty(QStringLiteral("00"), 99), "99"},
        {zandrel::FormatIntOrEmpty(QStringLiteral("00"), NoValueInt), ""},
        {zandrel::TDepth(QStringLiteral("1.23456")).ToString(), "1.23"},
        {zandrel::TDepth(QStringLiteral("-0.5")).ToString(), "-0.50"},
        {zandrel::TDepth(QStringLiteral("abc")).ToString(), ""},
        {zandrel::TMeter(1234500).ToString(2), "12.35"},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual, QString::fromUtf8(expected));

    // A leading zero does not make the text octal, so "09" is 9. 2147483648 is one above the
    // greatest int and falls to the default. -2147483640 would fit an int, yet the default is
    // returned for it too.
    EXPECT_EQ(zandrel::TextToIntDef(QStringLiteral("09"), NoValueInt, 0), 9);
    EXPECT_EQ(zandrel::TextToIntDef(QStringLiteral("2147483648"), NoValueInt, 0), NoValueInt);
    EXPECT_EQ(zandrel::TextToIntDef(QStringLiteral("-2147483640"), 0, 0), 0);
    EXPECT_EQ(zandrel::TextToFloatDef(QStringLiteral(" 1.5E+2 "), NoValueDouble), 150);
    // A comma is not read as a decimal point, nor is the text cut at it to give 1: the whole text
    // falls to the default.
    EXPECT_EQ(zandrel::TextToFloatDef(QStringLiteral("1,5"), NoValueDouble), NoValueDouble);
}

TEST(StbServices, CoordinateTexts)
{
    // The sign comes from the last argument, not from the number, because 0 degrees cannot carry
    // one: 0 with it set is "-000", which keeps a coordinate just below zero apart from one just
    // above. The mask gives the least width, so 5 under "000" is "005". Seconds get two digits
    // before the point and four after it, 5.1234 becoming "05.1234".
    const std::pair<QString, const char *> cases[] = {
        {FormatCoordinateDegree(139, QStringLiteral("000"), true, false), "139"},
        {FormatCoordinateDegree(5, QStringLiteral("000"), true, false), "005"},
        {FormatCoordinateDegree(0, QStringLiteral("00"), true, false), "00"},
        {FormatCoordinateDegree(0, QStringLiteral("000"), true, true), "-000"},
        {FormatCoordinateDegree(139, QStringLiteral("000"), true, true), "-139"},
        {FormatCoordinateDegree(NoValueInt, QStringLiteral("000"), true, false), ""},
        {FormatCoordinateMinute(5, QStringLiteral("00"), true), "05"},
        {FormatCoordinateMinute(NoValueInt, QStringLiteral("00"), true), ""},
        {FormatCoordinateSecond(seconds("5.1234"), true), "05.1234"},
        {FormatCoordinateSecond(seconds("35.5"), true), "35.5000"},
        {FormatCoordinateSecond(seconds("0"), true), "00.0000"},
        {FormatCoordinateSecond(zandrel::TFixFloat(4), true), ""},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual, QString::fromUtf8(expected));
}

TEST(StbServices, CoordinateListWithoutEntries)
{
    TCoordinateList list;
    // A new list already holds one entry, with no precision and no method chosen, so an empty list
    // is reached here through clear().
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().precision, 0);
    EXPECT_EQ(list.front().acquisitionMethod, -1);
    list.clear();
    // Reading from a list without entries must answer with the missing values rather than touch a
    // first entry that is not there.
    EXPECT_EQ(list.GetDatum(), -1);
    EXPECT_TRUE(list.GetLongitude().IsNull());
    zandrel::TCoodinate longitude;
    longitude.degreeText = QStringLiteral("139");
    longitude.minuteText = QStringLiteral("0");
    longitude.secondText = QStringLiteral("0");
    ASSERT_TRUE(longitude.SetFromText());
    list.SetLongitude(longitude);
    ASSERT_EQ(list.size(), 1u);
    // The value counts ten-thousandths of a second: 3600 seconds times 10000 is 36000000 a degree.
    // 139 degrees make 5004000000, more than 32 bits hold, hence the LL.
    EXPECT_EQ(list.GetLongitude().value, 139LL * 36000000);
}

// What the export editor shows and stores through.
TEST(StbServices, EditorTexts)
{
    // The decimals asked for are filled up with zeros, 12.5 at 2 giving "12.50". A mask is a least
    // width and cuts nothing: 12345 under "0000" keeps its five digits.
    const std::pair<QString, const char *> cases[] = {
        {zandrel::FloatToTextAuto(12.0, 1, false), "12.0"},
        {zandrel::FloatToTextAuto(12.5, 2, false), "12.50"},
        {zandrel::FloatToTextAuto(NoValueDouble, 2, false), ""},
        {zandrel::FormatIntOrEmpty(QStringLiteral("0000"), 7), "0007"},
        {zandrel::FormatIntOrEmpty(QStringLiteral("0000"), 12345), "12345"},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual, QString::fromUtf8(expected));
    EXPECT_EQ(zandrel::TextToIntDef(QStringLiteral(" 12 "), NoValueInt, 0), 12);
    // A fraction is not cut down to 1; the text as a whole is refused and the default returned.
    EXPECT_EQ(zandrel::TextToIntDef(QStringLiteral("1.5"), NoValueInt, 0), NoValueInt);
    EXPECT_EQ(zandrel::TextToFloatDef(QStringLiteral("abc"), NoValueDouble), NoValueDouble);

    TCoordinateList list;
    // Without clear() the entry a new list starts with would satisfy the size check below, and
    // SetDatum would not be shown to create one.
    list.clear();
    list.SetDatum(99);
    ASSERT_EQ(list.size(), 1u) << "setting the datum creates the entry";
    EXPECT_EQ(list.GetDatum(), 99);

    zandrel::TCoodinate latitude;
    latitude.degreeText = QStringLiteral("35");
    latitude.minuteText = QStringLiteral("60");
    latitude.secondText = QStringLiteral("0");
    // A refused text leaves the coordinate null. The same object is then corrected and read again,
    // so a refusal does not stand in the way of a later valid entry.
    EXPECT_FALSE(latitude.SetFromText()) << "minutes stop at 59";
    EXPECT_TRUE(latitude.IsNull());
    latitude.minuteText = QStringLiteral("0");
    latitude.secondText = QStringLiteral("06.0000");
    ASSERT_TRUE(latitude.SetFromText());
    // 35 degrees are 1260000000 and "06.0000" seconds add 6 times 10000, which makes 1260060000.
    EXPECT_EQ(latitude.value, 35LL * 36000000 + 60000);
}

} // namespace
