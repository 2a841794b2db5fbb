/*
 * Checks the text MakeSPTText writes for one penetration test against a table of literal strings.
 * Each row gives blow and penetration totals, a remark and a set of option bits; the single test
 * body unpacks the bits into a fresh setting, so rows share no state and their order does not
 * matter.
 */
#include "chart/spttext.h"

#include "boringdata/spt.h"
#include "chart/sptgraphsetting.h"
#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 kNoSptValue = zandrel::NoValueInt;

// The options a case changes from the defaults (conversion on, "貫入不能" on, the rest off).
enum Option : unsigned {
    // The bits combine with |, so each must stay a separate power of two. NoConversion and
    // NoNoLength switch off something that is on by default, hence the empty set means the
    // defaults.
    Defaults = 0,
    Round = 1,
    NoConversion = 2,
    Denominator = 4,
    Sinking = 8,
    NoNoLength = 16,
    Millimetres = 32,
};

struct TextCase
{
    // Becomes the suffix of the gtest name, so it must be unique in the table and hold only ASCII
    // letters, digits and underscores.
    const char *name;
    qint32 blows;
    qint32 penetration;
    unsigned options;
    const char16_t *remark;
    const char16_t *expected;
};

// Converted values are blows x 300 / penetration in mm: 50 in 200 gives 75, 1 in 70 gives 4.28 and
// so "4.3". The decimal is chosen before rounding: 50 in 1503 is 9.98, still below 10, and reads
// "10.0".
const TextCase TextCases[] = {
    {"blows_in_under_10_mm_cannot_penetrate", 5, 5, Defaults, u"", u"貫入不能"},
    {"no_penetration_keeps_no_sinking_word", 5, 5, Sinking, u"ロッド自沈", u"貫入不能"},
    {"no_blows_in_5_mm_is_0", 0, 5, Defaults, u"", u"0"},
    {"a_whole_n_below_10_drops_its_decimal", 1, 60, Defaults, u"", u"5"},
    {"below_10_one_decimal", 1, 70, Defaults, u"", u"4.3"},
    {"rounded_below_10", 1, 70, Round, u"", u"4"},
    {"just_below_10", 33, 1000, Defaults, u"", u"9.9"},
    {"rounding_up_to_10_keeps_the_decimal", 50, 1503, Defaults, u"", u"10.0"},
    {"from_10_whole", 50, 200, Defaults, u"", u"75"},
    {"blows_over_full_penetration", 50, 300, NoConversion, u"", u"50"},
    {"always_the_denominator", 50, 300, NoConversion | Denominator, u"", u"50/30"},
    {"centimetres_truncate", 50, 155, NoConversion, u"", u"50/15"},
    {"millimetres_three_digits", 50, 150, NoConversion | Millimetres, u"", u"50/150"},
    {"millimetres_zero_filled", 50, 55, NoConversion | Millimetres, u"", u"50/055"},
    {"fixed_order_not_position_picks_the_word", 0, 300, Sinking, u"ハンマー自沈のちモンケン自沈", u"0・ハンマー自沈"},
    {"rod_wins_over_the_others", 0, 300, Sinking, u"モンケン自沈、ロッド自沈、ハンマー自沈", u"0・ロッド自沈"},
    {"sinking_words_only_when_asked", 0, 300, Defaults, u"ロッド自沈", u"0"},
    {"no_penetration_at_all_is_empty_whatever_the_remark", 3, 0, NoNoLength | Sinking, u"ロッド自沈", u""},
    {"an_empty_blow_count_is_no_text_of_its_own", kNoSptValue, 150, NoConversion | Sinking, u"ロッド自沈",
     u"/15・ロッド自沈"},
    // kNoSptValue totals are never written as numbers.
    {"empty_penetration_is_a_refusal", 99, kNoSptValue, Defaults, u"", u"貫入不能"},
    {"empty_penetration_converts_to_nothing", 99, kNoSptValue, NoNoLength | Sinking, u"ロッド自沈", u"ロッド自沈"},
    {"empty_blows_convert_to_nothing", kNoSptValue, 300, Defaults, u"", u""},
    {"empty_penetration_has_no_denominator", 99, kNoSptValue, NoConversion | NoNoLength, u"", u"99"},
};

class SPTText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(SPTText, WordsTheTest)
{
    const TextCase &c = GetParam();
    zandrel::TSPT test;
    test.totalBlows.value = c.blows;
    test.totalPenetration.value = c.penetration;
    test.remark = QString::fromUtf16(c.remark);
    TSPTGraphSetting setting;
    setting.round_conversion.value = (c.options & Round) != 0;
    // Inverted, as is show_no_length below: the bit being absent turns the setting on.
    setting.show_conversion.value = (c.options & NoConversion) == 0;
    setting.always_denominator.value = (c.options & Denominator) != 0;
    setting.show_sucide.value = (c.options & Sinking) != 0;
    setting.show_no_length.value = (c.options & NoNoLength) == 0;
    // Millimetres is an argument of the call, not part of the setting.
    EXPECT_EQ(MakeSPTText(test, (c.options & Millimetres) != 0, setting), QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SPTText, ::testing::ValuesIn(TextCases),
                         [](const ::testing::TestParamInfo<TextCase> &info) { return info.param.name; });

} // namespace
