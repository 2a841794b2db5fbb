/*
 * Turns UTF-16 text into integers, doubles and hexadecimal digit values without consulting the
 * user's locale. The 32-bit reader narrows the 64-bit reader's result, while the double reader
 * lets a syntax check pass the text before std::from_chars converts it. Failure comes back as
 * nullopt, or as -1 for a hexadecimal digit, and no state is kept between calls.
 */
#include "platform/numberparse.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace platform {

namespace {
// QChar::isDigit would also accept full-width and other Unicode digits, which the digit arithmetic
// and the casts to char below cannot take.
bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The decimal syntax of the header.
bool matchesDecimalSyntax(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        if (isDigit(text[i]))
            ++digits;
        else if (text[i] == u'.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (i == n)
        return true;
    // A second point also ends the loop above and is refused here: "1.2.3" stops at its second
    // ".".
    if (text[i] != u'e' && text[i] != u'E')
        return false;
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i == n)
        return false;
    for (; i < n; ++i) {
        if (!isDigit(text[i]))
            return false;
    }
    return true;
}
} // namespace

std::optional<std::int64_t> parseInt64(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == n)
        return std::nullopt;
    // Accumulate the magnitude as unsigned so that the most negative number is reachable.
    constexpr std::uint64_t limitPositive = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    const std::uint64_t limit = negative ? limitPositive + 1 : limitPositive;
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        const unsigned digit = text[i].unicode() - u'0';
        // Tested before multiplying, so magnitude cannot wrap. With the positive limit
        // 9223372036854775807 and magnitude 922337203685477580, a digit 7 gives the bound
        // 922337203685477580 and passes, while 8 gives 922337203685477579 and is refused.
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // A magnitude of 2^63 has no positive std::int64_t, so negating it after the cast would
    // overflow; the minimum is returned directly.
    if (negative)
        return magnitude == limit ? std::numeric_limits<std::int64_t>::min() : -std::int64_t(magnitude);
    return std::int64_t(magnitude);
}

std::optional<std::int32_t> parseInt32(QStringView text)
{
    const std::optional<std::int64_t> wide = parseInt64(text);
    if (!wide || *wide < std::numeric_limits<std::int32_t>::min() || *wide > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(*wide);
}

std::optional<double> parseDouble(QStringView text)
{
    if (!matchesDecimalSyntax(text))
        return std::nullopt;
    // The syntax check has made the text pure ASCII; from_chars takes no "+".
    if (text.front() == u'+')
        text = text.sliced(1);
    std::array<char, 96> small;
    std::string large;
    char *begin = small.data();
    if (text.size() > qsizetype(small.size())) {
        large.resize(size_t(text.size()));
        begin = large.data();
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        begin[i] = char(text[i].unicode());
    const char *end = begin + text.size();
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(begin, end, value, std::chars_format::general);
    // Text out of range, such as "1e999", sets ec and leaves value at 0.0, so value counts only
    // after this check.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace platform
