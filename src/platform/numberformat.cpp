#include "platform/numberformat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

using Buffer = std::array<char, 512>;

// |value| = significand * 2^exponent with an odd significand (value finite and not zero).
struct BinaryValue
{
    std::uint64_t significand;
    int exponent;
};

BinaryValue decompose(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = int((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    BinaryValue result = biased == 0 ? BinaryValue{fraction, -1074}
                                     : BinaryValue{fraction | (std::uint64_t(1) << 52), biased - 1075};
    const int zeros = std::countr_zero(result.significand);
    result.significand >>= zeros;
    result.exponent += zeros;
    return result;
}

QString special(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Adds one unit of the last digit to the magnitude written in [begin, end) (digits and at most one "."), growing
// the text by a leading "1" when the carry runs out of digits. Returns the new end.
char *incrementMagnitude(char *begin, char *end)
{
    for (char *p = end; p != begin;) {
        --p;
        if (*p == '.')
            continue;
        if (*p != '9') {
            ++*p;
            return end;
        }
        *p = '0';
    }
    std::copy_backward(begin, end, end + 1);
    *begin = '1';
    return end + 1;
}

QString finish(char *begin, char *end)
{
    // "-0.00" reads as a negative number that is not there.
    if (*begin == '-' && std::all_of(begin + 1, end, [](char c) { return c == '0' || c == '.'; }))
        ++begin;
    return QString::fromLatin1(begin, end - begin);
}

int decimalDigitCount(unsigned __int128 n)
{
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

void appendExponent(QString &text, int exponent, int minDigits)
{
    text.append(QLatin1Char('E'));
    text.append(exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'));
    text.append(formatInteger(std::abs(exponent), minDigits));
}

} // namespace

QString formatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return special(value);
    decimals = std::clamp(decimals, 0, 40);
    Buffer buffer;
    char *const begin = buffer.data();
    if (value == 0.0)
        value = 0.0; // drops the sign of -0.0
    // The binary value has exactly -exponent decimals; it lies half-way between two results only when that is
    // one more than asked for (its last digit is then a 5). The standard conversion breaks such ties to even.
    const bool tie = value != 0.0 && -decompose(value).exponent == decimals + 1;
    auto result = std::to_chars(begin, buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                tie ? decimals + 1 : decimals);
    char *end = result.ptr;
    if (tie) {
        --end; // the 5
        if (decimals == 0)
            --end; // the point before it
        end = incrementMagnitude(*begin == '-' ? begin + 1 : begin, end);
    }
    return finish(begin, end);
}

QString formatExponential(double value, int decimals, int minExponentDigits)
{
    if (!std::isfinite(value))
        return special(value);
    decimals = std::clamp(decimals, 0, 30);
    minExponentDigits = std::clamp(minExponentDigits, 1, 9);
    QString text;
    if (value == 0.0) {
        text = decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
        appendExponent(text, 0, minExponentDigits);
        return text;
    }

    // Exactly, |value| = digits * 10^scale with digits not ending in 0 whenever the value can be a tie: it is
    // one only when those digits are one more than the kept ones and the last is a 5.
    const BinaryValue binary = decompose(value);
    const int keep = decimals + 1;
    unsigned __int128 limit = 1;
    for (int i = 0; i < keep + 1; ++i)
        limit *= 10;
    unsigned __int128 digits = 0;
    int scale = 0;
    if (binary.exponent < 0) {
        digits = binary.significand;
        for (int i = 0; i < -binary.exponent && digits < limit; ++i)
            digits *= 5;
        scale = binary.exponent;
    } else if (binary.exponent <= 22) {
        std::uint64_t power = 1;
        for (int i = 0; i < binary.exponent; ++i)
            power *= 5;
        if (binary.significand % power == 0) {
            digits = binary.significand / power;
            scale = binary.exponent;
        }
    }
    if (digits != 0 && digits < limit && digits % 10 == 5 && decimalDigitCount(digits) == keep + 1) {
        unsigned __int128 rounded = digits / 10 + 1;
        int exponent = keep + scale;
        if (decimalDigitCount(rounded) > keep) {
            rounded /= 10;
            ++exponent;
        }
        Buffer buffer;
        char *p = buffer.data() + buffer.size();
        for (int i = 0; i < keep; ++i) {
            *--p = char('0' + int(rounded % 10));
            rounded /= 10;
        }
        if (value < 0)
            text.append(QLatin1Char('-'));
        text.append(QLatin1Char(*p));
        if (decimals > 0) {
            text.append(QLatin1Char('.'));
            text.append(QLatin1String(p + 1, decimals));
        }
        appendExponent(text, exponent, minExponentDigits);
        return text;
    }

    Buffer buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, decimals);
    const char *mark = std::find(buffer.data(), result.ptr, 'e');
    int exponent = 0;
    const char *exponentBegin = mark + 1;
    if (*exponentBegin == '+')
        ++exponentBegin;
    std::from_chars(exponentBegin, result.ptr, exponent);
    text = QString::fromLatin1(buffer.data(), mark - buffer.data());
    appendExponent(text, exponent, minExponentDigits);
    return text;
}

QString formatInteger(std::int64_t value, int minDigits)
{
    std::array<char, 24> digits;
    auto magnitude = value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const qsizetype count = result.ptr - digits.data();
    // Written in place at its final size: writers format thousands of codes and counts per boring.
    const qsizetype zeros = std::max<qsizetype>(qsizetype(minDigits) - count, 0);
    QString text(qsizetype(value < 0) + zeros + count, Qt::Uninitialized);
    QChar *out = text.data();
    if (value < 0)
        *out++ = QLatin1Char('-');
    out = std::fill_n(out, zeros, QLatin1Char('0'));
    std::transform(digits.data(), result.ptr, out, [](char digit) { return QLatin1Char(digit); });
    return text;
}

} // namespace platform
