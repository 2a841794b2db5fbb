#include "foundation/values/fixfloat.h"

#include "foundation/values/numbertext.h"
#include "foundation/values/shortplainnumber.h"
#include "platform/designedexception.h"
#include "platform/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace zandrel {

namespace {

constexpr std::int64_t powerOfTen(int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The stored integer scaled to `to` decimals, exact in 64 bits (at most 8 decimals are ever added).
std::int64_t scaledTo(const TFixFloat &x, int to)
{
    return std::int64_t(x.value) * powerOfTen(to - x.decimals);
}

int compareNumbers(const TFixFloat &a, const TFixFloat &b)
{
    const int common = std::max(a.decimals, b.decimals);
    const std::int64_t left = scaledTo(a, common);
    const std::int64_t right = scaledTo(b, common);
    return left < right ? -1 : (left > right ? 1 : 0);
}

// The decimal parse of a trimmed number text (see IsNumberText) into d decimals; nullopt when the number does
// not fit a stored integer.
std::optional<std::int32_t> parseScaled(QStringView text, int d)
{
    qsizetype i = 0;
    const bool negative = text[0] == u'-';
    if (text[0] == u'-' || text[0] == u'+')
        ++i;
    std::int64_t whole = 0;
    for (; i < text.size() && text[i] != u'.'; ++i) {
        whole = whole * 10 + (text[i].unicode() - u'0');
        if (whole > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (i < text.size() && d > 0) {
        ++i; // the point
        // The first d digits after the point, padded with zeros; the next digit alone rounds.
        for (int k = 0; k < d; ++k, ++i)
            fraction = fraction * 10 + (i < text.size() ? text[i].unicode() - u'0' : 0);
        if (i < text.size() && text[i].unicode() >= u'5')
            ++fraction;
    }
    const std::int64_t magnitude = whole * powerOfTen(d) + fraction;
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (!fitsStoredInt(number))
        return std::nullopt;
    return std::int32_t(number);
}

} // namespace

TFixFloat::TFixFloat(std::uint16_t decimals, std::int32_t value, std::int32_t kind)
    : TBasicNumeric(value, kind)
    , decimals(decimals)
{
    if (decimals > MaxDecimals) {
        // Caught by the application's event dispatch (GrundoraApplication::notify) or by main.
        platform::throwDesignedFalse();
    }
}

std::int32_t TFixFloat::rescaled(const TFixFloat &other) const
{
    if (other.IsEmpty())
        return NoValueInt;
    if (decimals >= other.decimals) {
        const std::int64_t number = scaledTo(other, decimals);
        return fitsStoredInt(number) ? std::int32_t(number) : NoValueInt;
    }
    // Fewer own decimals: integer division truncates toward zero (-1.239 into 2 decimals is -1.23).
    return std::int32_t(other.value / PowersOfTen[other.decimals - decimals]);
}

// With equal decimals kind and value are copied. With different decimals the own kind and decimals stay and the
// value is rescaled: multiplied by the power of ten of the difference, or divided by it truncating toward zero.
// A number that would not fit the own decimals gives the empty value rather than a wrapped one.
TFixFloat &TFixFloat::operator=(const TFixFloat &other)
{
    if (this == &other)
        return *this;
    if (decimals == other.decimals) {
        kind = other.kind;
        value = other.value;
    } else {
        value = rescaled(other);
    }
    return *this;
}

QString TFixFloat::ToString() const
{
    return ToString(decimals);
}

namespace {

// The text ToString(n) gives a value that is not empty: at most "-", ten whole digits, the point and sixteen
// decimals.
struct FixFloatChars
{
    std::array<char, 32> buffer;
    qsizetype size = 0;
};

// The digits come from the stored integer, never from a double, so 1.235 with 3 decimals is exactly 1.24 at 2.
FixFloatChars fixFloatChars(std::int32_t value, int decimals, int n)
{
    const std::int64_t v = value;
    const std::int64_t unit = powerOfTen(decimals);
    std::int64_t whole = std::abs(v / unit);
    std::int64_t fraction = std::abs(v % unit);
    if (n > 0 && decimals > n) {
        const std::int64_t dropped = powerOfTen(decimals - n);
        if ((fraction % dropped) / (dropped / 10) >= 5) {
            std::int64_t kept = fraction / dropped + 1;
            if (kept == powerOfTen(n)) {
                ++whole;
                kept = 0;
            }
            fraction = kept * dropped;
        }
    }
    FixFloatChars chars;
    char *const begin = chars.buffer.data();
    char *p = begin;
    if (v < 0)
        *p++ = '-';
    p = std::to_chars(p, begin + chars.buffer.size(), whole).ptr;
    if (n > 0) {
        n = std::min(n, 16);
        *p++ = '.';
        const int shown = std::min<int>(n, decimals);
        std::int64_t divisor = powerOfTen(decimals);
        for (int k = 0; k < shown; ++k) {
            divisor /= 10;
            *p++ = char('0' + (fraction / divisor) % 10);
        }
        for (int k = shown; k < n; ++k)
            *p++ = '0';
    }
    chars.size = p - begin;
    return chars;
}

} // namespace

QString TFixFloat::ToString(int n) const
{
    if (IsEmpty())
        return {};
    const FixFloatChars chars = fixFloatChars(value, decimals, n);
    return QString::fromLatin1(chars.buffer.data(), chars.size);
}

bool TFixFloat::ToStringIs(int n, QStringView text) const
{
    if (IsEmpty())
        return text.isEmpty();
    const FixFloatChars chars = fixFloatChars(value, decimals, n);
    if (text.size() != chars.size)
        return false;
    for (qsizetype i = 0; i < chars.size; ++i) {
        if (text[i].unicode() != char16_t(chars.buffer[std::size_t(i)]))
            return false;
    }
    return true;
}

std::optional<std::int32_t> ParseScaledNumber(QStringView text, int decimals)
{
    text = platform::trimmedView(text);
    if (!IsNumberText(text))
        return std::nullopt;
    return parseScaled(text, decimals);
}

bool TFixFloat::FromString(const QString &text)
{
    if (const std::optional<std::int64_t> number = ShortPlainScaled(text, decimals)) {
        if (!fitsStoredInt(*number))
            return false;
        value = std::int32_t(*number);
        return true;
    }
    const QStringView trimmed = platform::trimmedView(text);
    if (trimmed.isEmpty()) {
        Clear();
        return true;
    }
    const std::optional<std::int32_t> number = ParseScaledNumber(trimmed, decimals);
    if (!number)
        return false;
    value = *number;
    return true;
}

TFixFloat &TFixFloat::SetText(const QString &text)
{
    FromString(text);
    return *this;
}

TFixFloat &TFixFloat::SetDouble(double x)
{
    if (IsNoValueDouble(x) || !std::isfinite(x)) {
        Clear();
        return *this;
    }
    const double scaled = std::round(x * DoublePowersOfTen[decimals]);
    // Outside the span the number is not representable: empty, never a wrapped integer.
    if (std::abs(scaled) > 4294967296.0 || !fitsStoredInt(std::int64_t(scaled)))
        Clear();
    else
        value = std::int32_t(scaled);
    return *this;
}

// One correctly rounded division of two exact doubles: the closest double to the decimal number.
double TFixFloat::AsDouble() const
{
    if (IsEmpty())
        return NoValueDouble;
    return double(value) / DoublePowersOfTen[decimals];
}

std::int32_t TFixFloat::IntegerPart() const
{
    if (IsEmpty())
        return NoValueInt;
    return value / PowersOfTen[decimals];
}

bool TFixFloat::operator<(const TFixFloat &other) const
{
    if (IsEmpty())
        return !other.IsEmpty();
    if (other.IsEmpty())
        return false;
    return compareNumbers(*this, other) < 0;
}

bool TFixFloat::operator>(const TFixFloat &other) const
{
    if (IsEmpty())
        return false;
    if (other.IsEmpty())
        return true;
    return compareNumbers(*this, other) > 0;
}

bool TFixFloat::operator>=(const TFixFloat &other) const
{
    if (IsEmpty())
        return false;
    if (other.IsEmpty())
        return true;
    return compareNumbers(*this, other) >= 0;
}

} // namespace zandrel
