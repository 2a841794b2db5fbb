#include "app/print/printcommand.h"

#include "app/print/grundoraprint.h"
#include "app/dialogs/filedialogsetup.h"
#include "app/dialogs/mainformdialogs.h"
#include "app/print/previewprintdialog.h"
#include "app/print/printerpaper.h"
#include "document/boring.h"
#include "document/grundorasettingdata.h"
#include "draw/backendfactory.h"
#include "draw/drawif.h"
#include "draw/printerhelper.h"

#include <QFileInfo>
#include <QPrinter>

namespace {

// The PDF is proposed under the survey's name: that of its file once saved, otherwise the survey name as saving
// proposes it, and for a survey without either the job's title.
QString proposedPdfName(const TGrundoraSettingData &document, const grundora::TBoring &boring, const QString &title)
{
    for (const QString &name : {QFileInfo(document.fileName).completeBaseName(), boring.log.info.surveyName, title}) {
        QString proposed = ProposedFileName(name, QStringLiteral("pdf"));
        if (!proposed.isEmpty())
            return proposed;
    }
    return {};
}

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

    // The dialog opens in its own folder, proposing fileName.
    bool choose(QWidget *owner, TMainFormDialogs &dialogs, const QString &fileName)
    {
        if (mPrinter.outputFormat() != QPrinter::PdfFormat || !mPrinter.outputFileName().isEmpty())
            return true;
        TFileDialogSetup setup = SavePdfDialog();
        setup.fileName = fileName;
        const QString path = dialogs.saveFileName(owner, setup);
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
            if (pdf.choose(owner, dialogs, proposedPdfName(document, boring, title))) {
                const auto progress = dialogs.startProgress(owner, {QString(), 0, true});
                job.Print(title, document.chart, progress.get());
            }
        }
        job.EndPrint(document);
    }
    drawIF.SetTarget(zandrel::draw::TargetMetafile, -1);
}
