// Undo and redo of a data sheet of 200 rows, and the cost of recording its steps: a typed cell and a row command
// alike capture the whole grid. Undo has to feel instant on a full sheet.
#include "foundation/widgets/advstringgridundoset.h"
#include "platform/widgets/datagrid.h"

#include "qtbenchmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using zandrel::advstringgrid::undo::TAdvStringGridUndoSet;

constexpr int Rows = 200;
constexpr int Columns = 20;

// A sheet like the boring data sheets: one header row and column, every cell filled, some colours and comments,
// a check box column and a few merged blocks.
void fillSheet(platform::DataGrid &grid)
{
    grid.setRowCount(Rows + 1);
    grid.setColumnCount(Columns + 1);
    platform::DataGrid::UpdateGuard guard(grid);
    for (int column = 1; column <= Columns; ++column)
        grid.setCellText(0, column, QStringLiteral("column %1").arg(column));
    for (int row = 1; row <= Rows; ++row) {
        grid.setCellText(row, 0, QString::number(row));
        for (int column = 1; column < Columns; ++column)
            grid.setCellText(row, column, QString::number(row * 0.25 + column, 'f', 2));
        grid.addCheckBox(row, Columns, row % 2 == 0);
        if (row % 10 == 0) {
            grid.setCellColor(row, 2, QColor(255, 221, 221));
            grid.addComment(row, 3, QStringLiteral("checked on site"));
        }
        if (row % 25 == 0)
            grid.mergeCells(row, 5, 1, 3);
    }
}

struct Sheet
{
    Sheet()
    {
        fillSheet(grid);
        set.Attach(&grid);
    }
    platform::DataGrid grid;
    TAdvStringGridUndoSet set;
};

// One whole-grid restore per iteration: Undo and Redo of a row deletion, alternately.
void BM_UndoRedoOfRowDeletion(benchmark::State &state)
{
    Sheet sheet;
    sheet.grid.removeRows(50, 10);
    sheet.set.GetUndoRedo()->RecordRowsDeleted(&sheet.grid, QRect(), false);
    bool undo = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(undo ? sheet.set.GetUndoRedo()->Undo() : sheet.set.GetUndoRedo()->Redo());
        undo = !undo;
    }
    state.SetLabel("one restore of a 200 x 20 sheet");
}
BENCHMARK(BM_UndoRedoOfRowDeletion)->Unit(benchmark::kMillisecond);

// Undo and Redo of a typed cell: the same whole-grid restore.
void BM_UndoRedoOfCellEdit(benchmark::State &state)
{
    Sheet sheet;
    sheet.set.GetUndoRedo()->RecordCell(&sheet.grid, 100, 4, QStringLiteral("12.5"));
    sheet.grid.setCellText(100, 4, QStringLiteral("12.5"));
    bool undo = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(undo ? sheet.set.GetUndoRedo()->Undo() : sheet.set.GetUndoRedo()->Redo());
        undo = !undo;
    }
}
BENCHMARK(BM_UndoRedoOfCellEdit)->Unit(benchmark::kMillisecond);

// Recording a typed cell, with the history full so every step also drops the oldest one.
void BM_RecordCell(benchmark::State &state)
{
    Sheet sheet;
    int row = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sheet.set.GetUndoRedo()->RecordCell(&sheet.grid, row, 4, QStringLiteral("1.0")));
        row = row % Rows + 1;
    }
}
BENCHMARK(BM_RecordCell)->Unit(benchmark::kMicrosecond);

// Recording after a row command: a full capture of the grid.
void BM_RecordWholeGrid(benchmark::State &state)
{
    Sheet sheet;
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet.set.GetUndoRedo()->RecordRowsInserted(&sheet.grid, QRect(), false));
}
BENCHMARK(BM_RecordWholeGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks<QApplication>(argc, argv);
}
