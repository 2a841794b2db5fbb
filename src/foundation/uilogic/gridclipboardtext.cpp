/*
 * Turns a block of grid cells into tab-separated, HTML and CSV text, then wraps the HTML rows in a
 * clipboard block. One pass reads each cell once through the caller's reader and feeds its text to
 * the three encoders, so the formats agree. The wrapper joins header, prefix, fragment and suffix,
 * and writes their byte positions into fixed eight-digit slots of the header. No state outlives a
 * call.
 */
#include "foundation/uilogic/gridclipboardtext.h"

#include "platform/text.h"

namespace zandrel::advstringgrid {

namespace {
// The zeros are slots that PutHtmlOffset overwrites, and a change to the length of this text moves
// the slot constants below. For example, the version line takes 13 bytes and the StartHTML label
// 10, so the first slot is at 23.
const char kHeader[] = "Version:0.9\r\n"
                       "StartHTML:00000000\r\n"
                       "EndHTML:00000000\r\n"
                       "StartFragment:00000000\r\n"
                       "EndFragment:00000000\r\n";
const char kPrefix[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                       "<html>\r\n"
                       "<header>\r\n"
                       "\r\n"
                       " <style> .tbl_fmt { border-collapse: collapse; } </style></header>\r\n"
                       "<body>\r\n"
                       "<!--StartFragment-->";
const char kTableStart[] = "\r\n<table class=\"tbl_fmt\" border=\"1\"><tbody>\r\n";
const char kTableEnd[] = "</tbody></table>\r\n";
const char kSuffix[] = "<!--EndFragment-->\r\n</body></html>";

// Where the eight digits of each offset stand in the header.
constexpr int kStartHtmlAt = 23;
constexpr int kEndHtmlAt = 41;
constexpr int kStartFragmentAt = 65;
constexpr int kEndFragmentAt = 87;
constexpr qint64 kLargestOffset = 99999999;

// Accepts 0 to 9 only; QChar::isDigit would also take digits of other scripts.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

QString HtmlCellText(const QString &text)
{
    const QString s = platform::trimmed(text);
    QString html;
    html.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        switch (c.unicode()) {
        case '\r':
            // CR LF counts as one break, so the LF is skipped; a lone CR or LF also gives one.
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('\n'))
                ++i;
            html += QLatin1String("<br>");
            break;
        case '\n': html += QLatin1String("<br>"); break;
        case '"': html += QLatin1String("&quot;"); break;
        case '&': html += QLatin1String("&amp;"); break;
        case '<': html += QLatin1String("&lt;"); break;
        case '>': html += QLatin1String("&gt;"); break;
        default: html += c;
        }
    }
    return html;
}

QString TabCellText(const QString &text)
{
    const QString s = platform::trimmed(text);
    // The quotes keep an inner line feed from reading as the end of the row.
    if (s.contains(QLatin1Char('\n')))
        return QLatin1Char('"') + s + QLatin1Char('"');
    return s;
}

QString QuoteCsvText(const QString &text)
{
    QString doubled = text;
    doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// Whole numbers (a sign allowed in front) go bare so that spreadsheets read them as numbers; everything else,
// decimals and digit groups included, is quoted and stays text.
QString CsvCellText(const QString &text)
{
    const QString s = platform::trimmed(text);
    // front() needs a non-empty string, and an empty cell stays an empty field without quotes.
    if (s.isEmpty())
        return s;
    const QChar first = s.front();
    // -12 stays bare; 1.5 starts as bare but fails at the point and is quoted.
    bool bare = isAsciiDigit(first) || first == QLatin1Char('+') || first == QLatin1Char('-');
    for (qsizetype i = 1; bare && i < s.size(); ++i)
        bare = isAsciiDigit(s[i]);
    return bare ? s : QuoteCsvText(s);
}

ClipboardTexts BuildClipboardTexts(const ClipboardCellReader &cell, const QRect &rect)
{
    ClipboardTexts texts;
    for (int row = rect.top(); row <= rect.bottom(); ++row) {
        texts.html += QLatin1String("<tr>");
        for (int column = rect.left(); column <= rect.right(); ++column) {
            if (column != rect.left()) {
                texts.text += QLatin1Char('\t');
                texts.csv += QLatin1Char(',');
            }
            const ClipboardCell c = cell(column, row);
            // A covered cell gets no HTML cell because the base's span fills its place, but its
            // separators are already written, so later text and CSV columns stay aligned.
            if (c.merge == ClipboardCell::Merge::Covered)
                continue;
            if (c.merge == ClipboardCell::Merge::Base) {
                texts.html += QLatin1String("<td");
                if (c.spanColumns > 0)
                    texts.html += QStringLiteral(" colspan=\"%1\"").arg(c.spanColumns + 1);
                if (c.spanRows > 0)
                    texts.html += QStringLiteral(" rowspan=\"%1\"").arg(c.spanRows + 1);
                texts.html += QLatin1Char('>');
            } else {
                texts.html += QLatin1String("<td>");
            }
            texts.html += HtmlCellText(c.text) + QLatin1String("</td>");
            texts.text += TabCellText(c.text);
            texts.csv += CsvCellText(c.text);
        }
        texts.html += QLatin1String("</tr>\r\n");
        texts.text += QLatin1String("\r\n");
        texts.csv += QLatin1String("\r\n");
    }
    return texts;
}

bool PutHtmlOffset(QByteArray &header, int position, qint64 offset)
{
    if (offset < 0 || offset > kLargestOffset || position < 0 || position + 8 > header.size())
        return false;
    // 97 becomes 00000097. Replacing eight characters with eight keeps the header's length, so
    // offsets computed from it stay true.
    const QByteArray digits = QByteArray::number(offset).rightJustified(8, '0');
    header.replace(position, 8, digits);
    return true;
}

std::optional<HtmlClipboardBlock> BuildHtmlClipboardBlock(const QString &rows)
{
    QByteArray header(kHeader);
    const QByteArray prefix(kPrefix);
    // Encoded before measuring: the offsets count UTF-8 bytes, not QString characters, and é takes
    // two bytes.
    const QByteArray fragment = QByteArray(kTableStart) + rows.toUtf8() + QByteArray(kTableEnd);
    const QByteArray suffix(kSuffix);

    HtmlClipboardBlock block;
    const qint64 startHtml = header.size();
    // The prefix ends with the start marker and the suffix begins with the end marker, so the
    // fragment offsets enclose only what lies between them.
    const qint64 startFragment = startHtml + prefix.size();
    const qint64 endFragment = startFragment + fragment.size();
    const qint64 endHtml = endFragment + suffix.size();
    if (!PutHtmlOffset(header, kStartHtmlAt, startHtml) || !PutHtmlOffset(header, kEndHtmlAt, endHtml)
        || !PutHtmlOffset(header, kStartFragmentAt, startFragment)
        || !PutHtmlOffset(header, kEndFragmentAt, endFragment))
        return std::nullopt;
    // Each offset has passed the eight-digit limit, so it fits an int.
    block.startHtml = static_cast<int>(startHtml);
    block.endHtml = static_cast<int>(endHtml);
    block.startFragment = static_cast<int>(startFragment);
    block.endFragment = static_cast<int>(endFragment);
    block.bytes = header + prefix + fragment + suffix;
    return block;
}

} // namespace zandrel::advstringgrid
