// Header gestures sent through the window, as the window system gives them, select what the user pointed at: a press
// on a header and a drag over the headers select the lines dragged over, Shift with a cell after a header click
// extends the lines to the cell's, and Ctrl with a cell is a plain click (a selection here is one block).

#include "sheetfixture.h"
#include "sheetmodelgestures.h"
#include "sheetrecordbuilders.h"

#include "app/sheets/testsheetrows.h"
#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>

namespace grundora::test {
namespace {

using platform::DataGrid;
using platform::GridCell;
using Form = TGrundoraMainForm;

zandrel::TRockSoil draggedLayer(const char *depth, const char *name)
{
    zandrel::TRockSoil made;
    made.depth = zandrel::TDepth(QString::fromLatin1(depth));
    made.name = QString::fromUtf8(name);
    return made;
}

TPoreWaterLevel draggedReading(const char *date, const char *level)
{
    TPoreWaterLevel made;
    made.date = QString::fromLatin1(date);
    made.waterLevel = zandrel::TDepth(QString::fromLatin1(level));
    made.levelKindCode = zandrel::TInt(10);
    return made;
}

int labRow(const Form &form, testsheet::RowCode code)
{
    for (std::size_t i = 0; i < form.testSheetRows.size(); ++i) {
        if (form.testSheetRows[i] == code)
            return int(i) + form.TestSheet->fixedRows();
    }
    return -1;
}

// Four records in every sheet, each line of them with a text in every cell the cases click.
void fillFourEach(TBoring &boring)
{
    TBoringLogData &data = boring.log.data;
    data.rockSoils = {draggedLayer("1", "粘土"), draggedLayer("3", "砂"), draggedLayer("5", "礫"),
                      draggedLayer("7", "シルト")};
    data.poreWaterLevels = {draggedReading("2016-01-01", "1"), draggedReading("2017-01-01", "2"),
                            draggedReading("2018-01-01", "3"), draggedReading("2019-01-01", "4")};
    data.permeabilities = {methodPermeability("1", "2"), methodPermeability("3", "4"), methodPermeability("5", "6"),
                           methodPermeability("7", "8")};
    data.spts = {intervalSpt("1.15", 3, 4, 5, "a"), intervalSpt("2.15", 6, 7, 8, "b"),
                 intervalSpt("3.15", 9, 9, 9, "c"), intervalSpt("4.15", 9, 9, 9, "d")};
    TSoilPropertyData sample;
    sample.sample_name = QStringLiteral("S1");
    sample.wet_density = 1.8;
    boring.samples = {sample, sample, sample, sample};
}

// A sheet whose headers select whole lines: rows, or the laboratory sheet's sample columns.
struct HeaderGestureCase
{
    const char *name;
    DataGrid *Form::*sheet;
    bool columns;
    int first;                                // the first normal line
    std::function<int(const Form &)> across; // the cell clicked: its column (row) in a line of rows (columns)
    std::function<int(const Form &)> kept;   // the records the window keeps once the sheets are stored
};

const HeaderGestureCase kHeaderGestureCases[] = {
    {"soil", &Form::SoilSheet, false, 1, [](const Form &) { return 2; },
     [](const Form &form) { return int(form.currentBoring->log.data.rockSoils.size()); }},
    {"water", &Form::WaterLevelSheet, false, 1, [](const Form &) { return 2; },
     [](const Form &form) { return int(form.currentBoring->log.data.poreWaterLevels.size()); }},
    {"permeability", &Form::SitePermeabilitySheet, false, 1, [](const Form &) { return 4; },
     [](const Form &form) { return int(form.currentBoring->log.data.permeabilities.size()); }},
    {"spt", &Form::SptSheet, false, 1, [](const Form &) { return 3; },
     [](const Form &form) { return int(form.currentBoring->log.data.spts.size()); }},
    // The laboratory sheet's rows are fields: its sample columns' headers select them, and a sample emptied of
    // the fields the user can type into keeps no name.
    {"laboratory", &Form::TestSheet, true, 4, [](const Form &form) { return labRow(form, testsheet::WetDensity); },
     [](const Form &form) {
         int named = 0;
         for (const TSoilPropertyData &sample : form.currentBoring->samples)
             named += sample.sample_name.isEmpty() ? 0 : 1;
         return named;
     }},
};

void PrintTo(const HeaderGestureCase &c, std::ostream *os)
{
    *os << c.name;
}

class SheetHeaderGesture : public SheetTest, public ::testing::WithParamInterface<HeaderGestureCase>
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        fillFourEach(boring());
        showCurrentBoring();
        const HeaderGestureCase &c = GetParam();
        grid = (*form).*c.sheet;
        form->BoringPages->setCurrentWidget(grid == form->TestSheet ? form->TestTab : form->GeneralTab);
        // The cursor on a cell, no header clicked yet.
        grid->setFocus();
        const GridCell start = cell(c.first + 3);
        grid->setCurrentCell(start.row, start.column);
        // The first lines in view, where the user points at them.
        grid->verticalScrollBar()->setValue(0);
        grid->horizontalScrollBar()->setValue(0);
        ASSERT_FALSE(grid->mouseRowSelect() || grid->mouseColumnSelect());
    }

    QWindow *window() const { return form->windowHandle(); }
    // The cell's point in the window, as the view shows it now.
    QPoint pointOf(const GridCell &at) const
    {
        if (at.row < grid->fixedRows()) {
            // A column header: the header row lies over the viewport's top edge.
            const QRect column = grid->visualRect(grid->model()->index(grid->fixedRows(), at.column));
            return grid->viewport()->mapTo(form.get(), QPoint(column.center().x(), grid->rowHeight(0) / 2));
        }
        const std::optional<QPoint> point = windowPointOfCell(*grid, at.row, at.column);
        EXPECT_TRUE(point) << "cell " << at.row << ", " << at.column << " is out of view";
        return point.value_or(QPoint());
    }
    // The header of line n, and the case's cell of line n.
    GridCell header(int line) const { return GetParam().columns ? GridCell{0, line} : GridCell{line, 0}; }
    GridCell cell(int line) const
    {
        const int across = GetParam().across(*form);
        return GetParam().columns ? GridCell{across, line} : GridCell{line, across};
    }
    // The normal cells of count lines from line.
    QRect lines(int line, int count) const
    {
        return GetParam().columns ? QRect(line, grid->fixedRows(), count, grid->rowCount() - grid->fixedRows())
                                  : QRect(grid->fixedCols(), line, grid->columnCount() - grid->fixedCols(), count);
    }
    // The pointer moved onto the cell, then a click there (the header hover comes from the move).
    void click(const GridCell &at, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseMove(window(), pointOf(at));
        QTest::mouseClick(window(), Qt::LeftButton, modifiers, pointOf(at));
    }
    // The cells the view holds selected, as one block; an empty rectangle when they are no block.
    QRect selectedBlock() const
    {
        const QModelIndexList cells = grid->selectionModel()->selectedIndexes();
        QRect block;
        for (const QModelIndex &index : cells)
            block |= QRect(index.column(), index.row(), 1, 1);
        return block.width() * block.height() == cells.size() ? block : QRect();
    }
    int keptAfterDelete() const
    {
        QTest::keyClick(window(), Qt::Key_Delete);
        EXPECT_TRUE(form->StoreBoring());
        return GetParam().kept(*form);
    }

    DataGrid *grid = nullptr;
};

// A press on the first line's header, the pointer dragged over the second to the third, the release there: the
// three lines are selected, and Delete empties them all.
TEST_P(SheetHeaderGesture, ADragOverTheHeadersSelectsTheLinesDraggedOver)
{
    const HeaderGestureCase &c = GetParam();
    const int records = c.kept(*form);
    QTest::mouseMove(window(), pointOf(header(c.first)));
    QTest::mousePress(window(), Qt::LeftButton, {}, pointOf(header(c.first)));
    QTest::mouseMove(window(), pointOf(header(c.first)) + QPoint(1, 1));
    QTest::mouseMove(window(), pointOf(header(c.first + 1)));
    QTest::mouseMove(window(), pointOf(header(c.first + 2)));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, pointOf(header(c.first + 2)));
    EXPECT_EQ(selectedBlock(), lines(c.first, 3));
    EXPECT_EQ(keptAfterDelete(), records - 3);
}

// A click on a header without a drag selects its line.
TEST_P(SheetHeaderGesture, AHeaderClickSelectsItsLine)
{
    const HeaderGestureCase &c = GetParam();
    click(header(c.first + 1));
    EXPECT_EQ(selectedBlock(), lines(c.first + 1, 1));
    EXPECT_EQ(grid->currentRow(), lines(c.first + 1, 1).top());
    EXPECT_EQ(grid->currentColumn(), lines(c.first + 1, 1).left());
}

// Shift with a cell after a header click takes in the lines from the header's to the cell's, whole.
TEST_P(SheetHeaderGesture, ShiftWithACellAfterAHeaderExtendsTheLines)
{
    const HeaderGestureCase &c = GetParam();
    const int records = c.kept(*form);
    click(header(c.first));
    click(cell(c.first + 2), Qt::ShiftModifier);
    EXPECT_EQ(selectedBlock(), lines(c.first, 3));
    EXPECT_EQ(keptAfterDelete(), records - 3);
}

// Ctrl with a cell, after a header click or a cell chosen, chooses that one cell: Delete empties it alone and
// every record stays.
TEST_P(SheetHeaderGesture, CtrlWithACellChoosesThatCellAlone)
{
    const HeaderGestureCase &c = GetParam();
    const int records = c.kept(*form);
    const GridCell picked = cell(c.first + 2);
    const QString headerLineText = grid->cellText(cell(c.first).row, cell(c.first).column);
    click(header(c.first));
    click(picked, Qt::ControlModifier);
    EXPECT_EQ(selectedBlock(), QRect(picked.column, picked.row, 1, 1));
    EXPECT_EQ(grid->currentRow(), picked.row);
    EXPECT_EQ(grid->currentColumn(), picked.column);
    EXPECT_EQ(keptAfterDelete(), records);
    EXPECT_EQ(grid->cellText(cell(c.first).row, cell(c.first).column), headerLineText);
    // A cell chosen, then Ctrl with another.
    const GridCell other = cell(c.first + 1);
    click(cell(c.first));
    click(other, Qt::ControlModifier);
    EXPECT_EQ(selectedBlock(), QRect(other.column, other.row, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetHeaderGesture, ::testing::ValuesIn(kHeaderGestureCases),
                         [](const ::testing::TestParamInfo<HeaderGestureCase> &info) { return info.param.name; });

} // namespace
} // namespace grundora::test
