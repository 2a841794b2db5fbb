// The grid's own cut, copy and paste: plain tab-separated text, as spreadsheets exchange it.

#include "platform/tabtext.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/griddelegate.h"

#include <QClipboard>
#include <QScopedValueRollback>
#include <QGuiApplication>

namespace platform {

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
    QGuiApplication::clipboard()->setText(selectionText());
}

void DataGrid::cutSelectionToClipboard()
{
    copySelectionToClipboard();
    clearCellTexts(selectedCells() & normalArea());
}

bool DataGrid::pasteSelectionFromClipboard()
{
    const QString text = QGuiApplication::clipboard()->text();
    return !text.isEmpty() && pasteText(text);
}

bool DataGrid::pasteText(const QString &text)
{
    mPasteRefusedCells = 0;
    mPasteLeftOutLines = 0;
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
        }
    }
    emit clipboardPasteDone(pasted);
    return true;
}

} // namespace platform
