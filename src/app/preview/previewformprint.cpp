/*
 * Hands the shown boring's chart to the print command and lines the printer's paper up with the
 * chart's.
 */
#include "app/preview/previewform.h"

#include "app/dialogs/mainformdialogs.h"
#include "app/preview/previewformtext.h"
#include "app/print/printcommand.h"
#include "app/print/printerpaper.h"
#include "document/grundorasettingdata.h"
#include "draw/printerhelper.h"

bool TPreviewForm::MatchPrinterPaper()
{
    // The leading :: reaches the free function; without it the name would find this member, which
    // takes no arguments.
    if (mDocument)
        ::MatchPrinterPaper(zandrel::draw::CurrentPrinter(), mDocument->chart.paper_size_a3.value);
    return true;
}

void TPreviewForm::mfPrintClick()
{
    const grundora::TBoring *boring = shownBoring();
    if (!boring)
        return;
    PrintChart(this, *mDocument, *boring, PreviewTitle(boring), mDrawIF, *mDialogs);
    DrawChart();
}
