#pragma once

#include "foundation/values/basicdataobject.h"

#include <QString>

#include <cstdint>

namespace zandrel {

class TFixFloat;

// The empty angle: high word 0x80000000, low word 8.
inline constexpr std::int64_t NoValueCoordinate = std::int64_t(0x8000000000000008ull);
// Units of the angle per degree (1/10000 arc-second each).
inline constexpr std::int64_t CoordinateUnitsPerDegree = 36000000;

// One latitude or longitude. The degree, minute and second texts as entered or read are the primary data;
// `value` is derived from them by SetFromText as a signed count of 1/10000 arc-seconds (up to 6,515,999,999 in
// magnitude, so it needs 64 bits). Its default text is the base's empty text: writers build theirs from GetDMS.
class TCoodinate : public TBasicDataObject
{
public:
    TCoodinate();
    TCoodinate(const TCoodinate &) = default;
    TCoodinate &operator=(const TCoodinate &) = default;

    // True when `value` is empty.
    bool IsNull() const;
    // Computes `value` from the three texts; false, with `value` empty, when any of them is missing or out of
    // range. The texts are never changed.
    bool SetFromText();
    // Splits `value` into whole degrees and minutes of its magnitude, the seconds within the minute (the scaled
    // value of `seconds` is set directly; pass a value with 4 decimals) and the sign. An empty value gives
    // NoValueInt twice and empty seconds, and leaves `negative` untouched.
    void GetDMS(std::int32_t &degrees, std::int32_t &minutes, TFixFloat &seconds, bool &negative) const;

    std::int64_t value = NoValueCoordinate;
    QString degreeText;
    QString minuteText;
    QString secondText;
};

} // namespace zandrel
