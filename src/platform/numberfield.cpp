#include "platform/numberfield.h"

#include "platform/emptymarks.h"
#include "platform/numberparse.h"
#include "platform/text.h"

#include <QObject>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// A double gives back every decimal text of up to 15 significant digits unchanged.
constexpr int kDigitsADoubleKeeps = 15;
// An exponent beyond this moves the point past every digit a double can hold: no number.
constexpr int kLargestExponent = 400;
const char kNumberFieldProperty[] = "grundoraNumberField";

// The full-width forms a Japanese input method gives for the characters of a number, read as their ASCII forms.
QChar asciiNumberCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'０' && u <= u'９')
        return QChar(u'0' + (u - u'０'));
    switch (u) {
    case u'＋':
        return u'+';
    case u'－':
    case u'−':
        return u'-';
    case u'．':
        return u'.';
    case u'ｅ':
    case u'Ｅ':
        return u'e';
    default:
        return c;
    }
}

bool isFieldBlank(QChar c)
{
    return c.unicode() <= 0x20 || c.unicode() == 0x3000;
}

QStringView withoutEndBlanks(QStringView text)
{
    while (!text.isEmpty() && isFieldBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isFieldBlank(text.back()))
        text.chop(1);
    return text;
}

// The exponent after the "e": a sign and digits, at most kLargestExponent either way. The magnitude stops
// growing past the bound, so no integer the text can hold overflows, whatever its sign or number of digits.
std::optional<int> boundedExponent(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return std::nullopt;
    int magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = std::min(magnitude * 10 + (c.unicode() - u'0'), kLargestExponent + 1);
    }
    if (magnitude > kLargestExponent)
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

// A number text taken apart: its sign, all its digits in order, and where the point stands among them once the
// exponent is worked in (digits before it: pointPlace; may be below 0 or beyond the digits).
struct NumberParts
{
    bool negative = false;
    QString digits;
    qsizetype pointPlace = 0;
};

std::optional<NumberParts> numberParts(QStringView text)
{
    NumberParts parts;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        parts.negative = text[i++] == u'-';
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            parts.digits += c;
            if (!point)
                ++parts.pointPlace;
        } else if (!point && (c == u'.' || c == localeDecimalSeparator())) {
            point = true;
        } else {
            break;
        }
    }
    if (parts.digits.isEmpty())
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != u'e' && text[i] != u'E')
            return std::nullopt;
        const std::optional<int> exponent = boundedExponent(text.mid(i + 1));
        if (!exponent)
            return std::nullopt;
        parts.pointPlace += *exponent;
    }
    return parts;
}

// The plain decimal text of the parts: no leading zeros before the point, the digits after it as written.
QString plainText(const NumberParts &parts)
{
    QString whole;
    QString fraction;
    const qsizetype count = parts.digits.size();
    if (parts.pointPlace <= 0) {
        fraction = QString(-parts.pointPlace, u'0') + parts.digits;
    } else if (parts.pointPlace >= count) {
        whole = parts.digits + QString(parts.pointPlace - count, u'0');
    } else {
        whole = parts.digits.left(parts.pointPlace);
        fraction = parts.digits.mid(parts.pointPlace);
    }
    qsizetype leading = 0;
    while (leading + 1 < whole.size() && whole[leading] == u'0')
        ++leading;
    whole = whole.mid(leading);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    bool allZero = true;
    for (const QChar c : parts.digits)
        allZero = allZero && c == u'0';
    QString text = (parts.negative && !allZero ? QStringLiteral("-") : QString()) + whole;
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return text;
}

// Digits after the point that are not trailing zeros: "25.30" has one.
int decimalsUsed(const NumberParts &parts)
{
    qsizetype last = parts.digits.size();
    while (last > 0 && parts.digits[last - 1] == u'0')
        --last;
    // Zero has no decimals, whatever its exponent ("0e-9" is 0).
    if (last == 0)
        return 0;
    return static_cast<int>(std::max<qsizetype>(0, last - parts.pointPlace));
}

// Digits from the first non-zero one to the last non-zero one: "0.001230" and "1230" have three.
int significantDigitsUsed(const NumberParts &parts)
{
    qsizetype first = 0;
    qsizetype last = parts.digits.size();
    while (first < last && parts.digits[first] == u'0')
        ++first;
    while (last > first && parts.digits[last - 1] == u'0')
        --last;
    return static_cast<int>(last - first);
}

QString boundText(double bound, const QString &unit)
{
    return QString::number(bound, 'g', kDigitsADoubleKeeps) + unit;
}

QString atLeastMessage(const NumberField &field)
{
    return field.caption
           + (field.minimumExcluded ? QStringLiteral("には%1より大きい数値を入力してください")
                                    : QStringLiteral("には%1以上の数値を入力してください"))
                 .arg(boundText(*field.minimum, field.unit));
}

QString atMostMessage(const NumberField &field)
{
    return field.caption
           + QStringLiteral("には%1以下の数値を入力してください").arg(boundText(*field.maximum, field.unit));
}

// The message for value, which is outside the field's range. Where an end is only a storage limit, naming both
// would tell the user a bound the field does not have: only the end value went beyond is told.
QString rangeMessage(const NumberField &field, double value)
{
    const bool belowMinimum =
        field.minimum && (value < *field.minimum || (field.minimumExcluded && value == *field.minimum));
    if (field.minimum && field.maximum && !field.storageLimited) {
        const QString c = field.caption;
        return field.minimumExcluded
                   ? c + QStringLiteral("には%1より大きく%2以下の数値を入力してください")
                             .arg(boundText(*field.minimum, field.unit), boundText(*field.maximum, field.unit))
                   : c + QStringLiteral("には%1から%2までの数値を入力してください")
                             .arg(boundText(*field.minimum, field.unit), boundText(*field.maximum, field.unit));
    }
    return belowMinimum ? atLeastMessage(field) : atMostMessage(field);
}

bool withinRange(const NumberField &field, double value)
{
    if (field.minimum && (value < *field.minimum || (field.minimumExcluded && value == *field.minimum)))
        return false;
    return !field.maximum || value <= *field.maximum;
}

double powerOfTen(int exponent)
{
    double power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// Whether the number the parts stand for (value, read from them) is stored as a number: not as the empty mark of
// its stored form, and as a double at or above the smallest normal one. Below it a double holds fewer digits
// than were typed ("1.23e-322" reads as 1.2351641146031164e-322) or none at all ("4.9e-324" cm/s is 0 m/s).
bool storedAsANumber(const NumberField &field, const NumberParts &parts, double value)
{
    // The field's decimals are checked: the stored integer is the value times ten to them, which is exact for
    // the decimals a field has, and so is the mark's value.
    if (field.kept == NumberField::Kept::AsScaledInteger)
        return value != EmptyStoredInteger / powerOfTen(field.decimals);
    if (value == 0)
        return true;
    NumberParts stored = parts;
    stored.pointPlace += field.keptPowerOfTen;
    const std::optional<double> kept = parseDouble(plainText(stored));
    return std::isnormal(value) && kept && std::isnormal(*kept) && *kept != EmptyStoredDouble;
}

NumberReading refused(QString message)
{
    NumberReading reading;
    reading.outcome = NumberReading::Outcome::Refused;
    reading.refusal = std::move(message);
    return reading;
}

} // namespace

NumberField NumberField::whole(const QString &caption, std::optional<double> minimum, std::optional<double> maximum)
{
    return withDecimals(caption, 0, minimum, maximum);
}

NumberField NumberField::withDecimals(const QString &caption, int decimals, std::optional<double> minimum,
                                      std::optional<double> maximum)
{
    NumberField field;
    field.caption = caption;
    field.decimals = decimals;
    field.minimum = minimum;
    field.maximum = maximum;
    return field;
}

NumberField NumberField::withSignificantDigits(const QString &caption, int digits, std::optional<double> minimum)
{
    NumberField field;
    field.caption = caption;
    field.significantDigits = digits;
    field.minimum = minimum;
    return field;
}

NumberField NumberField::storageLimits() const
{
    NumberField field = *this;
    field.storageLimited = true;
    return field;
}

NumberField NumberField::keptAsScaledInteger() const
{
    NumberField field = *this;
    field.kept = Kept::AsScaledInteger;
    return field;
}

NumberField NumberField::keptTimesPowerOfTen(int power) const
{
    NumberField field = *this;
    field.kept = Kept::AsDouble;
    field.keptPowerOfTen = power;
    return field;
}

QString notANumberMessage(const QString &caption)
{
    return caption + QStringLiteral("に入力できる数値ではありません");
}

QString asciiNumberText(QStringView text)
{
    QString ascii;
    for (const QChar c : withoutEndBlanks(text))
        ascii += asciiNumberCharacter(c);
    return ascii;
}

NumberReading readNumberField(const NumberField &field, const QString &text)
{
    const QString ascii = asciiNumberText(text);
    if (ascii.isEmpty())
        return {};
    const std::optional<NumberParts> parts = numberParts(ascii);
    if (!parts)
        return refused(notANumberMessage(field.caption));
    if (field.significantDigits > 0) {
        if (significantDigitsUsed(*parts) > field.significantDigits)
            return refused(field.caption
                           + QStringLiteral("には有効数字%1桁までの数値を入力してください").arg(field.significantDigits));
    } else if (decimalsUsed(*parts) > field.decimals) {
        return refused(field.decimals == 0
                           ? field.caption + QStringLiteral("には整数を入力してください")
                           : field.caption
                                 + QStringLiteral("には小数第%1位までの数値を入力してください").arg(field.decimals));
    }
    NumberReading reading;
    reading.plain = plainText(*parts);
    const std::optional<double> value = parseDouble(reading.plain);
    if (!value)
        return refused(notANumberMessage(field.caption));
    reading.value = *value == 0 ? 0.0 : *value;
    if (!withinRange(field, reading.value))
        return refused(rangeMessage(field, reading.value));
    if (significantDigitsUsed(*parts) > kDigitsADoubleKeeps || !storedAsANumber(field, *parts, reading.value))
        return refused(notANumberMessage(field.caption));
    reading.outcome = NumberReading::Outcome::Number;
    return reading;
}

void setNumberField(QObject *widget, const NumberField &field)
{
    widget->setProperty(kNumberFieldProperty, QVariant::fromValue(field));
}

std::optional<NumberField> numberFieldOf(const QObject *widget)
{
    const QVariant stated = widget->property(kNumberFieldProperty);
    if (!stated.isValid())
        return std::nullopt;
    return stated.value<NumberField>();
}

} // namespace platform
