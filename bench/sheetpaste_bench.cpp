// Whole rows copied in the main window's layer sheet and pasted over themselves, as the user does with a header
// click, Ctrl+C and Ctrl+V: every pasted row takes its text and the record it carries, and the sheet is stored.
// The boring shown holds 2,000 or 20,000 layers (the argument); offscreen, in a temporary home.
// - BM_WholeRowPaste: the paste command alone (the copy before it and the undo after it are not counted).
// - BM_UndoOfWholeRowPaste: the undo of such a paste, which puts back every row with its record.
#include "app/mainwindow/grundoramainform.h"
#include "benchlayers.h"
#include "mainwindowhome.h"
#include "platform/widgets/datagrid.h"
#include "qtbenchmain.h"
#include "testenvironment.h"

#include "document/boring.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

std::unique_ptr<TGrundoraMainForm> &window()
{
    static std::unique_ptr<TGrundoraMainForm> made;
    return made;
}

bool prepare()
{
    prepareMainWindowHome();
    window() = std::make_unique<TGrundoraMainForm>();
    TGrundoraMainForm &form = *window();
    form.show();
    // The edit commands act on the focused control, which only an active window has.
    form.activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (!form.isActiveWindow() && !waited.hasExpired(5000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    auto boring = std::make_shared<grundora::TBoring>();
    boring->log.info.boringName = QStringLiteral("B1");
    form.settingData.data.borings.push_back(boring);
    form.RefreshDocumentView();
    return form.isActiveWindow() && form.currentBoring != nullptr;
}

// The boring shown with layers layers, one a centimetre; false when the sheet does not show them.
bool showLayers(int layers)
{
    TGrundoraMainForm &form = *window();
    std::vector<zandrel::TRockSoil> &held = form.currentBoring->log.data.rockSoils;
    if (std::ssize(held) == layers)
        return true;
    held.clear();
    for (int layer = 0; layer < layers; ++layer)
        held.push_back(grundora::bench::benchLayer(layer, zandrel::TDepth(QString::number((layer + 1) * 0.01, 'f', 2))));
    form.ShowBoring(form.currentBoringIndex);
    return form.SoilSheet->rowCount() > layers;
}

// rows whole rows of the layer sheet from its first, selected with the focus in the sheet.
void selectRows(int rows)
{
    platform::DataGrid &sheet = *window()->SoilSheet;
    sheet.setFocus();
    sheet.setSelectedCells(QRect(sheet.fixedCols(), sheet.fixedRows(), sheet.columnCount() - sheet.fixedCols(), rows));
}

// The layers copied whole and the first row selected for their paste.
void copyLayers(int layers)
{
    selectRows(layers);
    window()->aCopy1->trigger();
    selectRows(1);
}

void pasteLayers(benchmark::State &state, bool timeTheUndo)
{
    const int layers = static_cast<int>(state.range(0));
    if (!showLayers(layers)) {
        state.SkipWithError("the layer sheet does not show the layers");
        return;
    }
    TGrundoraMainForm &form = *window();
    for (auto _ : state) {
        state.PauseTiming();
        copyLayers(layers);
        if (!timeTheUndo)
            state.ResumeTiming();
        form.aPaste1->trigger();
        if (timeTheUndo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        form.aUndo1->trigger();
        if (!timeTheUndo)
            state.ResumeTiming();
    }
    if (std::ssize(form.currentBoring->log.data.rockSoils) != layers)
        state.SkipWithError("the paste and its undo did not give back the layers");
    state.counters["rows"] = layers;
}

void BM_WholeRowPaste(benchmark::State &state)
{
    pasteLayers(state, false);
}
BENCHMARK(BM_WholeRowPaste)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UndoOfWholeRowPaste(benchmark::State &state)
{
    pasteLayers(state, true);
}
BENCHMARK(BM_UndoOfWholeRowPaste)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    grundora::test::isolateHome();
    return runQtBenchmarks<QApplication>(argc, argv, prepare, [] { window().reset(); });
}
