#include "exchange/integertext.h"

#include "platform/numberformat.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {
// A boring's records repeat small numbers thousands of times (blow counts, penetrations, codes, percentages):
// their texts are made once and shared, so a write neither formats nor allocates them again.
constexpr int kSharedCount = 1000;

const std::array<QString, kSharedCount> &sharedTexts()
{
    static const std::array<QString, kSharedCount> texts = [] {
        std::array<QString, kSharedCount> made;
        for (int i = 0; i < kSharedCount; ++i)
            made[std::size_t(i)] = QString::number(i);
        return made;
    }();
    return texts;
}

int digitCount(std::int64_t value)
{
    return value < 10 ? 1 : value < 100 ? 2 : 3;
}
} // namespace

QString IntegerText(std::int64_t value, int minDigits)
{
    if (value >= 0 && value < kSharedCount && digitCount(value) >= minDigits)
        return sharedTexts()[std::size_t(value)];
    return platform::formatInteger(value, minDigits);
}

bool IsIntegerText(std::int64_t value, int minDigits, QStringView text)
{
    if (value >= 0 && value < kSharedCount && digitCount(value) >= minDigits) {
        const QString &shared = sharedTexts()[std::size_t(value)];
        return shared.size() == text.size() && std::equal(text.begin(), text.end(), shared.begin());
    }
    std::array<char, 24> digits;
    const auto magnitude = value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    const qsizetype count = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr - digits.data();
    const qsizetype sign = value < 0 ? 1 : 0;
    const qsizetype zeros = std::max<qsizetype>(minDigits - count, 0);
    if (text.size() != sign + zeros + count || (sign != 0 && text[0] != u'-'))
        return false;
    for (qsizetype i = sign; i < sign + zeros; ++i) {
        if (text[i] != u'0')
            return false;
    }
    for (qsizetype i = 0; i < count; ++i) {
        if (text[sign + zeros + i].unicode() != char16_t(digits[std::size_t(i)]))
            return false;
    }
    return true;
}
