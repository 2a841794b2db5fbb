#pragma once

#include "document/boringgraphdata.h"
#include "draw/drawbase.h"

#include <QString>

#include <vector>

class QPrinter;
class TGrundoraSettingData;
class TProgress;

namespace graph_ {
class TGrundoraGraph;
}
namespace grundora {
class TBoring;
}
namespace zandrel {
class TDrawIF;
}

// One print job of a boring's soil property chart, spread over as many pages as its height needs. The first page
// carries the top of the chart; every following page repeats the column-header band under a running head with the
// boring name and continues the body where the previous page ended, less an overlap of 10 mm. Every page but the
// last ends with a thick break line; page labels "(i / n)" go under the body when the chart's show_number is on.
// Lengths are in 0.01 mm of the sheet, measured from its top-left corner.
//
// Use: SetBoring, Setup, PreparePages (the print dialog, once or more), SetPageRange, Print, EndPrint.
class TGrundoraPrint
{
public:
    // Prints on printer (the program's printer in the program), which the facade's printer back-end draws on.
    explicit TGrundoraPrint(QPrinter &printer);

    // The chart inputs of the boring, kept for every page.
    void SetBoring(const grundora::TBoring &boring);
    // The facade, already on its printer target, and the paper's margins and page numbers from the document's
    // chart. Always true.
    bool Setup(const TGrundoraSettingData &document, zandrel::TDrawIF *drawIF);
    // Counts the pages of the chart as its last layout left it, on the printer's page now; the range becomes all
    // pages. Always true.
    bool PreparePages(graph_::TGrundoraGraph &chart);
    // Pages outside 1 ... pageCount in the range are not printed.
    void SetPageRange(int first, int last);
    // Prints the range with the page count of the last PreparePages; title, when not empty, names the job. A
    // printer that cannot make copies itself (a PDF file) is given the range as many times as the printer's copy
    // count asks, collated or not as it says. With a progress, one step per printed page: its cancel button aborts
    // the job (a PDF being written is removed). Always true.
    bool Print(const QString &title, graph_::TGrundoraGraph &chart, TProgress *progress = nullptr);
    // After every print command, printed or not.
    void EndPrint(const TGrundoraSettingData &document);

    QPrinter &printer() const { return mPrinter; }
    int pageCount() const { return mPageCount; }
    int firstPage() const { return mFirstPage; }
    int lastPage() const { return mLastPage; }
    int bodyBottom() const { return mBodyBottom; }
    int pageBodyHeight() const { return mPageBodyHeight; }
    // The last Print was stopped from its progress.
    bool cancelled() const { return mCancelled; }

private:
    void CountPages(graph_::TGrundoraGraph &chart);
    void PrintFirstPage(graph_::TGrundoraGraph &chart);
    void PrintFollowingPage(graph_::TGrundoraGraph &chart, int page);
    void showProgressLabel();
    void DrawPageLabel(int page);
    void drawChart(graph_::TGrundoraGraph &chart);
    void drawBreakLine(graph_::TGrundoraGraph &chart);
    // Reports a printed page to the progress and aborts the job when the user cancelled.
    void pageDone();
    // The pages of the range in the order they are drawn, each as often as the copies the job draws itself.
    std::vector<int> printOrder() const;

    QPrinter &mPrinter;
    zandrel::TDrawIF *mDrawIF = nullptr;
    int mPaperWidth = 29700;
    int mBodyBottom = 0;
    int mTotalHeight = 0;
    int mTopMargin = 0;
    int mBottomMargin = 0;
    int mOverlap = 1000;
    int mHeaderHeight = 0;
    int mPageBodyHeight = 0;
    int mPageCount = 0;
    int mFirstPage = 0;
    int mLastPage = 0;
    zandrel::draw::TClipRegion mFirstPageRegion;
    zandrel::draw::TClipRegion mNextPageRegion;
    bool mShowPageNumber = false;
    bool mPageStarted = false;
    int mPaperHeight = 0;
    TBoringGraphData mInputs;

    TProgress *mProgress = nullptr;
    int mPagesPrinted = 0;
    int mPagesInJob = 0;
    bool mCancelled = false;
};
