#pragma once

#include <QDate>

#include <optional>

// Date values as the program keeps them: a double counting days from 1899-12-30, whose whole part is the day.
// 0.0 is the empty date (it cannot stand for 1899-12-30 itself).
namespace zandrel {

// The date value of a calendar day; none when year, month and day do not form a date of the years 1 to 9999.
std::optional<double> EncodeDateValue(int year, int month, int day);

// The calendar day of a date value (its whole part); an invalid QDate for a value outside the years 1 to 9999.
QDate DateValueToQDate(double date);

// Completes a year written with one or two digits: the result is the year within the hundred years that start
// fifty years before currentYear (with 2025: 19 gives 2019, 75 gives 1975, 74 gives 2074).
int CompleteTwoDigitYear(int year, int currentYear);

// The short-date conversion for texts of the form year/month/day: three parts of ASCII digits (blanks around a
// part are allowed), a year of one or two digits completed by CompleteTwoDigitYear() with the current year.
// None when the text has another form or names no valid day.
std::optional<double> ShortDateTextToDate(QStringView text);

} // namespace zandrel
