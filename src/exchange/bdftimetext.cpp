/*
 * Converts between day-count values, the text of index timestamps and dates, and QDateTime. A
 * value's whole part is the day and its fraction the time of day; split and join are the two
 * directions of that rule, and the formatting and reading functions go through them wherever a
 * time is involved. Before day 0 the fraction still counts forward in the day although the value
 * is negative, so both must treat the sign alike.
 */
#include "exchange/bdftimetext.h"

#include "foundation/dates/datevalue.h"
#include "platform/numberparse.h"

#include <QDateTime>
#include <QList>

#include <cmath>
#include <cstdlib>

namespace zandrel {

namespace {

constexpr qint64 kMillisecondsPerDay = 86400000;

// The day and the millisecond of that day of a value, as the day count rounds to whole milliseconds.
struct DayAndTime
{
    QDate day;
    qint64 millisecond = 0;
};

std::optional<DayAndTime> split(double value)
{
    // Far beyond the years 1 to 9999; keeps the product inside the 64-bit range.
    if (!std::isfinite(value) || std::fabs(value) > 4.0e6)
        return std::nullopt;
    // Rounding comes before the split, so a value a hair below 2 becomes day 2 at midnight, not
    // day 1 with a time just short of it.
    const qint64 milliseconds = std::llround(value * double(kMillisecondsPerDay));
    const QDate day = DateValueToQDate(double(milliseconds / kMillisecondsPerDay));
    if (!day.isValid())
        return std::nullopt;
    // The division above truncates toward zero and the time drops the sign: -1.25 is day -1 at
    // 06:00.
    return DayAndTime{day, std::llabs(milliseconds) % kMillisecondsPerDay};
}

double join(double day, qint64 millisecond)
{
    const double fraction = double(millisecond) / double(kMillisecondsPerDay);
    // The inverse of split: day -1 at 21600000 ms gives -1 - 0.25 = -1.25. Adding the fraction
    // would give -0.75, which split reads as day 0 at 18:00.
    return day >= 0 ? day + fraction : day - fraction;
}

// One or two digits, without a sign, below limit.
std::optional<int> timePart(QStringView text, int limit)
{
    // Testing the first character keeps out a sign, whatever the number parser accepts.
    if (text.isEmpty() || text.size() > 2 || text.front() < u'0' || text.front() > u'9')
        return std::nullopt;
    const std::optional<int> value = platform::parseInt32(text);
    return value && *value < limit ? value : std::nullopt;
}

// "h:n" or "h:n:s" as milliseconds of the day.
std::optional<qint64> readTime(QStringView text)
{
    const QList<QStringView> parts = text.split(u':');
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    const std::optional<int> hour = timePart(parts[0], 24);
    const std::optional<int> minute = timePart(parts[1], 60);
    const std::optional<int> second = parts.size() == 3 ? timePart(parts[2], 60) : std::optional<int>(0);
    if (!hour || !minute || !second)
        return std::nullopt;
    // "6:30" gives (6 * 60 + 30) * 60 * 1000 = 23400000.
    return ((qint64(*hour) * 60 + *minute) * 60 + *second) * 1000;
}

} // namespace

double DateTimeToValue(const QDateTime &moment)
{
    if (!moment.isValid())
        return 0;
    const QDate date = moment.date();
    const std::optional<double> day = EncodeDateValue(date.year(), date.month(), date.day());
    return day ? join(*day, moment.time().msecsSinceStartOfDay()) : 0;
}

QString FormatBdfTimestamp(double value)
{
    const std::optional<DayAndTime> parts = split(value);
    // Empty text leaves the index line short of its fixed width, so TBdfFile::assemble refuses to
    // save the entry.
    if (!parts)
        return {};
    // Milliseconds are cut, not rounded: 23:59:59.999 prints as 23:59:59 and cannot reach
    // 24:00:00.
    const qint64 seconds = parts->millisecond / 1000;
    return QString::asprintf("%04d/%02d/%02d %02d:%02d:%02d", parts->day.year(), parts->day.month(),
                             parts->day.day(), int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60));
}

QString FormatBdfDate(double value)
{
    const std::optional<DayAndTime> parts = split(value);
    if (!parts)
        return {};
    return QString::asprintf("%04d/%02d/%02d", parts->day.year(), parts->day.month(), parts->day.day());
}

std::optional<double> ReadBdfTimestamp(QStringView text)
{
    text = text.trimmed();
    const qsizetype blank = text.indexOf(u' ');
    const std::optional<double> day = ShortDateTextToDate(blank < 0 ? text : text.first(blank));
    if (!day)
        return std::nullopt;
    // A date without a time stands for its midnight.
    if (blank < 0)
        return day;
    // The slice still starts with the blank; trimming it also allows several blanks between date
    // and time.
    const std::optional<qint64> millisecond = readTime(text.sliced(blank).trimmed());
    if (!millisecond)
        return std::nullopt;
    return join(*day, *millisecond);
}

double ReadBdfDate(QStringView text)
{
    return ShortDateTextToDate(text).value_or(0.0);
}

} // namespace zandrel
