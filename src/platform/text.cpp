/*
 * Trims text, keeps the decimal separator and spells out control characters. The separator's
 * getter and setter share one static slot, so a value set stays until it is set again.
 */
#include "platform/text.h"

#include <QLocale>

#include <algorithm>

namespace platform {

namespace {
bool isTrimmed(QChar c)
{
    return c.unicode() <= 0x20;
}

QChar &decimalSeparatorSlot()
{
    // Runs on the first call, even one from the setter, which then overwrites the result.
    static QChar separator = [] {
        const QString point = QLocale::system().decimalPoint();
        return point.isEmpty() ? QLatin1Char('.') : point.front();
    }();
    return separator;
}
} // namespace

QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    // The view points into the caller's characters, which must outlive it; text of blanks alone
    // gives an empty view.
    return text.sliced(begin, end - begin);
}

QString trimmed(const QString &text)
{
    const QStringView view = trimmedView(text);
    return view.size() == text.size() ? text : view.toString();
}

QChar localeDecimalSeparator()
{
    return decimalSeparatorSlot();
}

void setLocaleDecimalSeparatorForTesting(QChar separator)
{
    decimalSeparatorSlot() = separator;
}

namespace {
bool isControlCharacter(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}
} // namespace

QString visibleControlCharacters(const QString &text, bool keepLineFeeds)
{
    const auto shown = [keepLineFeeds](QChar c) { return isControlCharacter(c) && !(keepLineFeeds && c == u'\n'); };
    if (std::none_of(text.begin(), text.end(), shown))
        return text;
    QString visible;
    visible.reserve(text.size() + 16);
    // The code is padded to four hexadecimal digits and upper-cased, so 0x9F becomes "[U+009F]"
    // and a TAB "[U+0009]".
    for (const QChar c : text) {
        if (shown(c))
            visible += QStringLiteral("[U+%1]").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            visible += c;
    }
    return visible;
}

} // namespace platform
