/*
 * Turns doubles into text with no more digits than they hold. HeldDecimalText and HeldExponentText
 * keep the written text while it still reads as the value, and otherwise write the fewest digits
 * that do. The two Shortest functions take a stored value through HeldDouble and give an empty
 * text when there is none or it is not finite.
 */
#include "stb/heldnumbertext.h"

#include "foundation/values/novalue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A few units in the last place: what a multiplication by 1000 or 0.01 leaves beyond the digits a value holds.
constexpr double kConversionNoise = 4 * std::numeric_limits<double>::epsilon();
constexpr int kDigitsOfADouble = 17;

// The tolerance is relative to value, so a value of 0 is matched only by 0.
bool standsFor(double read, double value)
{
    return std::abs(read - value) <= std::abs(value) * kConversionNoise;
}

bool writtenStandsFor(const QString &written, double value)
{
    bool ok = false;
    const double read = written.toDouble(&ok);
    return ok && standsFor(read, value);
}

// An infinite value or NaN has no digits to write, so its written text stays.
bool keepsWritten(double value, const QString &written)
{
    return !std::isfinite(value) || writtenStandsFor(written, value);
}

// The fewest significant digits that give the value back.
int heldDigits(double value)
{
    for (int digits = 1; digits < kDigitsOfADouble; ++digits) {
        if (standsFor(QString::number(value, 'e', digits - 1).toDouble(), value))
            return digits;
    }
    return kDigitsOfADouble;
}

int exponentOf(const QString &exponential)
{
    return exponential.mid(exponential.indexOf(u'e', 0, Qt::CaseInsensitive) + 1).toInt();
}

} // namespace

QString HeldDecimalText(double value, const QString &written)
{
    if (keepsWritten(value, written))
        return written;
    const int digits = heldDigits(value);
    // The exponent turns significant digits into decimals: 1234.5 has 5 digits and exponent 3,
    // which leaves 1 decimal; 1200 has 2 digits and would give -2, so it is held at 0.
    const int exponent = exponentOf(QString::number(value, 'e', digits - 1));
    return QString::number(value, 'f', std::max(0, digits - 1 - exponent));
}

QString HeldExponentText(double value, const QString &written)
{
    if (keepsWritten(value, written))
        return written;
    const qsizetype point = written.indexOf(u'.');
    const qsizetype letter = written.indexOf(u'E', 0, Qt::CaseInsensitive);
    // The written decimals are a minimum: with "1.50E-03" written, 0.002 becomes "2.00E-03".
    const int writtenDecimals = point >= 0 && letter > point ? static_cast<int>(letter - point - 1) : 0;
    return QString::number(value, 'e', std::max(heldDigits(value) - 1, writtenDecimals)).toUpper();
}

QString ShortestHeldText(double stored)
{
    const std::optional<double> held = zandrel::HeldDouble(stored);
    if (!held || !std::isfinite(*held))
        return {};
    // Room for the longest fixed text of a double: 309 whole digits or 324 decimals.
    std::array<char, 400> buffer;
    // Without a precision, to_chars writes the shortest digits that read back as exactly this
    // double, with no allowance for conversion noise.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *held, std::chars_format::fixed);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString ShortestHeldExponentText(double stored, int exponentShift)
{
    const std::optional<double> held = zandrel::HeldDouble(stored);
    if (!held || !std::isfinite(*held))
        return {};
    std::array<char, 40> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), *held, std::chars_format::scientific);
    const QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    const qsizetype mark = text.indexOf(u'e');
    // A mantissa without a point gets one decimal, as the writers' exponent texts have.
    QString mantissa = text.left(mark);
    if (!mantissa.contains(u'.'))
        mantissa += QStringLiteral(".0");
    // Shifting the exponent scales by a power of ten without rounding the digits: 5 with a shift
    // of -3 gives "5.0E-3".
    const int exponent = exponentOf(text) + exponentShift;
    return mantissa + u'E' + (exponent < 0 ? QString() : QStringLiteral("+")) + QString::number(exponent);
}
