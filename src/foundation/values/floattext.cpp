/*
 * Turns a double into text, in fixed or exponential notation by its magnitude, with values next to
 * zero collapsed to "0". A negative n means up to eight decimals with trailing zeros dropped;
 * larger counts are capped at eight. Trimming looks for '.', so the locale's separator goes in
 * last.
 */
#include "foundation/values/floattext.h"

#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "platform/numberformat.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace zandrel {

namespace {

constexpr double ZeroThreshold = 2.220446049250313e-16; // 2^-52

// Removes the trailing zeros of the fraction that ends at `end` in text, then a bare point; when keepOne is set,
// one digit stays after the point.
void trimFraction(QString &text, qsizetype end, bool keepOne)
{
    // The search runs backwards from `end`, so an exponent behind it is left alone. "2.50000000"
    // becomes "2.5"; "3.00000000" becomes "3", or "3.0" with keepOne.
    const qsizetype point = text.lastIndexOf(QLatin1Char('.'), end - 1);
    if (point < 0)
        return;
    qsizetype cut = end;
    const qsizetype keep = keepOne ? point + 2 : point + 1;
    while (cut > keep && text[cut - 1] == u'0')
        --cut;
    if (cut == point + 1)
        cut = point;
    text.remove(cut, end - cut);
}

QString withLocaleSeparator(QString text)
{
    const QChar separator = platform::localeDecimalSeparator();
    if (separator != u'.') {
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        if (point >= 0)
            text[point] = separator;
    }
    return text;
}

} // namespace

QString FloatToTextTrim(double x, int n)
{
    if (IsNoValueDouble(x))
        return {};
    if (std::abs(x) <= ZeroThreshold)
        return QStringLiteral("0");
    QString text;
    if (n > 0) {
        text = platform::formatExponential(x, std::min(n, 8), 2);
    } else if (n == 0) {
        text = platform::formatExponential(x, 0, 1);
    } else {
        text = platform::formatExponential(x, 8, 1);
        // The fraction ends at the "E", so the exponent's own zeros survive.
        trimFraction(text, text.indexOf(QLatin1Char('E')), true);
    }
    return withLocaleSeparator(text);
}

QString FloatToTextAuto(double x, int n, bool trim)
{
    if (IsNoValueDouble(x))
        return {};
    const double magnitude = std::abs(x);
    if (magnitude <= ZeroThreshold)
        return QStringLiteral("0");
    // Both limits count as exponential: 100000 goes there, 99999 stays fixed. `trim` is not passed
    // on, so with n > 0 the mantissa keeps its zeros.
    if (magnitude <= 1e-6 || magnitude >= 1e5)
        return FloatToTextTrim(x, n);
    QString text;
    if (n < 0) {
        text = platform::formatFixed(x, 8);
        trimFraction(text, text.size(), false);
    } else if (n == 0) {
        text = platform::formatFixed(x, 0);
    } else {
        text = platform::formatFixed(x, std::min(n, 8));
        // 0.001 with n = 2 is formatted as "0.00" and trimmed to "0".
        if (trim)
            trimFraction(text, text.size(), false);
    }
    return withLocaleSeparator(text);
}

QString FloatToTextDot(double x, int n, bool trim)
{
    return ToDotDecimal(FloatToTextAuto(x, n, trim));
}

} // namespace zandrel
