// What the owner keeps per row and per column (DataGrid::rowData, columnData) stays with its line whatever moves
// the lines: the toolkit's sort, and the rows a cell's new text moves while the grid keeps them sorted.
#include "platform/widgets/datagrid.h"

#include <gtest/gtest.h>

#include <functional>

using platform::DataGrid;

namespace {
// Rows 0 to 3 with the texts "c", "a", "d", "b" in column 1, each row's data its text in capitals; column 0 holds
// the data "first", column 1 "second".
void letters(DataGrid &grid)
{
    grid.setRowCount(4);
    grid.setColumnCount(2);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    int row = 0;
    for (const QString &text : {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("d"), QStringLiteral("b")}) {
        grid.setCellText(row, 1, text);
        grid.setRowData(row++, text.toUpper());
    }
    grid.setColumnData(0, QStringLiteral("first"));
    grid.setColumnData(1, QStringLiteral("second"));
}

// Each row as "text=data", "-" for a row without data.
QStringList rows(const DataGrid &grid)
{
    QStringList result;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QVariant data = grid.rowData(row);
        result << grid.cellText(row, 1) + u'=' + (data.isValid() ? data.toString() : QStringLiteral("-"));
    }
    return result;
}
} // namespace

TEST(DataGridLines, RowDataFollowsItsRowWhenTheRowsAreSorted)
{
    const struct {
        const char *name;
        std::function<void(DataGrid &)> change;
        QStringList expected;
    } cases[] = {
        {"sorted", [](DataGrid &grid) { grid.sortItems(1); }, {"a=A", "b=B", "c=C", "d=D"}},
        {"sorted down", [](DataGrid &grid) { grid.sortItems(1, Qt::DescendingOrder); }, {"d=D", "c=C", "b=B", "a=A"}},
        // A text changed, or given to a cell that had none, while sorting is on moves the row to its place.
        {"a changed text with sorting on",
         [](DataGrid &grid) {
             grid.setSortingEnabled(true);
             grid.sortByColumn(1, Qt::AscendingOrder);
             grid.setCellText(0, 1, QStringLiteral("e"));
         },
         {"b=B", "c=C", "d=D", "e=A"}},
        {"a new text with sorting on",
         [](DataGrid &grid) {
             delete grid.takeItem(3, 1);
             grid.setSortingEnabled(true);
             grid.sortByColumn(1, Qt::AscendingOrder);
             grid.setCellText(3, 1, QStringLiteral("b"));
         },
         {"a=A", "b=B", "c=C", "d=D"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DataGrid grid;
        letters(grid);
        c.change(grid);
        EXPECT_EQ(rows(grid), c.expected);
        // A sort of the rows leaves the columns where they were.
        EXPECT_EQ(grid.columnData(0).toString(), QStringLiteral("first"));
        EXPECT_EQ(grid.columnData(1).toString(), QStringLiteral("second"));
    }
}
