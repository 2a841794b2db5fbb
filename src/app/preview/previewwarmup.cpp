/*
 * Builds three steps that share one state on the heap: the first asks for the printer's paper
 * size, the second records the chart of an empty boring, and the third plays that record into a
 * throwaway image at the preview's initial zoom. They must run in this order, since the third
 * returns at once when the second has left no record.
 */
#include "app/preview/previewwarmup.h"

#include "app/preview/previewform.h"
#include "app/preview/previewzoom.h"
#include "document/boring.h"
#include "document/boringgraphdata.h"
#include "document/grundorasettingdata.h"
#include "draw/backendfactory.h"
#include "draw/displaylist.h"
#include "draw/printerhelper.h"
#include "draw/shapeimages.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <memory>

namespace {

// The drawing the steps pass on: the chart of an empty boring with the document's settings.
struct TWarmUp
{
    graph_::TGrundoraGraph chart;
    THachSet hatches;
    std::optional<zandrel::draw::TDisplayList> picture;
};

} // namespace

std::vector<std::function<void()>> PreviewWarmUpSteps(const TGrundoraSettingData &document)
{
    // The state holds the chart and the hatches by value, so the steps keep no reference to
    // document after this returns. It lives until the last step that captured it is destroyed.
    auto state = std::make_shared<TWarmUp>(TWarmUp{document.chart, document.hatchSet, std::nullopt});
    return {
        [] {
            int width = 0;
            int height = 0;
            zandrel::draw::GetPrinterPaperSize(width, height);
        },
        [state] {
            TBoringGraphData inputs;
            ExtractBoringGraphData(grundora::TBoring(), inputs);
            int width = 0;
            int height = 0;
            zandrel::draw::GetPrinterPaperSize(width, height);
            zandrel::TDrawIF drawIF(zandrel::draw::TargetMetafile, 0);
            DrawBoringChart(drawIF, state->chart, state->hatches, inputs, height);
            // drawIF ends with this step, so the drawing is copied into the shared state. A null
            // metafile leaves picture empty.
            if (const zandrel::draw::TDisplayList *picture = drawIF.GetMetafile())
                state->picture = *picture;
        },
        [state] {
            if (!state->picture)
                return;
            const QScreen *screen = QGuiApplication::primaryScreen();
            const QSize size = PreviewViewSize(state->chart.size.x, state->chart.size.y,
                                               TPreviewForm::InitialZoomPercent,
                                               screen ? screen->logicalDotsPerInchY() : 96.0);
            const QRect frame = state->picture->frame();
            if (size.isEmpty() || frame.isEmpty())
                return;
            QImage page(size, QImage::Format_ARGB32_Premultiplied);
            // No memory for the page: the preview's first opening pays for its glyphs itself.
            if (page.isNull())
                return;
            QPainter painter(&page);
            painter.scale(double(size.width()) / frame.width(), double(size.height()) / frame.height());
            painter.translate(-frame.topLeft());
            // The shape images go with this step; the view fills its own set when it paints.
            zandrel::draw::TShapeImages images;
            state->picture->playExposed(painter, QRect(QPoint(0, 0), size), &images);
        },
    };
}
