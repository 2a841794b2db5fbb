#include "foundation/widgets/advstringgridundoobject.h"
#include "foundation/widgets/advstringgridundoset.h"
#include "platform/widgets/datagrid.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::DataGrid;
using namespace zandrel::advstringgrid::undo;

// What a sheet keeps per column: an object shared by the grid and the undo steps, so identity matters.
struct Link
{
    QString name;
};
using LinkPtr = std::shared_ptr<Link>;

// A grid of one fixed row and column and three data columns "a", "b", "c", each with its link.
class GridColumnDataTest : public ::testing::Test
{
protected:
    GridColumnDataTest()
    {
        grid.setRowCount(3);
        grid.setColumnCount(4);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        for (int column = 1; column < 4; ++column) {
            const QString name(QChar(u'a' + column - 1));
            grid.setCellText(1, column, name);
            links.push_back(std::make_shared<Link>(Link{name}));
            grid.setColumnData(column, QVariant::fromValue(links.back()));
        }
        set.Attach(&grid);
    }

    TAdvStringGridUndoRedo &engine() { return *set.GetUndoRedo(); }

    // Each column as "text=link name", "-" for a column without a link.
    QStringList columns() const
    {
        QStringList result;
        for (int column = 1; column < grid.columnCount(); ++column) {
            const QVariant data = grid.columnData(column);
            const QString link = data.isValid() ? data.value<LinkPtr>()->name : QStringLiteral("-");
            result.append(grid.cellText(1, column) + u'=' + link);
        }
        return result;
    }

    DataGrid grid;
    TAdvStringGridUndoSet set;
    std::vector<LinkPtr> links;
};

TEST_F(GridColumnDataTest, DataMovesWithItsColumnAndNewColumnsHaveNone)
{
    grid.insertColumns(2, 1);
    EXPECT_EQ(columns(), (QStringList{"a=a", "=-", "b=b", "c=c"}));
    grid.removeColumns(1, 1);
    EXPECT_EQ(columns(), (QStringList{"=-", "b=b", "c=c"}));
    grid.setColumnCount(grid.columnCount() + 1);
    EXPECT_EQ(columns(), (QStringList{"=-", "b=b", "c=c", "=-"}));
    // Outside the grid nothing is kept.
    grid.setColumnData(9, QVariant::fromValue(links[0]));
    EXPECT_FALSE(grid.columnData(9).isValid());
}

TEST_F(GridColumnDataTest, UndoOfADeletedColumnBringsItsDataBackAndRedoTakesItAway)
{
    grid.removeColumns(2, 1);
    ASSERT_TRUE(engine().Record(&grid));
    ASSERT_TRUE(engine().Undo());
    EXPECT_EQ(columns(), (QStringList{"a=a", "b=b", "c=c"}));
    // The very object comes back, not a copy of it.
    EXPECT_EQ(grid.columnData(2).value<LinkPtr>(), links[1]);
    ASSERT_TRUE(engine().Redo());
    EXPECT_EQ(columns(), (QStringList{"a=a", "c=c"}));
}

TEST_F(GridColumnDataTest, UndoOfAnInsertedColumnPutsTheDataBackInPlace)
{
    grid.insertColumns(1, 1);
    grid.setCellText(1, 1, QStringLiteral("new"));
    ASSERT_TRUE(engine().Record(&grid));
    EXPECT_EQ(columns(), (QStringList{"new=-", "a=a", "b=b", "c=c"}));
    ASSERT_TRUE(engine().Undo());
    EXPECT_EQ(columns(), (QStringList{"a=a", "b=b", "c=c"}));
}

// A cell edit's step carries the data of its time: changed data is put back by Undo along with the text.
TEST_F(GridColumnDataTest, ACellEditStepRestoresTheDataWithTheCells)
{
    ASSERT_TRUE(engine().RecordCell(&grid, 1, 3, QStringLiteral("z")));
    grid.setCellText(1, 3, QStringLiteral("z"));
    grid.setColumnData(3, QVariant());
    grid.setColumnData(1, QVariant::fromValue(std::make_shared<Link>(Link{QStringLiteral("other")})));
    ASSERT_TRUE(engine().Undo());
    EXPECT_EQ(columns(), (QStringList{"a=a", "b=b", "c=c"}));
    ASSERT_TRUE(engine().Redo());
    EXPECT_EQ(columns(), (QStringList{"a=a", "b=b", "z=c"}));
}

// Data set since the latest snapshot without a step of its own belongs to the next cell edit's state.
TEST_F(GridColumnDataTest, ACellEditStepTakesTheDataOfItsMoment)
{
    grid.setColumnData(2, QVariant::fromValue(std::make_shared<Link>(Link{QStringLiteral("b2")})));
    ASSERT_TRUE(engine().RecordCell(&grid, 1, 1, QStringLiteral("y")));
    grid.setCellText(1, 1, QStringLiteral("y"));
    grid.setColumnData(2, QVariant());
    ASSERT_TRUE(engine().Undo());
    EXPECT_EQ(columns(), (QStringList{"a=a", "b=b", "c=c"}));
    ASSERT_TRUE(engine().Redo());
    EXPECT_EQ(columns(), (QStringList{"y=a", "b=b2", "c=c"}));
}

// What a sheet keeps per row (the record it stands for) moves with its row, new rows have none, emptying cells
// leaves it, and a step's undo and redo give back the rows' data of their moment.
TEST(GridRowData, MovesWithItsRowAndComesBackWithTheSteps)
{
    DataGrid grid;
    grid.setRowCount(4);
    grid.setColumnCount(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    TAdvStringGridUndoSet set;
    const auto rows = [&grid] {
        QStringList result;
        for (int row = 1; row < grid.rowCount(); ++row) {
            const QVariant data = grid.rowData(row);
            result.append(grid.cellText(row, 1) + u'=' + (data.isValid() ? data.toString() : QStringLiteral("-")));
        }
        return result;
    };
    for (int row = 1; row < 4; ++row) {
        grid.setCellText(row, 1, QString(QChar(u'a' + row - 1)));
        grid.setRowData(row, QString(QChar(u'A' + row - 1)));
    }
    set.Attach(&grid);
    grid.insertRows(2, 1);
    EXPECT_EQ(rows(), (QStringList{"a=A", "=-", "b=B", "c=C"}));
    grid.removeRows(1, 1);
    grid.clearNormalRows(1, 1);
    EXPECT_EQ(rows(), (QStringList{"=-", "b=B", "c=C"}));
    ASSERT_TRUE(set.GetUndoRedo()->Record(&grid));
    ASSERT_TRUE(set.GetUndoRedo()->Undo());
    EXPECT_EQ(rows(), (QStringList{"a=A", "b=B", "c=C"}));
    ASSERT_TRUE(set.GetUndoRedo()->Redo());
    EXPECT_EQ(rows(), (QStringList{"=-", "b=B", "c=C"}));
    // Outside the grid nothing is kept.
    grid.setRowData(9, QStringLiteral("X"));
    EXPECT_FALSE(grid.rowData(9).isValid());
}

} // namespace
