#include "foundation/values/exponential.h"

#include "foundation/values/numbertext.h"
#include "platform/numberformat.h"
#include "platform/numberparse.h"
#include "platform/text.h"

#include <cmath>
#include <limits>

namespace zandrel {

TExponential::TExponential()
    : TExponential(2)
{
}

TExponential::TExponential(std::uint16_t decimals, std::int32_t exponentWidth, std::int32_t mantissa)
    : TFixFloat(decimals, mantissa, KindExponential) // throws the designed false for 9 or more decimals
    , exponentWidth(exponentWidth)
{
}

TExponential &TExponential::operator=(const TExponential &other)
{
    if (this == &other)
        return *this;
    TFixFloat::operator=(other);
    exponent = other.exponent;
    return *this;
}

// The mantissa may be this value itself (x.Assign(x, x.GetExponent() - 2) moves the exponent alone): the rescale
// then does nothing, the exponent is still set.
void TExponential::Assign(const TFixFloat &mantissa, std::int32_t newExponent)
{
    TFixFloat::operator=(mantissa);
    exponent = newExponent;
}

QString TExponential::ToString() const
{
    if (IsEmpty())
        return {};
    QString text = TFixFloat::ToString();
    text.append(QLatin1Char('E'));
    if (exponent >= 0)
        text.append(QLatin1Char('+'));
    if (exponentWidth == -1)
        text.append(QString::number(exponent));
    else
        text.append(platform::formatInteger(exponent, 2));
    return text;
}

// 1. Trim. 2. With an "E" (either case) the text after the first one must be a whole number, which becomes the
// exponent; without one the exponent becomes 0. 3. The text before it must be number text (the exponent has
// changed by then). 4.-5. The mantissa is shifted so that at most one digit stands before the point, the
// exponent growing by the places moved ("123.45" -> "1.2345", +2; "12345" -> "1.2345", +4); texts with one
// digit or none before the point stay ("0.00123" keeps exponent 0: this is not a normaliser). 6. The mantissa is
// rounded to the own decimals by the decimal parse. 7. The sign goes back on.
// An exponent that would leave the 32-bit range fails the parse before the mantissa changes.
bool TExponential::FromString(const QString &text)
{
    QStringView trimmed = platform::trimmedView(text);
    QStringView mantissaText = trimmed;
    const qsizetype mark = trimmed.indexOf(u'E', 0, Qt::CaseInsensitive);
    std::int64_t newExponent = 0;
    if (mark >= 0) {
        const std::optional<std::int32_t> written = platform::parseInt32(trimmed.sliced(mark + 1));
        if (!written)
            return false;
        newExponent = *written;
        mantissaText = trimmed.first(mark);
    }
    exponent = std::int32_t(newExponent);
    if (!IsNumberText(mantissaText))
        return false;

    const bool negative = mantissaText.front() == u'-';
    if (mantissaText.front() == u'-' || mantissaText.front() == u'+')
        mantissaText = mantissaText.sliced(1);
    const qsizetype point = mantissaText.indexOf(u'.');
    const qsizetype before = point < 0 ? mantissaText.size() : point;
    QString shifted;
    if (before >= 2) {
        shifted.reserve(mantissaText.size() + 1);
        shifted.append(mantissaText.first(1));
        shifted.append(QLatin1Char('.'));
        shifted.append(mantissaText.sliced(1, before - 1));
        if (point >= 0)
            shifted.append(mantissaText.sliced(point + 1));
        newExponent += before - 1;
        if (newExponent > std::numeric_limits<std::int32_t>::max())
            return false;
    } else {
        shifted = mantissaText.toString();
    }
    TFixFloat::FromString(shifted); // cannot fail: one digit before the point always fits
    exponent = std::int32_t(newExponent);
    if (negative)
        value = -value;
    return true;
}

TExponential &TExponential::SetText(const QString &text)
{
    FromString(text);
    return *this;
}

TExponential &TExponential::SetDouble(double x)
{
    if (IsNoValueDouble(x) || !std::isfinite(x)) {
        Clear();
        exponent = 0;
        return *this;
    }
    FromString(platform::formatExponential(x, 8, 8));
    return *this;
}

double TExponential::AsDouble() const
{
    return TextToFloatDefault(ToString(), NoValueDouble);
}

} // namespace zandrel
