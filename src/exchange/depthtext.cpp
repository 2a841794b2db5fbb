#include "exchange/depthtext.h"

#include "foundation/values/fixfloat.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace depthtext_detail {
// Nearly every depth a boring writes lies within its first hundred metres, and the same depths recur in family
// after family: their texts are made once and shared, so a write neither formats nor allocates them again.
constexpr std::int64_t kSharedHundredths = 10000;

// The texts lie side by side in one block that lives as long as the program, each followed by a null, and each
// shared text only points into it: a copy counts no references and touches no other memory.
const std::vector<QString> &sharedTexts()
{
    struct Texts
    {
        std::vector<char16_t> units;
        std::vector<QString> texts;
    };
    static const Texts shared = [] {
        Texts made;
        std::vector<qsizetype> ends;
        ends.reserve(std::size_t(kSharedHundredths));
        for (std::int64_t i = 0; i < kSharedHundredths; ++i) {
            const QString text = zandrel::TFixFloat(2, std::int32_t(i)).ToString(2);
            made.units.insert(made.units.end(), text.utf16(), text.utf16() + text.size());
            ends.push_back(qsizetype(made.units.size()));
            made.units.push_back(u'\0'); // as any string's units are
        }
        made.texts.reserve(ends.size());
        qsizetype start = 0;
        for (const qsizetype end : ends) {
            made.texts.push_back(
                QString::fromRawData(reinterpret_cast<const QChar *>(made.units.data() + start), end - start));
            start = end + 1;
        }
        return made;
    }();
    return shared.texts;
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
