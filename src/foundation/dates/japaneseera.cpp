/*
 * Holds the process-wide era list and converts between era years and Western ones. A year text
 * selects its era by name, while a date selects it by start date; both then count from the
 * calendar year in which the era began. The list must be in ascending order of start date, because
 * the date lookup keeps the last era that fits. Replacing it is not guarded by a lock.
 */
#include "foundation/dates/japaneseera.h"

#include "foundation/dates/datetext.h"
#include "foundation/dates/datevalue.h"
#include "platform/numberparse.h"

#include <QDate>

#include <limits>
#include <optional>

namespace zandrel {

namespace {
// Digits alone, no sign: a year is written without one.
std::optional<int> yearDigits(QStringView text)
{
    // Tested before parseInt32 is called, so a leading sign or blank is refused here.
    if (text.isEmpty() || text.front() < u'0' || text.front() > u'9')
        return std::nullopt;
    return platform::parseInt32(text);
}

int startYear(const TJapaneseEra &era)
{
    return DateValueToQDate(era.startDate).year();
}

TJapaneseEra builtIn(const char16_t *name, const char16_t *shortName, const char *englishName, const char *letter,
                     int year, int month, int day)
{
    // The encoding result is used unchecked, so the arguments must form a valid day.
    return TJapaneseEra{QString::fromUtf16(name), QString::fromUtf16(shortName), QString::fromLatin1(englishName),
                        QString::fromLatin1(letter), *EncodeDateValue(year, month, day)};
}
} // namespace

std::vector<TJapaneseEra> BuiltInJapaneseEras()
{
    return {
        builtIn(u"明治", u"明", "Meiji", "M", 1868, 1, 1),
        builtIn(u"大正", u"大", "Taisho", "T", 1912, 7, 30),
        builtIn(u"昭和", u"昭", "Showa", "S", 1926, 12, 25),
        builtIn(u"平成", u"平", "Heisei", "H", 1989, 1, 8),
        builtIn(u"令和", u"令", "Reiwa", "R", 2019, 5, 1),
    };
}

void SetJapaneseEras(std::vector<TJapaneseEra> list)
{
    // Pointers and references to the former elements must not be used after this.
    JapaneseEras() = std::move(list);
}

std::vector<TJapaneseEra> &JapaneseEras()
{
    // Built on the first call, so the list is ready whichever of these functions is used first.
    static std::vector<TJapaneseEra> list = BuiltInJapaneseEras();
    return list;
}

const std::vector<TJapaneseEra> &LoadedJapaneseEras()
{
    return JapaneseEras();
}

// An era name's first character selects the era; the number follows it, or follows the second character too when
// that one is the name's second character (平31 and 平成31 alike). 元 alone stands for the first year: 元2 is no
// year, as no other text after a year is.
int EraTextToYear(const QString &text)
{
    if (text.isEmpty())
        return -1;
    for (const TJapaneseEra &era : LoadedJapaneseEras()) {
        // The first era whose name begins like the text decides alone: every failure after this
        // returns -1 without trying another era or a Western year.
        if (era.name.isEmpty() || text.front() != era.name.front())
            continue;
        qsizetype at = 1;
        if (text.size() > 1 && era.name.size() > 1 && text[1] == era.name[1])
            at = 2;
        if (at >= text.size())
            return -1;
        if (text[at] == u'元')
            return at + 1 == text.size() ? startYear(era) : -1;
        const std::optional<int> number = yearDigits(QStringView(text).sliced(at));
        if (!number)
            return -1;
        // 平成31 gives 31 + 1989 - 1 = 2019. The sum is made in 64 bits because a large number plus
        // the start year could exceed int. The era's end plays no part: 平成32 gives 2020.
        const qint64 year = qint64(*number) + startYear(era) - 1;
        return year >= 0 && year <= std::numeric_limits<int>::max() ? int(year) : -1;
    }
    QStringView number(text);
    // The longer prefix comes first; otherwise 暦 would be left in front of the digits and the year
    // refused.
    if (number.startsWith(u"西暦"))
        number = number.sliced(2);
    else if (number.startsWith(u'西'))
        number = number.sliced(1);
    const std::optional<int> year = yearDigits(number);
    return year ? *year : -1;
}

QString FormatEraDate(double date, const TJapaneseEra &era)
{
    const QDate day = DateValueToQDate(date);
    if (!day.isValid())
        return {};
    const int first = startYear(era);
    // 元 covers the whole first calendar year of the era, and the number changes on 1 January:
    // 1989-01-08 is 平成元年, 1990-01-01 is 平成2年. Whether the date lies in the era is for the caller
    // to ensure.
    const QString year = day.year() == first ? QStringLiteral("元") : QString::number(day.year() - first + 1);
    return era.name + year + u'年' + QString::number(day.month()) + u'月' + QString::number(day.day()) + u'日';
}

QString DateToEraText(double date)
{
    const TJapaneseEra *found = nullptr;
    for (const TJapaneseEra &era : LoadedJapaneseEras()) {
        // An era begins on its start date itself: 2019-04-30 (43585) lies before Reiwa's 43586 and
        // stays in Heisei.
        if (era.startDate <= date)
            found = &era;
    }
    return found ? FormatEraDate(date, *found) : FormatDateOrEmpty(date, QStringLiteral("yyyy年m月d日"));
}

} // namespace zandrel
