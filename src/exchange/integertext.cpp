#include "exchange/integertext.h"

#include "platform/numberformat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace {
// A boring's records repeat small numbers thousands of times (blow counts, penetrations, codes, percentages), codes
// zero-filled to two or three digits: their texts are made once and shared, so a write neither formats nor
// allocates them again.
constexpr int kSharedCount = 1000;
constexpr int kWidestFill = 3; // the digits of the largest shared number

// The texts of every fill from one digit to kWidestFill, side by side in one block that lives as long as the
// program, each followed by a null; each shared text only points into it, so a copy counts no references.
struct SharedIntegerTexts
{
    std::vector<char16_t> units;
    std::array<std::vector<QString>, kWidestFill> byFill; // [minDigits - 1][value]
};

const SharedIntegerTexts &sharedIntegerTexts()
{
    static const SharedIntegerTexts shared = [] {
        SharedIntegerTexts made;
        std::vector<qsizetype> ends;
        for (int fill = 1; fill <= kWidestFill; ++fill) {
            for (int value = 0; value < kSharedCount; ++value) {
                const QString text = platform::formatInteger(value, fill);
                made.units.insert(made.units.end(), text.utf16(), text.utf16() + text.size());
                ends.push_back(qsizetype(made.units.size()));
                made.units.push_back(u'\0'); // as any string's units are
            }
        }
        qsizetype start = 0;
        std::size_t next = 0;
        for (std::vector<QString> &texts : made.byFill) {
            texts.reserve(std::size_t(kSharedCount));
            for (int value = 0; value < kSharedCount; ++value) {
                const qsizetype end = ends[next++];
                texts.push_back(
                    QString::fromRawData(reinterpret_cast<const QChar *>(made.units.data() + start), end - start));
                start = end + 1;
            }
        }
        return made;
    }();
    return shared;
}
} // namespace

QString IntegerText(std::int64_t value, int minDigits)
{
    if (value >= 0 && value < kSharedCount && minDigits <= kWidestFill)
        return sharedIntegerTexts().byFill[std::size_t(std::max(minDigits, 1) - 1)][std::size_t(value)];
    return platform::formatInteger(value, minDigits);
}

bool IsIntegerText(std::int64_t value, int minDigits, QStringView text)
{
    if (value >= 0 && value < kSharedCount && minDigits <= kWidestFill) {
        const QString &shared = sharedIntegerTexts().byFill[std::size_t(std::max(minDigits, 1) - 1)][std::size_t(value)];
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
