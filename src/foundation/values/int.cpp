/*
 * Reads, writes and offsets whole numbers that may be empty, emptiness being the marker NoValueInt
 * in value itself. FromString tries ShortPlainInteger first and falls back to a digit loop that
 * also copes with blanks, a plus sign and trailing characters. Sums and the loop's numbers are
 * formed in 64 bits and stored only if fitsStoredInt accepts them.
 */
#include "foundation/values/int.h"

#include "foundation/values/shortplainnumber.h"
#include "platform/numberformat.h"
#include "platform/text.h"

namespace zandrel {

TInt::TInt(const TInt &source, std::int32_t offset)
    : TBasicNumeric(source.value, source.kind)
{
    // Adding to the marker would turn it into an ordinary number: -2147483640 + 5 is -2147483635,
    // which no longer counts as empty.
    if (source.IsEmpty() || IsNoValue(offset))
        return;
    const std::int64_t sum = std::int64_t(source.value) + offset;
    value = fitsStoredInt(sum) ? std::int32_t(sum) : NoValueInt;
    kind = KindInt;
}

TInt &TInt::operator=(const QString &text)
{
    FromString(text);
    return *this;
}

QString TInt::ToString() const
{
    return IsEmpty() ? QString() : QString::number(value);
}

bool TInt::FromString(const QString &text)
{
    // Nine digits at most, so no range test is needed; "1234567890" goes on to the loop below.
    if (const std::optional<std::int32_t> number = ShortPlainInteger(text)) {
        value = *number;
        return true;
    }
    const QStringView trimmed = platform::trimmedView(text);
    if (trimmed.isEmpty()) {
        Clear();
        return true;
    }
    qsizetype i = 0;
    const bool negative = trimmed[0] == u'-';
    if (trimmed[0] == u'-' || trimmed[0] == u'+')
        ++i;
    std::int64_t magnitude = 0;
    qsizetype digits = 0;
    bool tooLarge = false;
    for (; i < trimmed.size() && trimmed[i].unicode() >= u'0' && trimmed[i].unicode() <= u'9'; ++i, ++digits) {
        magnitude = magnitude * 10 + (trimmed[i].unicode() - u'0');
        if (magnitude > std::int64_t(1) << 32) {
            tooLarge = true;
            magnitude = std::int64_t(1) << 32; // keeps accumulating from overflowing; the number is refused anyway
        }
    }
    if (digits == 0) {
        Clear();
        return false;
    }
    // The sign comes before the range test, so "-2147483648" is stored while "2147483648" is
    // refused.
    const std::int64_t number = negative ? -magnitude : magnitude;
    // Beyond the model: keep what was there rather than store a number that was not typed.
    if (tooLarge || !fitsStoredInt(number))
        return false;
    value = std::int32_t(number);
    return i == trimmed.size();
}

QString TInt::Format(const QString &pattern) const
{
    if (IsEmpty())
        return {};
    return platform::formatInteger(value, int(pattern.count(QLatin1Char('0'))));
}

} // namespace zandrel
