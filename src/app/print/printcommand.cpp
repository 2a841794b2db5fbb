#include "app/print/printcommand.h"

#include "app/print/grundoraprint.h"
#include "app/dialogs/mainformdialogs.h"
#include "app/print/previewprintdialog.h"
#include "app/print/printerpaper.h"
#include "document/grundorasettingdata.h"
#include "draw/backendfactory.h"
#include "draw/drawif.h"
#include "draw/printerhelper.h"

#include <QPrinter>

namespace {

// Without a queue the printer writes a PDF file; one the user did not name in the printer set-up is asked for now
// and forgotten after the job, so the next job asks again. False when the user cancelled.
class TPdfFileName
{
public:
    TPdfFileName(QPrinter &printer) : mPrinter(printer) {}
    ~TPdfFileName()
    {
        if (!mAsked)
            return;
        // Forgetting the name turns the printer to the default queue, where there is one; it stays a PDF
        // printer, so that the next print asks again.
        mPrinter.setOutputFileName(QString());
        mPrinter.setOutputFormat(QPrinter::PdfFormat);
    }
    TPdfFileName(const TPdfFileName &) = delete;
    TPdfFileName &operator=(const TPdfFileName &) = delete;

    bool choose(QWidget *owner, TMainFormDialogs &dialogs)
    {
        if (mPrinter.outputFormat() != QPrinter::PdfFormat || !mPrinter.outputFileName().isEmpty())
            return true;
        const QString path = dialogs.saveFileName(owner, SavePdfDialog());
        if (path.isEmpty())
            return false;
        mPrinter.setOutputFileName(path);
        mAsked = true;
        return true;
    }

private:
    QPrinter &mPrinter;
    bool mAsked = false;
};

} // namespace

void PrintChart(QWidget *owner, TGrundoraSettingData &document, const grundora::TBoring &boring,
                const QString &title, zandrel::TDrawIF &drawIF, TMainFormDialogs &dialogs)
{
    drawIF.SetTarget(zandrel::draw::TargetPrinter, -1);
    {
        QPrinter &printer = zandrel::draw::CurrentPrinter();
        TGrundoraPrint job(printer);
        job.SetBoring(boring);
        job.Setup(document, &drawIF);
        if (ShowPreviewPrintDialog(owner, job, document)) {
            MatchPrinterPaper(printer, document.chart.paper_size_a3.value);
            TPdfFileName pdf(printer);
            if (pdf.choose(owner, dialogs)) {
                const auto progress = dialogs.startProgress(owner, {QString(), 0, true});
                job.Print(title, document.chart, progress.get());
            }
        }
        job.EndPrint(document);
    }
    drawIF.SetTarget(zandrel::draw::TargetMetafile, -1);
}
