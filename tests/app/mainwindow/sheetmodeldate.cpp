#include "sheetmodeldate.h"

#include <QDate>

namespace grundora::test {
namespace {

// The built-in eras: name, one-kanji short name, letter, romanised name, first year.
struct ModelEra
{
    const char *name;
    const char *shortName;
    char letter;
    const char *romanised;
    int firstYear;
};

constexpr ModelEra kModelEras[] = {
    {"明治", "明", 'M', "MEIJI", 1868}, {"大正", "大", 'T', "TAISHO", 1912}, {"昭和", "昭", 'S', "SHOWA", 1926},
    {"平成", "平", 'H', "HEISEI", 1989}, {"令和", "令", 'R', "REIWA", 2019},
};

// Full-width digits and letters as ASCII, letters as capitals, the dashes, dots and the full-width slash as "/".
QString folded(const QString &text)
{
    QString out;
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
        out.append(QChar(u));
    }
    return out;
}

// One to nine ASCII digits, blanks around them allowed between slashes.
std::optional<int> digits(QString text, bool blanksAllowed, int *count = nullptr)
{
    if (blanksAllowed)
        text = text.trimmed();
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (count)
        *count = int(text.size());
    return value;
}

std::optional<QString> stored(std::optional<int> year, std::optional<int> month, std::optional<int> day)
{
    if (!year || !month || !day || *year < 1 || *year > 9999 || !QDate::isValid(*year, *month, *day))
        return std::nullopt;
    return QDate(*year, *month, *day).toString(QStringLiteral("yyyy-MM-dd"));
}

// A two-digit year within 50 years of today.
int fullYear(int year)
{
    const int threshold = QDate::currentDate().year() - 50;
    int full = year + threshold / 100 * 100;
    return full < threshold ? full + 100 : full;
}

// The era a text starts with, and the text after its prefix.
const ModelEra *eraPrefix(const QString &text, QString &rest)
{
    for (const ModelEra &era : kModelEras) {
        for (const QString &prefix : {QString::fromUtf8(era.name), QString::fromUtf8(era.romanised),
                                     QString::fromUtf8(era.shortName), QString(QLatin1Char(era.letter))}) {
            if (text.startsWith(prefix) && text.size() > prefix.size()) {
                rest = text.mid(prefix.size());
                return &era;
            }
        }
    }
    return nullptr;
}

// An era year: 元 for the first, else its number.
std::optional<int> eraYear(const ModelEra &era, const QString &text)
{
    if (text == QStringLiteral("元"))
        return era.firstYear;
    const std::optional<int> number = digits(text, false);
    return number ? std::optional<int>(era.firstYear + *number - 1) : std::nullopt;
}

} // namespace

// The rule: the text trimmed and folded is one of
//   [era]Y/M/D, M/D (this year), [era or 西暦]Y年M月D日, M月D日 (this year),
// with nothing before or after it; numbers are ASCII digits; a year of one or two digits written with slashes falls
// within 50 years of today; the day must exist.
std::optional<QString> modelDate(const QString &typed)
{
    const QString whole = typed.trimmed();
    if (whole.isEmpty())
        return QString();
    QString text = folded(whole);
    const int thisYear = QDate::currentDate().year();

    // 年月日 form.
    if (text.endsWith(QStringLiteral("日"))) {
        text.chop(1);
        const qsizetype monthMark = text.indexOf(QStringLiteral("月"));
        if (monthMark < 0 || text.indexOf(QStringLiteral("月"), monthMark + 1) >= 0)
            return std::nullopt;
        const QString head = text.left(monthMark);
        const QString dayText = text.mid(monthMark + 1);
        const qsizetype yearMark = head.indexOf(QStringLiteral("年"));
        if (yearMark < 0)
            return stored(thisYear, digits(head, false), digits(dayText, false));
        if (head.indexOf(QStringLiteral("年"), yearMark + 1) >= 0)
            return std::nullopt;
        QString yearText = head.left(yearMark);
        const QString monthText = head.mid(yearMark + 1);
        std::optional<int> year;
        QString rest;
        if (const ModelEra *era = eraPrefix(yearText, rest)) {
            year = eraYear(*era, rest);
        } else {
            if (yearText.startsWith(QStringLiteral("西暦")))
                yearText = yearText.mid(2);
            else if (yearText.startsWith(QStringLiteral("西")))
                yearText = yearText.mid(1);
            year = digits(yearText, false);
        }
        return stored(year, digits(monthText, false), digits(dayText, false));
    }

    // Slash form.
    QString rest = text;
    const ModelEra *era = text.front().isDigit() ? nullptr : eraPrefix(text, rest);
    const QStringList parts = rest.split(QLatin1Char('/'));
    if (parts.size() == 2 && !era)
        return stored(thisYear, digits(parts[0], true), digits(parts[1], true));
    if (parts.size() != 3)
        return std::nullopt;
    std::optional<int> year;
    if (era) {
        year = eraYear(*era, parts[0]);
    } else {
        int count = 0;
        year = digits(parts[0], true, &count);
        if (year && count <= 2)
            year = fullYear(*year);
    }
    return stored(year, digits(parts[1], true), digits(parts[2], true));
}

} // namespace grundora::test
