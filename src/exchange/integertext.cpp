#include "exchange/integertext.h"

#include "exchange/sharedtextblock.h"

#include "platform/numberformat.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {
// A boring's records repeat small numbers thousands of times (blow counts, penetrations, codes, percentages), codes
// zero-filled to two or three digits: their texts are made once and shared, so a write neither formats nor
// allocates them again.
constexpr int kSharedCount = 1000;
constexpr int kWidestFill = 3; // the digits of the largest shared number

// The texts of every fill from one digit to kWidestFill, kSharedCount of each fill after those of the fill before.
const TSharedTextBlock &sharedIntegerTexts()
{
    static const TSharedTextBlock shared =
        TSharedTextBlock::made(std::size_t(kWidestFill * kSharedCount), [](std::size_t index) {
            const int fill = int(index) / kSharedCount + 1;
            return platform::formatInteger(std::int64_t(index) % kSharedCount, fill);
        });
    return shared;
}

bool isShared(std::int64_t value, int minDigits)
{
    return value >= 0 && value < kSharedCount && minDigits <= kWidestFill;
}

const QString &sharedText(std::int64_t value, int minDigits)
{
    return sharedIntegerTexts()[std::size_t(std::max(minDigits, 1) - 1) * kSharedCount + std::size_t(value)];
}
} // namespace

QString IntegerText(std::int64_t value, int minDigits)
{
    if (isShared(value, minDigits))
        return sharedText(value, minDigits);
    return platform::formatInteger(value, minDigits);
}

bool IsIntegerText(std::int64_t value, int minDigits, QStringView text)
{
    if (isShared(value, minDigits)) {
        // The shared text is the digits zero-filled to minDigits: the text's are read back rather than the
        // value's written, which would divide.
        const qsizetype count = value >= 100 ? 3 : value >= 10 ? 2 : 1;
        if (text.size() != std::max<qsizetype>(count, minDigits))
            return false;
        std::int64_t read = 0;
        for (const QChar c : text) {
            if (c < u'0' || c > u'9')
                return false;
            read = read * 10 + (c.unicode() - u'0');
        }
        return read == value;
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
