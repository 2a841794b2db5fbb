#pragma once

#include <QString>

#include <vector>

// The Japanese eras and the era forms of dates. Dates are date values (foundation/dates/datevalue.h); 0.0 is the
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

// The process-wide era list that the date operations use. The program loads it once at start-up
// (LoadJapaneseEras, foundation/settings/japaneseerasettings.h) and hands it over here; until then it holds the
// built-in eras. An empty list is kept: dates are then written in Western form and no era text is read.
void SetJapaneseEras(std::vector<TJapaneseEra> list);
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
