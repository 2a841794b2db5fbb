/*
 * Tests texts for number syntax and converts between texts and numbers. On the way out NoValueInt
 * becomes an empty text; on the way in an unreadable text becomes the caller's default. No
 * function keeps state. TextToIntDef tries ShortPlainInteger before the general platform parser.
 * The two syntax tests scan for themselves and convert nothing, so a text of twenty digits passes
 * IsIntegerText and still gets the default from TextToIntDef.
 */
#include "foundation/values/numbertext.h"

#include "foundation/values/novalue.h"
#include "foundation/values/shortplainnumber.h"
#include "platform/numberformat.h"
#include "platform/numberparse.h"
#include "platform/text.h"

#include <optional>

namespace zandrel {

namespace {
// QChar::isDigit would also accept the digits of other scripts.
bool isPlainDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}
} // namespace

QString BoolToText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString IntToTextOrEmpty(std::int32_t value)
{
    return IsNoValue(value) ? QString() : platform::formatInteger(value);
}

QString FormatIntOrEmpty(const QString &pattern, std::int32_t value)
{
    if (IsNoValue(value))
        return {};
    return platform::formatInteger(value, int(pattern.count(QLatin1Char('0'))));
}

std::int32_t IntPower(std::int32_t base, std::int32_t exponent)
{
    if (IsNoValue(base))
        return NoValueInt;
    // NoValueInt is itself negative, so an empty exponent gives 0 as well; an empty base has
    // already won over it.
    if (exponent < 0)
        return 0;
    // Unsigned arithmetic: the wrap-around of 32-bit multiplication without undefined behaviour.
    std::uint32_t result = 1;
    std::uint32_t factor = std::uint32_t(base);
    // Squares factor once per exponent bit and multiplies it into the result where the bit is set.
    // For 3 to the power 5 (binary 101) result becomes 3, factor goes 9, 81, and the last bit
    // gives 3 * 81 = 243.
    for (std::uint32_t e = std::uint32_t(exponent); e != 0; e >>= 1) {
        if (e & 1)
            result *= factor;
        factor *= factor;
    }
    return std::int32_t(result);
}

QString RemoveLineBreaks(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString result = text;
    // Nothing is put in place of a break, so the lines are joined directly: "a", CR, LF, "b"
    // becomes "ab".
    result.remove(QLatin1Char('\r'));
    result.remove(QLatin1Char('\n'));
    return result;
}

QString ToDotDecimal(const QString &text)
{
    const QChar separator = platform::localeDecimalSeparator();
    if (separator == u'.')
        return text;
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return text;
    QString result = text;
    result[at] = QLatin1Char('.');
    return result;
}

bool IsIntegerText(QStringView text)
{
    text = platform::trimmedView(text);
    if (text.isEmpty())
        return false;
    qsizetype i = isSign(text[0]) ? 1 : 0;
    // A lone sign must fail here: the loop below would not run at all and the text would pass.
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (!isPlainDigit(text[i]))
            return false;
    }
    return true;
}

bool IsNumberText(QStringView text)
{
    text = platform::trimmedView(text);
    if (text.isEmpty())
        return false;
    qsizetype i = isSign(text[0]) ? 1 : 0;
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        if (isPlainDigit(text[i]))
            digit = true;
        else if (text[i] == u'.' && !point)
            point = true;
        else
            return false;
    }
    // A lone sign or point gets through the loop without a refusal; only the missing digit rejects
    // it.
    return digit;
}

bool TextToBool(const QString &text)
{
    // Only the exact text "0" counts as a zero; "00" and " 0" are true.
    return text != QLatin1String("0") && text.toLower() != QLatin1String("false");
}

std::int32_t TextToIntDef(const QString &text, std::int32_t defaultValue, int mode)
{
    // A short plain number can't be NoValueInt, so only mode 1 needs a test here.
    if (const std::optional<std::int32_t> number = ShortPlainInteger(text))
        return mode == 1 && *number < 0 ? defaultValue : *number;
    const QStringView trimmed = platform::trimmedView(text);
    if (trimmed.isEmpty())
        return defaultValue;
    const std::optional<std::int32_t> number = platform::parseInt32(trimmed);
    // The text "-2147483640" parses as a valid number but would be stored as empty, hence the
    // default.
    if (!number || IsNoValue(*number) || (mode == 1 && *number < 0))
        return defaultValue;
    return *number;
}

// Texts that are not numbers give the default, whatever made them fail: the strict platform syntax refuses
// everything that an exponent-and-point scan would, and also letters and the like, so nothing is left over to
// raise a conversion error.
double TextToFloatDef(const QString &text, double defaultValue)
{
    const QStringView trimmed = platform::trimmedView(text);
    if (trimmed.isEmpty())
        return defaultValue;
    return platform::parseDouble(trimmed).value_or(defaultValue);
}

double TextToFloatDefault(const QString &text, double defaultValue)
{
    return TextToFloatDef(text, defaultValue);
}

} // namespace zandrel
