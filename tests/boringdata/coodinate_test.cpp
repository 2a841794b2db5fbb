/*
 * Checks an angle that is held both as degree, minute and second texts and as one signed integer
 * in ten-thousandths of a second, and the coordinate list that stores such angles. SetFromText
 * turns the texts into the integer, and GetDMS splits the integer into number parts with the sign
 * kept apart. The integer does not follow the texts by itself, so a caller fills the texts,
 * converts, and only then reads. The list tests cover accessors that work on the first entry,
 * whether or not one exists yet.
 */
#include "boringdata/coodinate.h"
#include "boringdata/coordinatelist.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

namespace {

using zandrel::TCoodinate;

// Leaves the conversion to the caller, so that a test can look at what SetFromText returns.
TCoodinate angleFromTexts(const char *degrees, const char *minutes, const char *seconds)
{
    TCoodinate angle;
    angle.degreeText = QString::fromUtf8(degrees);
    angle.minuteText = QString::fromUtf8(minutes);
    angle.secondText = QString::fromUtf8(seconds);
    return angle;
}

struct TextCase
{
    const char *name;
    const char *degrees;
    const char *minutes;
    const char *seconds;
    bool valid;
    std::int64_t value; // only when valid
};

// Worked: (35 * 3600 + 30 * 60 + 15.5) * 10000 = 1278155000. "-0" with 30 minutes gives -18000000,
// so the sign has to come from the text and not from the degree number. The limit of 180 applies
// to the degree part alone, which is why 180°59'59.9999" is accepted; its value 6515999999 needs
// more than 32 bits.
const TextCase kTextCases[] = {
    {"decimal_seconds", "35", "30", "15.5", true, 1278155000},
    {"minus_zero_degrees_is_negative", "-0", "30", "0", true, -18000000},
    {"minus_zero_with_blanks", " -0 ", "30", "0", true, -18000000},
    {"negative_degrees", "-135", "0", "0", true, -4860000000},
    {"largest_magnitude", "180", "59", "59.9999", true, 6515999999},
    {"most_negative_degrees", "-180", "0", "0", true, -6480000000},
    {"blanks_and_plus_sign", " +35 ", " 30 ", " 15.5 ", true, 1278155000},
    {"zero", "0", "0", "0", true, 0},
    {"degrees_above_180", "181", "0", "0", false, 0},
    {"degrees_below_minus_180", "-181", "0", "0", false, 0},
    {"fractional_degrees", "35.5", "0", "0", false, 0},
    {"degrees_not_a_number", "abc", "0", "0", false, 0},
    {"degrees_beyond_32_bits", "4294967331", "0", "0", false, 0},
    {"minutes_60", "35", "60", "0", false, 0},
    {"minutes_negative", "35", "-1", "0", false, 0},
    {"seconds_60", "35", "30", "60", false, 0},
    {"seconds_negative", "35", "30", "-1", false, 0},
    {"seconds_rounding_up_to_60", "35", "30", "59.99995", false, 0},
    {"seconds_beyond_the_value_range", "35", "30", "429496.7296", false, 0},
    {"empty_degrees", "", "30", "0", false, 0},
    {"empty_minutes", "35", "", "0", false, 0},
    {"empty_seconds", "35", "30", "", false, 0},
    {"blank_seconds", "35", "30", "  ", false, 0},
};

TEST(Coodinate, SetFromTextComputesTheAngleOrEmptiesIt)
{
    // Some refused rows would look valid after a careless conversion: 4294967331 is 2^32 + 35 and
    // would shrink to 35 in 32 bits, and 429496.7296 seconds is 2^32 units and would shrink to 0.
    // 59.99995 seconds is refused because it rounds to 60.0000.
    for (const TextCase &c : kTextCases) {
        SCOPED_TRACE(c.name);
        TCoodinate angle = angleFromTexts(c.degrees, c.minutes, c.seconds);
        angle.value = 12345; // a previous result must not survive a failure
        EXPECT_EQ(angle.SetFromText(), c.valid);
        if (c.valid) {
            EXPECT_EQ(angle.value, c.value);
            EXPECT_FALSE(angle.IsNull());
        } else {
            EXPECT_TRUE(angle.IsNull());
        }
        // The texts stay exactly as entered, blanks and plus signs included, whether or not the
        // conversion succeeds.
        EXPECT_EQ(angle.degreeText, QString::fromUtf8(c.degrees));
        EXPECT_EQ(angle.minuteText, QString::fromUtf8(c.minutes));
        EXPECT_EQ(angle.secondText, QString::fromUtf8(c.seconds));
    }
}

TEST(Coodinate, NewCoordinateIsEmptyWithKindFour)
{
    const TCoodinate angle;
    EXPECT_TRUE(angle.IsNull());
    // The empty marker is a large negative number, so IsNull has to be asked before the sign or
    // size of value means anything.
    EXPECT_EQ(angle.value, std::int64_t(0x8000000000000008ull));
    EXPECT_EQ(angle.kind, 4);
    EXPECT_TRUE(angle.degreeText.isEmpty());
    EXPECT_TRUE(angle.ToString().isEmpty());
}

struct CoordinateSplitCase
{
    const char *name;
    std::int64_t value;
    std::int32_t degrees;
    std::int32_t minutes;
    const char *seconds;
    bool negative;
};

// The third row is built from 135 degrees, 7 minutes and 12345 units, that is 1.2345 seconds, and
// then negated as a whole.
const CoordinateSplitCase kCoordinateSplitCases[] = {
    {"positive", 1278155000, 35, 30, "15.5000", false},
    {"minus_zero_degrees", -18000000, 0, 30, "0.0000", true},
    {"negative", -(((135LL * 60 + 7) * 60) * 10000 + 12345), 135, 7, "1.2345", true},
    {"largest_magnitude", 6515999999, 180, 59, "59.9999", false},
    {"zero", 0, 0, 0, "0.0000", false},
};

TEST(Coodinate, GetDmsSplitsTheMagnitudeAndKeepsTheSignApart)
{
    for (const CoordinateSplitCase &c : kCoordinateSplitCases) {
        SCOPED_TRACE(c.name);
        TCoodinate angle;
        angle.value = c.value;
        // No row expects -7, and the flag starts as the opposite of the expected one, so an output
        // that GetDMS failed to write makes the test fail.
        std::int32_t degrees = -7;
        std::int32_t minutes = -7;
        // Four decimals match the unit of the angle, so no digit of the seconds is rounded away.
        zandrel::TFixFloat seconds(4);
        bool negative = !c.negative;
        angle.GetDMS(degrees, minutes, seconds, negative);
        EXPECT_EQ(degrees, c.degrees);
        EXPECT_EQ(minutes, c.minutes);
        EXPECT_EQ(seconds.ToString(), QString::fromUtf8(c.seconds));
        EXPECT_EQ(negative, c.negative);
    }
}

TEST(Coodinate, GetDmsOfAnEmptyAngleGivesEmptyPartsAndLeavesTheFlag)
{
    const TCoodinate angle;
    // Both starting values are tried because an empty angle has no sign to report: the flag keeps
    // what the caller put in, so the caller must initialise it.
    for (bool flag : {false, true}) {
        std::int32_t degrees = 1;
        std::int32_t minutes = 2;
        zandrel::TFixFloat seconds(4, 30000);
        bool negative = flag;
        angle.GetDMS(degrees, minutes, seconds, negative);
        EXPECT_EQ(degrees, zandrel::NoValueInt);
        EXPECT_EQ(minutes, zandrel::NoValueInt);
        EXPECT_TRUE(seconds.IsEmpty());
        EXPECT_EQ(negative, flag);
    }
}

TEST(Coodinate, TextsReadBackThroughGetDms)
{
    TCoodinate angle = angleFromTexts("-35", "41", "25.1234");
    ASSERT_TRUE(angle.SetFromText());
    std::int32_t degrees = 0;
    std::int32_t minutes = 0;
    zandrel::TFixFloat seconds(4);
    bool negative = false;
    angle.GetDMS(degrees, minutes, seconds, negative);
    EXPECT_EQ(degrees, 35);
    EXPECT_EQ(minutes, 41);
    // The degree text "-35" comes back as 35 with the flag set, while the seconds keep all four
    // decimals.
    EXPECT_EQ(seconds.ToString(), QStringLiteral("25.1234"));
    EXPECT_TRUE(negative);
}

TEST(CoordinateList, NewListHoldsOneDefaultEntry)
{
    const TCoordinateList list;
    ASSERT_EQ(list.size(), 1u);
    const TCoordinateEntry &entry = list.front();
    EXPECT_EQ(entry.datum, -1);
    EXPECT_TRUE(entry.longitude.IsNull());
    EXPECT_TRUE(entry.latitude.IsNull());
    EXPECT_EQ(entry.acquisitionMethod, -1);
    EXPECT_TRUE(entry.acquisitionNote.isEmpty());
    EXPECT_EQ(entry.precision, 0);
    EXPECT_EQ(entry.versionCode, 0);
    EXPECT_EQ(list.GetDatum(), -1);
}

TEST(CoordinateList, AccessorsWorkOnTheFirstEntryAndCopeWithAnEmptyList)
{
    TCoordinateList list;
    // A new list already holds an entry, so it has to be cleared to reach the empty case.
    list.clear();
    EXPECT_EQ(list.GetDatum(), -1);
    EXPECT_TRUE(list.GetLongitude().IsNull());
    EXPECT_TRUE(list.GetLatitude().IsNull());
    // Reading from an empty list returns defaults and must not add an entry as a side effect.
    EXPECT_TRUE(list.empty());

    TCoodinate latitude = angleFromTexts("35", "40", "0");
    ASSERT_TRUE(latitude.SetFromText());
    // A setter on an empty list first creates a default entry, so the fields it does not set, such
    // as the datum, hold their starting values.
    list.SetLatitude(latitude);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.GetLatitude().value, latitude.value);
    EXPECT_EQ(list.GetLatitude().secondText, QStringLiteral("0"));
    EXPECT_TRUE(list.GetLongitude().IsNull());
    EXPECT_EQ(list.GetDatum(), -1);

    list.clear();
    // The first setter creates the entry and the second one reuses it, which is why the size stays
    // at 1.
    list.SetDatum(2);
    list.SetLongitude(latitude);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.GetDatum(), 2);
    EXPECT_EQ(list.GetLongitude().degreeText, QStringLiteral("35"));
}

TEST(CoordinateList, SettersLeaveLaterEntriesAlone)
{
    TCoordinateList list;
    // This makes two entries, the default one and a new last one.
    list.emplace_back();
    list.back().datum = 1;
    list.SetDatum(2);
    EXPECT_EQ(list[0].datum, 2);
    EXPECT_EQ(list[1].datum, 1);
}

} // namespace
