#pragma once

#include "foundation/values/basicdataobject.h"
#include "foundation/values/novalue.h"

namespace zandrel {

// A number held in one 32-bit integer that is empty when it holds NoValueInt. What the integer means (a whole
// number, a scaled fixed-point number, a mantissa) is the subclass's.
class TBasicNumeric : public TBasicDataObject
{
public:
    // Parses text into the value; false when the text is refused (what then happens to the value is the
    // subclass's rule).
    virtual bool FromString(const QString &text) = 0;

    void Clear() { value = NoValueInt; }
    bool IsEmpty() const { return value == NoValueInt; }
    // Stores the integer unchanged (for fixed-point values the scaled integer); NoValueInt empties the value.
    void SetRaw(std::int32_t raw) { value = raw; }
    // FromString's result.
    bool SetText(const QString &text) { return FromString(text); }

    std::int32_t value;

protected:
    TBasicNumeric(std::int32_t value, std::int32_t kind)
        : TBasicDataObject(kind)
        , value(value)
    {
    }
    // Copying goes through the concrete classes, so that a fixed-point value never loses its decimals to a copy
    // made through this base.
    TBasicNumeric(const TBasicNumeric &) = default;
    TBasicNumeric &operator=(const TBasicNumeric &) = default;
};

} // namespace zandrel
