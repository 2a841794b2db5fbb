/*
 * Turns tab-separated text into rows of fields and back. The parser walks the text once, keeping
 * whether it is inside quotes and whether the current field has begun. The formatter quotes just
 * the fields the parser would otherwise split or unquote, so rows with at least one field parse
 * back unchanged.
 */
#include "platform/tabtext.h"

namespace platform {

namespace {
bool needsQuotes(const QString &field)
{
    // A double quote further inside needs no quoting, as the parser takes it for an opening one
    // only at a field's start.
    return field.startsWith(QLatin1Char('"')) || field.contains(QLatin1Char('\t'))
           || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
}
} // namespace

// A quoted field ends at a double quote that is not doubled; what follows it up to the next TAB or line end is
// kept as it stands, so text from other programs that quote loosely still arrives whole.
QList<QStringList> parseTabText(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    // fieldStarted stays set, so a later double quote is plain text: "a"b"c reads
                    // as ab"c.
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && !fieldStarted) {
            quoted = true;
            // Set even before any character arrives, so that a lone "" at the end of the text
            // still gives a row with one empty field.
            fieldStarted = true;
        } else if (c == QLatin1Char('\t')) {
            row.append(field);
            field.clear();
            fieldStarted = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Takes a last row without a line break, and a quote left open to the end. "a" and a TAB give
    // two fields, the second empty, because row already holds one.
    if (fieldStarted || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

QString formatTabText(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            const QString &field = row[c];
            if (needsQuotes(field)) {
                QString doubled = field;
                doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
                text += QLatin1Char('"') + doubled + QLatin1Char('"');
            } else {
                text += field;
            }
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

} // namespace platform
