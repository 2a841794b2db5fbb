/*
 * Checks the two ways a text is made to suit a band of the chart: shrinking its font and breaking
 * it into lines. Both functions take measured sizes as plain numbers, so the tables need no
 * drawing back-end. A fit without a value means that the text is left out.
 */
#include "chart/bandtext.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <optional>

using namespace graph_::grundora_graph;

namespace {

struct BandCase
{
    const char *name;
    int fontHeight, widthRatio, textWidth, textHeight, bandWidth, bandHeight;
    std::optional<TBandTextFit> expected;
};

// About a twentieth of the band stays free: 1500 in a band of 1000 gives the ratio 100 * 950 /
// 1500 = 63. The ratio stops at 60, then the height gives way: 3000 becomes 1800, and 500 * 950 /
// 1800 = 263. A height of 211 is still kept, while one of about 131 or 142 leaves the text out.
const BandCase BandCases[] = {
    {"fits_as_it_is", 250, 100, 1000, 300, 2000, 400, TBandTextFit{250, 100}},
    {"thin_layer_lowers_the_font", 400, 100, 1000, 400, 2000, 300, TBandTextFit{284, 100}},
    {"long_name_only_narrower", 250, 100, 1500, 250, 1000, 1000, TBandTextFit{250, 63}},
    {"very_long_name_narrowest_and_lower", 500, 100, 3000, 500, 1000, 1000, TBandTextFit{263, 60}},
    {"narrowed_font_goes_no_further_than_the_narrowest", 250, 80, 1500, 250, 1000, 1000, TBandTextFit{211, 60}},
    {"very_long_name_too_small_to_read", 250, 100, 3000, 250, 1000, 1000, std::nullopt},
    {"layer_thinner_than_legible", 250, 100, 500, 250, 1000, 150, std::nullopt},
    {"no_band_left", 250, 100, 500, 250, 1000, 0, std::nullopt},
    {"layer_upside_down", 250, 100, 500, 250, 1000, -400, std::nullopt},
    {"back_end_measures_nothing", 250, 100, 0, 0, 1000, 1000, TBandTextFit{250, 100}},
};

} // namespace

TEST(BandText, TextsShrinkToTheirBandOrAreLeftOut)
{
    for (const BandCase &row : BandCases) {
        SCOPED_TRACE(row.name);
        const std::optional<TBandTextFit> fit = FitTextToBand(row.fontHeight, row.widthRatio, row.textWidth,
                                                              row.textHeight, row.bandWidth, row.bandHeight);
        // Has to stop the test on a mismatch: the checks below read the expected fit on the
        // strength of the actual one.
        ASSERT_EQ(fit.has_value(), row.expected.has_value());
        if (fit) {
            EXPECT_EQ(fit->height, row.expected->height);
            EXPECT_EQ(fit->widthRatio, row.expected->widthRatio);
        }
    }
}

TEST(BandText, LongTextsBreakIntoLinesOfAboutEqualWidth)
{
    const struct
    {
        const char *name;
        QString text;
        // One width per UTF-16 unit; the second half of a surrogate pair counts 0.
        std::vector<int> widths;
        // An upper limit: a single character asked for in two lines stays one. Of equally good
        // breaks the earliest wins, so nine equal characters split 4 and 5.
        int lines;
        QStringList expected;
    } cases[] = {
        {"two_lines_first_of_equal_choices", QStringLiteral("有機質土混りシルト"), std::vector<int>(9, 100), 2,
         {QStringLiteral("有機質土"), QStringLiteral("混りシルト")}},
        {"three_lines", QStringLiteral("ABCDEF"), std::vector<int>(6, 100), 3,
         {QStringLiteral("AB"), QStringLiteral("CD"), QStringLiteral("EF")}},
        {"by_width_not_by_count", QStringLiteral("ABCあいう"), {50, 50, 50, 100, 100, 100}, 2,
         {QStringLiteral("ABCあ"), QStringLiteral("いう")}},
        {"surrogate_pair_kept_whole", QString::fromUtf8("a\xF0\xA0\xAE\xB7" "b"), {100, 100, 0, 100}, 2,
         {QStringLiteral("a"), QString::fromUtf8("\xF0\xA0\xAE\xB7" "b")}},
        {"fewer_characters_than_lines", QStringLiteral("A"), {100}, 2, {QStringLiteral("A")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitIntoLines(c.text, c.widths, c.lines), c.expected);
    }
}
