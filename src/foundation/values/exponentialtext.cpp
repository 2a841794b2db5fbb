#include "foundation/values/exponentialtext.h"

#include "platform/numberformat.h"
#include "platform/numberparse.h"
#include "platform/text.h"

#include <limits>

namespace zandrel {

namespace {
bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}
} // namespace

// The mantissa is read up to an "E": digits and at most one point, after an optional sign. Its significant
// digits then go behind one leading digit, the exponent counting the places the point moved. Leading zeros of
// the whole part are skipped like those after the point, so "0012.5" is 1.25E+01 (12.5), not a cut 0.01E+03.
std::optional<QString> normalizedExponentialText(QStringView text, int decimals)
{
    decimals = std::max(decimals, 0);
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        ++i;
    }
    QString whole;
    QString fraction;
    bool point = false;
    bool nonZero = false;
    bool mark = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            nonZero = nonZero || c != u'0';
            (point ? fraction : whole).append(c);
        } else if (c == u'.') {
            if (point)
                return std::nullopt;
            point = true;
        } else if (c == u'E' || c == u'e') {
            mark = true;
            ++i;
            break;
        } else {
            return std::nullopt;
        }
    }
    if (whole.isEmpty() && fraction.isEmpty() && !point)
        return std::nullopt; // a sign alone, or an exponent without a mantissa

    QString result;
    if (!nonZero) {
        result = decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
        result.append(QLatin1String("E+00"));
        return result;
    }

    QString digits;
    std::int64_t exponent = 0;
    qsizetype leadingZeros = 0;
    while (leadingZeros < whole.size() && whole[leadingZeros] == u'0')
        ++leadingZeros;
    if (leadingZeros < whole.size()) {
        digits = whole.sliced(leadingZeros) + fraction;
        exponent = whole.size() - leadingZeros - 1;
    } else {
        qsizetype skipped = 0;
        while (fraction[skipped] == u'0')
            ++skipped;
        digits = fraction.sliced(skipped);
        exponent = -(skipped + 1);
    }

    if (mark && i < text.size()) {
        const std::optional<std::int32_t> written = platform::parseInt32(text.sliced(i));
        if (!written)
            return std::nullopt;
        exponent += *written;
        if (exponent < std::numeric_limits<std::int32_t>::min() || exponent > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }

    if (negative)
        result.append(QLatin1Char('-'));
    result.append(digits[0]);
    if (decimals > 0) {
        result.append(QLatin1Char('.'));
        result.append(QStringView(digits).sliced(1).first(std::min<qsizetype>(decimals, digits.size() - 1)));
        for (qsizetype k = digits.size() - 1; k < decimals; ++k)
            result.append(QLatin1Char('0'));
    }
    result.append(QLatin1Char('E'));
    result.append(exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'));
    result.append(platform::formatInteger(exponent < 0 ? -exponent : exponent, 2));
    return result;
}

TExponential TextToExponential(const QString &text, std::uint16_t decimals, int exponentWidth)
{
    TExponential result(decimals, exponentWidth);
    const QStringView trimmed = platform::trimmedView(text);
    if (trimmed.isEmpty())
        return result;
    if (const std::optional<QString> normalized = normalizedExponentialText(trimmed, decimals))
        result.SetText(*normalized);
    return result;
}

} // namespace zandrel
