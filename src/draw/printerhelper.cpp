#include "draw/printerhelper.h"

#include "draw/saturatedint.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPrinter>

#include <cmath>
#include <memory>

namespace zandrel::draw {

namespace {

std::unique_ptr<QPrinter> &processPrinter()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

// The printer goes with the application object, before the print plugins it may hold are unloaded.
void releaseProcessPrinter()
{
    processPrinter().reset();
}

} // namespace

QPrinter &CurrentPrinter()
{
    std::unique_ptr<QPrinter> &printer = processPrinter();
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // A4 portrait is the chart's own default paper; a queue's default (often Letter) would change the height
        // it lays out into.
        UseWholeSheet(*printer);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
        qAddPostRoutine(releaseProcessPrinter);
    }
    // Switching between a queue and a PDF file makes Qt hand the printer's settings to the new engine one by one,
    // in an order that changes from run to run; on a queue whose paper has printable margins, whether the whole
    // sheet survives depends on that order. So every use puts it back (never during a job, which keeps its page).
    if (printer->printerState() != QPrinter::Active)
        UseWholeSheet(*printer);
    return *printer;
}

// The chart is measured from the sheet's corner, so the whole sheet is the page. Full page first: a queue's
// engine refuses margins below the paper's printable ones otherwise.
void UseWholeSheet(QPrinter &printer)
{
    if (printer.fullPage() && printer.pageLayout().margins().isNull())
        return;
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// A standard paper is known by its code alone, so only a custom paper carries its extent; the resolution serves
// both axes, as the printer reports a single one.
TPrinterDeviceMode ReadDeviceMode(const QPrinter &printer)
{
    TPrinterDeviceMode mode;
    const QPageSize pageSize = printer.pageLayout().pageSize();
    mode.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    if (pageSize.isValid() && pageSize.id() == QPageSize::Custom) {
        const QSizeF millimetres = pageSize.size(QPageSize::Millimeter);
        mode.hasPaperExtent = true;
        mode.paperWidth = qRound(millimetres.width() * 10);
        mode.paperLength = qRound(millimetres.height() * 10);
    }
    mode.printQuality = printer.resolution();
    mode.hasYResolution = true;
    mode.yResolution = printer.resolution();
    return mode;
}

namespace {

struct Resolution
{
    int x = 1200;
    int y = 1200;
};

Resolution resolutionOf(const TPrinterDeviceMode &mode)
{
    Resolution dpi;
    dpi.x = mode.printQuality > 0 ? mode.printQuality : 1200;
    if (!mode.hasYResolution)
        dpi.y = dpi.x;
    else
        dpi.y = mode.yResolution > 0 ? mode.yResolution : 1200;
    return dpi;
}

} // namespace

TPrinterScale ComputePrinterScale(const TPrinterDeviceMode &mode, int pageWidthPixels, int pageHeightPixels)
{
    if (mode.hasPaperExtent) {
        const int length = mode.paperLength * 10;
        const int width = mode.paperWidth * 10;
        const int horizontal = mode.landscape ? length : width;
        const int vertical = mode.landscape ? width : length;
        // A sheet of no extent would divide by zero; it keeps the 1200 dpi scale instead.
        if (horizontal > 0 && vertical > 0)
            return {double(pageWidthPixels) / horizontal, double(pageHeightPixels) / vertical};
    }
    const Resolution dpi = resolutionOf(mode);
    return {dpi.x / 2540.0, dpi.y / 2540.0};
}

void PaperSizeOf(const TPrinterDeviceMode &mode, int pageWidthPixels, int pageHeightPixels, int &width, int &height)
{
    if (mode.hasPaperExtent) {
        const int length = mode.paperLength * 10;
        const int across = mode.paperWidth * 10;
        width = mode.landscape ? length : across;
        height = mode.landscape ? across : length;
        return;
    }
    const Resolution dpi = resolutionOf(mode);
    width = truncatedInt(pageWidthPixels / (dpi.x / 2540.0L));
    height = truncatedInt(pageHeightPixels / (dpi.y / 2540.0L));
}

void PageSizePixels(const QPrinter &printer, int &width, int &height)
{
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    width = truncatedInt(page.width());
    height = truncatedInt(page.height());
}

void GetPrinterPaperSize(const QPrinter &printer, int &width, int &height)
{
    int pageWidth = 0;
    int pageHeight = 0;
    PageSizePixels(printer, pageWidth, pageHeight);
    PaperSizeOf(ReadDeviceMode(printer), pageWidth, pageHeight, width, height);
}

void GetPrinterPaperSize(int &width, int &height)
{
    GetPrinterPaperSize(CurrentPrinter(), width, height);
}

void SetPrinterPaper(QPrinter &printer, int paperCode, bool portrait)
{
    const QPageSize::PageSizeId id = QPageSize::id(paperCode);
    if (id != QPageSize::Custom)
        printer.setPageSize(QPageSize(id));
    printer.setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void SetPrinterPaper(int paperCode, bool portrait)
{
    SetPrinterPaper(CurrentPrinter(), paperCode, portrait);
}

} // namespace zandrel::draw
