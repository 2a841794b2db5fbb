#include "foundation/values/cellvalidation.h"

#include "foundation/values/exponentialtext.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/numbertext.h"
#include "platform/numberfield.h"
#include "platform/text.h"

#include <optional>

namespace zandrel {

namespace {

// Every number the rule reads, whatever its digits: a double gives back no more than 15 significant ones.
constexpr int kDigitsAnyNumberHolds = 15;

platform::NumberReading readAnyNumber(const QString &text)
{
    return platform::readNumberField(platform::NumberField::withSignificantDigits({}, kDigitsAnyNumberHolds), text);
}

} // namespace

// A text that is no number is refused like a negative one, whether negatives are allowed or not: accepting it
// would empty the cell and lose the number it held.
bool NormalizeDecimalText(QString &cell, const QString &previous, std::uint16_t decimals, bool allowNegative)
{
    cell = platform::trimmed(cell);
    if (cell.isEmpty())
        return true;
    TFixFloat number(decimals);
    if (number.FromString(cell) && (allowNegative || number >= TFixFloat(0, 0))) {
        cell = number.ToString(decimals);
        return true;
    }
    cell = previous;
    return false;
}

bool NormalizeExpText(QString &cell, int decimals)
{
    const std::optional<QString> normalized = normalizedExponentialText(platform::trimmedView(cell), decimals);
    if (!normalized)
        return false;
    cell = *normalized;
    return true;
}

bool ValidateTextOrRestore(QString &cell, const QString &previous, int decimals)
{
    cell = platform::trimmed(cell);
    if (cell.isEmpty())
        return true;
    if (NormalizeExpText(cell, decimals))
        return true;
    cell = previous;
    return false;
}

bool HoldsDecimals(const QString &text, int decimals)
{
    // Only a number the rule reads can have a digit too many; whatever else the text is, the field's check says.
    return !readAnyNumber(text).isNumber()
           || !platform::readNumberField(platform::NumberField::withDecimals({}, decimals), text).isRefused();
}

QString NumberRefusalMessage(const QString &field, const QString &text, int decimals)
{
    const platform::NumberReading reading =
        platform::readNumberField(platform::NumberField::withDecimals(field, decimals), text);
    return reading.isRefused() ? reading.refusal : platform::notANumberMessage(field);
}

} // namespace zandrel
