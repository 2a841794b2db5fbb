#include "app/print/printersetup.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStandardItemModel>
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
// Qt's printer properties name their paper list so; its entry for a custom size is the one without a paper.
const char kQtPaperList[] = "pageSizeCombo";
// The boxes of a custom paper's size, and the unit they and the margins are shown in.
const char *const kQtCustomPaperWidgets[] = {"widthLabel", "pageWidth", "heightLabel", "pageHeight", "unitCombo"};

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

void keepHidden(QWidget &widget)
{
    if (widget.property("grundoraHidden").toBool())
        return;
    widget.setProperty("grundoraHidden", true);
    new KeptHidden(&widget);
}

// The entry of Qt's paper list for a custom size goes out of the list and out of reach of its keys (a disabled
// entry is skipped by them). The list is filled anew as the printer changes, so this runs at every show.
void withoutCustomPaper(QComboBox &papers)
{
    auto *listView = qobject_cast<QListView *>(papers.view());
    auto *model = qobject_cast<QStandardItemModel *>(papers.model());
    for (int i = 0; i < papers.count(); ++i) {
        if (!papers.itemData(i).isNull())
            continue;
        if (listView)
            listView->setRowHidden(i, true);
        if (model) {
            if (QStandardItem *item = model->item(i))
                item->setEnabled(false);
        }
    }
}

// Shows Qt's printer properties (プロパティ), a window of its own that the print dialog makes anew as it opens it,
// with only what the program uses. Not the margins: the program prints on the whole sheet and puts them to 0 at
// every use, so what they took was forgotten, and their boxes dropped keys as typed ("12.345" became 12.34). Not a
// custom paper: the print dialog fits the paper to the chart's (A4 or A3) as it opens, Qt's properties opened
// again show no custom size (they fall back to their first paper, which their OK then takes), and its size boxes
// dropped keys as typed ("1.5" became 1.00, "12,5" 125.00). Every named paper stays.
class PropertiesOfUsedBoxes : public QObject
{
public:
    explicit PropertiesOfUsedBoxes(QDialog &printDialog) : mPrintDialog(printDialog)
    {
        qApp->installEventFilter(this);
    }
    ~PropertiesOfUsedBoxes() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && window != &mPrintDialog && opensFrom(*window))
                hideUnused(*window);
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

    static void hideUnused(QWidget &window)
    {
        if (auto *top = window.findChild<QDoubleSpinBox *>(QLatin1String(kQtTopMarginBox)))
            keepHidden(top->parentWidget() != &window ? *top->parentWidget() : *top);
        for (const char *name : kQtCustomPaperWidgets) {
            if (auto *widget = window.findChild<QWidget *>(QLatin1String(name)))
                keepHidden(*widget);
        }
        if (auto *papers = window.findChild<QComboBox *>(QLatin1String(kQtPaperList)))
            withoutCustomPaper(*papers);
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
    const PropertiesOfUsedBoxes usedBoxesOnly(dialog);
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
