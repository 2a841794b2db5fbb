#include "exchange/depthtext.h"

#include "exchange/sharedtextblock.h"

#include "foundation/values/fixfloat.h"
#include "foundation/values/novalue.h"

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
    if (exponent >= 0 && std::size_t(exponent) < zandrel::PowersOfTen.size())
        return zandrel::PowersOfTen[std::size_t(exponent)];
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

// Whether text is the shared text of hundredths: its whole metres without leading zeros, "." and two decimals
// ("0.05", "12.35"). The text's digits are read back rather than the value's written, which would divide.
bool isSharedText(std::size_t hundredths, QStringView text)
{
    static_assert(kSharedHundredths <= 10000, "at most two digits of whole metres");
    const qsizetype size = text.size();
    if (size < 4 || size > 5 || text[size - 3] != u'.' || (size == 5 && text[0] == u'0'))
        return false;
    std::size_t read = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (i == size - 3)
            continue;
        if (c < u'0' || c > u'9')
            return false;
        read = read * 10 + (c - u'0');
    }
    return read == hundredths;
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
    if (const std::optional<std::size_t> index = depthtext_detail::sharedIndex(depth))
        return depthtext_detail::isSharedText(*index, text);
    return depth.ToStringIs(2, text);
}
