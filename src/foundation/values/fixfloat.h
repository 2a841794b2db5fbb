#pragma once

#include "foundation/values/basicnumeric.h"

#include <QStringView>

#include <optional>

namespace zandrel {

// A fixed-point decimal: the number is value / 10^decimals, decimals 0 to 8. With d decimals it spans
// +-2147483647 / 10^d; no operation stores a number outside that span (see each member).
class TFixFloat : public TBasicNumeric
{
public:
    // Throws the designed false for 9 or more decimals.
    explicit TFixFloat(std::uint16_t decimals, std::int32_t value = NoValueInt, std::int32_t kind = KindFixFloat);
    // Copies kind, value and decimals.
    TFixFloat(const TFixFloat &) = default;
    // Rescales other into the own decimals; see the .cpp. Assigning a value to itself does nothing.
    TFixFloat &operator=(const TFixFloat &other);

    // The fixed text with the own decimals (the integer text with 0 decimals); empty text when empty.
    QString ToString() const override;
    // The number with n decimals (at most 16), halves rounded away from zero by the first dropped digit; with
    // n <= 0 the integer part alone, not rounded. Empty text when empty. "-0.00" for a negative value that
    // rounds to zero.
    QString ToString(int n) const;
    // True when ToString(n) gives text; the text is not made.
    bool ToStringIs(int n, QStringView text) const;
    // Trimmed text: empty gives the empty value and true. Otherwise the text must be number text (IsNumberText)
    // whose number fits the value; it is rounded to the own decimals by the first dropped digit (with 0 decimals
    // the fraction is cut: "1.7" gives 1). False, with the value unchanged, for any other text.
    bool FromString(const QString &text) override;
    // FromString with its result dropped.
    TFixFloat &SetText(const QString &text);
    // value = x * 10^decimals rounded half away from zero; empty for NoValueDouble, not-a-number, infinities and
    // numbers outside the span.
    TFixFloat &SetDouble(double x);
    // NoValueDouble when empty.
    double AsDouble() const;
    // The whole part, truncated toward zero; NoValueInt when empty.
    std::int32_t IntegerPart() const;

    // Exact comparisons across decimals; the empty value is below every number.
    bool operator<(const TFixFloat &other) const;
    // False when this is empty; true when only other is empty.
    bool operator>(const TFixFloat &other) const;
    // False when this is empty; true when only other is empty.
    bool operator>=(const TFixFloat &other) const;
    // The stored integers alone are compared (values of equal decimals, mostly depths): two empty values are
    // equal, an empty value equals no number.
    bool operator==(const TFixFloat &other) const { return value == other.value; }

    std::uint16_t decimals;

protected:
    // The scaled integer of other in the own decimals: NoValueInt when other is empty or the result does not fit.
    std::int32_t rescaled(const TFixFloat &other) const;
};

// The general parse of every trimmed number text (IsNumberText) into the integer of a value with d
// decimals (0 to 8), rounded by the first dropped digit; with 0 decimals the fraction is cut. nullopt for any
// other text and for a number that does not fit a stored integer. FromString reads short plain numbers (see
// shortplainnumber.h) without it.
std::optional<std::int32_t> ParseScaledNumber(QStringView text, int decimals);

} // namespace zandrel
