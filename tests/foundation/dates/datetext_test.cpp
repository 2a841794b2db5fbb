/*
 * Checks the conversions between date texts, Japanese era years and date values, which are doubles
 * counting days. Tables of texts run through one parse check, and further tests cover the
 * trimming, splitting, formatting and calendar functions. Several functions answer an unreadable
 * text with 0.0, which is also the value of 1899-12-30, while ParseDateText reports success
 * separately. Era names come from a process-wide list, so the tests that replace it use a fixture
 * that restores it.
 */
#include "foundation/dates/datetext.h"
#include "foundation/dates/datevalue.h"
#include "foundation/dates/japaneseera.h"

#include <QDate>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using zandrel::EncodeDateValue;

// The day must exist in the calendar: EncodeDateValue gives an empty optional otherwise, and
// reading through that is undefined.
double dateOf(int year, int month, int day)
{
    return *EncodeDateValue(year, month, day);
}

// Comparing dates as ISO text makes a failed check print days instead of bare day counts.
QString isoOf(double date)
{
    return zandrel::DateToIsoText(date);
}

// Year 0 can mark a refusal because EncodeDateValue does not accept it, so it never hides a real
// date.
struct ParseCase
{
    const char *name;
    const char16_t *text;
    int year; // 0: not a date
    int month;
    int day;
};

// Texts with only a month and a day are expected in the current year. The constant must stand
// above the tables that copy it, as objects in one source file are initialised in the order
// written.
const int thisYear = QDate::currentDate().year();

// An era year counts from 1, written 元 or 1, so 平成31 is 1989 + 31 - 1 = 2019. The separators
// decide how a short year is read: 19/4/30 is completed to 2019, but 19年4月30日 means the year 19. A
// full-width full stop does not separate, though the plain one does after an era year.
const ParseCase parseCases[] = {
    {"era_kanji", u"平成31年4月30日", 2019, 4, 30},
    {"era_short_kanji", u"平31年4月30日", 2019, 4, 30},
    {"era_letter_slashes", u"H31/4/30", 2019, 4, 30},
    {"era_full_width", u"Ｈ３１／４／３０", 2019, 4, 30},
    {"era_romanised_lower_case_hyphens", u"heisei31-4-30", 2019, 4, 30},
    {"era_full_stops", u"平成31.4.30", 2019, 4, 30},
    {"era_first_year", u"平成元年5月1日", 1989, 5, 1},
    {"reiwa_first_year", u"令和元年5月1日", 2019, 5, 1},
    {"reiwa_letter", u"R1/5/1", 2019, 5, 1},
    {"reiwa_full_width_capital", u"Ｒ１／５／１", 2019, 5, 1},
    {"reiwa_full_width_small_and_hyphens", u"ｒ１－５－１", 2019, 5, 1},
    {"era_letter_then_slash", u"H/31/4/30", 2019, 4, 30},
    {"showa_last_day", u"昭和64年1月7日", 1989, 1, 7},
    {"heisei_first_day", u"平成元年1月8日", 1989, 1, 8},
    {"western_kanji", u"2019年4月30日", 2019, 4, 30},
    {"western_kanji_with_prefix", u"西暦2019年4月30日", 2019, 4, 30},
    {"western_slashes", u"2019/4/30", 2019, 4, 30},
    {"western_katakana_middle_dots", u"2019・4・30", 2019, 4, 30},
    {"two_digit_year_slashes", u"19/4/30", 2019, 4, 30},
    {"two_digit_year_kanji_has_no_century", u"19年4月30日", 19, 4, 30},
    {"month_day_slash", u"4/30", thisYear, 4, 30},
    {"month_day_kanji", u"4月30日", thisYear, 4, 30},
    {"era_alone", u"平成", 0, 0, 0},
    {"letter_alone", u"H", 0, 0, 0},
    {"invalid_day", u"平成31年2月30日", 0, 0, 0},
    {"invalid_month_slashes", u"2019/13/1", 0, 0, 0},
    {"eight_digits", u"20190430", 0, 0, 0},
    {"day_alone", u"30日", 0, 0, 0},
    {"year_mark_after_month", u"4月2019年", 0, 0, 0},
    {"full_width_full_stop_is_no_separator", u"2019．4．30", 0, 0, 0},
    {"empty", u"", 0, 0, 0},
    {"letters", u"abc", 0, 0, 0},
    {"missing_day_after_slashes", u"2019/4/", 0, 0, 0},
};

// A text is read whole or refused: what follows a date makes it no date, never a date with the rest dropped. What
// reads fairly still reads.
const ParseCase wholeTextCases[] = {
    {"fourth_part", u"2019/06/01/5", 0, 0, 0},
    {"fourth_slash_at_the_end", u"2019/06/01/", 0, 0, 0},
    {"second_year_after_a_fourth_slash", u"2019/6/1/2020", 0, 0, 0},
    {"digit_after_the_day_mark", u"2019年6月12日3", 0, 0, 0},
    {"words_after_the_day_mark", u"2019年6月1日です", 0, 0, 0},
    {"year_after_month_and_day", u"6月1日2019", 0, 0, 0},
    {"number_after_first_year_mark", u"令和元2年6月1日", 0, 0, 0},
    {"two_digits_after_first_year_mark", u"令和元99年6月1日", 0, 0, 0},
    {"second_date_after_a_space", u"2019/6/1 2019/6/2", 0, 0, 0},
    {"time_after_the_date", u"2019/06/01 12:00", 0, 0, 0},
    {"era_letter_fourth_part", u"R1/5/1/1", 0, 0, 0},
    {"signed_era_year", u"平成+5年4月1日", 0, 0, 0},
    {"day_of_three_digits", u"2019/06/012", 2019, 6, 12},
    {"day_mark_then_blanks", u"2019年6月1日  ", 2019, 6, 1},
    {"blanks_around_parts", u"2019 / 6 / 1 ", 2019, 6, 1},
    {"full_width_digits_and_marks", u"２０１９年６月１日", 2019, 6, 1},
    {"era_first_year_slashes", u"令和元/6/1", 2019, 6, 1},
    {"month_day_kanji_then_blank", u"6月1日 ", thisYear, 6, 1},
    {"two_digit_year_hyphens", u"19-6-1", 2019, 6, 1},
};

void expectParses(const ParseCase &c)
{
    SCOPED_TRACE(c.name);
    // No case expects this start value, so it shows whether a refused text has written to date.
    double date = -1.0;
    const bool parsed = zandrel::ParseDateText(QString::fromUtf16(c.text), date);
    if (c.year == 0) {
        EXPECT_FALSE(parsed);
        EXPECT_EQ(date, -1.0) << "a failed parse leaves the date alone";
    } else {
        // ASSERT leaves only this function, so the loops that call it go on with the next row.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(isoOf(date), isoOf(dateOf(c.year, c.month, c.day)));
    }
}

TEST(DateText, ParseDateTextReadsEraAndWesternForms)
{
    for (const ParseCase &c : parseCases)
        expectParses(c);
}

// Refusal is about extra content, not about looseness: blanks around the parts and a day of 012
// still read, the latter as 12. After 元 no further digits may follow, so 令和元2年 is neither year 1
// nor year 2.
TEST(DateText, ParseDateTextReadsTheWholeTextOrRefusesIt)
{
    for (const ParseCase &c : wholeTextCases)
        expectParses(c);
}

TEST(DateText, TextToDateValueTrimsControlsAndSpacesOnly)
{
    EXPECT_EQ(isoOf(zandrel::TextToDateValue(QStringLiteral(" \t2019/4/30\r\n"))), QStringLiteral("2019-04-30"));
    // The full-width space is kept, and with it in front the text is no date, hence 0.0.
    EXPECT_EQ(zandrel::TextToDateValue(QStringLiteral("\u30002019/4/30")), 0.0) << "full-width space stays";
    EXPECT_EQ(zandrel::TextToDateValue(QStringLiteral("平成31年2月30日")), 0.0);
}

// The result is a year, with -1 for anything unreadable. A sign is refused even before valid
// digits, and 平成99999999999, too large for a 32-bit int, must fail instead of wrapping round. The
// Western prefix may be 西暦 or 西, but needs a number after it.
TEST(DateText, EraTextToYear)
{
    const struct
    {
        const char16_t *text;
        int year;
    } cases[] = {
        {u"平成31", 2019}, {u"平31", 2019},  {u"平成元", 1989}, {u"令和元", 2019},  {u"明治1", 1868},
        {u"2019", 2019},   {u"西暦2019", 2019}, {u"西2019", 2019}, {u"平成", -1},     {u"平成x", -1},
        {u"", -1},         {u"abc", -1},     {u"西暦", -1},     {u"平成99999999999", -1},
        {u"令和元2", -1},   {u"平成+5", -1},   {u"-2019", -1},    {u"西暦+2019", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(zandrel::EraTextToYear(QString::fromUtf16(c.text)), c.year);
    }
}

// The change of era falls on a day, not on a year: 1989-01-07 is still 昭和64年 and the next day is
// 平成元年. A first year is written 元, and a date before the first era, such as 1850, falls back to
// the Western form.
TEST(DateText, DateToEraTextPicksTheEraOfTheDate)
{
    const struct
    {
        int year, month, day;
        const char16_t *text;
    } cases[] = {
        {2019, 4, 30, u"平成31年4月30日"}, {2019, 5, 1, u"令和元年5月1日"}, {1989, 1, 7, u"昭和64年1月7日"},
        {1989, 1, 8, u"平成元年1月8日"},   {1868, 1, 1, u"明治元年1月1日"}, {1850, 6, 1, u"1850年6月1日"},
        {1926, 12, 25, u"昭和元年12月25日"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(zandrel::DateToEraText(dateOf(c.year, c.month, c.day)), QString::fromUtf16(c.text));
}

// SplitTextToDate cuts at hyphens and needs three parts. A part that is no number takes a default,
// 2000 for the year and 1 for month or day, so "x-4-5" gives 2000-04-05. Numbers that form no
// calendar day are not repaired and give 0.0.
TEST(DateText, SplitTextToDateAndReformat)
{
    EXPECT_EQ(isoOf(zandrel::SplitTextToDate(QStringLiteral("2019-05-01"))), QStringLiteral("2019-05-01"));
    EXPECT_EQ(isoOf(zandrel::SplitTextToDate(QStringLiteral("x-4-5"))), QStringLiteral("2000-04-05"));
    EXPECT_EQ(isoOf(zandrel::SplitTextToDate(QStringLiteral("2019-x-y"))), QStringLiteral("2019-01-01"));
    EXPECT_EQ(zandrel::SplitTextToDate(QStringLiteral("2019-4")), 0.0);
    EXPECT_EQ(zandrel::SplitTextToDate(QStringLiteral("2019/4/30")), 0.0);
    // Not a calendar day: the empty date, never an error.
    EXPECT_EQ(zandrel::SplitTextToDate(QStringLiteral("2019-13-01")), 0.0);
    EXPECT_EQ(zandrel::SplitTextToDate(QStringLiteral("2019-02-29")), 0.0);

    // Without a mode the result equals that of Era, which writes a first year as 元; SystemEra
    // writes it as 1. A text that gives no date comes back as an empty string, not unchanged.
    EXPECT_EQ(zandrel::ReformatDateText(QString()), QString());
    EXPECT_EQ(zandrel::ReformatDateText(QStringLiteral("2019-05-01")), QStringLiteral("令和元年5月1日"));
    EXPECT_EQ(zandrel::ReformatDateText(QStringLiteral("2019-05-01"), zandrel::TDateTextMode::Era),
              QStringLiteral("令和元年5月1日"));
    EXPECT_EQ(zandrel::ReformatDateText(QStringLiteral("2019-05-01"), zandrel::TDateTextMode::SystemEra),
              QStringLiteral("令和1年5月1日"));
    EXPECT_EQ(zandrel::ReformatDateText(QStringLiteral("1850-06-01"), zandrel::TDateTextMode::SystemEra),
              QStringLiteral("1850年6月1日"));
    EXPECT_EQ(zandrel::ReformatDateText(QStringLiteral("2019-13-01")), QString());
    EXPECT_EQ(zandrel::ReformatDateText(QStringLiteral("2019-4")), QString());
}

// Slashes, single digits and blanks at the ends are accepted here, whereas SplitTextToDate gives
// 0.0 for the slashes.
TEST(DateText, IsoTextRoundTrip)
{
    EXPECT_EQ(isoOf(zandrel::IsoTextToDate(QStringLiteral(" 2019-04-30 "))), QStringLiteral("2019-04-30"));
    EXPECT_EQ(isoOf(zandrel::IsoTextToDate(QStringLiteral("2019/4/30"))), QStringLiteral("2019-04-30"));
    EXPECT_EQ(zandrel::IsoTextToDate(QString()), 0.0);
    EXPECT_EQ(zandrel::IsoTextToDate(QStringLiteral("2019-02-30")), 0.0);
    EXPECT_EQ(zandrel::IsoTextToDate(QStringLiteral("soon")), 0.0);
    // The year is filled up to four digits, which keeps the year 19 apart from a shortened 2019.
    EXPECT_EQ(zandrel::DateToIsoText(dateOf(19, 4, 3)), QStringLiteral("0019-04-03"));
}

TEST(DateText, FormatDateOrEmpty)
{
    // In these patterns a small m is the month; m and d write no leading zero, mm and dd do, and
    // yy keeps the last two digits of the year.
    const QString pattern = QStringLiteral("yyyy年m月d日");
    EXPECT_EQ(zandrel::FormatDateOrEmpty(0.0, pattern), QString());
    EXPECT_EQ(zandrel::FormatDateOrEmpty(dateOf(2019, 4, 3), pattern), QStringLiteral("2019年4月3日"));
    EXPECT_EQ(zandrel::FormatDateOrEmpty(dateOf(2019, 4, 3), QStringLiteral("yy/mm/dd")), QStringLiteral("19/04/03"));
    EXPECT_EQ(zandrel::FormatDateOrEmpty(1e300, pattern), QString()) << "no day, no crash";
}

// The window runs from 50 years before the current year to 49 after it. In 2025 that is 1975 to
// 2074, so 75 becomes 1975 but 74 becomes 2074; in 2080 it is 2030 to 2129.
TEST(DateValue, TwoDigitYearsFallWithinFiftyYearsOfTheCurrentYear)
{
    const struct
    {
        int year, current, expected;
    } cases[] = {
        {19, 2025, 2019}, {75, 2025, 1975}, {74, 2025, 2074}, {0, 2025, 2000}, {99, 2025, 1999},
        {49, 2000, 2049}, {50, 2000, 1950}, {30, 2080, 2030}, {29, 2080, 2129},
    };
    for (const auto &c : cases)
        EXPECT_EQ(zandrel::CompleteTwoDigitYear(c.year, c.current), c.expected) << c.year << " in " << c.current;
}

// Day 0 is 1899-12-30, which makes 1900-01-01 day 2. Year 0 and year 10000 lie outside the
// accepted range, and a NaN has to give an invalid QDate.
TEST(DateValue, EncodeRefusesDaysOutsideTheCalendar)
{
    EXPECT_EQ(EncodeDateValue(1899, 12, 30), std::optional<double>(0.0));
    EXPECT_EQ(EncodeDateValue(1900, 1, 1), std::optional<double>(2.0));
    EXPECT_FALSE(EncodeDateValue(0, 1, 1));
    EXPECT_FALSE(EncodeDateValue(10000, 1, 1));
    EXPECT_FALSE(EncodeDateValue(2019, 2, 29));
    EXPECT_FALSE(zandrel::DateValueToQDate(std::numeric_limits<double>::quiet_NaN()).isValid());
}

// Saves the process-wide era list for the test and puts it back.
class EraListTest : public ::testing::Test
{
protected:
    // Runs after the test body even when an ASSERT ended it early, so a failure cannot leave a
    // changed list to later tests.
    void TearDown() override { zandrel::SetJapaneseEras(saved); }

    // Filled when the fixture is built, before the test body can replace the list; each test gets
    // a fixture of its own.
    std::vector<zandrel::TJapaneseEra> saved = zandrel::LoadedJapaneseEras();
};

TEST_F(EraListTest, DatesFollowTheListHandedOver)
{
    std::vector<zandrel::TJapaneseEra> builtIn = zandrel::BuiltInJapaneseEras();
    // Entries 3 and 4 are Heisei and Reiwa, as the checks below show, so 1980, a Showa year, falls
    // before the first era in the list.
    zandrel::SetJapaneseEras({builtIn[3], builtIn[4]});
    // Before the list's first era dates are written in Western form, and an era left out is not read.
    EXPECT_EQ(zandrel::DateToEraText(dateOf(1980, 1, 2)), QStringLiteral("1980年1月2日"));
    EXPECT_EQ(zandrel::DateToEraText(dateOf(2019, 5, 1)), QStringLiteral("令和元年5月1日"));
    double date = 0.0;
    // Reading and writing use the same list: with Showa left out, both S60/1/1 and 昭和60 are
    // refused, while H2/1/1 still gives 1990.
    EXPECT_FALSE(zandrel::ParseDateText(QStringLiteral("S60/1/1"), date));
    EXPECT_TRUE(zandrel::ParseDateText(QStringLiteral("H2/1/1"), date));
    EXPECT_EQ(isoOf(date), QStringLiteral("1990-01-01"));
    EXPECT_EQ(zandrel::EraTextToYear(QStringLiteral("昭和60")), -1);
}

TEST_F(EraListTest, AnEmptyListIsKeptAndGivesWesternDates)
{
    // An empty list must stay empty and not bring the built-in eras back. Era texts then fail to
    // parse, but a plain Western year still reads.
    zandrel::SetJapaneseEras({});
    EXPECT_TRUE(zandrel::LoadedJapaneseEras().empty());
    EXPECT_EQ(zandrel::DateToEraText(dateOf(2019, 5, 1)), QStringLiteral("2019年5月1日"));
    double date = 0.0;
    EXPECT_FALSE(zandrel::ParseDateText(QStringLiteral("R1/5/1"), date));
    EXPECT_EQ(zandrel::EraTextToYear(QStringLiteral("2019")), 2019);
}

} // namespace
