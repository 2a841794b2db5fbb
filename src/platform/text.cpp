#include "platform/text.h"

#include <QLocale>

namespace platform {

namespace {
bool isTrimmed(QChar c)
{
    return c.unicode() <= 0x20;
}

QChar &decimalSeparatorSlot()
{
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

} // namespace platform
