#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

// Reading numbers from text without the C library's locale: these accept exactly the syntax below, whatever
// the user's locale, and never skip blanks (callers trim first, by platform::trimmedView()).
namespace platform {

// Integer syntax: an optional "+" or "-" followed by one or more ASCII digits 0-9, and nothing else. No blanks,
// no hexadecimal or octal prefixes, no digit-group separators, no full-width digits. Leading zeros are allowed.
// nullopt when the text does not match or the number leaves the 64-bit (or 32-bit) range.
std::optional<std::int64_t> parseInt64(QStringView text);
std::optional<std::int32_t> parseInt32(QStringView text);

// Decimal syntax: an optional "+" or "-", then digits with at most one "." (at least one digit in all: "5.",
// ".5" and "5" are numbers, "." is not), then optionally "e" or "E", an optional sign and one or more digits.
// The point is always "."; "inf", "nan" and hexadecimal floats are refused.
// nullopt when the text does not match or its magnitude is beyond the double range (too large, or so small
// that it would read as zero although it has non-zero digits). The result is the correctly rounded double.
std::optional<double> parseDouble(QStringView text);

// The value of one hexadecimal digit of either case (0-9, A-F, a-f); -1 for any other character.
int hexDigitValue(QChar c);

} // namespace platform
