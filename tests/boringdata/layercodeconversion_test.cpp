/*
 * Checks the conversions between short layer codes, one for soil and one for geology, and the
 * nine-digit codes that a rock class holds in four components. The lookup tables are checked
 * first, because the conversions take their rows from them. Reading a short code selects a
 * component, stores the long code there and returns whether it succeeded; a failure is also
 * recorded in the owner of the short code. Writing goes from a whole rock class to one short code
 * and uses catch-all numbers when nothing matches. The two directions are not exact inverses, so
 * each has its own expected values.
 */
#include "boringdata/layercodeconversion.h"
#include "boringdata/layercodetables.h"
#include "boringdata/rockclass.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// TSInt reports this value as empty. It is a negative number, so a conversion has to refuse it and
// not take it for a code.
constexpr int kEmptyLayerCode = int(0x80000008);

TEST(LayerCodeTables, HoldEveryRowOnce)
{
    struct Table
    {
        const char *name;
        std::span<const LayerCodeRow> rows;
        size_t count;
        LayerCodeRow first;
        LayerCodeRow last;
    };
    // The row count together with the first and last rows catches a row lost or added at either
    // end; the loops below look at the rows between.
    const Table tables[] = {
        {"SoilHundredsCodes", SoilHundredsCodes(), 9, {2, 531100000, 1}, {9, 533100000, 1}},
        {"SoilSmallCodes", SoilSmallCodes(), 14, {2, 534110100, 1}, {94, 510000010, 1}},
        {"GeologyCodes", GeologyCodes(), 113, {11010, 531111000, 1}, {99999, 999999999, 1}},
        {"GeologyGroupCodes", GeologyGroupCodes(), 39, {10, 531100000, 1}, {99, 599100002, 1}},
    };
    for (const Table &table : tables) {
        SCOPED_TRACE(table.name);
        ASSERT_EQ(table.rows.size(), table.count);
        EXPECT_EQ(table.rows.front().key, table.first.key);
        EXPECT_EQ(table.rows.front().code, table.first.code);
        EXPECT_EQ(table.rows.back().key, table.last.key);
        EXPECT_EQ(table.rows.back().code, table.last.code);
        for (size_t i = 0; i < table.rows.size(); ++i) {
            // The component number selects one of the four fields of a rock class, so a value
            // outside 1 to 4 would have no field to go to.
            EXPECT_GE(table.rows[i].comp, 1) << "row " << i;
            EXPECT_LE(table.rows[i].comp, 4) << "row " << i;
            // A lookup by key yields a single row, so a repeated key would leave one of the two
            // rows out of reach.
            for (size_t j = 0; j < i; ++j)
                EXPECT_NE(table.rows[i].key, table.rows[j].key) << "rows " << j << " and " << i;
        }
    }
}

TEST(LayerCodeTables, GeologyKeysRunInListedOrder)
{
    for (std::span<const LayerCodeRow> rows : {GeologyCodes(), GeologyGroupCodes()}) {
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_LT(rows[i - 1].key, rows[i].key) << "row " << i;
    }
    // Rows that the conversions reach by key, away from the table ends.
    const LayerCodeRow *mrock = findLayerCodeByKey(GeologyCodes(), 50110);
    ASSERT_NE(mrock, nullptr);
    EXPECT_EQ(mrock->code, 312120000);
    EXPECT_EQ(mrock->comp, 3);
    const LayerCodeRow *form = findLayerCodeByKey(GeologyGroupCodes(), 96);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->code, 599200003);
    EXPECT_EQ(form->comp, 2);
    // Group 16 lies inside the range of keys but has no row, which is why the geology code 1600
    // fails to convert in a later test.
    EXPECT_EQ(findLayerCodeByKey(GeologyGroupCodes(), 16), nullptr);
}

struct ReadCase
{
    const char *name;
    int shortCode;
    bool converted;
    int component;
    int code; // stored into component with owner 0 when converted
};

// Shared by both reading tests. ownerBefore is the owner that the short code had before the
// conversion, needed because a success must leave it unchanged.
void checkRead(const ReadCase &c, bool converted, int component, const TRockClass &target,
               const zandrel::TSInt &shortCode, int ownerBefore)
{
    SCOPED_TRACE(c.name);
    EXPECT_EQ(converted, c.converted);
    EXPECT_EQ(component, c.component);
    // All four components are looked at, not just the expected one, so a code written to the wrong
    // field or to a second one is found. Components count from 1.
    for (int number = 1; number <= 4; ++number) {
        const zandrel::TSInt &field = *target.component(number);
        if (c.converted && number == c.component) {
            EXPECT_EQ(field.value, c.code) << "component " << number;
            EXPECT_EQ(field.owner, 0);
        } else {
            EXPECT_TRUE(field.IsEmpty()) << "component " << number;
            EXPECT_EQ(field.owner, 99);
        }
    }
    EXPECT_EQ(shortCode.value, c.shortCode);
    // A failed read keeps the number but sets the owner to 1, so the unconverted short code is not
    // lost and can still be recognised.
    EXPECT_EQ(shortCode.owner, c.converted ? ownerBefore : 1);
}

TEST(LayerCodeConversion, SoilCodeToRockClass)
{
    // The last two digits less one are added to the row's code: 112 gives 531111000 + 11. For 125
    // a further 10 is added, 24 + 10 = 34. The same step takes 100 one below its row, to
    // 531110999. A last digit of 1 drops the offset, so 211 gives the bare row code 531100000, and
    // in the first hundred it also takes off 10000000: 151 gives 521111000.
    const ReadCase cases[] = {
        {"hundreds_row_with_offset", 112, true, 1, 531111011},
        {"offset_below_ten", 110, true, 1, 531111009},
        {"offset_above_nineteen", 125, true, 1, 531111034},
        {"last_digit_one_in_first_hundred", 151, true, 1, 521111000},
        {"last_digit_one_elsewhere", 211, true, 1, 531100000},
        {"round_hundred_steps_below_row", 100, true, 1, 531110999},
        {"largest_three_digit", 999, true, 1, 533100108},
        {"small_code_into_rock", 2, true, 1, 534110100},
        {"small_code_into_form", 1, true, 2, 599200002},
        {"zero_into_form", 0, true, 2, 599200003},
        {"small_code_without_row", 95, false, 1, 0},
        {"negative_small_code", -5, false, 1, 0},
        {"hundreds_without_row", 7000, false, 1, 0},
        {"negative_hundreds", -150, false, 1, 0},
        {"empty_code", kEmptyLayerCode, false, 1, 0},
    };
    for (const ReadCase &c : cases) {
        zandrel::TSInt soilCode(c.shortCode, 0);
        TRockClass target;
        // -7 is not a component number, so the check shows that the output is written even when
        // the conversion fails.
        int component = -7;
        const bool converted = SoilCodeToRockClass(soilCode, target, component);
        checkRead(c, converted, component, target, soilCode, 0);
    }
}

TEST(LayerCodeConversion, GeologyCodeToRockClass)
{
    // Five-digit codes are looked up whole, four-digit ones by their first two digits: 9400 finds
    // group 94. A row can exist without a usable rock code: 31130 fails but still reports
    // component 3 from its row, whereas a code without a row reports 1. The sign is not ignored,
    // so -11010 does not find the row of 11010.
    const ReadCase cases[] = {
        {"five_digit_rock", 11010, true, 1, 531111000},
        {"five_digit_form", 12010, true, 2, 210000000},
        {"five_digit_mrock", 50110, true, 3, 312120000},
        {"five_digit_without_rock_code", 20170, false, 1, 0},
        {"mrock_row_without_rock_code", 31130, false, 3, 0},
        {"five_digit_without_row", 11030, false, 1, 0},
        {"four_digit_group", 1100, true, 1, 531111000},
        {"four_digit_last_digit_one", 1101, true, 1, 521111000},
        {"four_digit_form_group", 9400, true, 2, 599200001},
        {"four_digit_unknown_group", 1600, false, 1, 0},
        {"below_any_group", 999, false, 1, 0},
        {"negative_five_digit", -11010, false, 1, 0},
        {"empty_code", kEmptyLayerCode, false, 1, 0},
    };
    for (const ReadCase &c : cases) {
        // The owner starts at 99 here and at 0 in the soil test. Together they show that a
        // successful read keeps the given owner and does not set a fixed one.
        zandrel::TSInt geologyCode(c.shortCode, 99);
        TRockClass target;
        int component = -7;
        const bool converted = GeologyCodeToRockClass(geologyCode, target, component);
        checkRead(c, converted, component, target, geologyCode, 99);
    }
}

// Expected codes worked by hand through each branch of the group ranges.
TEST(LayerCodeConversion, GeologyGroupCodeToRockCode)
{
    struct Case
    {
        int geologyCode;
        int code;
        int component;
    };
    // Group 11 starts at 531111000: 1102 adds 1, 1103 adds 1000, 1105 adds 2000 + 4, 1125 adds
    // 11000 + 4 and 1132 adds 20000 + 31. A last digit of 1 takes off 10000000, as in 9401, where
    // 599200001 becomes 589200001. A group without a row, such as 63, gives 999999999.
    const Case cases[] = {
        {1000, 531100000, 1}, {1020, 531100020, 1}, {1100, 531111000, 1}, {1101, 521111000, 1},
        {1102, 531111001, 1}, {1103, 531112000, 1}, {1105, 531113004, 1}, {1120, 531121000, 1},
        {1125, 531122004, 1}, {1132, 531131031, 1}, {1133, 531132030, 1}, {1510, 531120010, 1},
        {1522, 531121001, 1}, {1524, 531122003, 1}, {2002, 531201000, 1}, {2005, 531202004, 1},
        {2012, 531210001, 1}, {2015, 531211004, 1}, {2031, 521220030, 1}, {2032, 531221030, 1},
        {3012, 532100011, 1}, {7100, 999010002, 1}, {9401, 589200001, 2}, {9500, 599200002, 2},
        {999, 999999999, 1},  {6300, 999999999, 1}, {-1100, 999999999, 1},
    };
    for (const Case &c : cases) {
        int component = -7;
        // This function has no success flag: a failure comes back as the ordinary number 999999999
        // with component 1, so a caller has to compare the result before storing it.
        EXPECT_EQ(GeologyGroupCodeToRockCode(c.geologyCode, component), c.code) << c.geologyCode;
        EXPECT_EQ(component, c.component) << c.geologyCode;
    }
}

// Components that are not given stay empty, so a case can show what a single component leads to.
TRockClass rockClass(int rock, int form = kEmptyLayerCode, int mrock = kEmptyLayerCode, int mform = kEmptyLayerCode)
{
    TRockClass entry;
    entry.rock.value = rock;
    entry.form.value = form;
    entry.mrock.value = mrock;
    entry.mform.value = mform;
    return entry;
}

TEST(LayerCodeConversion, RockClassToSoilCode)
{
    struct Case
    {
        const char *name;
        TRockClass entry;
        int soilCode;
    };
    // The order of the tests matters. Form 599200003 gives 0 even though rock 540130000 alone
    // gives 10. Rock 999010004 gives 93 although 600000000 gives 99, so the fixed codes have to be
    // matched before the range is checked. Inside the range a code without a row gives 98, as with
    // 535000000; outside it, or for an empty rock, the result is 99.
    const Case cases[] = {
        {"form_of_code_zero_wins_over_rock", rockClass(540130000, 599200003), 0},
        {"form_of_code_one", rockClass(kEmptyLayerCode, 599200002), 1},
        {"fixed_small_code", rockClass(540130000), 10},
        {"fixed_first_hundred", rockClass(521111000), 101},
        {"fixed_outside_soil_range", rockClass(999010004), 93},
        {"fixed_below_soil_range", rockClass(510000010), 94},
        {"small_code_two_comes_back", rockClass(534110100), 2},
        {"hundreds_row_itself", rockClass(531111000), 1},
        {"hundreds_row_with_digits", rockClass(531111034), 26},
        {"hundreds_row_highest_digits", rockClass(531111999), 91},
        {"no_hundreds_row", rockClass(535000000), 98},
        {"above_soil_range", rockClass(600000000), 99},
        {"below_soil_range", rockClass(499999999), 99},
        {"empty_rock", rockClass(kEmptyLayerCode), 99},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RockClassToSoilCode(c.entry), c.soilCode) << c.name;
}

// Expected codes worked by hand through the digit rules; several group codes come back as the code they were read
// from (1000, 1001, 1103, 1105, 1120, 1133, 2101, 3100, 4000, 5000, 6000, 8100).
TEST(LayerCodeConversion, RockClassToGeologyCode)
{
    struct Case
    {
        const char *name;
        TRockClass entry;
        int code;
        int groupCode; // with the first two rows giving group codes
    };
    // A code lowered by 10000000 comes back with a last digit of 1: 521100000 belongs with
    // 531100000 of group 10 and gives 1001. Finer digits can be lost: 1102 reads as 531111001,
    // which is written as 1100, and 3012 reads as 532100011, which is written as 3000. 532201000
    // gives 3250 while its neighbour 532200000 gives 4000, so that single code has to be
    // recognised before the group's range.
    const Case cases[] = {
        {"first_row", rockClass(531111000), 11010, 1100},
        {"second_row", rockClass(532100000), 11020, 3000},
        {"form_row", rockClass(kEmptyLayerCode, 210000000), 12010, 12010},
        {"mrock_row", rockClass(kEmptyLayerCode, kEmptyLayerCode, 312010000), 20060, 20060},
        {"row_without_rock_code", rockClass(999999999), 20170, 20170},
        {"first_hundred", rockClass(521111000), 1101, 1101},
        {"form_group", rockClass(kEmptyLayerCode, 599200001), 9400, 9400},
        {"empty_class", rockClass(kEmptyLayerCode), 99999, 99999},
        {"below_soil_rocks", rockClass(505000000), 99999, 99999},
        {"soil_below_rock_groups", rockClass(515000000), 7400, 7400},
        {"group_ten", rockClass(531100000), 1000, 1000},
        {"group_ten_last_digit_one", rockClass(521100000), 1001, 1001},
        {"group_eleven_digit_pair", rockClass(531111001), 1100, 1100},
        {"group_eleven_third_step", rockClass(531112000), 1103, 1103},
        {"group_eleven_fifth_step", rockClass(531113004), 1105, 1105},
        {"group_eleven_twenties", rockClass(531121000), 1120, 1120},
        {"group_eleven_thirties", rockClass(531131031), 1130, 1130},
        {"group_eleven_thirties_step", rockClass(531132030), 1133, 1133},
        {"group_twenty", rockClass(531201000), 2000, 2000},
        {"group_twenty_one_digit", rockClass(531211004), 2105, 2105},
        {"group_twenty_one_last_digit_one", rockClass(521211000), 2101, 2101},
        {"group_thirty", rockClass(532100011), 3000, 3000},
        {"group_thirty_one", rockClass(532110000), 3100, 3100},
        {"group_forty_special", rockClass(532201000), 3250, 3250},
        {"group_forty", rockClass(532200000), 4000, 4000},
        {"group_fifty", rockClass(532300000), 5000, 5000},
        {"group_sixty", rockClass(533100000), 6000, 6000},
        {"group_sixty_one", rockClass(533101000), 6100, 6100},
        {"sixties_without_group", rockClass(533102300), 99999, 99999},
        {"between_ranges", rockClass(534110100), 99999, 99999},
        {"soil_group_by_code", rockClass(540130000), 8100, 8100},
        {"other_group_by_code", rockClass(999010002), 7100, 7100},
        {"above_groups_without_row", rockClass(550000000), 99999, 99999},
    };
    // Each class is converted with and without the flag. In these cases it changes the result for
    // the first two rows only: 531111000 gives 11010 or 1100, and 532100000 gives 11020 or 3000.
    for (const Case &c : cases) {
        EXPECT_EQ(RockClassToGeologyCode(c.entry, false), c.code) << c.name;
        EXPECT_EQ(RockClassToGeologyCode(c.entry, true), c.groupCode) << c.name;
    }
}

} // namespace
