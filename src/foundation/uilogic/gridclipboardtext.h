#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

// The three texts a copied range of grid cells goes to the clipboard as: tab-separated text, an HTML table (with
// merged blocks as spans, inside the "HTML Format" frame with its byte offsets) and comma-separated values. All
// are built from the same cell texts in one pass; placing them on the clipboard is for the widget code.
namespace zandrel::advstringgrid {

// What the pass needs to know of one cell.
struct ClipboardCell
{
    enum class Merge { None, Base, Covered };

    QString text;
    Merge merge = Merge::None;
    int spanColumns = 0; // a base cell's further columns (a 2 x 2 block has 1)
    int spanRows = 0;    // a base cell's further rows
};

// The cell at (column, row) of the grid being copied.
using ClipboardCellReader = std::function<ClipboardCell(int column, int row)>;

struct ClipboardTexts
{
    QString html; // the table rows, "<tr>...</tr>" CR LF each
    QString text; // TAB between fields, CR LF after every row
    QString csv;  // comma between fields, CR LF after every row
};

// The texts of the cells of rect (x = column, y = row, inclusive edges); an empty rect gives empty texts.
ClipboardTexts BuildClipboardTexts(const ClipboardCellReader &cell, const QRect &rect);

// The three cell encodings; each first removes the characters up to U+0020 at both ends.
QString HtmlCellText(const QString &text);
QString TabCellText(const QString &text);
QString CsvCellText(const QString &text);
// A double quote, the text with its double quotes doubled, a double quote.
QString QuoteCsvText(const QString &text);

// The "HTML Format" block around the table rows, in UTF-8 and without a terminating NUL, with its byte offsets.
struct HtmlClipboardBlock
{
    QByteArray bytes;
    int startHtml = 0;
    int endHtml = 0;
    int startFragment = 0;
    int endFragment = 0;

    // The HTML document alone (from StartHTML on), as other desktops take "text/html".
    QByteArray document() const { return bytes.mid(startHtml); }
};

// None when the block would not fit the eight digits of its offsets (more than 99,999,999 bytes).
std::optional<HtmlClipboardBlock> BuildHtmlClipboardBlock(const QString &rows);

// Writes offset as eight zero-padded decimal digits over header[position .. position + 7]; false (header
// unchanged) when the offset has more than eight digits, is negative or the place lies outside the header.
bool PutHtmlOffset(QByteArray &header, int position, qint64 offset);

} // namespace zandrel::advstringgrid
