#include "exchange/integertext.h"

#include "platform/numberformat.h"

#include <array>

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
