/*
 * Checks the header record of a boring log: its starting values, the mesh codes derived from a
 * latitude and a longitude, and the independence of copies. Angles enter as degree, minute and
 * second texts and are converted before they go into a position. The mesh tests first call the
 * computation with explicit angles, then go through the header's own update, which takes its
 * position from the first coordinate entry.
 */
#include "boringdata/boringloginfo.h"

#include <gtest/gtest.h>

namespace {

using zandrel::NoValueInt;
using zandrel::TCoodinate;

// The result of SetFromText is dropped here, so texts that it refuses come back as an empty angle
// and show up only in the checks of the calling test.
TCoodinate angle(const char *degrees, const char *minutes, const char *seconds)
{
    TCoodinate a;
    a.degreeText = QString::fromUtf8(degrees);
    a.minuteText = QString::fromUtf8(minutes);
    a.secondText = QString::fromUtf8(seconds);
    a.SetFromText();
    return a;
}

TEST(BoringLogInfo, NewHeaderHasItsDefaults)
{
    const TBoringLogInfo info;
    EXPECT_EQ(info.publicFlag, 1);
    EXPECT_TRUE(info.autoTotalLength);
    EXPECT_EQ(info.logStyle, 0);
    // The header has two conventions for a code without a value: -1 for these four and NoValueInt
    // for the mesh codes below.
    for (std::int32_t code : {info.rigMethod, info.hammerDropCode, info.nRecorderCode, info.towerCode})
        EXPECT_EQ(code, -1);
    for (std::int32_t code : {info.meshCode1, info.meshCode2, info.meshCode3})
        EXPECT_EQ(code, NoValueInt);
    // The two lists start differently: coordinates already holds one default entry, the local list
    // holds none.
    EXPECT_EQ(info.coordinates.size(), 1u);
    EXPECT_TRUE(info.localCoordinates.empty());
    EXPECT_TRUE(info.boringSerial.IsEmpty());
    EXPECT_TRUE(info.tecrisCode.IsEmpty());
    EXPECT_TRUE(info.groundElevation.IsEmpty());
    EXPECT_TRUE(info.totalLength.IsEmpty());
    for (const zandrel::TFixFloat *value : {&info.angle, &info.direction, &info.groundSlope}) {
        EXPECT_TRUE(value->IsEmpty());
        EXPECT_EQ(value->decimals, 2);
    }
    EXPECT_TRUE(info.heightDatum.isEmpty());
    EXPECT_TRUE(info.surveyStart.isEmpty());
}

struct MeshCase
{
    const char *name;
    TCoodinate latitude;
    TCoodinate longitude;
    std::int32_t code1;
    std::int32_t code2;
    std::int32_t code3;
};

TEST(BoringLogInfo, MeshCodesOfAPosition)
{
    // Worked for 35°41'25", 139°46'10": 2141'25" / 40' = 53 and 139 - 100 = 39 give 5339. The
    // rests 21'25" / 5' = 4 and 46'10" / 7'30" = 6 give 46. The rests 1'25" / 30" = 2 and 1'10" /
    // 45" = 1 give 21.
    const MeshCase cases[] = {
        {"square_corner", angle("35", "40", "0"), angle("139", "45", "0"), 5339, 46, 0},
        {"inside_a_third_level_square", angle("35", "41", "25"), angle("139", "46", "10"), 5339, 46, 21},
        {"first_level_boundary", angle("36", "0", "0"), angle("140", "0", "0"), 5440, 0, 0},
        {"seconds_truncated", angle("35", "41", "29.9999"), angle("139", "46", "10"), 5339, 46, 21},
        {"next_latitude_band", angle("35", "41", "30"), angle("139", "46", "10"), 5339, 46, 31},
        {"last_squares_of_a_degree", angle("35", "59", "59.9999"), angle("139", "59", "59.9999"), 5339, 77, 99},
        {"longitude_below_100", angle("35", "40", "0"), angle("99", "0", "0"), 5299, 40, 0},
    };
    // The lower edge of a square belongs to it: 29.9999 seconds still gives row 2, 30 seconds
    // gives row 3. A longitude below 100 simply makes the second term negative, 53 * 100 + (99 -
    // 100) = 5299.
    for (const MeshCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t code1 = 0;
        std::int32_t code2 = 0;
        std::int32_t code3 = 0;
        // Longitude comes before latitude, and both have the same type, so the compiler does not
        // notice swapped arguments.
        ComputeMeshCodes(c.longitude, c.latitude, code1, code2, code3);
        EXPECT_EQ(code1, c.code1);
        EXPECT_EQ(code2, c.code2);
        EXPECT_EQ(code3, c.code3);
    }
}

TEST(BoringLogInfo, MeshCodesAreEmptyForAnEmptyOrNegativeAngle)
{
    const TCoodinate good = angle("35", "40", "0");
    const TCoodinate empty;
    const TCoodinate negative = angle("-35", "40", "0");
    // The degree number is 0 here, and only the sign in the text makes the angle negative (-40
    // minutes). A test on the degree number alone would let it through.
    const TCoodinate minusZero = angle("-0", "40", "0");
    const struct
    {
        const char *name;
        TCoodinate latitude;
        TCoodinate longitude;
    } cases[] = {
        {"empty_latitude", empty, good},
        {"empty_longitude", good, empty},
        {"negative_latitude", negative, good},
        {"negative_longitude", good, negative},
        {"minus_zero_longitude", good, minusZero},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from real numbers shows that all three outputs are overwritten even when
        // nothing can be computed.
        std::int32_t code1 = 1;
        std::int32_t code2 = 2;
        std::int32_t code3 = 3;
        ComputeMeshCodes(c.longitude, c.latitude, code1, code2, code3);
        EXPECT_EQ(code1, NoValueInt);
        EXPECT_EQ(code2, NoValueInt);
        EXPECT_EQ(code3, NoValueInt);
    }
}

TEST(BoringLogInfo, UpdateMeshCodesUsesTheFirstEntryAndKeepsCodesForAnEmptyList)
{
    TBoringLogInfo info;
    info.coordinates.SetLatitude(angle("35", "41", "25"));
    info.coordinates.SetLongitude(angle("139", "46", "10"));
    info.coordinates.emplace_back(); // a second entry is not looked at
    info.UpdateMeshCodes();
    EXPECT_EQ(info.meshCode1, 5339);
    EXPECT_EQ(info.meshCode2, 46);
    EXPECT_EQ(info.meshCode3, 21);

    // Without an entry the update leaves the old codes standing. An entry with empty angles, as
    // added further down, replaces them with NoValueInt.
    info.coordinates.clear();
    info.UpdateMeshCodes();
    EXPECT_EQ(info.meshCode1, 5339);
    EXPECT_EQ(info.meshCode3, 21);

    info.coordinates.emplace_back();
    info.UpdateMeshCodes();
    EXPECT_EQ(info.meshCode1, NoValueInt);
    EXPECT_EQ(info.meshCode2, NoValueInt);
    EXPECT_EQ(info.meshCode3, NoValueInt);
}

TEST(BoringLogInfo, AssignmentCopiesBothListsDeep)
{
    TBoringLogInfo source;
    source.surveyName = QStringLiteral("survey");
    source.coordinates.SetLatitude(angle("35", "40", "0"));
    source.localCoordinates.push_back({QStringLiteral("X"), QStringLiteral("100.5")});
    source.angle.SetText(QStringLiteral("90"));
    source.totalLength.SetText(QStringLiteral("12.5"));

    TBoringLogInfo copy;
    // The target already owns a default coordinate entry, so the assignment has to replace list
    // contents and not just fill an empty list.
    copy = source;
    EXPECT_EQ(copy.surveyName, source.surveyName);
    EXPECT_EQ(copy.angle.value, source.angle.value);
    EXPECT_EQ(copy.totalLength, source.totalLength);
    ASSERT_EQ(copy.localCoordinates.size(), 1u);

    // Each edit below would show through in the source if the two objects shared list storage.
    copy.coordinates[0].latitude.degreeText = QStringLiteral("36");
    copy.coordinates.emplace_back();
    copy.localCoordinates[0].value = QStringLiteral("0");
    EXPECT_EQ(source.coordinates[0].latitude.degreeText, QStringLiteral("35"));
    EXPECT_EQ(source.coordinates.size(), 1u);
    EXPECT_EQ(source.localCoordinates[0].value, QStringLiteral("100.5"));

    // Assigning through a reference keeps compilers from warning about self-assignment. An
    // assignment that emptied its own lists before copying would lose both entries here.
    TBoringLogInfo &alias = copy;
    copy = alias;
    EXPECT_EQ(copy.coordinates.size(), 2u);
    EXPECT_EQ(copy.surveyName, QStringLiteral("survey"));
}

} // namespace
