#include "reportrowcheck.h"

#include "foundation/errors/errorlist.h"

#include <QRegularExpression>

namespace grundora::test {

namespace {

// The stored marks as any scale writes them: the empty integer's digits with or without a point among them
// ("-2147483640", "-21474.83640"), the smallest integer, and the empty double.
bool showsStoredMark(const QString &text)
{
    static const QRegularExpression emptyDouble(QStringLiteral("[eE][-+]?30[0-9]"));
    QString digits = text;
    digits.remove(u'.');
    return digits.contains(QStringLiteral("214748364")) || text.contains(emptyDouble);
}

} // namespace

QString reportRowFault(const zandrel::TErrorObject &row)
{
    static const QRegularExpression emptyQuote(QStringLiteral("「\\s*」"));
    for (const QString *text : {&row.message, &row.secondArgument, &row.thirdArgument, &row.depth}) {
        if (showsStoredMark(*text))
            return QStringLiteral("stored mark");
        if (text->contains(emptyQuote))
            return QStringLiteral("empty quote");
    }
    if (row.message.trimmed().isEmpty())
        return QStringLiteral("no words");
    return {};
}

QStringList faultyReportRows(const std::vector<zandrel::TErrorObject> &rows)
{
    QStringList faults;
    for (const zandrel::TErrorObject &row : rows) {
        const QString fault = reportRowFault(row);
        if (!fault.isEmpty())
            faults << fault + QStringLiteral(": ") + row.message + QStringLiteral("（") + row.thirdArgument
                    + QStringLiteral("）");
    }
    return faults;
}

} // namespace grundora::test
