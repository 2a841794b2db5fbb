#pragma once

#include <QString>

#include <vector>

// The Japanese eras and the era forms of dates. Dates are date values (foundation/datevalue.h); 0.0 is the
// empty date.
namespace zandrel {

struct TJapaneseEra
{
    QString name;        // 平成
    QString shortName;   // 平
    QString englishName; // Heisei
    QString letter;      // H
    double startDate = 0.0;
};

// The five eras from Meiji to Reiwa, earliest first.
std::vector<TJapaneseEra> BuiltInJapaneseEras();

// Empties list and fills it from the group "eras" of the program's settings file below configRoot (the empty
// text: the user's configuration folder), sorted by start date; with no such group, with the built-in eras.
// Each entry of the group is one era in the form `1989 01 08=平成_平_Heisei_H` (start date as year, month and
// day; kanji name, one-kanji abbreviation, romanised name and letter); entries without four names, without a
// valid start date, or with an empty text are skipped. A group with no usable entry leaves the list empty.
void LoadJapaneseEras(std::vector<TJapaneseEra> &list, const QString &configRoot = {});

// The process-wide era list: empty at start, filled by the first operation that needs it and then kept; while it
// is empty (a settings group with no usable entry) every such operation loads it again.
std::vector<TJapaneseEra> &JapaneseEras();
const std::vector<TJapaneseEra> &LoadedJapaneseEras();

// The Western year of a year text (平成31, 平31, 平成元, 2019, 西暦2019); -1 when it is not a year.
int EraTextToYear(const QString &text);

// The date in the given era: 平成31年4月30日, 令和元年5月1日. The empty text for a value that is no day.
QString FormatEraDate(double date, const TJapaneseEra &era);

// The date in its era (the last era that began on or before it), or as 2019年4月30日 before the first era or
// with no eras. The empty text for a value that is no day.
QString DateToEraText(double date);

} // namespace zandrel
