#pragma once

#include <functional>

class QPrinter;
class QWidget;

// The printer set-up of the preview and of its print dialog: the system's print dialog on the printer (the queue,
// its paper and orientation, or the PDF file written instead). True when confirmed.
using TPrinterSetupRunner = std::function<bool(QWidget *owner, QPrinter &printer)>;

// Through the installed runner (Qt's print dialog unless a test installed another).
bool RunPrinterSetup(QWidget *owner, QPrinter &printer);
// Installs runner from now on and returns the one it replaces; an empty runner installs Qt's dialog again.
TPrinterSetupRunner SetPrinterSetupRunner(TPrinterSetupRunner runner);
