/*
 * Picks the printer's paper for an A3 or A4 chart, and switches the drawing target to the printer
 * and back to the recorded picture around a print job.
 */
#include "app/widgets/previewform.h"

#include "app/widgets/previewformtext.h"
#include "document/grundorasettingdata.h"
#include "draw/backendfactory.h"
#include "draw/printerhelper.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QtMath>

namespace {

constexpr int PaperCodeA3 = 8;
constexpr int PaperCodeA4 = 9;

// The sheet's extent across the page as it lies, in 0.01 mm counted in whole 0.1 mm, as drivers report a sheet.
int horizontalExtent(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QSizeF sheet = layout.pageSize().size(QPageSize::Millimeter);
    // The page size is given upright, so a sheet lying on its side takes its height: A4 landscape
    // is 297 mm, giving 29700.
    const double across = layout.orientation() == QPageLayout::Landscape ? sheet.height() : sheet.width();
    return qRound(across * 10) * 10;
}

} // namespace

void MatchPrinterPaperTo(QPrinter &printer, bool paperA3)
{
    // An A4 chart on a sheet 29700 across (A3 upright or A4 lying) is moved to A4, while one on A3
    // lying, 42000, keeps its sheet.
    const int chartWidth = paperA3 ? 29700 : 21000;
    const int extent = horizontalExtent(printer);
    if (extent < chartWidth)
        zandrel::draw::SetPrinterPaper(printer, paperA3 ? PaperCodeA3 : PaperCodeA4, true);
    else if (extent > chartWidth && !paperA3 && extent == 29700)
        zandrel::draw::SetPrinterPaper(printer, PaperCodeA4, true);
}

bool TPreviewForm::MatchPrinterPaper()
{
    if (mDocument)
        MatchPrinterPaperTo(zandrel::draw::CurrentPrinter(), mDocument->chart.paper_size_a3.value);
    return true;
}

void TPreviewForm::mfPrintClick()
{
    const grundora::TBoring *boring = shownBoring();
    if (!boring)
        return;
    const QString title = PreviewTitle(boring);
    mDrawIF.SetTarget(zandrel::draw::TargetPrinter, -1);
    runPrintJob(*boring, title);
    // The target goes back to the picture first, because DrawChart records the chart there for the
    // preview.
    mDrawIF.SetTarget(zandrel::draw::TargetMetafile, -1);
    DrawChart();
}

// The print job and its dialog take their place here.
void TPreviewForm::runPrintJob(const grundora::TBoring &, const QString &) {}
