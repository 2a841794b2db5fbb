/*
 * Copies a rectangle of grid cells to the clipboard as plain text, HTML and CSV. The rectangle is
 * clipped to the grid, readCell() supplies each requested cell with its role in a merged block,
 * and the HTML is framed before the clipboard is touched, because a failed frame empties it
 * instead.
 */
#include "foundation/widgets/gridclipboard.h"

#include "foundation/uilogic/gridclipboardtext.h"
#include "platform/widgets/datagrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zandrel::advstringgrid {

namespace {
const QString kCsvFormat = QStringLiteral("text/csv");

// Takes column before row, the reverse of the grid's own calls; both are int, so a swap would
// compile unnoticed.
ClipboardCell readCell(const platform::DataGrid &grid, int column, int row)
{
    ClipboardCell cell;
    cell.text = grid.cellText(row, column);
    const QRect block = grid.mergedBlock(row, column);
    if (block.isNull())
        return cell;
    if (block.top() != row || block.left() != column) {
        cell.merge = ClipboardCell::Merge::Covered;
        return cell;
    }
    cell.merge = ClipboardCell::Merge::Base;
    // Spans count the cells beyond the base: a block 3 columns wide and 2 rows high gives 2 and 1.
    cell.spanColumns = block.width() - 1;
    cell.spanRows = block.height() - 1;
    return cell;
}
} // namespace

// The three texts go on the clipboard in one step, so a reader never sees some formats of this copy beside
// another copy's.
bool CopyGridCellsToClipboard(platform::DataGrid *grid, const QRect &rect)
{
    if (!grid)
        return false;
    // On a grid of 4 columns and 3 rows, a rect at column 2, row 0, 5 wide and 4 high shrinks to
    // columns 2 to 3 and rows 0 to 2.
    const QRect cells = rect & QRect(0, 0, grid->columnCount(), grid->rowCount());
    if (cells.isEmpty())
        return false;
    const ClipboardTexts texts = BuildClipboardTexts(
        [grid](int column, int row) { return readCell(*grid, column, row); }, cells);
    const std::optional<HtmlClipboardBlock> block = BuildHtmlClipboardBlock(texts.html);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!block) {
        clipboard->clear();
        return false;
    }
    auto *data = new QMimeData;
    data->setText(texts.text);
    data->setData(QStringLiteral("text/html"), block->document());
    data->setData(kCsvFormat, texts.csv.toUtf8());
    grid->markClipboardLines(*data, cells);
    // The clipboard takes ownership of data here, so the grid's line marks have to be added before
    // this call.
    clipboard->setMimeData(data);
    return true;
}

} // namespace zandrel::advstringgrid
