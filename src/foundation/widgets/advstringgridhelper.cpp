/*
 * Helps other code work with grids: finding the grid of a control, filling its combo box, copying
 * a font, looking for text in a row or column, and passing on an input-method mode. The functions
 * keep no state. Finding a grid and setting the mode both go through DataGrid::owningGrid, so a
 * focused in-place editor leads to its grid.
 */
#include "foundation/widgets/advstringgridhelper.h"

#include "platform/widgets/datagrid.h"
#include "platform/widgets/imemode.h"

#include <QApplication>
#include <QFont>

namespace zandrel::advstringgrid {

platform::DataGrid *FindAdvStringGrid(QWidget *control)
{
    return platform::DataGrid::owningGrid(control);
}

void AssignGridComboItems(platform::DataGrid *grid, const QStringList &items)
{
    if (grid)
        grid->setComboItems(items);
}

void AssignGridComboItems(platform::DataGrid *grid, const std::shared_ptr<QStringList> &items)
{
    // A null list leaves the combo box as it is, while an empty list is still passed on.
    if (items)
        AssignGridComboItems(grid, *items);
}

void CopyGridFont(const QFont &source, QFont &target, bool bold)
{
    target.setFamily(source.family());
    // A QFont sized in pixels reports a point size of -1, so the pixel size is tried next.
    if (source.pointSizeF() > 0)
        target.setPointSizeF(source.pointSizeF());
    else if (source.pixelSize() > 0)
        target.setPixelSize(source.pixelSize());
    if (bold)
        target.setBold(true);
}

bool RowHasData(const platform::DataGrid *grid, int row)
{
    if (!grid || row < 0 || row >= grid->rowCount())
        return false;
    // Fixed columns are skipped, so a row header alone doesn't count as data.
    for (int column = grid->fixedCols(); column < grid->columnCount(); ++column) {
        if (!grid->cellText(row, column).isEmpty())
            return true;
    }
    return false;
}

bool ColHasData(const platform::DataGrid *grid, int column)
{
    if (!grid || column < 0 || column >= grid->columnCount())
        return false;
    for (int row = grid->fixedRows(); row < grid->rowCount(); ++row) {
        if (!grid->cellText(row, column).isEmpty())
            return true;
    }
    return false;
}

bool IsUndoBlocked(const platform::DataGrid *grid)
{
    // False for a null grid too, so callers test for null themselves, as recordCellCommand does.
    return grid && grid->isEditing();
}

void SetFocusedImeMode(platform::ImeMode mode)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    if (platform::DataGrid *grid = platform::DataGrid::owningGrid(focus))
        grid->setImeMode(mode);
    else
        platform::applyImeMode(focus, mode);
}

} // namespace zandrel::advstringgrid
