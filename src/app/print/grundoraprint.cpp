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
    if (mBodyBottom - mTopMargin - mTotalHeight > -5)
        return;
    const int usable = mBodyBottom - mTopMargin - mOverlap;
    const int rest = mTotalHeight - usable;
    mPageBodyHeight = usable - mHeaderHeight;
    // A page whose header band leaves no body cannot move the chart on: everything goes on one page.
    if (mPageBodyHeight <= 0)
        return;
    mPageCount = 1 + rest / mPageBodyHeight + (rest % mPageBodyHeight > mOverlap ? 1 : 0);
}

int TGrundoraPrint::pagesToPrint() const
{
    const int first = std::max(mFirstPage, 1);
    const int last = std::min(mLastPage, mPageCount);
    return std::max(last - first + 1, 0);
}

bool TGrundoraPrint::Print(const QString &title, graph_::TGrundoraGraph &chart, TProgress *progress)
{
    if (!title.isEmpty())
        mPrinter.setDocName(title);
    mProgress = progress;
    mPagesPrinted = 0;
    mCancelled = false;
    if (mProgress)
        mProgress->setMaximum(pagesToPrint());

    chart.SetDrawIF(mDrawIF);
    int paperWidth = 0;
    zandrel::draw::GetPrinterPaperSize(mPrinter, paperWidth, mPaperHeight);
    chart.Layout(mInputs.depth, mPaperHeight);

    TPdfOutput pdf(mPrinter);
    if (pdf.ready()) {
        mDrawIF->BeginDocument();
        mDrawIF->UpdatePrinterScale();
        mDrawIF->BeginDraw();
        mPageStarted = false;
        PrintFirstPage(chart);
        DrawPageLabel(1);
        if (mPageStarted)
            pageDone();
        mDrawIF->SetPageOrigin(0, 0);
        if (mPageCount != 1 && !mCancelled) {
            mNextPageRegion =
                mDrawIF->CreateClipRegion(0, mTopMargin + mHeaderHeight, mPaperWidth, mBodyBottom);
            PrintFollowingPages(chart);
            mNextPageRegion.reset();
        }
        mDrawIF->EndDraw();
        mDrawIF->EndDocument();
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

void TGrundoraPrint::drawBreakLine(graph_::TGrundoraGraph &chart)
{
    mDrawIF->SetOrigin(0, 0);
    mDrawIF->SetPenWidth(ThickPen);
    chart.DrawPageBreakLine(mBodyBottom);
    mDrawIF->SetPenWidth(NormalPen);
}

void TGrundoraPrint::PrintFirstPage(graph_::TGrundoraGraph &chart)
{
    if (mFirstPage > 1)
        return;
    if (mProgress)
        mProgress->setLabelText(QStringLiteral("印刷しています (%1 / %2 ページ)").arg(1).arg(pagesToPrint()));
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

void TGrundoraPrint::PrintFollowingPages(graph_::TGrundoraGraph &chart)
{
    for (int page = 2; page <= mPageCount && !mCancelled; ++page) {
        if (!inRange(page))
            continue;
        if (mProgress)
            mProgress->setLabelText(
                QStringLiteral("印刷しています (%1 / %2 ページ)").arg(mPagesPrinted + 1).arg(pagesToPrint()));
        if (mPageStarted)
            mDrawIF->NewPage();
        mPageStarted = false;

        mDrawIF->SetOrigin(0, 0);
        mDrawIF->SetStandardFont(2);
        mDrawIF->SetFontPoint(8.0);
        mDrawIF->SetPageOrigin(0, 0);
        mDrawIF->TextOut(RunningHeadX, mTopMargin - 20, graph_::grundora_graph::AnchorLeftBottom,
                         QStringLiteral("(") + mInputs.header.boringName + QStringLiteral(")"));

        const long long offset = -static_cast<long long>(page - 1) * mPageBodyHeight;
        mDrawIF->SetPageOrigin(0, zandrel::draw::saturatedInt(offset));
        mDrawIF->SelectClipRegion(mNextPageRegion);
        chart.Layout(mInputs.depth, mPaperHeight);
        drawChart(chart);
        mDrawIF->ClearClipRegion();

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
}

void TGrundoraPrint::DrawPageLabel(int page)
{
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
    if (mProgress->wasCanceled() && !mCancelled) {
        mCancelled = true;
        mPrinter.abort();
    }
}

void TGrundoraPrint::EndPrint(const TGrundoraSettingData &) {}
