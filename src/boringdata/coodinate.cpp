#include "boringdata/coodinate.h"

#include "foundation/values/fixfloat.h"
#include "foundation/values/novalue.h"
#include "platform/numberparse.h"
#include "platform/text.h"

namespace zandrel {

namespace {
constexpr std::uint16_t SecondDecimals = 4;
constexpr std::int32_t SecondUnitsPerMinute = 600000; // 60.0000 seconds

// The trimmed text as a whole number that fits 32 bits, else the fallback.
std::int32_t integerOrDefault(const QString &text, std::int32_t fallback)
{
    return platform::parseInt32(platform::trimmedView(text)).value_or(fallback);
}
} // namespace

TCoodinate::TCoodinate()
    : TBasicDataObject(KindCoordinate)
{
}

bool TCoodinate::IsNull() const
{
    return value == NoValueCoordinate;
}

// All three texts are required: there is no default of 0 minutes or 0 seconds. The range tests are done on the
// numbers taken as unsigned, so the empty integer (a text that did not convert) and negative minutes or seconds
// fail them as well. A degree text of "-0" marks the angle negative although its number is 0.
bool TCoodinate::SetFromText()
{
    value = NoValueCoordinate;

    const std::int32_t degrees = integerOrDefault(degreeText, NoValueInt);
    if (std::uint32_t(degrees) + 180u > 360u)
        return false;
    bool negative = degrees < 0;
    if (degrees == 0)
        negative = platform::trimmedView(degreeText).startsWith(u'-');

    const std::int32_t minutes = integerOrDefault(minuteText, NoValueInt);
    if (std::uint32_t(minutes) > 59u)
        return false;

    TFixFloat seconds(SecondDecimals);
    seconds.SetText(secondText);
    if (std::uint32_t(seconds.value) >= std::uint32_t(SecondUnitsPerMinute))
        return false;

    const std::int64_t wholeDegrees = degrees < 0 ? -std::int64_t(degrees) : std::int64_t(degrees);
    const std::int64_t magnitude = (wholeDegrees * 60 + minutes) * 60 * 10000 + seconds.value;
    value = negative ? -magnitude : magnitude;
    return true;
}

// The magnitude is taken in unsigned arithmetic so that a value set directly to the most negative number cannot
// overflow; every value SetFromText makes is far inside the range.
void TCoodinate::GetDMS(std::int32_t &degrees, std::int32_t &minutes, TFixFloat &seconds, bool &negative) const
{
    if (IsNull()) {
        degrees = NoValueInt;
        minutes = NoValueInt;
        seconds.Clear();
        return;
    }
    negative = value < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(value) : std::uint64_t(value);
    const std::uint64_t wholeSeconds = magnitude / 10000;
    degrees = std::int32_t(wholeSeconds / 3600);
    minutes = std::int32_t((wholeSeconds % 3600) / 60);
    seconds.SetRaw(std::int32_t(magnitude % SecondUnitsPerMinute));
}

} // namespace zandrel
