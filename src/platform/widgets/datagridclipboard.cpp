// The grid's own cut, copy and paste: plain tab-separated text, as spreadsheets exchange it, and for whole rows
// what they carry beside it.

#include "platform/tabtext.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/griddelegate.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopedValueRollback>

namespace platform {

namespace {
// The format that tells a copy of whole rows by a grid of this program from any other clipboard contents; its
// data names the copy (process and serial), so another instance's or an earlier copy's rows are never taken.
const QString kCopiedRowsFormat = QStringLiteral("application/x-grundora-grid-rows");

QByteArray nextCopyMark()
{
    static quint64 serial = 0;
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' + QByteArray::number(++serial);
}
} // namespace

QString DataGrid::selectionText() const
{
    const QRect cells = selectedCells();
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
    auto *data = new QMimeData;
    data->setText(selectionText());
    markClipboardRows(*data, selectedCells());
    QGuiApplication::clipboard()->setMimeData(data);
}

void DataGrid::markClipboardRows(QMimeData &data, const QRect &cells)
{
    mCopiedRows.reset();
    const QRect normal = normalArea();
    if (!mRowCarry || normal.isEmpty() || cells.left() != normal.left() || cells.right() != normal.right()
        || cells.top() < normal.top() || cells.bottom() > normal.bottom())
        return;
    CopiedRows copied{nextCopyMark(), data.text(), {}};
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        CopiedRow &held = copied.rows.emplace_back();
        held.carry = mRowCarry(row);
        for (int column = normal.left(); column <= normal.right(); ++column) {
            held.boxes.push_back(hasCheckBox(row, column) ? std::optional<bool>(isChecked(row, column))
                                                          : std::nullopt);
        }
    }
    data.setData(kCopiedRowsFormat, copied.mark);
    mCopiedRows = std::move(copied);
}

const std::vector<DataGrid::CopiedRow> *DataGrid::copiedRowsOnClipboard(const QString &text) const
{
    if (!mCopiedRows || text != mCopiedRows->text)
        return nullptr;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || data->data(kCopiedRowsFormat) != mCopiedRows->mark)
        return nullptr;
    return &mCopiedRows->rows;
}

void DataGrid::putCopiedRow(int row, const CopiedRow &copied)
{
    setRowData(row, copied.carry);
    for (int column = mFixedCols; column < columnCount(); ++column) {
        const auto box = static_cast<std::size_t>(column - mFixedCols);
        if (box < copied.boxes.size() && copied.boxes[box])
            addCheckBox(row, column, *copied.boxes[box]);
    }
}

void DataGrid::cutSelectionToClipboard()
{
    copySelectionToClipboard();
    clearCellTexts(selectedCells() & normalArea());
}

bool DataGrid::pasteSelectionFromClipboard()
{
    const QString text = QGuiApplication::clipboard()->text();
    return !text.isEmpty() && pasteText(text, copiedRowsOnClipboard(text));
}

bool DataGrid::pasteText(const QString &text)
{
    return pasteText(text, nullptr);
}

bool DataGrid::pasteText(const QString &text, const std::vector<CopiedRow> *copied)
{
    mPasteRefusedCells = 0;
    mPasteLeftOutLines = 0;
    mPasteCarriedRows = false;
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
    // A grid that grows by navigation grows for the paste too; its owner hears of each row as of one added by Down.
    if (mNavigation.testFlag(NavigationOption::AppendOnArrowDown) && left < columnCount() && rowCount() < top + lines) {
        const int first = rowCount();
        insertRows(first, top + lines - first);
        for (int row = first; row < top + lines; ++row)
            emit autoAddRow(row);
    }
    mPasteLeftOutLines = qMax(0, top + lines - qMax(rowCount(), top));
    const QRect pasted = QRect(left, top, static_cast<int>(width), lines) & QRect(0, 0, columnCount(), rowCount());
    if (pasted.isEmpty())
        return false;
    // The copied rows come along only as whole rows, each line into a row of its own.
    const bool carried = copied && left == mFixedCols && std::cmp_equal(copied->size(), lines);
    {
        UpdateGuard guard(*this);
        for (int row = pasted.top(); row <= pasted.bottom(); ++row) {
            const QStringList &fields = rows[row - top];
            for (int column = pasted.left(); column <= pasted.right(); ++column) {
                const GridEditor kind = editorType(row, column);
                if (isFixedCell(row, column) || kind == GridEditor::None)
                    continue;
                const QRect block = mergedBlock(row, column);
                if (!block.isNull() && (block.top() != row || block.left() != column))
                    continue;
                const qsizetype field = column - left;
                QString value = field < fields.size() ? fields[field] : QString();
                // Spaces around a copied number are padding from its source, not part of it; a text cell keeps
                // its text as it was copied.
                if (isNumberKind(kind))
                    value = value.trimmed();
                bool valid = editorTakesText(kind, value);
                if (valid && kind == GridEditor::ComboList && !value.isEmpty()) {
                    if (mEditorProp)
                        mEditorProp(row, column);
                    valid = mComboItems.contains(value);
                }
                if (valid && mCellValidate)
                    mCellValidate(row, column, value, valid);
                if (valid)
                    setCellText(row, column, value);
                else
                    ++mPasteRefusedCells;
            }
            if (carried)
                putCopiedRow(row, (*copied)[static_cast<std::size_t>(row - top)]);
        }
    }
    mPasteCarriedRows = carried;
    emit clipboardPasteDone(pasted);
    return true;
}

} // namespace platform
