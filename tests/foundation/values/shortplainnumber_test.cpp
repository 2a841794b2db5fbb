#include "foundation/values/shortplainnumber.h"

#include "foundation/values/fixfloat.h"
#include "foundation/values/int.h"
#include "foundation/values/numbertext.h"
#include "platform/numberparse.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr std::int32_t kStart = 777;
// What FromString leaves: refused (the value stays kStart) or the empty value, else the stored integer.
constexpr std::int64_t kRefused = -1'000'000'000'000;
constexpr std::int64_t kEmpty = -2'000'000'000'000;

struct NumberCase
{
    const char *text;
    bool shortPlain;       // read by the direct path
    std::int64_t at0;      // TFixFloat::FromString with 0 decimals
    std::int64_t at2;      // ... with 2 decimals
    std::int64_t at5;      // ... with 5 decimals (a depth)
    std::int32_t toInt;    // TextToIntDef(text, 99, 0)
};

// Every digit beyond the decimals is handled as the general parse always has: the first dropped digit rounds the
// magnitude, except with 0 decimals where the fraction is cut.
const NumberCase kCases[] = {
    {"", false, kEmpty, kEmpty, kEmpty, 99},
    {" 1.5", false, 1, 150, 150000, 99},
    {"1\t", false, 1, 100, 100000, 1},
    {"1.", false, 1, 100, 100000, 99},
    {".5", false, 0, 50, 50000, 99},
    {"-0", true, 0, 0, 0, 0},
    {"-0.00", true, 0, 0, 0, 99},
    {"+1", false, 1, 100, 100000, 1},
    {"00012.500", true, 12, 1250, 1250000, 99},
    {"7", true, 7, 700, 700000, 7},
    {"-0.5", true, 0, -50, -50000, 99},
    {"12.345", true, 12, 1235, 1234500, 99},
    {"1.7", true, 1, 170, 170000, 99},
    {"0.995", true, 0, 100, 99500, 99},
    {"-0.005", true, 0, -1, -500, 99},
    {"0.004999", true, 0, 0, 500, 99},
    {"0.123456789", true, 0, 12, 12346, 99},
    // nine digits on either side; ten on either side go the general way
    {"999999999", true, 999999999, kRefused, kRefused, 999999999},
    {"-999999999", true, -999999999, kRefused, kRefused, -999999999},
    {"123456789.123456789", true, 123456789, kRefused, kRefused, 99},
    {"1234567890", false, 1234567890, kRefused, kRefused, 1234567890},
    {"1.1234567895", false, 1, 112, 112346, 99},
    {"0000000001.5", false, 1, 150, 150000, 99},
    // at and past the stored range, and the empty marker itself
    {"21474836.47", true, 21474836, 2147483647, kRefused, 99},
    {"21474836.48", true, 21474836, kRefused, kRefused, 99},
    {"21474836.475", true, 21474836, kRefused, kRefused, 99},
    {"-21474836.48", true, -21474836, -2147483647 - 1, kRefused, 99},
    {"-21474836.40", true, -21474836, kRefused, kRefused, 99},
    {"21474.83647", true, 21474, 2147484, 2147483647, 99},
    {"21474.83648", true, 21474, 2147484, kRefused, 99},
    {"-21474.8364", true, -21474, -2147484, kRefused, 99}, // the empty marker at 5 decimals
    {"2147483647", false, 2147483647, kRefused, kRefused, 2147483647},
    {"2147483648", false, kRefused, kRefused, kRefused, 99},
    {"-2147483640", false, kRefused, kRefused, kRefused, 99},
    // no numbers
    {"\xef\xbc\x91\xef\xbc\x92", false, kRefused, kRefused, kRefused, 99}, // full-width digits
    {"1e5", false, kRefused, kRefused, kRefused, 99},
    {"-", false, kRefused, kRefused, kRefused, 99},
    {"--1", false, kRefused, kRefused, kRefused, 99},
    {"-.5", false, 0, -50, -50000, 99},
    {"1.2.3", false, kRefused, kRefused, kRefused, 99},
    {"1.-5", false, kRefused, kRefused, kRefused, 99},
    {"12abc", false, kRefused, kRefused, kRefused, 99},
};

std::int64_t fromString(const QString &text, std::uint16_t decimals)
{
    zandrel::TFixFloat x(decimals, kStart);
    const bool ok = x.FromString(text);
    if (!ok) {
        EXPECT_EQ(x.value, kStart) << "a refused text changed the value";
        return kRefused;
    }
    return x.IsEmpty() ? kEmpty : x.value;
}

TEST(ShortPlainNumber, TextsReadAsTheGeneralParseReadsThem)
{
    for (const NumberCase &c : kCases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zandrel::SplitShortPlainNumber(text).has_value(), c.shortPlain);
        EXPECT_EQ(fromString(text, 0), c.at0);
        EXPECT_EQ(fromString(text, 2), c.at2);
        EXPECT_EQ(fromString(text, 5), c.at5);
        EXPECT_EQ(zandrel::TextToIntDef(text, 99, 0), c.toInt);
        // The direct path against the general one at every count of decimals.
        for (int decimals = 0; decimals <= zandrel::MaxDecimals; ++decimals) {
            SCOPED_TRACE(decimals);
            const std::optional<std::int64_t> direct = zandrel::ShortPlainScaled(text, decimals);
            ASSERT_EQ(direct.has_value(), c.shortPlain);
            if (!direct)
                continue;
            const std::optional<std::int32_t> general = zandrel::ParseScaledNumber(text, decimals);
            if (zandrel::fitsStoredInt(*direct))
                EXPECT_EQ(general, std::optional<std::int32_t>(std::int32_t(*direct)));
            else
                EXPECT_EQ(general, std::nullopt);
        }
        const std::optional<std::int32_t> whole = zandrel::ShortPlainInteger(text);
        if (whole) {
            EXPECT_EQ(platform::parseInt32(text), whole);
            zandrel::TInt number(kStart);
            EXPECT_TRUE(number.FromString(text));
            EXPECT_EQ(number.value, *whole);
        }
    }
}

TEST(ShortPlainNumber, DecimalsOutsideTheValueRangeGoTheGeneralWay)
{
    EXPECT_EQ(zandrel::ShortPlainScaled(u"1.5", -1), std::nullopt);
    EXPECT_EQ(zandrel::ShortPlainScaled(u"1.5", zandrel::MaxDecimals + 1), std::nullopt);
    EXPECT_EQ(zandrel::ShortPlainScaled(u"1.5", zandrel::MaxDecimals), std::optional<std::int64_t>(150000000));
}

TEST(ShortPlainNumber, ModeOneRefusesNegativeWholeNumbers)
{
    EXPECT_EQ(zandrel::TextToIntDef(QStringLiteral("-3"), 99, 1), 99);
    EXPECT_EQ(zandrel::TextToIntDef(QStringLiteral("-0"), 99, 1), 0);
    EXPECT_EQ(zandrel::TextToIntDef(QStringLiteral("3"), 99, 1), 3);
    EXPECT_EQ(zandrel::TextToIntDef(QStringLiteral(" -3"), 99, 1), 99);
}

} // namespace
