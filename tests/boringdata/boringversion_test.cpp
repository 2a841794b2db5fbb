/*
 * Checks that a version and an agency number can be packed into one integer, version * 10000 +
 * agency, and split again. A missing agency is -1 and enters the sum like any other number, so
 * such a version does not survive the round trip. Copying and self-assignment are checked for both
 * members.
 */
#include "boringdata/boringversion.h"

#include <gtest/gtest.h>

namespace {

using zandrel::TBoringVersion;

TEST(BoringVersion, NewVersionHasNoAgencyAndPacksToMinusOne)
{
    const TBoringVersion unset(0);
    EXPECT_EQ(unset.version, 0);
    EXPECT_EQ(unset.agency, -1);
    // 0 * 10000 + (-1) = -1, so the unset code follows from the ordinary formula.
    EXPECT_EQ(unset.GetCode(), -1);

    const TBoringVersion known(400);
    EXPECT_EQ(known.agency, -1);
}

struct SplitCase
{
    const char *name;
    int32_t code;
    int32_t version;
    int32_t agency;
};

// Division truncates toward zero: -20003 gives version -2 and remainder -3. Remainders such as 0,
// 4, 9997 or a negative one become agency -1, while the version is kept.
const SplitCase kSplitCases[] = {
    {"unset_code", -1, 0, -1},
    {"land_ministry_400", 4000002, 400, 2},
    {"common_210", 210 * 10000 + 1, 210, 1},
    {"agriculture_300", 300 * 10000 + 3, 300, 3},
    {"program_form", 400 * 10000 + 9998, 400, 9998},
    {"other_form", 400 * 10000 + 9999, 400, 9999},
    {"zero_remainder_is_no_agency", 4000000, 400, -1},
    {"unknown_agency_4", 400 * 10000 + 4, 400, -1},
    {"unknown_agency_9997", 400 * 10000 + 9997, 400, -1},
    {"version_400_without_agency_falls_below", 3999999, 399, 9999},
    {"negative_remainder_is_no_agency", -20003, -2, -1},
    {"zero", 0, 0, -1},
};

TEST(BoringVersion, SetCodeSplitsVersionAndAgency)
{
    for (const SplitCase &c : kSplitCases) {
        SCOPED_TRACE(c.name);
        TBoringVersion v(123);
        // No row expects agency 7 or version 123, so a member that SetCode left alone would be
        // noticed.
        v.agency = 7;
        v.SetCode(c.code);
        EXPECT_EQ(v.version, c.version);
        EXPECT_EQ(v.agency, c.agency);
    }
}

TEST(BoringVersion, CodeRoundTripsForEveryKnownAgencyButNotForAnUnsetOne)
{
    for (int32_t version : {0, 110, 200, 201, 210, 300, 400}) {
        for (int32_t agency : {1, 2, 3, 9998, 9999}) {
            TBoringVersion v(version);
            v.agency = agency;
            TBoringVersion back(0);
            back.SetCode(v.GetCode());
            EXPECT_EQ(back.version, version) << version << "/" << agency;
            EXPECT_EQ(back.agency, agency) << version << "/" << agency;
        }
    }
    TBoringVersion lost(400);
    // 400 * 10000 - 1 = 3999999, which SetCode reads as version 399 with agency 9999.
    EXPECT_EQ(lost.GetCode(), 3999999);
}

TEST(BoringVersion, CopiesCarryBothMembersAndSelfAssignmentKeepsThem)
{
    TBoringVersion v(400);
    v.agency = 2;
    TBoringVersion copy(v);
    EXPECT_EQ(copy.GetCode(), 4000002);
    TBoringVersion assigned(0);
    assigned = v;
    EXPECT_EQ(assigned.GetCode(), 4000002);
    TBoringVersion &alias = assigned;
    assigned = alias;
    EXPECT_EQ(assigned.version, 400);
    EXPECT_EQ(assigned.agency, 2);
}

} // namespace
