/*
 * Spreads a chart over printer pages by drawing the whole chart again for each page, shifted by a
 * page origin and cut by a clip region. PreparePages measures the sheet and fixes the body height
 * per page, from which Print takes its offsets, so Setup and PreparePages have to come first.
 * Print turns range and copies into a flat list of pages, then draws page 1 and the following
 * pages by separate methods. These share mPageStarted, which tells whether a new sheet is needed
 * before drawing.
 */
#include "app/print/grundoraprint.h"

#include "app/dialogs/mainformdialogs.h"
#include "app/print/pdfoutput.h"
#include "chart/grundoragraph.h"
#include "chart/textanchor.h"
#include "document/grundorasettingdata.h"
#include "draw/drawif.h"
#include "draw/printerhelper.h"
#include "draw/saturatedint.h"

#include <QPrinter>

#include <algorithm>

namespace {

constexpr int RunningHeadX = 2000;
constexpr int ThickPen = 3;
constexpr int NormalPen = 1;

} // namespace

TGrundoraPrint::TGrundoraPrint(QPrinter &printer) : mPrinter(printer) {}

void TGrundoraPrint::SetBoring(const grundora::TBoring &boring)
{
    ExtractBoringGraphData(boring, mInputs);
}

bool TGrundoraPrint::Setup(const TGrundoraSettingData &document, zandrel::TDrawIF *drawIF)
{
    mDrawIF = drawIF;
    const bool a3 = document.chart.paper_size_a3.value;
    mPaperWidth = a3 ? 29700 : 21000;
    mTopMargin = a3 ? 2000 : 1000;
    mBottomMargin = 1000;
    mOverlap = 1000;
    mShowPageNumber = document.chart.show_number.value;
    return true;
}

bool TGrundoraPrint::PreparePages(graph_::TGrundoraGraph &chart)
{
    // The printer's paper may have changed since the last count, as the print dialog calls this
    // again after a printer setup, so the scale is refreshed before measuring.
    mDrawIF->UpdatePrinterScale();
    CountPages(chart);
    mFirstPage = 1;
    mLastPage = mPageCount;
    return true;
}

void TGrundoraPrint::SetPageRange(int first, int last)
{
    mFirstPage = first;
    mLastPage = last;
}

void TGrundoraPrint::CountPages(graph_::TGrundoraGraph &chart)
{
    // Stands for both early returns below. They may leave mPageBodyHeight as it was, because page
    // 1 is drawn without it.
    mPageCount = 1;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    mDrawIF->GetPageSizePixels(pixelsWide, pixelsHigh);
    const double scale = mDrawIF->GetPrinterScale();
    // Without a printer scale there is no page to measure; the page is then taken as nothing high.
    const int pageHeight = scale > 0 ? zandrel::draw::truncatedInt(pixelsHigh / static_cast<long double>(scale)) : 0;
    mBodyBottom = pageHeight - mBottomMargin;
    mTotalHeight = chart.GetTotalHeight();
    mHeaderHeight = chart.GetHeaderRowHeight();
    // A chart that overshoots the body by up to 4 units still counts as fitting; from 5 on it is
    // split.
    if (mBodyBottom - mTopMargin - mTotalHeight > -5)
        return;
    const int usable = mBodyBottom - mTopMargin - mOverlap;
    const int rest = mTotalHeight - usable;
    mPageBodyHeight = usable - mHeaderHeight;
    // A page whose header band leaves no body cannot move the chart on: everything goes on one page.
    if (mPageBodyHeight <= 0)
        return;
    // With a body bottom of 28700, a top margin and overlap of 1000 each and a header of 3000,
    // usable is 26700 and each further page moves on by 23700. A height of 60000 leaves a rest of
    // 33300, one full step and 9600 over, so 3 pages. A remainder no larger than mOverlap adds no
    // page, since usable left that much room free.
    mPageCount = 1 + rest / mPageBodyHeight + (rest % mPageBodyHeight > mOverlap ? 1 : 0);
}

std::vector<int> TGrundoraPrint::printOrder() const
{
    // A printer that makes its copies itself (a queue) gets the pages once; a PDF file holds what it is given, so
    // its copies are drawn one after another, collated or each page's copies together.
    const int copies = mPrinter.supportsMultipleCopies() ? 1 : std::max(mPrinter.copyCount(), 1);
    // A range of 0 to 99 on a 3-page chart becomes 1 to 3; one wholly outside the chart gives an
    // empty order.
    const int first = std::max(mFirstPage, 1);
    const int last = std::min(mLastPage, mPageCount);
    std::vector<int> order;
    const bool collate = mPrinter.collateCopies();
    // One of the two copy loops runs just once. Pages 1 and 2 in two copies come out as 1, 2, 1, 2
    // when collated and as 1, 1, 2, 2 otherwise.
    for (int outer = 0; outer < (collate ? copies : 1); ++outer)
        for (int page = first; page <= last; ++page)
            for (int inner = 0; inner < (collate ? 1 : copies); ++inner)
                order.push_back(page);
    return order;
}

bool TGrundoraPrint::Print(const QString &title, graph_::TGrundoraGraph &chart, TProgress *progress)
{
    if (!title.isEmpty())
        mPrinter.setDocName(title);
    mProgress = progress;
    mPagesPrinted = 0;
    mCancelled = false;
    const std::vector<int> order = printOrder();
    mPagesInJob = static_cast<int>(order.size());
    if (mProgress)
        mProgress->setMaximum(mPagesInJob);

    chart.SetDrawIF(mDrawIF);
    int paperWidth = 0;
    zandrel::draw::GetPrinterPaperSize(mPrinter, paperWidth, mPaperHeight);
    chart.Layout(mInputs.depth, mPaperHeight);

    // Has to exist before BeginDocument, because for a PDF it points the printer at the temporary
    // file.
    TPdfOutput pdf(mPrinter);
    if (pdf.ready()) {
        mDrawIF->BeginDocument();
        mDrawIF->UpdatePrinterScale();
        mDrawIF->BeginDraw();
        mPageStarted = false;
        bool followingClipMade = false;
        for (const int page : order) {
            if (mCancelled)
                break;
            if (page == 1) {
                PrintFirstPage(chart);
                DrawPageLabel(1);
                pageDone();
                mDrawIF->SetPageOrigin(0, 0);
                continue;
            }
            // The following pages share one region, the sheet between the repeated header band and
            // the body's bottom. It is made at a zero page origin, before PrintFollowingPage
            // shifts the chart.
            if (!followingClipMade) {
                followingClipMade = true;
                mDrawIF->SetPageOrigin(0, 0);
                mNextPageRegion =
                    mDrawIF->CreateClipRegion(0, mTopMargin + mHeaderHeight, mPaperWidth, mBodyBottom);
            }
            PrintFollowingPage(chart, page);
        }
        mNextPageRegion.reset();
        mDrawIF->EndDraw();
        mDrawIF->EndDocument();
        // Comes after EndDocument, as finish looks for the PDF's end mark in the written file.
        pdf.finish(!mCancelled);
    }
    mFirstPageRegion.reset();
    mNextPageRegion.reset();
    // The chart outlives the job: it keeps no pointer to the facade between drawings.
    chart.SetDrawIF(nullptr);
    mProgress = nullptr;
    return true;
}

void TGrundoraPrint::drawChart(graph_::TGrundoraGraph &chart)
{
    // The N-value graph rewrites its points, so every drawing takes a fresh copy.
    std::vector<TSPTGraphPoint> points = mInputs.points;
    chart.Draw(mInputs.header, mInputs.layers, points, mInputs.samples, mInputs.stress1, mInputs.stress2,
               mInputs.waterLevels, mInputs.permeabilities);
    // A path the chart left open is stroked inside the clip, not after it is lifted.
    mDrawIF->FlushPath(false, false, true);
}

// Callers set the page origin to zero first, so that mBodyBottom is a position on the sheet. The
// pen goes back to normal width so that later drawing does not inherit the thick one.
void TGrundoraPrint::drawBreakLine(graph_::TGrundoraGraph &chart)
{
    mDrawIF->SetOrigin(0, 0);
    mDrawIF->SetPenWidth(ThickPen);
    chart.DrawPageBreakLine(mBodyBottom);
    mDrawIF->SetPenWidth(NormalPen);
}

void TGrundoraPrint::PrintFirstPage(graph_::TGrundoraGraph &chart)
{
    showProgressLabel();
    if (mPageStarted) {
        // A further copy: the following pages left the chart laid out under their own origin.
        mDrawIF->NewPage();
        chart.Layout(mInputs.depth, mPaperHeight);
    }
    mDrawIF->SetPageOrigin(0, 0);
    mFirstPageRegion = mDrawIF->CreateClipRegion(0, 0, mPaperWidth, mBodyBottom);
    mDrawIF->SelectClipRegion(mFirstPageRegion);
    drawChart(chart);
    mDrawIF->ClearClipRegion();
    if (mPageCount >= 2)
        drawBreakLine(chart);
    mFirstPageRegion.reset();
    mPageStarted = true;
}

void TGrundoraPrint::showProgressLabel()
{
    // Counts the sheets of this job, not the chart's page numbers: pages 2 and 3 drawn in two
    // copies run from 1 / 4 to 4 / 4.
    if (mProgress)
        mProgress->setLabelText(
            QStringLiteral("印刷しています (%1 / %2 ページ)").arg(mPagesPrinted + 1).arg(mPagesInJob));
}

void TGrundoraPrint::PrintFollowingPage(graph_::TGrundoraGraph &chart, int page)
{
    showProgressLabel();
    if (mPageStarted)
        mDrawIF->NewPage();
    mPageStarted = false;

    mDrawIF->SetOrigin(0, 0);
    mDrawIF->SetStandardFont(2);
    mDrawIF->SetFontPoint(8.0);
    mDrawIF->SetPageOrigin(0, 0);
    mDrawIF->TextOut(RunningHeadX, mTopMargin - 20, graph_::grundora_graph::AnchorLeftBottom,
                     QStringLiteral("(") + mInputs.header.boringName + QStringLiteral(")"));

    // With a body of 23700, page 3 moves the chart up by 47400. The product is formed in 64 bits
    // and then saturated, so a large page number cannot wrap the origin.
    const long long offset = -static_cast<long long>(page - 1) * mPageBodyHeight;
    mDrawIF->SetPageOrigin(0, zandrel::draw::saturatedInt(offset));
    mDrawIF->SelectClipRegion(mNextPageRegion);
    chart.Layout(mInputs.depth, mPaperHeight);
    drawChart(chart);
    mDrawIF->ClearClipRegion();

    // The header band gets its own origin and a fresh layout, and is drawn after the clip is
    // lifted because the body's region starts below it.
    mDrawIF->SetPageOrigin(0, mTopMargin);
    chart.Layout(mInputs.depth, mPaperHeight);
    chart.DrawHeaderBand();
    mDrawIF->FlushPath(false, false, true);

    if (page < mPageCount) {
        mDrawIF->SetPageOrigin(0, 0);
        drawBreakLine(chart);
    }
    mPageStarted = true;
    DrawPageLabel(page);
    pageDone();
}

void TGrundoraPrint::DrawPageLabel(int page)
{
    // The label shows the page's place in the whole chart, so page 2 printed alone from three
    // still reads (2 / 3).
    if (!mPageStarted || !mShowPageNumber)
        return;
    mDrawIF->SetOrigin(0, 0);
    mDrawIF->SetPageOrigin(0, 0);
    mDrawIF->SetStandardFont(1);
    mDrawIF->SetFontPoint(8.0);
    mDrawIF->TextOut(mPaperWidth / 2, mBodyBottom + 20, graph_::grundora_graph::AnchorCentreTop,
                     QStringLiteral("(%1 / %2)").arg(page).arg(mPageCount));
}

void TGrundoraPrint::pageDone()
{
    ++mPagesPrinted;
    if (!mProgress)
        return;
    mProgress->setValue(mPagesPrinted);
    // Cancelling is noticed only here, between pages. The flag keeps abort to a single call and
    // ends the loop in Print before the next page.
    if (mProgress->wasCanceled() && !mCancelled) {
        mCancelled = true;
        mPrinter.abort();
    }
}

void TGrundoraPrint::EndPrint(const TGrundoraSettingData &) {}
