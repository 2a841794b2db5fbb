#include "platform/numberfield.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using platform::NumberField;

// A range message names the bounds the user knows the field by: both ends of a real range (1 to 999 copies, the
// degrees of an angle), but only the end the text broke where an end is just what the stored value holds.
TEST(NumberRangeMessage, NamesOnlyTheBrokenEndWhereAnEndIsAStorageLimit)
{
    constexpr double deepest = std::numeric_limits<std::int32_t>::max() / 100000.0;
    const NumberField depth = NumberField::withDecimals(QStringLiteral("下端深度"), 5, 0.0, deepest).storageLimits();
    const NumberField level =
        NumberField::withDecimals(QStringLiteral("水位"), 5, -deepest, deepest).storageLimits();
    NumberField serial =
        NumberField::whole(QStringLiteral("連番"), 0.0, std::numeric_limits<std::int32_t>::max()).storageLimits();
    serial.minimumExcluded = true;
    const NumberField copies = NumberField::whole(QStringLiteral("部数"), 1.0, 999.0);
    NumberField density = NumberField::withDecimals(QStringLiteral("湿潤密度"), 3, 0.0, 2147483.647).storageLimits();
    density.unit = QStringLiteral("g/cm³");
    const struct
    {
        const NumberField *field;
        const char *text;
        const char *message;
    } cases[] = {
        {&depth, "-1.5", "下端深度には0以上の数値を入力してください"},
        {&depth, "21474.83648", "下端深度には21474.83647以下の数値を入力してください"},
        {&depth, "1e9", "下端深度には21474.83647以下の数値を入力してください"},
        {&level, "-21474.83648", "水位には-21474.83647以上の数値を入力してください"},
        {&level, "99999", "水位には21474.83647以下の数値を入力してください"},
        {&serial, "0", "連番には0より大きい数値を入力してください"},
        {&serial, "-0", "連番には0より大きい数値を入力してください"},
        {&serial, "2147483648", "連番には2147483647以下の数値を入力してください"},
        {&density, "-1", "湿潤密度には0g/cm³以上の数値を入力してください"},
        {&density, "2147483.648", "湿潤密度には2147483.647g/cm³以下の数値を入力してください"},
        // A real range is told whole, whichever end was broken.
        {&copies, "0", "部数には1から999までの数値を入力してください"},
        {&copies, "1000", "部数には1から999までの数値を入力してください"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field->caption.toStdString() + " <- " + c.text);
        EXPECT_EQ(platform::readNumberField(*c.field, QString::fromUtf8(c.text)).refusal.toStdString(), c.message);
    }
    // Both ends themselves are held.
    EXPECT_TRUE(platform::readNumberField(depth, QStringLiteral("21474.83647")).isNumber());
    EXPECT_TRUE(platform::readNumberField(level, QStringLiteral("-21474.83647")).isNumber());
    EXPECT_TRUE(platform::readNumberField(serial, QStringLiteral("2147483647")).isNumber());
}

} // namespace
