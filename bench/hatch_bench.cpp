// The log column of a 100 m boring at 1:100 (column 800 wide, ten layers of 10 m: topsoil, sand, clay, sandy
// gravel, silt, a sandy code drawn with marks, alternating sand and silt, mixed gravel and organic soil, made
// ground over sandy soil, rhyolite) hatched with the shipped default hatch set at the chart's hatch scale 1.4.
// Each benchmark draws the whole column per iteration and reports the strokes it issued; the per-layer one
// draws one layer, to show where the time goes. The picture targets paint through Qt, so the program makes a GUI
// application (offscreen unless a platform is named).
#include "benchlayers.h"
#include "countingrecorder.h"
#include "drawrecorder.h"
#include "qtbenchmain.h"

#include "chart/borhachif.h"

#include "boringdata/rocksoil.h"
#include "classification/hachcorrection.h"
#include "classification/hachset.h"
#include "classification/rockformdatas.h"
#include "draw/drawif.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

using zandrel::TDepth;
using zandrel::TRockSoil;

const std::vector<TRockSoil> &column()
{
    static const std::vector<TRockSoil> layers = [] {
        std::vector<TRockSoil> result;
        for (int i = 0; i < 10; ++i)
            result.push_back(grundora::bench::benchLayer(i, TDepth(std::int32_t((i + 1) * 1000000)))); // 10 m each
        return result;
    }();
    return layers;
}

struct HatchSetup
{
    HatchSetup()
    {
        if (!set.LoadFromFile(QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default.tvhach")))
            std::abort();
        correction.Init(set, {1, 3, 2, 4});
    }

    THachSet set;
    zandrel::TRockFormDatas database;
    THachCorrection correction{&database};
};

const HatchSetup &setup()
{
    static const HatchSetup instance;
    return instance;
}

// Hatches layers first to last (all when last is -1) through a facade of target.
void drawColumn(zandrel::TDrawIF &draw, int first, int last)
{
    zandrel::draw::TBorHachIF hatcher;
    hatcher.Attach(&draw, &setup().correction);
    hatcher.SetScale(1.4);
    hatcher.SetColumnWidth(800);
    hatcher.SetDepthDivisor(100);
    hatcher.SetFillBackground(true);
    const std::vector<TRockSoil> &layers = column();
    TDepth top(0);
    for (int i = 0; i < int(layers.size()); ++i) {
        if (i >= first && (last < 0 || i <= last))
            hatcher.DrawLayer(layers[size_t(i)], top, layers[size_t(i)].depth, 0);
        top = layers[size_t(i)].depth;
    }
    draw.FlushPath(false, false, true);
}

// The strokes (MoveTo and LineTo) and shapes of the layers.
grundora::test::StrokeCount countStrokes(int first, int last)
{
    grundora::test::CountingBackends backends;
    zandrel::TDrawIF draw(zandrel::draw::TargetScreen, 0);
    drawColumn(draw, first, last);
    return backends.take();
}

void reportStrokes(benchmark::State &state, int first, int last)
{
    const grundora::test::StrokeCount count = countStrokes(first, last);
    state.counters["points"] = double(count.points);
    state.counters["shapes"] = double(count.shapes);
}

void forget(grundora::test::RecordingBackends &backends)
{
    backends.takeCalls();
}

void forget(grundora::test::CountingBackends &backends)
{
    backends.take();
}

// Layers first to last (all when last is -1) onto the recording back-end, or onto one that only counts: the
// renderer's and the facade's own cost.
template <class Backends>
void BM_ColumnTo(benchmark::State &state, int first, int last)
{
    Backends backends;
    zandrel::TDrawIF draw(zandrel::draw::TargetScreen, 0);
    for (auto _ : state) {
        drawColumn(draw, first, last);
        forget(backends);
    }
    reportStrokes(state, first, last);
}

void BM_ColumnToRecorder(benchmark::State &state)
{
    BM_ColumnTo<grundora::test::RecordingBackends>(state, 0, -1);
}
BENCHMARK(BM_ColumnToRecorder)->Unit(benchmark::kMillisecond);

void BM_ColumnToCounter(benchmark::State &state)
{
    BM_ColumnTo<grundora::test::CountingBackends>(state, 0, -1);
}
BENCHMARK(BM_ColumnToCounter)->Unit(benchmark::kMillisecond);

void BM_LayerToRecorder(benchmark::State &state)
{
    BM_ColumnTo<grundora::test::RecordingBackends>(state, int(state.range(0)), int(state.range(0)));
}
BENCHMARK(BM_LayerToRecorder)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// The column as one drawing of a page target: the metafile (a recorded picture) or the screen image.
void BM_ColumnToPage(benchmark::State &state)
{
    zandrel::TDrawIF draw(int(state.range(0)), 0);
    draw.SetPageSize(800, 100000);
    for (auto _ : state) {
        draw.BeginDraw();
        drawColumn(draw, 0, -1);
        draw.EndDraw();
    }
    reportStrokes(state, 0, -1);
}
BENCHMARK(BM_ColumnToPage)
    ->Arg(zandrel::draw::TargetMetafile)
    ->Arg(zandrel::draw::TargetScreen)
    ->ArgName("target")
    ->Unit(benchmark::kMillisecond);

void BM_LayerToMetafile(benchmark::State &state)
{
    const int index = int(state.range(0));
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    draw.SetPageSize(800, 100000);
    for (auto _ : state) {
        draw.BeginDraw();
        drawColumn(draw, index, index);
        draw.EndDraw();
    }
    reportStrokes(state, index, index);
}
BENCHMARK(BM_LayerToMetafile)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks<QGuiApplication>(argc, argv);
}
