#include "exchange/depthtext.h"

#include "exchange/sharedtextblock.h"

#include "foundation/values/fixfloat.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace depthtext_detail {
// Nearly every depth a boring writes lies within its first hundred metres, and the same depths recur in family
// after family: their texts are made once and shared, so a write neither formats nor allocates them again.
constexpr std::int64_t kSharedHundredths = 10000;

const TSharedTextBlock &sharedTexts()
{
    static const TSharedTextBlock shared =
        TSharedTextBlock::made(std::size_t(kSharedHundredths), [](std::size_t hundredths) {
            return zandrel::TFixFloat(2, std::int32_t(hundredths)).ToString(2);
        });
    return shared;
}

std::int64_t powerOfTen(int exponent)
{
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// The index of depth's text among the shared texts; nullopt when it has none there.
std::optional<std::size_t> sharedIndex(const zandrel::TFixFloat &depth)
{
    if (depth.IsEmpty() || depth.value < 0 || depth.decimals < 2)
        return std::nullopt;
    // A first dropped digit of 5 or more rounds up, as ToString does for a value that is not negative.
    const std::int64_t step = powerOfTen(depth.decimals - 2);
    const std::int64_t hundredths = (std::int64_t(depth.value) + step / 2) / step;
    if (hundredths >= kSharedHundredths)
        return std::nullopt;
    return std::size_t(hundredths);
}
} // namespace depthtext_detail

QString DepthText(const zandrel::TFixFloat &depth)
{
    if (const std::optional<std::size_t> index = depthtext_detail::sharedIndex(depth))
        return depthtext_detail::sharedTexts()[*index];
    return depth.ToString(2);
}

bool IsDepthText(const zandrel::TFixFloat &depth, QStringView text)
{
    if (const std::optional<std::size_t> index = depthtext_detail::sharedIndex(depth)) {
        const QString &shared = depthtext_detail::sharedTexts()[*index];
        return shared.size() == text.size() && std::equal(text.begin(), text.end(), shared.begin());
    }
    return depth.ToStringIs(2, text);
}
