/*
 * Converts between calendar days and day counts by shifting Julian day numbers, and reads
 * year/month/day texts into such counts. Both directions keep to the years 1 to 9999, and failure
 * shows as an empty optional or an invalid QDate. The text conversion checks its three parts
 * first, completes a short year, and leaves the calendar check to the encoding.
 */
#include "foundation/dates/datevalue.h"

#include <QList>

#include <cmath>

namespace zandrel {

namespace {
// The Julian day of 1899-12-30, day 0 of the date values.
constexpr qint64 DateValueEpoch = 2415019;

std::optional<int> digitsValue(QStringView text, qsizetype *digitCount)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    // Nine digits at most keep the sum below within int.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    *digitCount = text.size();
    return value;
}
} // namespace

std::optional<double> EncodeDateValue(int year, int month, int day)
{
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return std::nullopt;
    // For 2019-05-01 this is 2458605 - 2415019 = 43586.
    return double(QDate(year, month, day).toJulianDay() - DateValueEpoch);
}

QDate DateValueToQDate(double date)
{
    // Beyond the years 1 to 9999 by a wide margin; keeps the conversion to an integer defined.
    if (!std::isfinite(date) || std::fabs(date) > 4.0e6)
        return {};
    // Truncation drops a time of day: 43586.75 is still 2019-05-01.
    const QDate day = QDate::fromJulianDay(qint64(std::trunc(date)) + DateValueEpoch);
    if (!day.isValid() || day.year() < 1 || day.year() > 9999)
        return {};
    return day;
}

int CompleteTwoDigitYear(int year, int currentYear)
{
    const int threshold = currentYear - 50;
    // With 2025 the threshold is 1975 and its century 1900, so 19 first becomes 1919, falls below
    // 1975 and moves on to 2019.
    int completed = year + threshold / 100 * 100;
    if (completed < threshold)
        completed += 100;
    return completed;
}

std::optional<double> ShortDateTextToDate(QStringView text)
{
    const QList<QStringView> parts = text.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    qsizetype yearDigits = 0;
    qsizetype otherDigits = 0;
    const std::optional<int> year = digitsValue(parts[0], &yearDigits);
    const std::optional<int> month = digitsValue(parts[1], &otherDigits);
    const std::optional<int> day = digitsValue(parts[2], &otherDigits);
    if (!year || !month || !day)
        return std::nullopt;
    // The digits written decide, not the value: 19 is completed, 0019 stays the year 19.
    const int fullYear = yearDigits <= 2 ? CompleteTwoDigitYear(*year, QDate::currentDate().year()) : *year;
    return EncodeDateValue(fullYear, *month, *day);
}

} // namespace zandrel
