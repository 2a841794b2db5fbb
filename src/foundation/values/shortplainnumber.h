#pragma once

#include "foundation/values/novalue.h"

#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <optional>

// The form nearly every number text of a file has ("12.35", "-0.5", "7", "00012"): an optional "-", one to nine
// ASCII digits, optionally "." and one to nine more, nothing else (no blank, no "+"). A number of that form is read
// digit by digit straight into the stored integer; every other text goes the general way (trim, syntax check,
// parse), which gives the same number for a text of this form. Inline: these run once per number of a file.
namespace zandrel {

struct ShortPlainNumber
{
    bool negative = false;
    // At most nine digits: never beyond 32 bits, never the empty marker.
    std::int32_t whole = 0;
    // The digits after the point; empty when the text has no point (a point always has a digit after it).
    QStringView fraction;
};

// The parts of a short plain number text; nullopt for every other text.
inline std::optional<ShortPlainNumber> SplitShortPlainNumber(QStringView text)
{
    constexpr qsizetype kMostDigits = 9;
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    ShortPlainNumber parts;
    if (p != end && *p == u'-') {
        parts.negative = true;
        ++p;
    }
    const char16_t *const wholeBegin = p;
    std::int32_t whole = 0;
    for (; p != end && isDigit(*p) && p - wholeBegin < kMostDigits; ++p)
        whole = whole * 10 + (*p - u'0');
    if (p == wholeBegin)
        return std::nullopt;
    parts.whole = whole;
    if (p == end)
        return parts;
    // A tenth whole digit stops here too.
    if (*p != u'.')
        return std::nullopt;
    ++p;
    const qsizetype fractionSize = end - p;
    if (fractionSize == 0 || fractionSize > kMostDigits)
        return std::nullopt;
    for (const char16_t *q = p; q != end; ++q) {
        if (!isDigit(*q))
            return std::nullopt;
    }
    parts.fraction = QStringView(p, fractionSize);
    return parts;
}

// The number of a short plain number text as the integer of a fixed-point value with `decimals` decimals (0 to
// 8), worked out exactly in 64 bits: the fraction's first `decimals` digits, the next digit alone rounding the
// magnitude up from 5; with 0 decimals the fraction is cut. Whether the result fits a stored integer is the
// caller's test (fitsStoredInt). nullopt for every other text and for decimals outside 0 to 8.
inline std::optional<std::int64_t> ShortPlainScaled(QStringView text, int decimals)
{
    if (decimals < 0 || decimals > MaxDecimals)
        return std::nullopt;
    const std::optional<ShortPlainNumber> parts = SplitShortPlainNumber(text);
    if (!parts)
        return std::nullopt;
    std::int64_t magnitude = std::int64_t(parts->whole) * PowersOfTen[std::size_t(decimals)];
    if (decimals > 0 && !parts->fraction.isEmpty()) {
        const QStringView fraction = parts->fraction;
        const qsizetype kept = std::min<qsizetype>(fraction.size(), decimals);
        std::int64_t digits = 0;
        for (qsizetype k = 0; k < kept; ++k)
            digits = digits * 10 + (fraction[k].unicode() - u'0');
        magnitude += digits * PowersOfTen[std::size_t(decimals - kept)];
        if (fraction.size() > decimals && fraction[decimals].unicode() >= u'5')
            ++magnitude;
    }
    return parts->negative ? -magnitude : magnitude;
}

// The whole number of a short plain number text without a point; nullopt for every other text.
inline std::optional<std::int32_t> ShortPlainInteger(QStringView text)
{
    const std::optional<ShortPlainNumber> parts = SplitShortPlainNumber(text);
    if (!parts || !parts->fraction.isEmpty())
        return std::nullopt;
    return parts->negative ? -parts->whole : parts->whole;
}

} // namespace zandrel
