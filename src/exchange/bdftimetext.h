#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QDateTime;

// Date-time values of the container's index: days since 1899-12-30 00:00 local time, the time of day as the
// fraction (for days before that, the fraction counts back from the day), 0 meaning unset. Their texts are always
// "yyyy/mm/dd hh:nn:ss" and "yyyy/mm/dd", whatever the locale.
namespace zandrel {

// The value of a local date and time, to the millisecond; 0 for an invalid one.
double DateTimeToValue(const QDateTime &moment);

// "yyyy/mm/dd hh:nn:ss" (seconds cut, not rounded); empty when the value lies outside the years 1 to 9999.
QString FormatBdfTimestamp(double value);
// "yyyy/mm/dd"; 1899/12/30 for 0; empty outside the years 1 to 9999.
QString FormatBdfDate(double value);

// A date with an optional time "h:n" or "h:n:s" after blanks; none when the text is not one.
std::optional<double> ReadBdfTimestamp(QStringView text);
// A date "y/m/d"; 0 when the text is not one.
double ReadBdfDate(QStringView text);

} // namespace zandrel
