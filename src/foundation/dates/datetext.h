#pragma once

#include <QString>

// Date texts: Japanese era and Western dates typed by users, the stored text "yyyy-mm-dd", and the era and Western
// forms printed on the chart. Dates are date values (foundation/dates/datevalue.h); 0.0 is the empty date.
namespace zandrel {

// How ReformatDateText writes a date.
enum class TDateTextMode : int {
    SystemEra = 0, // era name and era year as a number: 令和1年5月1日
    Era = 1,       // era name and era year, the first year as 元年: 令和元年5月1日
};

// Reads an era or Western date text (平成31年4月30日, H31/4/30, Ｒ１／５／１, 2019年4月30日, 2019/4/30, 4/30);
// false, leaving date unchanged, when it is not a date.
bool ParseDateText(const QString &text, double &date);

// The text trimmed of the characters up to U+0020 and read with ParseDateText; 0.0 when it is not a date.
double TextToDateValue(const QString &text);

// The stored text "yyyy-mm-dd" as a date; a part that is no number counts as 2000, 1 and 1 in turn. 0.0 when the
// text has not three parts or they form no valid day (2019-13-01).
double SplitTextToDate(const QString &text);

// The stored text as era text (mode Era, the chart's form) or in the system's era form; the empty text for the
// empty text and for a text that gives no date.
QString ReformatDateText(const QString &text, TDateTextMode mode = TDateTextMode::Era);

// "yyyy-mm-dd" or "yyyy/mm/dd" text (trimmed) as a date; 0.0 for the empty text and for a text that is no date.
double IsoTextToDate(const QString &text);

// The date as "yyyy-mm-dd" with zero-filled month and day; the empty text for a value that is no day.
QString DateToIsoText(double date);

// The empty text for the empty date; else the date written with the pattern, in which "yyyy" is the year with at
// least four digits, "yy" its last two, "m"/"mm" the month and "d"/"dd" the day without or with a leading zero,
// and every other character stands for itself ("yyyy年m月d日" gives 2019年4月30日).
QString FormatDateOrEmpty(double date, const QString &pattern);

} // namespace zandrel
