// Drawing and saving a DXF drawing of 100,000 lines through the facade, as a long chart writes hundreds of
// thousands of text lines. The file size is reported as a counter.
#include "draw/backendfactory.h"
#include "draw/drawif.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int LineCount = 100000;

void BM_DrawAndSave100000Lines(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("lines.dxf"));
    for (auto _ : state) {
        zandrel::TDrawIF facade(0, 0);
        facade.SetTarget(zandrel::draw::TargetDxf, 13);
        facade.SetScale(100);
        facade.BeginDraw();
        for (int i = 0; i < LineCount; ++i) {
            // A chart's rulings: short horizontal strokes down the page, every tenth one thicker.
            if (i % 10 == 0)
                facade.SetPenWidth(3);
            facade.HLine(i % 200, i / 10, 150 + i % 50);
            if (i % 10 == 0)
                facade.SetPenWidth(1);
        }
        facade.EndDraw();
        if (!facade.SaveToFile(path))
            state.SkipWithError("the drawing could not be saved");
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_DrawAndSave100000Lines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
