#include "app/print/printersetup.h"

#include <QPrintDialog>

#include <utility>

namespace {

bool runPrintDialog(QWidget *owner, QPrinter &printer)
{
    QPrintDialog dialog(&printer, owner);
    // The pages and copies are chosen in the program's own print dialog.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

TPrinterSetupRunner &installedRunner()
{
    static TPrinterSetupRunner runner = runPrintDialog;
    return runner;
}

} // namespace

bool RunPrinterSetup(QWidget *owner, QPrinter &printer)
{
    return installedRunner()(owner, printer);
}

TPrinterSetupRunner SetPrinterSetupRunner(TPrinterSetupRunner runner)
{
    if (!runner)
        runner = runPrintDialog;
    return std::exchange(installedRunner(), std::move(runner));
}
