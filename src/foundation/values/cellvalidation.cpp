#include "foundation/values/cellvalidation.h"

#include "foundation/values/exponentialtext.h"
#include "foundation/values/fixfloat.h"
#include "platform/text.h"

#include <optional>

namespace zandrel {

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

} // namespace zandrel
