#pragma once

#include "foundation/values/fixfloat.h"

namespace zandrel {

// mantissa * 10^exponent, the mantissa being the inherited fixed-point value; empty when the mantissa is empty.
// The program builds its exponential values with 2 decimals and exponent width 2.
class TExponential : public TFixFloat
{
public:
    // 2 decimals, width 2, empty.
    TExponential();
    // Exponent 0; 9 or more decimals throw the designed false. exponentWidth -1 writes the exponent with the
    // digits it needs, any other value with at least two.
    explicit TExponential(std::uint16_t decimals, std::int32_t exponentWidth = 2, std::int32_t mantissa = NoValueInt);
    TExponential(const TExponential &) = default;
    // Rescales the mantissa as TFixFloat's assignment does and copies the exponent; the own width stays.
    TExponential &operator=(const TExponential &other);
    // The same from a separate mantissa and exponent; with this value itself as mantissa only the exponent changes.
    void Assign(const TFixFloat &mantissa, std::int32_t exponent);

    std::int32_t GetExponent() const { return exponent; }
    void SetExponent(std::int32_t newExponent) { exponent = newExponent; }

    // Empty text when empty; else the mantissa's fixed text, "E", "+" for an exponent of 0 or more, and the
    // exponent (1.23E-05, or 1.23E-5 with width -1).
    QString ToString() const override;
    // See the .cpp: an optional exponent after "E", the mantissa shifted to at most one digit before the point
    // and rounded to the own decimals. False for text that is not a number with an optional whole-number
    // exponent (the empty text included: the mantissa then stays and the exponent becomes 0).
    bool FromString(const QString &text) override;
    // FromString with its result dropped.
    TExponential &SetText(const QString &text);
    // The empty value (exponent 0) for NoValueDouble, not-a-number and infinities; else the number rounded to
    // eight mantissa decimals and then, by FromString, to the own decimals.
    TExponential &SetDouble(double x);
    // The default text read back as a double; NoValueDouble when empty.
    double AsDouble() const;

    std::int32_t exponent = 0;
    std::int32_t exponentWidth;
};

} // namespace zandrel
