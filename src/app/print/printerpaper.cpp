/*
 * Compares the width of the printer's page with the chart's paper and, where they disagree, puts
 * another paper on the QPrinter in portrait. Both entry points measure through HorizontalExtent
 * and write through setPortrait. MatchPrinterPaper goes by width alone, while FitPrinterPaper also
 * consults the printer's own list of papers.
 */
#include "app/print/printerpaper.h"

#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int A3Width = 29700;
constexpr int A4Width = 21000;

// A paper's width across in portrait, in whole 0.1 mm.
int portraitWidthTenths(const QPageSize &size)
{
    return int(std::lround(size.size(QPageSize::Millimeter).width() * 10));
}

QPageSize::PageSizeId chartPaper(bool chartA3)
{
    return chartA3 ? QPageSize::A3 : QPageSize::A4;
}

void setPortrait(QPrinter &printer, const QPageSize &size)
{
    printer.setPageSize(size);
    printer.setPageOrientation(QPageLayout::Portrait);
}

} // namespace

int ChartPaperWidth(bool chartA3)
{
    return chartA3 ? A3Width : A4Width;
}

// The page size does not turn with the orientation, so a landscape page takes its height: A4
// landscape gives 297 mm, 2970 tenths, 29700. Rounding to tenths first lets the callers compare
// extents with ==.
int HorizontalExtent(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QSizeF millimetres = layout.pageSize().size(QPageSize::Millimeter);
    const double across = layout.orientation() == QPageLayout::Landscape ? millimetres.height() : millimetres.width();
    return int(std::lround(across * 10)) * 10;
}

bool MatchPrinterPaper(QPrinter &printer, bool chartA3)
{
    const int extent = HorizontalExtent(printer);
    const int chartWidth = ChartPaperWidth(chartA3);
    // A 21590 wide page stays for an A4 chart, being neither narrower nor exactly 29700.
    if (extent < chartWidth)
        setPortrait(printer, QPageSize(chartPaper(chartA3)));
    else if (extent > chartWidth && !chartA3 && extent == A3Width)
        setPortrait(printer, QPageSize(QPageSize::A4));
    return true;
}

bool FitPrinterPaper(QPrinter &printer, bool chartA3, const QList<QPageSize> &listed)
{
    const int extent = HorizontalExtent(printer);
    const int chartWidth = ChartPaperWidth(chartA3);
    const QPageSize current = printer.pageLayout().pageSize();
    const auto sameCode = [](int code) { return [code](const QPageSize &size) { return size.windowsId() == code; }; };
    const auto listedCurrent = std::find_if(listed.begin(), listed.end(), sameCode(current.windowsId()));
    bool fits = extent == chartWidth;
    // Width alone would accept A5 landscape (21000 across) for an A4 chart; its listed portrait
    // width of 14800 differs from the extent, so the paper is replaced.
    if (listedCurrent != listed.end())
        fits = fits && listedCurrent->name() == current.name() && portraitWidthTenths(*listedCurrent) * 10 == extent;
    if (fits)
        return false;
    const QPageSize wanted(chartPaper(chartA3));
    const auto listedWanted = std::find_if(listed.begin(), listed.end(), sameCode(wanted.windowsId()));
    setPortrait(printer, listedWanted != listed.end() ? *listedWanted : wanted);
    return true;
}
