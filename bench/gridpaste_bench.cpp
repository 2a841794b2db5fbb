// Whole rows of a grid of 2,000 or 20,000 rows (the argument) and eight text columns pasted over themselves, each
// row carrying a value of its own as a record sheet's rows carry their records: the grid's part of a sheet's paste,
// without the sheet's checks and store. The copy before each paste, and emptying the rows' values (each pasted row
// takes a value it did not hold), are not counted.
#include "platform/widgets/datagrid.h"

#include "qtbenchmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

constexpr int Columns = 8;

void BM_GridWholeRowPaste(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    platform::DataGrid grid;
    grid.setRowCount(rows + 1);
    grid.setColumnCount(Columns + 1);
    {
        platform::DataGrid::UpdateGuard guard(grid);
        for (int row = 1; row <= rows; ++row) {
            for (int column = 1; column <= Columns; ++column)
                grid.setCellText(row, column, QString::number(row * 0.25 + column, 'f', 2));
            grid.setRowData(row, qulonglong(row));
        }
    }
    grid.setRowCarryHandler([&grid](int row) { return grid.rowData(row); });
    for (auto _ : state) {
        state.PauseTiming();
        grid.setSelectedCells(QRect(1, 1, Columns, rows));
        grid.copySelectionToClipboard();
        grid.setSelectedCells(QRect(1, 1, Columns, 1));
        // The rows stand for nothing before the paste, so that each takes its value anew.
        for (int row = 1; row <= rows; ++row)
            grid.setRowData(row, QVariant());
        state.ResumeTiming();
        grid.pasteSelectionFromClipboard();
    }
    if (grid.lastPasteCarried() != platform::DataGrid::CarriedLines::Rows || grid.rowData(rows).toULongLong() != qulonglong(rows))
        state.SkipWithError("the rows did not carry their values");
    state.counters["rows"] = rows;
}
BENCHMARK(BM_GridWholeRowPaste)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks<QApplication>(argc, argv);
}
