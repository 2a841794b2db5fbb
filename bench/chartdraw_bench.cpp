// A full redraw of the soil property chart as a host runs it (hatch lookup, layout, the whole pass) for a deep
// boring and for an empty one, at 1:100 with automatic scaling off so that both targets draw the same picture:
// onto the metafile target (the preview) and onto the DXF target (drawn, not saved). The deep boring is the one
// of deepboring.h; the default A4 column set is drawn. BM_DeepBoringPicture records the same drawing as a
// QPicture, as the metafile target once did: the reference its own records are measured against (goal: at most
// 8 ms and at most 0.6 of the picture's time).
//
// When GRUNDORA_BENCH_DXF names a file, the deep boring's DXF drawing is first written there (for checking it
// with tests/draw/dxfcheck.py). The metafile paints through Qt, so the program makes a GUI application.
#include "deepboring.h"
#include "qtbenchmain.h"
#include "referencebackends.h"

#include "draw/backendfactory.h"
#include "draw/drawif.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using grundora::bench::ChartInputs;
using grundora::bench::chartAt100;
using grundora::bench::deepBoring;
using grundora::bench::redraw;

void BM_Chart(benchmark::State &state, const ChartInputs &inputs, int target)
{
    graph_::TGrundoraGraph chart = chartAt100();
    zandrel::TDrawIF draw(target, 0);
    for (auto _ : state)
        redraw(chart, draw, inputs);
    state.counters["body"] = chart.BodyHeight();
}

void BM_DeepBoringMetafile(benchmark::State &state)
{
    static const ChartInputs inputs = deepBoring();
    BM_Chart(state, inputs, zandrel::draw::TargetMetafile);
}
BENCHMARK(BM_DeepBoringMetafile)->Unit(benchmark::kMillisecond);

void BM_DeepBoringPicture(benchmark::State &state)
{
    static const ChartInputs inputs = deepBoring();
    const zandrel::draw::TBackendFactory builtin =
        zandrel::draw::SetBackendFactory([](int target, int version) -> std::unique_ptr<zandrel::draw::TDrawBase> {
            if (target == zandrel::draw::TargetMetafile)
                return std::make_unique<grundora::bench::PictureRecording>();
            return zandrel::draw::CreateBuiltinBackend(target, version);
        });
    BM_Chart(state, inputs, zandrel::draw::TargetMetafile);
    zandrel::draw::SetBackendFactory(builtin);
}
BENCHMARK(BM_DeepBoringPicture)->Unit(benchmark::kMillisecond);

void BM_DeepBoringDxf(benchmark::State &state)
{
    static const ChartInputs inputs = deepBoring();
    BM_Chart(state, inputs, zandrel::draw::TargetDxf);
}
BENCHMARK(BM_DeepBoringDxf)->Unit(benchmark::kMillisecond);

void BM_EmptyChartMetafile(benchmark::State &state)
{
    BM_Chart(state, ChartInputs(), zandrel::draw::TargetMetafile);
}
BENCHMARK(BM_EmptyChartMetafile)->Unit(benchmark::kMillisecond);

void BM_EmptyChartDxf(benchmark::State &state)
{
    BM_Chart(state, ChartInputs(), zandrel::draw::TargetDxf);
}
BENCHMARK(BM_EmptyChartDxf)->Unit(benchmark::kMillisecond);

// The deep boring's DXF drawing, saved where GRUNDORA_BENCH_DXF says; false when it could not be saved.
bool writeDxf(const QString &path)
{
    graph_::TGrundoraGraph chart = chartAt100();
    zandrel::TDrawIF draw(zandrel::draw::TargetDxf, 0);
    redraw(chart, draw, deepBoring());
    return draw.SaveToFile(path);
}

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks<QGuiApplication>(argc, argv, [] {
        const QString path = qEnvironmentVariable("GRUNDORA_BENCH_DXF");
        if (path.isEmpty() || writeDxf(path))
            return true;
        std::fprintf(stderr, "the DXF drawing could not be saved to %s\n", qPrintable(path));
        return false;
    });
}
