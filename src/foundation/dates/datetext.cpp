/*
 * Turns typed and stored date texts into date values and back. Typed text is folded to ASCII,
 * stripped of an era prefix, cut into year, month and day parts in one pass, and then either
 * encoded directly or handed to the short-date conversion. The stored form is split at its
 * hyphens, with defaults for unreadable parts, before it is rewritten in one of two era forms.
 * Results depend on the process-wide era list and, for typed texts without a full year, on today's
 * date.
 */
#include "foundation/dates/datetext.h"

#include "foundation/dates/datevalue.h"
#include "foundation/dates/japaneseera.h"
#include "foundation/values/novalue.h"
#include "platform/numberparse.h"
#include "platform/text.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <optional>

namespace zandrel {

namespace {
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Full-width digits and letters become ASCII, letters capitals, and the date separators "/".
QString foldDateText(const QString &text)
{
    QString folded;
    folded.reserve(text.size());
    // One character replaces one, so the length stays. The middle dots (0x30FB, 0xFF65) and the
    // long vowel mark (0x30FC) count as separators too: 31ー4ー30 is read as 31/4/30.
    for (QChar c : text) {
        char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            u = char16_t(u - 0xFF10 + u'0');
        else if (u >= 0xFF21 && u <= 0xFF3A)
            u = char16_t(u - 0xFF21 + u'A');
        else if (u >= 0xFF41 && u <= 0xFF5A)
            u = char16_t(u - 0xFF41 + u'A');
        else if (u >= u'a' && u <= u'z')
            u = char16_t(u - u'a' + u'A');
        else if (u == u'-' || u == u'.' || u == 0x30FB || u == 0x30FC || u == 0xFF0D || u == 0xFF0F || u == 0xFF65)
            u = u'/';
        folded.append(QChar(u));
    }
    return folded;
}

// The era that the text starts with (its letter, romanised name, one-kanji abbreviation or name), and the length
// of that prefix; an era prefix that makes up the whole text does not count.
const TJapaneseEra *matchEraPrefix(const QString &text, qsizetype *length)
{
    // The text must not be empty here; parseDate returns before the call when it is.
    const QStringView first = QStringView(text).first(1);
    for (const TJapaneseEra &era : LoadedJapaneseEras()) {
        QString token;
        if (first == era.letter) {
            // The long form is tried before the letter: cutting only H from HEISEI31 would leave
            // EISEI31 as the year. The name is raised to capitals because the folded text has no
            // small ASCII letters.
            const QString english = era.englishName.toUpper();
            token = !english.isEmpty() && text.startsWith(english) ? english : era.letter;
        } else if (first == era.shortName) {
            token = !era.name.isEmpty() && text.startsWith(era.name) ? era.name : era.shortName;
        } else {
            continue;
        }
        if (token.size() == text.size())
            continue;
        *length = token.size();
        // Points into the process-wide list, so it holds only until that list is replaced or
        // changed.
        return &era;
    }
    return nullptr;
}

// Digits alone, no sign, within the 32-bit range.
std::optional<int> numberOrNone(const QString &text)
{
    if (text.isEmpty() || !isAsciiDigit(text.front()))
        return std::nullopt;
    return platform::parseInt32(text);
}

std::optional<double> parseDate(const QString &input)
{
    QString text = foldDateText(input);
    if (text.isEmpty())
        return std::nullopt;

    // Stays null for Western texts, also for 西暦2019年4月30日, whose prefix remains in the year part
    // for EraTextToYear to remove.
    const TJapaneseEra *era = nullptr;
    if (!isAsciiDigit(text.front())) {
        qsizetype length = 0;
        era = matchEraPrefix(text, &length);
        if (era) {
            // One separator may follow the era: H/31/4/30 is read like H31/4/30.
            if (length < text.size() && text[length] == u'/')
                ++length;
            text = text.sliced(length);
        }
    }

    // Year, month and day parts, separated by "/" or closed by 年, 月 and 日. The text is read whole: a text that
    // goes on after its day (a fourth part, a time, a second date) is no date, rather than a date with the rest
    // dropped unseen. Blanks may close it, as they may surround a part.
    std::array<QString, 3> parts;
    // Index of the part being filled; it must stay within 0 to 2, which is why a separator after
    // the third part ends the reading.
    int current = 0;
    bool closed = false;
    QString yearText;
    QString monthText;
    QString dayText;
    for (QChar c : text) {
        if (closed) {
            if (c != u' ')
                return std::nullopt;
        } else if (c == u'/') {
            if (current == 2)
                return std::nullopt;
            ++current;
        } else if (c == u'年') {
            if (current != 0)
                return std::nullopt;
            yearText = parts[0];
            current = 1;
        } else if (c == u'月') {
            // 月 closes either the first part (4月30日) or the second one after a year (2019年4月30日).
            if (current == 0) {
                monthText = parts[0];
                current = 1;
            } else if (current == 1 && !yearText.isEmpty()) {
                monthText = parts[1];
                current = 2;
            } else {
                return std::nullopt;
            }
        } else if (c == u'日') {
            if (current == 0 || monthText.isEmpty())
                return std::nullopt;
            closed = true;
            // A month and day without a year, as in 4月30日: dayText stays empty, so the parts 4 and
            // 30 reach the short-date conversion below with the current year.
            if (current == 1)
                continue;
            // Reached by mixed forms such as 4月30/5日, where three parts were filled but none was
            // closed by 年.
            if (yearText.isEmpty())
                return std::nullopt;
            dayText = parts[2];
        } else {
            parts[current].append(c);
        }
    }

    // The parts replace whatever the loop gathered, since a form with slashes sets none of the
    // three texts. The full era name goes in front because EraTextToYear does not know the
    // letters: H31 becomes 平成31 and then 2019.
    if (era) {
        yearText = era->name + parts[0];
        monthText = parts[1];
        dayText = parts[2];
    }

    // Only era dates and dates closed by 年, 月 and 日 have a day text. Their year is taken as
    // written, while 19/4/30 goes on to the conversion that completes two-digit years.
    if (!dayText.isEmpty()) {
        const int year = EraTextToYear(yearText);
        if (year == -1)
            return std::nullopt;
        // A month or day that is no number becomes -1, which EncodeDateValue refuses.
        const int month = numberOrNone(monthText).value_or(-1);
        const int day = numberOrNone(dayText).value_or(-1);
        return EncodeDateValue(year, month, day);
    }

    // Without a day the parts go through the short-date conversion; a month and day alone get the current year.
    if (current == 0)
        return std::nullopt;
    // With two parts, 4/30 becomes the current year/4/30, so 2/29 is a date only in a leap year. A
    // closed month without a day (2019年4月) ends in an empty third part and is refused by the
    // conversion.
    QString shortDate = parts[0] + u'/' + parts[1];
    if (current == 2)
        shortDate += u'/' + parts[2];
    else
        shortDate = QString::number(QDate::currentDate().year()) + u'/' + shortDate;
    return ShortDateTextToDate(shortDate);
}

QString padded(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

QString systemEraText(double date)
{
    const QDate day = DateValueToQDate(date);
    const TJapaneseEra *found = nullptr;
    // The last match wins, so the list has to be in ascending order of start date.
    for (const TJapaneseEra &era : LoadedJapaneseEras()) {
        if (era.startDate <= date)
            found = &era;
    }
    if (!found)
        return FormatDateOrEmpty(date, QStringLiteral("yyyy年m月d日"));
    // Counts calendar years, the starting one being 1: 2019-04-30 gives 2019 - 1989 + 1 = 31 in
    // Heisei, and the next day gives 1 in Reiwa.
    const int eraYear = day.year() - DateValueToQDate(found->startDate).year() + 1;
    return found->name + QString::number(eraYear) + u'年' + QString::number(day.month()) + u'月' +
           QString::number(day.day()) + u'日';
}
} // namespace

bool ParseDateText(const QString &text, double &date)
{
    const std::optional<double> parsed = parseDate(text);
    if (!parsed)
        return false;
    date = *parsed;
    return true;
}

double TextToDateValue(const QString &text)
{
    double date = NoDate();
    return ParseDateText(platform::trimmed(text), date) ? date : NoDate();
}

double SplitTextToDate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return NoDate();
    // The fallback replaces only what cannot be read as an int: 2019-x-5 gives 2019-01-05. A
    // readable 13 as the month is kept, and the encoding then fails.
    auto number = [](const QString &part, int fallback) {
        bool ok = false;
        const int value = part.toInt(&ok);
        return ok ? value : fallback;
    };
    return EncodeDateValue(number(parts[0], 2000), number(parts[1], 1), number(parts[2], 1)).value_or(NoDate());
}

QString ReformatDateText(const QString &text, TDateTextMode mode)
{
    if (text.isEmpty())
        return {};
    const double date = SplitTextToDate(text);
    // The empty date has to be caught here, since both writers below would take 0.0 for the day
    // 1899-12-30.
    if (IsZero(date))
        return {};
    return mode == TDateTextMode::Era ? DateToEraText(date) : systemEraText(date);
}

double IsoTextToDate(const QString &text)
{
    QString value = platform::trimmed(text);
    if (value.isEmpty())
        return NoDate();
    // Stricter than SplitTextToDate: a part that is no number makes the whole text no date, and a
    // year of one or two digits is completed to a full one.
    value.replace(QLatin1Char('-'), QLatin1Char('/'));
    return ShortDateTextToDate(value).value_or(NoDate());
}

QString DateToIsoText(double date)
{
    const QDate day = DateValueToQDate(date);
    if (!day.isValid())
        return {};
    return padded(day.year(), 4) + u'-' + padded(day.month(), 2) + u'-' + padded(day.day(), 2);
}

QString FormatDateOrEmpty(double date, const QString &pattern)
{
    const QDate day = DateValueToQDate(date);
    if (IsZero(date) || !day.isValid())
        return {};
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        // Capitals in the pattern work like small letters, and there is no way to quote y, m or d
        // as plain text.
        const char16_t lower = c.toLower().unicode();
        if (lower != u'y' && lower != u'm' && lower != u'd') {
            out.append(c);
            ++i;
            continue;
        }
        // A run of the same letter is one field: for 2019-04-05, "yy.m.dd" gives 19.4.05. Three or
        // more y give the full year.
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == QChar(lower))
            ++run;
        i += run;
        if (lower == u'y')
            out += run <= 2 ? padded(day.year() % 100, 2) : padded(day.year(), 4);
        else
            out += padded(lower == u'm' ? day.month() : day.day(), run >= 2 ? 2 : 1);
    }
    return out;
}

} // namespace zandrel
