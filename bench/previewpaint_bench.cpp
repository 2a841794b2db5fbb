// The preview painting the chart of the deep boring (deepboring.h), drawn as chartdraw_bench draws it (1:100, the
// chart 61 m of body high), shown at 100 % on a 96-dpi screen (793 pixels across), the top 793 x 1000 pixels
// exposed.
//
// BM_PaintRecords plays the metafile target's records into the view, the recurring small shapes copied from
// images kept from one paint to the next as the preview keeps them; BM_PaintRecordsFirst makes those images anew
// each time, as the first paint after a change of zoom does. BM_PaintPicture plays the same drawing
// recorded as a QPicture (the preview's earlier way) and BM_PaintDirect draws the chart straight into the view
// through the canvas back-end (chart pass included): the references (goal: at most 16 ms and at most 0.4 of
// direct painting). BM_PaintRecordsStrip paints a 50-pixel strip, as a scroll exposes it (goal: at most a tenth
// of the whole view). BM_Find* measure finding the records of the view and of the strip: bands of the page, a
// grid of cells, and a plain scan of every box.
#include "deepboring.h"
#include "qtbenchmain.h"
#include "referencebackends.h"

#include "draw/backendfactory.h"
#include "draw/displaylist.h"
#include "draw/drawif.h"
#include "draw/recordindex.h"
#include "draw/shapeimages.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using grundora::bench::ChartInputs;

// 100 % on a 96-dpi screen: 96 pixels an inch of 2540 units.
constexpr double ViewScale = 96.0 / 2540.0;
const QSize VisibleSize(793, 1000);
const QRect Strip(0, 475, 793, 50);

struct Drawn
{
    graph_::TGrundoraGraph chart;
    std::unique_ptr<zandrel::TDrawIF> records;
    std::unique_ptr<zandrel::TDrawIF> picture;
    grundora::bench::PictureRecording *pictureBackend = nullptr;
};

const ChartInputs &inputs()
{
    static const ChartInputs made = grundora::bench::deepBoring();
    return made;
}

std::unique_ptr<Drawn> &drawnHolder()
{
    static std::unique_ptr<Drawn> held;
    return held;
}

// The chart drawn once onto the metafile target and once as a picture; let go before the application ends.
Drawn &drawn()
{
    std::unique_ptr<Drawn> &held = drawnHolder();
    if (!held) {
        held = std::make_unique<Drawn>();
        Drawn &d = *held;
        d.records = std::make_unique<zandrel::TDrawIF>(zandrel::draw::TargetMetafile, 0);
        d.chart = grundora::bench::chartAt100();
        grundora::bench::redraw(d.chart, *d.records, inputs());
        grundora::bench::PictureRecording *backend = nullptr;
        const zandrel::draw::TBackendFactory builtin = zandrel::draw::SetBackendFactory(
            [&backend](int target, int version) -> std::unique_ptr<zandrel::draw::TDrawBase> {
                if (target != zandrel::draw::TargetMetafile)
                    return zandrel::draw::CreateBuiltinBackend(target, version);
                auto made = std::make_unique<grundora::bench::PictureRecording>();
                backend = made.get();
                return made;
            });
        d.picture = std::make_unique<zandrel::TDrawIF>(zandrel::draw::TargetMetafile, 0);
        zandrel::draw::SetBackendFactory(builtin);
        d.pictureBackend = backend;
        grundora::bench::redraw(d.chart, *d.picture, inputs());
    }
    return *held;
}

const zandrel::draw::TDisplayList &records()
{
    return *drawn().records->GetMetafile();
}

void setCounters(benchmark::State &state)
{
    state.counters["records"] = double(records().size());
    state.counters["page_height"] = records().frame().height();
}

void paintView(const zandrel::draw::TDisplayList &list, QImage &view, zandrel::draw::TShapeImages &images)
{
    QPainter painter(&view);
    painter.fillRect(view.rect(), Qt::white);
    painter.scale(ViewScale, ViewScale);
    list.playExposed(painter, view.rect(), &images);
}

void setImageCounters(benchmark::State &state, const zandrel::draw::TShapeImages &images)
{
    setCounters(state);
    state.counters["shape_images"] = double(images.imageCount());
}

void BM_PaintRecords(benchmark::State &state)
{
    const zandrel::draw::TDisplayList &list = records();
    QImage view(VisibleSize, QImage::Format_RGB32);
    zandrel::draw::TShapeImages images;
    paintView(list, view, images);
    for (auto _ : state)
        paintView(list, view, images);
    setImageCounters(state, images);
}
BENCHMARK(BM_PaintRecords)->Unit(benchmark::kMillisecond);

void BM_PaintRecordsFirst(benchmark::State &state)
{
    const zandrel::draw::TDisplayList &list = records();
    QImage view(VisibleSize, QImage::Format_RGB32);
    zandrel::draw::TShapeImages images;
    for (auto _ : state) {
        images.clear();
        paintView(list, view, images);
    }
    setImageCounters(state, images);
}
BENCHMARK(BM_PaintRecordsFirst)->Unit(benchmark::kMillisecond);

// The strip of a view already shown: the images of its shapes are made.
void BM_PaintRecordsStrip(benchmark::State &state)
{
    const zandrel::draw::TDisplayList &list = records();
    QImage view(VisibleSize, QImage::Format_RGB32);
    zandrel::draw::TShapeImages images;
    paintView(list, view, images);
    for (auto _ : state) {
        QPainter painter(&view);
        painter.setClipRect(Strip);
        painter.fillRect(Strip, Qt::white);
        painter.scale(ViewScale, ViewScale);
        list.playExposed(painter, Strip, &images);
    }
    setImageCounters(state, images);
}
BENCHMARK(BM_PaintRecordsStrip)->Unit(benchmark::kMillisecond);

void BM_PaintPicture(benchmark::State &state)
{
    const QPicture &picture = drawn().pictureBackend->picture();
    QImage view(VisibleSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&view);
        painter.setClipRect(view.rect());
        painter.fillRect(view.rect(), Qt::white);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.scale(ViewScale, ViewScale);
        painter.drawPicture(0, 0, picture);
    }
    setCounters(state);
}
BENCHMARK(BM_PaintPicture)->Unit(benchmark::kMillisecond);

void BM_PaintPictureStrip(benchmark::State &state)
{
    const QPicture &picture = drawn().pictureBackend->picture();
    QImage view(VisibleSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&view);
        painter.setClipRect(Strip);
        painter.fillRect(Strip, Qt::white);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.scale(ViewScale, ViewScale);
        painter.drawPicture(0, 0, picture);
    }
    setCounters(state);
}
BENCHMARK(BM_PaintPictureStrip)->Unit(benchmark::kMillisecond);

void BM_PaintDirect(benchmark::State &state)
{
    graph_::TGrundoraGraph chart = grundora::bench::chartAt100();
    QImage view(VisibleSize, QImage::Format_RGB32);
    const zandrel::draw::TBackendFactory builtin =
        zandrel::draw::SetBackendFactory([&view](int target, int version) -> std::unique_ptr<zandrel::draw::TDrawBase> {
            if (target == zandrel::draw::TargetMetafile)
                return std::make_unique<grundora::bench::DirectPainting>(view, ViewScale, 0);
            return zandrel::draw::CreateBuiltinBackend(target, version);
        });
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    zandrel::draw::SetBackendFactory(builtin);
    for (auto _ : state) {
        view.fill(Qt::white);
        grundora::bench::redraw(chart, draw, inputs());
    }
    setCounters(state);
}
BENCHMARK(BM_PaintDirect)->Unit(benchmark::kMillisecond);

// The page area a view rectangle shows, as the view asks for it.
QRectF pageArea(const QRect &exposed)
{
    return QRectF(QRectF(exposed).adjusted(-2, -2, 2, 2).topLeft() / ViewScale,
                  QRectF(exposed).adjusted(-2, -2, 2, 2).size() / ViewScale);
}

// The index over the page in cells of cellSize units: columns of them too, or bands across the page.
void findWith(benchmark::State &state, int cellSize, bool grid, const QRect &exposed)
{
    const zandrel::draw::TDisplayList &list = records();
    const QRectF frame(list.frame());
    const int rows = std::max(1, int(frame.height() / cellSize));
    const int columns = grid ? std::max(1, int(frame.width() / cellSize)) : 1;
    const zandrel::draw::TRecordIndex index(list.boxes(), frame, rows, columns);
    const QRectF area = pageArea(exposed);
    std::vector<std::uint32_t> found;
    for (auto _ : state) {
        found.clear();
        index.find(area, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = double(found.size());
}

void findByScan(benchmark::State &state, const QRect &exposed)
{
    const std::span<const QRectF> boxes = records().boxes();
    const QRectF area = pageArea(exposed);
    std::vector<std::uint32_t> found;
    for (auto _ : state) {
        found.clear();
        for (std::uint32_t i = 0; i < boxes.size(); ++i) {
            const QRectF &box = boxes[i];
            if (box.left() <= area.right() && area.left() <= box.right() && box.top() <= area.bottom() &&
                area.top() <= box.bottom())
                found.push_back(i);
        }
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = double(found.size());
}

const QRect WholeView(QPoint(0, 0), VisibleSize);

void BM_FindBandsView(benchmark::State &state) { findWith(state, 500, false, WholeView); }
BENCHMARK(BM_FindBandsView)->Unit(benchmark::kMicrosecond);
void BM_FindBandsStrip(benchmark::State &state) { findWith(state, 500, false, Strip); }
BENCHMARK(BM_FindBandsStrip)->Unit(benchmark::kMicrosecond);
void BM_FindGridView(benchmark::State &state) { findWith(state, 500, true, WholeView); }
BENCHMARK(BM_FindGridView)->Unit(benchmark::kMicrosecond);
void BM_FindGridStrip(benchmark::State &state) { findWith(state, 500, true, Strip); }
BENCHMARK(BM_FindGridStrip)->Unit(benchmark::kMicrosecond);
void BM_FindScanView(benchmark::State &state) { findByScan(state, WholeView); }
BENCHMARK(BM_FindScanView)->Unit(benchmark::kMicrosecond);
void BM_FindScanStrip(benchmark::State &state) { findByScan(state, Strip); }
BENCHMARK(BM_FindScanStrip)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks<QGuiApplication>(argc, argv, {}, [] { drawnHolder().reset(); });
}
