// The chart settings sheet on its grid: rebuilding a page of 200 rows (every kind in turn), as a tab change does,
// and one accepted edit from the grid's validation to the change callback. A page switch has to feel instant.
#include "graph/widgets/basicgraphsettingmanager.h"

#include "foundation/params/depthparam.h"
#include "foundation/params/param.h"
#include "foundation/values/novalue.h"
#include "platform/widgets/datagrid.h"

#include "qtbenchmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace zandrel;
using namespace zandrel::graph;

// The kinds repeat every eight rows, so 200 rows give 25 of each; a count not divisible by 8 would
// make the mix uneven.
constexpr int Rows = 200;

// The returned setter keeps a reference, so target has to outlive every row that holds it. It
// stores the value unchecked and returns true each time, so a setter made here refuses nothing.
template <typename T>
std::function<bool(T)> storeInto(T &target)
{
    return [&target](T value) {
        target = value;
        return true;
    };
}

// Values the rows edit.
struct Values
{
    int number = 12;
    TFixFloat fixed{2, 150};
    param::TDepthParam depth{QStringLiteral("depth")};
    param::TParam<bool> flag{QStringLiteral("flag"), true};
    int index = 1;
    TColor color = 0x0000FF;
    const QStringList texts = {QStringLiteral("実線"), QStringLiteral("破線"), QStringLiteral("点線")};
};

// The rows hold lambdas on this and pointers into values, so a Sheet must stay where it was built.
// Members are destroyed in reverse order: the manager goes before the grid and the values its rows
// refer to.
struct Sheet
{
    Sheet()
    {
        grid.setColumnCount(3);
        grid.setRowCount(2);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        manager.BasicColorList();
        manager.SetGrid(&grid);
        manager.ConnectGrid(grid);
        manager.SetOnChange([this](QObject *, int, int) { ++changes; });
        for (int i = 0; i < Rows; ++i)
            addRow(i);
    }

    void addRow(int i)
    {
        const QString caption = QStringLiteral("項目 %1").arg(i);
        // Rows 0, 8, 16 and so on are nodes, and row 1 is the first integer row, which
        // BM_AcceptedEdit edits. Rows of one kind share one field: rows 1, 9 and 17 all read and
        // write values.number.
        switch (i % 8) {
        case 0: manager.AddNode(0, caption, 0xE0E0FF); break;
        case 1:
            manager.AddInt(1, caption, QStringLiteral("整数"), 0xFFFFFF, [this] { return values.number; },
                           storeInto(values.number),
                           NoValueInt);
            break;
        case 2:
            manager.AddFixFloat(1, caption, {}, 0xFFFFFF, [this] { return values.fixed; },
                                storeInto(values.fixed),
                                2, NoValueInt);
            break;
        case 3: manager.AddDepth(1, caption, {}, 0xFFFFFF, values.depth, NoValueInt, 0, 10000000); break;
        case 4:
            manager.AddBool(1, caption, {}, 0xFFFFFF, values.flag,
                            std::make_shared<QStringList>(QStringList{QStringLiteral("する"), QStringLiteral("しない")}));
            break;
        case 5:
            manager.AddList(1, caption, {}, 0xFFFFFF, [this] { return values.index; },
                            storeInto(values.index),
                            &values.texts, false);
            break;
        case 6:
            manager.AddColor(1, caption, {}, 0xFFFFFF, [this] { return values.color; },
                             storeInto(values.color),
                             &manager.basicColors());
            break;
        default: manager.AddButton(1, caption, QStringLiteral("戻す"), 0xFFFFFF, nullptr); break;
        }
    }

    platform::DataGrid grid;
    Values values;
    TBasicGraphSettingManager manager;
    int changes = 0;
};

void BM_RebuildGrid200(benchmark::State &state)
{
    // Built outside the loop, so adding the rows is not timed, only the rebuilding.
    Sheet sheet;
    for (auto _ : state)
        sheet.manager.RebuildGrid();
    state.SetLabel("200 rows of every kind");
}
BENCHMARK(BM_RebuildGrid200)->Unit(benchmark::kMillisecond);

// An integer typed into the first integer row, validated, stored and notified, alternating two values.
void BM_AcceptedEdit(benchmark::State &state)
{
    Sheet sheet;
    sheet.manager.RebuildGrid();
    const int row = sheet.manager.firstRow() + 1;
    // The stored number starts at 12, so 13 and then 14, 13, 14 differ from the value held each
    // time; no pass enters the number already there.
    int next = 13;
    for (auto _ : state) {
        QString text = QString::number(next);
        bool valid = false;
        sheet.manager.SheetCellValidate(&sheet.grid, sheet.manager.valueColumn(), row, text, valid);
        benchmark::DoNotOptimize(valid);
        next = next == 13 ? 14 : 13;
    }
    // The loop does not look at valid; this count does the checking. After 1000 passes the
    // callback must have run exactly 1000 times, so a missed or doubled notification ends in an
    // error.
    if (sheet.changes != int(state.iterations()))
        state.SkipWithError("not every edit was accepted");
}
BENCHMARK(BM_AcceptedEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // No finish step is needed: each Sheet is local to its benchmark, so its grid is gone before
    // the application object.
    return runQtBenchmarks<QApplication>(argc, argv);
}
