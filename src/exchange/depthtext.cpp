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

// The decimals of depth's text: its own, less the zeros that end them, fewest at least.
int writtenDecimals(const zandrel::TFixFloat &depth, int fewest)
{
    int decimals = depth.decimals;
    std::int32_t digits = depth.value;
    while (decimals > fewest && digits % 10 == 0) {
        digits /= 10;
        --decimals;
    }
    return std::max(decimals, fewest);
}

// The index of depth's text among the shared texts: a depth of whole hundredths within the first hundred metres,
// written with two decimals; nullopt for any other.
std::optional<std::size_t> sharedIndex(const zandrel::TFixFloat &depth, int fewest)
{
    if (fewest != 2 || depth.IsEmpty() || depth.value < 0 || depth.decimals < 2)
        return std::nullopt;
    const std::int64_t step = powerOfTen(depth.decimals - 2);
    if (std::int64_t(depth.value) % step != 0)
        return std::nullopt;
    const std::int64_t hundredths = std::int64_t(depth.value) / step;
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

QString DepthText(const zandrel::TFixFloat &depth, int fewest)
{
    if (const std::optional<std::size_t> index = depthtext_detail::sharedIndex(depth, fewest))
        return depthtext_detail::sharedTexts()[*index];
    if (depth.IsEmpty())
        return {};
    return depth.ToString(depthtext_detail::writtenDecimals(depth, fewest));
}

bool IsDepthText(const zandrel::TFixFloat &depth, QStringView text, int fewest)
{
    if (const std::optional<std::size_t> index = depthtext_detail::sharedIndex(depth, fewest))
        return depthtext_detail::isSharedText(*index, text);
    if (depth.IsEmpty())
        return text.isEmpty();
    return depth.ToStringIs(depthtext_detail::writtenDecimals(depth, fewest), text);
}
