// The grid's own cut, copy and paste: plain tab-separated text, as spreadsheets exchange it, and for whole rows or
// columns what they carry beside it.

#include "platform/tabtext.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/griddelegate.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSet>

namespace platform {

namespace {
// The format that tells a copy of whole rows or columns by a grid of this program from any other clipboard contents;
// its data names the copy (process and serial), so another instance's or an earlier copy's lines are never taken.
const QString kCopiedLinesFormat = QStringLiteral("application/x-grundora-grid-rows");

QByteArray nextCopyMark()
{
    static quint64 serial = 0;
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' + QByteArray::number(++serial);
}
} // namespace

// The header row and the row-header columns are captions, not values: a copy takes only the normal cells of the
// selection, which is what a paste can place again (a select-all included).
QRect DataGrid::copiedCells() const
{
    return selectedCells() & normalArea();
}

QSet<QString> DataGrid::captionTexts() const
{
    QSet<QString> captions;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (row >= mFixedRows && column >= mFixedCols)
                break;
            const QString caption = cellText(row, column).trimmed();
            if (!caption.isEmpty())
                captions.insert(caption);
        }
    }
    return captions;
}

QString DataGrid::selectionText() const
{
    const QRect cells = copiedCells();
    QList<QStringList> rows;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        QStringList fields;
        for (int column = cells.left(); column <= cells.right(); ++column)
            fields.append(cellText(row, column));
        rows.append(fields);
    }
    return formatTabText(rows);
}

void DataGrid::copySelectionToClipboard()
{
    const QRect cells = copiedCells();
    // A selection of captions alone leaves the clipboard as it was.
    if (cells.isEmpty())
        return;
    auto *data = new QMimeData;
    data->setText(selectionText());
    markClipboardLines(*data, cells);
    QGuiApplication::clipboard()->setMimeData(data);
}

void DataGrid::markClipboardLines(QMimeData &data, const QRect &cells)
{
    mCopiedLines.reset();
    const QRect normal = normalArea();
    if (normal.isEmpty() || cells.isEmpty() || !normal.contains(cells))
        return;
    CarriedLines kind = CarriedLines::None;
    if (mRowCarry && cells.left() == normal.left() && cells.right() == normal.right())
        kind = CarriedLines::Rows;
    else if (mColumnCarry && cells.top() == normal.top() && cells.bottom() == normal.bottom())
        kind = CarriedLines::Columns;
    else
        return;
    const bool rows = kind == CarriedLines::Rows;
    const CarryHandler &carry = rows ? mRowCarry : mColumnCarry;
    CopiedLines copied{nextCopyMark(), data.text(), kind, rows ? normal.width() : normal.height(), {}};
    for (int index = rows ? cells.top() : cells.left(); index <= (rows ? cells.bottom() : cells.right()); ++index) {
        CopiedLine &held = copied.lines.emplace_back();
        held.carry = carry(index);
        for (int position = 0; position < copied.length; ++position) {
            const GridCell cell = lineCell(kind, index, position);
            held.boxes.push_back(hasCheckBox(cell.row, cell.column)
                                     ? std::optional<bool>(isChecked(cell.row, cell.column))
                                     : std::nullopt);
        }
    }
    data.setData(kCopiedLinesFormat, copied.mark);
    mCopiedLines = std::move(copied);
}

const DataGrid::CopiedLines *DataGrid::copiedLinesOnClipboard(const QString &text) const
{
    if (!mCopiedLines || text != mCopiedLines->text)
        return nullptr;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || data->data(kCopiedLinesFormat) != mCopiedLines->mark)
        return nullptr;
    return &*mCopiedLines;
}

GridCell DataGrid::lineCell(CarriedLines kind, int index, int position) const
{
    return kind == CarriedLines::Rows ? GridCell{index, mFixedCols + position} : GridCell{mFixedRows + position, index};
}

void DataGrid::putCopiedLine(CarriedLines kind, int index, const CopiedLine &copied)
{
    if (kind == CarriedLines::Rows)
        setRowData(index, copied.carry);
    else
        setColumnData(index, copied.carry);
    for (std::size_t position = 0; position < copied.boxes.size(); ++position) {
        const GridCell cell = lineCell(kind, index, static_cast<int>(position));
        if (copied.boxes[position] && inGrid(cell.row, cell.column))
            addCheckBox(cell.row, cell.column, *copied.boxes[position]);
    }
}

void DataGrid::cutSelectionToClipboard()
{
    copySelectionToClipboard();
    const QRect cut = copiedCells();
    // Whole columns a paste lays out from what they carry travel whole and come back whole, the cells no one types
    // included: leaving those would leave a part of what moved behind. Of any other cut, the copy takes every
    // cell's text and only what the user can edit is taken away.
    if (mCopiedLines && mCopiedLines->kind == CarriedLines::Columns && mColumnLayout)
        clearCellTexts(cut);
    else
        clearEditableCells(cut);
}

bool DataGrid::pasteSelectionFromClipboard()
{
    const QString text = QGuiApplication::clipboard()->text();
    return !text.isEmpty() && pasteText(text, copiedLinesOnClipboard(text));
}

bool DataGrid::pasteText(const QString &text)
{
    return pasteText(text, nullptr);
}

bool DataGrid::pasteText(const QString &text, const CopiedLines *copied)
{
    mPasteRefusedCells = 0;
    mPasteRefusals.clear();
    mPasteLeftOutLines = 0;
    mPasteLeftOutColumns = 0;
    mPasteCarried = CarriedLines::None;
    mPasteRefusal.clear();
    const QList<QStringList> rows = parseTabText(text);
    if (rows.isEmpty())
        return false;
    qsizetype width = 0;
    for (const QStringList &fields : rows)
        width = qMax(width, fields.size());
    const QRect selection = selectedCells();
    const int top = qMax(selection.top(), mFixedRows);
    const int left = qMax(selection.left(), mFixedCols);
    const int lines = static_cast<int>(rows.size());
    const QScopedValueRollback pasting(mPasting, true);
    if (mColumnLayout && copied && copied->kind == CarriedLines::Columns && top == mFixedRows
        && lines == copied->length && std::cmp_equal(copied->lines.size(), width)) {
        pasteColumnsLaidOut(left, *copied);
        return true;
    }
    if (mPasteFit) {
        mPasteFit(QRect(left, top, static_cast<int>(width), lines), mPasteRefusal);
        if (!mPasteRefusal.isEmpty())
            return true;
    }
    // A grid that grows by navigation grows for the paste too; its owner hears of each row as of one added by Down.
    if (mNavigation.testFlag(NavigationOption::AppendOnArrowDown) && left < columnCount() && rowCount() < top + lines) {
        const int first = rowCount();
        insertRows(first, top + lines - first);
        for (int row = first; row < top + lines; ++row)
            emit autoAddRow(row);
    }
    mPasteLeftOutLines = qMax(0, top + lines - qMax(rowCount(), top));
    // No grid grows columns for a paste: the fields beyond the last column are left out and told.
    mPasteLeftOutColumns = qMax(0, left + static_cast<int>(width) - qMax(columnCount(), left));
    const QRect pasted = QRect(left, top, static_cast<int>(width), lines) & QRect(0, 0, columnCount(), rowCount());
    if (pasted.isEmpty())
        return false;
    const QSet<QString> captions = captionTexts();
    // The copied lines come along only as whole lines as long as theirs, each into a line of its own: rows from the
    // first normal column, a text line each; columns from the first normal row, a field each.
    CarriedLines carried = CarriedLines::None;
    if (copied && copied->kind == CarriedLines::Rows && left == mFixedCols && copied->length == normalArea().width()
        && std::cmp_equal(copied->lines.size(), lines))
        carried = CarriedLines::Rows;
    if (copied && copied->kind == CarriedLines::Columns && top == mFixedRows && copied->length == normalArea().height()
        && lines == copied->length && std::cmp_equal(copied->lines.size(), width))
        carried = CarriedLines::Columns;
    {
        UpdateGuard guard(*this);
        for (int row = pasted.top(); row <= pasted.bottom(); ++row) {
            const QStringList &fields = rows[row - top];
            for (int column = pasted.left(); column <= pasted.right(); ++column) {
                if (!isEditableCell(row, column))
                    continue;
                const GridEditor kind = editorType(row, column);
                const qsizetype field = column - left;
                QString value = field < fields.size() ? fields[field] : QString();
                // Spaces around a copied number are padding from its source, not part of it; a text cell keeps
                // its text as it was copied.
                const bool statesNumber = numberField(row, column).has_value();
                if (isNumberKind(kind) || statesNumber)
                    value = value.trimmed();
                // A cell that states its number reads the text by the number rule at its owner's commit, which says
                // what it cannot hold; no character is kept out before (a full-width digit is a digit).
                bool valid = statesNumber || editorTakesText(kind, value);
                if (valid && kind == GridEditor::ComboList && !value.isEmpty()) {
                    if (mEditorProp)
                        mEditorProp(row, column);
                    valid = mComboItems.contains(value);
                }
                // A header's caption is no value, wherever the text it came in was copied from.
                if (valid && captions.contains(value.trimmed()))
                    valid = false;
                if (valid && mCellValidate)
                    mCellValidate(row, column, value, valid);
                if (valid)
                    setCellText(row, column, value);
                else
                    ++mPasteRefusedCells;
            }
        }
        const bool alongRows = carried == CarriedLines::Rows;
        const int first = alongRows ? top : left;
        const int last = alongRows ? pasted.bottom() : pasted.right();
        for (int index = first; carried != CarriedLines::None && index <= last; ++index)
            putCopiedLine(carried, index, copied->lines[static_cast<std::size_t>(index - first)]);
    }
    mPasteCarried = carried;
    emit clipboardPasteDone(pasted);
    return true;
}

QString DataGrid::lastPasteLeftOutMessage() const
{
    const QString lines = QStringLiteral("最終行を超えた%1行").arg(mPasteLeftOutLines);
    const QString columns = QStringLiteral("最終列を超えた%1列").arg(mPasteLeftOutColumns);
    QString leftOut;
    if (mPasteLeftOutLines > 0 && mPasteLeftOutColumns > 0)
        leftOut = lines + QStringLiteral("と") + columns;
    else if (mPasteLeftOutLines > 0)
        leftOut = lines;
    else if (mPasteLeftOutColumns > 0)
        leftOut = columns;
    else
        return QString();
    return leftOut + QStringLiteral("は貼り付けられませんでした");
}

void DataGrid::tellPasteRefusal(const QString &message)
{
    if (mPasting && !message.isEmpty() && !mPasteRefusals.contains(message))
        mPasteRefusals.append(message);
}

void DataGrid::pasteColumnsLaidOut(int left, const CopiedLines &copied)
{
    // Columns beyond the last one have no place here; the rows are the owner's to fit.
    const int count = qMin(static_cast<int>(copied.lines.size()), columnCount() - left);
    mPasteLeftOutColumns = static_cast<int>(copied.lines.size()) - qMax(count, 0);
    if (count <= 0)
        return;
    std::vector<QVariant> carried;
    for (int index = 0; index < count; ++index)
        carried.push_back(copied.lines[static_cast<std::size_t>(index)].carry);
    {
        UpdateGuard guard(*this);
        mColumnLayout(left, carried);
    }
    mPasteCarried = CarriedLines::Columns;
    emit clipboardPasteDone(QRect(left, mFixedRows, count, rowCount() - mFixedRows));
}

} // namespace platform
