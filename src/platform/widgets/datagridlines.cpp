// The value the owner keeps per row and per column (rowData, columnData): held beside the table, one entry a line,
// and kept in step with the model's lines by its signals. A header item of the table would move with its line as
// well, but every change of one searches the header for it, so a paste or store of n rows cost n searches of n.

#include "platform/widgets/datagrid.h"

namespace platform {

namespace {
// The lines holding a value, each with an index that follows it through a change of the layout (a sort).
std::vector<std::pair<int, QPersistentModelIndex>> heldLines(const LineValues &values, const QAbstractItemModel &model,
                                                             Qt::Orientation orientation)
{
    std::vector<std::pair<int, QPersistentModelIndex>> held;
    const bool rows = orientation == Qt::Vertical;
    if ((rows ? model.columnCount() : model.rowCount()) == 0)
        return held;
    for (int line = 0; line < values.count(); ++line) {
        if (values.value(line).isValid())
            held.emplace_back(line, model.index(rows ? line : 0, rows ? 0 : line));
    }
    return held;
}

void followHeldLines(LineValues &values, const std::vector<std::pair<int, QPersistentModelIndex>> &held,
                     Qt::Orientation orientation, int count)
{
    std::vector<int> movedTo(static_cast<std::size_t>(values.count()), -1);
    for (const auto &[line, index] : held) {
        if (index.isValid())
            movedTo[static_cast<std::size_t>(line)] = orientation == Qt::Vertical ? index.row() : index.column();
    }
    values.rearrange(movedTo, count);
}
} // namespace

void DataGrid::followLineValues()
{
    const QAbstractItemModel *itemModel = model();
    mRowValues.resize(itemModel->rowCount());
    mColumnValues.resize(itemModel->columnCount());
    connect(itemModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { mRowValues.insertLines(first, last - first + 1); });
    connect(itemModel, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { mRowValues.removeLines(first, last - first + 1); });
    connect(itemModel, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                mRowValues.moveLines(first, last, destination);
            });
    connect(itemModel, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex &, int first, int last) { mColumnValues.insertLines(first, last - first + 1); });
    connect(itemModel, &QAbstractItemModel::columnsRemoved, this,
            [this](const QModelIndex &, int first, int last) { mColumnValues.removeLines(first, last - first + 1); });
    connect(itemModel, &QAbstractItemModel::columnsMoved, this,
            [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                mColumnValues.moveLines(first, last, destination);
            });
    // A sort reorders the rows in one change of the layout.
    connect(itemModel, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] {
        mRowsInLayout = heldLines(mRowValues, *model(), Qt::Vertical);
        mColumnsInLayout = heldLines(mColumnValues, *model(), Qt::Horizontal);
    });
    connect(itemModel, &QAbstractItemModel::layoutChanged, this, [this] {
        followHeldLines(mRowValues, mRowsInLayout, Qt::Vertical, rowCount());
        followHeldLines(mColumnValues, mColumnsInLayout, Qt::Horizontal, columnCount());
        mRowsInLayout.clear();
        mColumnsInLayout.clear();
    });
    // Emptying the cells resets the model without touching the lines.
    connect(itemModel, &QAbstractItemModel::modelReset, this, [this] {
        mRowValues.resize(rowCount());
        mColumnValues.resize(columnCount());
    });
}

QVariant DataGrid::columnData(int column) const
{
    return mColumnValues.value(column);
}

void DataGrid::setColumnData(int column, const QVariant &data)
{
    mColumnValues.setValue(column, data);
}

QVariant DataGrid::rowData(int row) const
{
    return mRowValues.value(row);
}

void DataGrid::setRowData(int row, const QVariant &data)
{
    mRowValues.setValue(row, data);
}

} // namespace platform
