#include "app/print/printersetup.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTabWidget>

#include <utility>

namespace {

// Qt's own dialog names its copies box so; its group holds the collation too.
const char kQtCopiesBox[] = "copies";
// Qt's own dialog names its page range group so.
const char kQtPageRangeGroup[] = "gbPrintRange";
// Qt's own dialog names the tab of its copies and page range so.
const char kQtCopiesTab[] = "copiesTab";
// Qt's printer properties name their margin boxes so; the group holds the four.
const char kQtTopMarginBox[] = "topMargin";

// Keeps a widget of Qt's dialog out of sight: the dialog shows its page range group again as it shows itself and
// its options, whatever options it was given.
class KeptHidden : public QObject
{
public:
    explicit KeptHidden(QWidget *widget) : QObject(widget)
    {
        widget->hide();
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ShowToParent too: shown while its tab is out of sight, it would come back with the tab.
        if (event->type() == QEvent::Show || event->type() == QEvent::ShowToParent)
            static_cast<QWidget *>(watched)->hide();
        return QObject::eventFilter(watched, event);
    }
};

// Hides the margins of Qt's printer properties (プロパティ), a window of its own that the print dialog makes
// anew as it opens it: the program prints on the whole sheet and puts the margins to 0 at every use, so what they
// took was forgotten, and their boxes dropped keys as typed ("12.345" became 12.34).
class PropertiesWithoutMargins : public QObject
{
public:
    explicit PropertiesWithoutMargins(QDialog &printDialog) : mPrintDialog(printDialog)
    {
        qApp->installEventFilter(this);
    }
    ~PropertiesWithoutMargins() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && window != &mPrintDialog && opensFrom(*window))
                hideMargins(*window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool opensFrom(const QWidget &window) const
    {
        for (const QWidget *w = window.parentWidget(); w; w = w->parentWidget()) {
            if (w == &mPrintDialog)
                return true;
        }
        return false;
    }

    static void hideMargins(QWidget &window)
    {
        auto *top = window.findChild<QDoubleSpinBox *>(QLatin1String(kQtTopMarginBox));
        if (!top || top->property("grundoraHidden").toBool())
            return;
        top->setProperty("grundoraHidden", true);
        QWidget *group = top->parentWidget() != &window ? top->parentWidget() : top;
        new KeptHidden(group);
    }

    QDialog &mPrintDialog;
};

bool runPrintDialog(QWidget *owner, QPrinter &printer)
{
    QPrintDialog dialog(&printer, owner);
    // The pages and copies are chosen in the program's own print dialog, whose 部数 reads every key at its OK:
    // Qt's copies box drops and clamps keys as they are typed ("1.5" becomes 15), so it is not shown, and what
    // the set-up leaves in the printer's copies and collation does not count.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    if (auto *copies = dialog.findChild<QSpinBox *>(QLatin1String(kQtCopiesBox)))
        new KeptHidden(copies->parentWidget() != &dialog ? copies->parentWidget() : copies);
    // Its page range boxes drop keys as they are typed too ("1.5" becomes 15), and the range they hold would not
    // reach the print: the pages are chosen in the program's own dialog.
    if (auto *range = dialog.findChild<QWidget *>(QLatin1String(kQtPageRangeGroup)))
        new KeptHidden(range);
    // With both out of sight their tab is empty.
    if (auto *copiesTab = dialog.findChild<QWidget *>(QLatin1String(kQtCopiesTab))) {
        for (auto *tabs = copiesTab->parentWidget(); tabs; tabs = tabs->parentWidget()) {
            if (auto *tabWidget = qobject_cast<QTabWidget *>(tabs)) {
                tabWidget->setTabVisible(tabWidget->indexOf(copiesTab), false);
                break;
            }
        }
    }
    const PropertiesWithoutMargins withoutMargins(dialog);
    const int copyCount = printer.copyCount();
    const bool collate = printer.collateCopies();
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    printer.setCopyCount(copyCount);
    printer.setCollateCopies(collate);
    return confirmed;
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
