#include "foundation/values/cellvalidation.h"

#include "foundation/values/exponentialtext.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/numbertext.h"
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

bool HoldsDecimals(const QString &text, int decimals)
{
    if (!IsNumberText(text))
        return true;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return true;
    for (qsizetype i = point + 1 + decimals; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('0'))
            return false;
    }
    return true;
}

QString NumberRefusalMessage(const QString &field, const QString &text, int decimals)
{
    if (!HoldsDecimals(platform::trimmed(text), decimals)) {
        return decimals == 0 ? field + QStringLiteral("には整数を入力してください")
                             : field + QStringLiteral("には小数第%1位までの数値を入力してください").arg(decimals);
    }
    return field + QStringLiteral("に入力できる数値ではありません");
}

} // namespace zandrel
