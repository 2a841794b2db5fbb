/*
 * Lets the user choose printer settings, page range and copies, and hands them to the printer and
 * the print job. The first show fits the paper and reads the printer's state; each accepted
 * printer setup reads it again, recounts the pages and renews the limits of the page edits. OK
 * ends in done, which keeps the dialog open while a needed count is wrong. ApplySettings then
 * writes the choices, so it belongs after acceptance and before the dialog is destroyed.
 */
#include "app/print/previewprintdialog.h"

#include "app/print/grundoraprint.h"
#include "app/print/printerpaper.h"
#include "app/print/printersetup.h"
#include "document/grundorasettingdata.h"
#include "platform/messages.h"
#include "platform/numberfield.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The most copies one job asks of the printer.
constexpr int kMostCopies = 10000;

// A count takes every key, with no validator: a key kept out as it is typed ("1.5" shown as "15") changes the
// count without a word. OK reads the text against the edit's field and refuses it with the field's message.
QLineEdit *countEdit(const QString &name, const platform::NumberField &field, QWidget *parent)
{
    auto *edit = new QLineEdit(QStringLiteral("1"), parent);
    edit->setObjectName(name);
    platform::setNumberField(edit, field);
    return edit;
}

platform::NumberField pageField(const QString &caption, int pageCount)
{
    // The upper limit is at least 1, so a page count of 0 gives the range 1 to 1 and not a
    // reversed one.
    return platform::NumberField::whole(caption, 1, std::max(pageCount, 1));
}

// The count the edit holds, or the message why it holds none; an empty edit is told the field's range.
std::optional<int> readCount(const QLineEdit *edit, QString &refusal)
{
    // The field is dereferenced without a check, so the edit must have been given one, as
    // countEdit does.
    const platform::NumberField field = *platform::numberFieldOf(edit);
    const platform::NumberReading reading = platform::readNumberField(field, edit->text());
    if (reading.isNumber())
        return static_cast<int>(reading.value);
    // An empty text is neither a number nor refused, so it has no message. Reading 0, which is
    // below the lower limit of 1 that the fields here share, borrows the range message.
    refusal = reading.isRefused() ? reading.refusal
                                  : platform::readNumberField(field, QStringLiteral("0")).refusal;
    return std::nullopt;
}

} // namespace

// Keeps pointers to the job, the document and its chart, which must all outlive the dialog. Only
// widgets and connections are made here; the printer's labels stay blank until showEvent fills
// them.
TGdxPreviewPrintDialog::TGdxPreviewPrintDialog(QWidget *owner, TGrundoraPrint &job, TGrundoraSettingData &document)
    : QDialog(owner), printJob(&job), chart(&document.chart), document(&document)
{
    setObjectName(QStringLiteral("GdxPreviewPrintDialog"));
    setWindowTitle(QStringLiteral("印刷"));

    auto *printerGroup = new QGroupBox(QStringLiteral("プリンター情報"), this);
    printerGroup->setObjectName(QStringLiteral("PrinterInfoGroup"));
    auto *printerLayout = new QGridLayout(printerGroup);
    mPrinterNameBox = namedLabel(QStringLiteral("PrinterNameBox"), QString(), printerGroup);
    mPaperSizeBox = namedLabel(QStringLiteral("PaperSizeBox"), QString(), printerGroup);
    mOrientationBox = namedLabel(QStringLiteral("OrientationBox"), QString(), printerGroup);
    printerLayout->addWidget(namedLabel(QStringLiteral("PrinterNameLabel"), QStringLiteral("プリンター名:"), printerGroup),
                             0, 0);
    printerLayout->addWidget(mPrinterNameBox, 0, 1);
    printerLayout->addWidget(namedLabel(QStringLiteral("PaperSizeLabel"), QStringLiteral("用紙サイズ:"), printerGroup),
                             1, 0);
    printerLayout->addWidget(mPaperSizeBox, 1, 1);
    printerLayout->addWidget(namedLabel(QStringLiteral("OrientationLabel"), QStringLiteral("印刷の向き:"), printerGroup),
                             2, 0);
    printerLayout->addWidget(mOrientationBox, 2, 1);
    auto *setupButton = new QPushButton(QStringLiteral("印刷設定(&P)..."), printerGroup);
    setupButton->setObjectName(QStringLiteral("PrinterSetupButton"));
    // A push button in a dialog is auto-default unless told otherwise, and with the focus on it
    // Enter would open the printer setup instead of pressing OK.
    setupButton->setAutoDefault(false);
    printerLayout->addWidget(setupButton, 0, 2, 3, 1, Qt::AlignTop);
    printerLayout->setColumnStretch(1, 1);

    auto *rangeGroup = new QGroupBox(QStringLiteral("印刷範囲"), this);
    rangeGroup->setObjectName(QStringLiteral("PrintRangeGroup"));
    auto *rangeLayout = new QGridLayout(rangeGroup);
    mPrintAllRadio = new QRadioButton(QStringLiteral("すべて(&A)"), rangeGroup);
    mPrintAllRadio->setObjectName(QStringLiteral("PrintAllRadio"));
    mPrintAllRadio->setChecked(true);
    // Radio buttons under one parent exclude each other, so both choices have to stay children of
    // rangeGroup.
    mPrintSelectPageRadio = new QRadioButton(QStringLiteral("ページ指定(&G)"), rangeGroup);
    mPrintSelectPageRadio->setObjectName(QStringLiteral("PrintSelectPageRadio"));
    mPageRangeLabel = namedLabel(QStringLiteral("PageRangeLabel"), QStringLiteral("1 - 1 ページ"), rangeGroup);
    mPageFromEdit = countEdit(QStringLiteral("PageFromEdit"), pageField(QStringLiteral("開始ページ"), 1), rangeGroup);
    mPageToEdit = countEdit(QStringLiteral("PageToEdit"), pageField(QStringLiteral("終了ページ"), 1), rangeGroup);
    // Matches the checked "all pages" choice; the click handlers switch both edits together from
    // here on.
    mPageFromEdit->setEnabled(false);
    mPageToEdit->setEnabled(false);
    QLabel *fromLabel = namedLabel(QStringLiteral("PageFromLabel"), QStringLiteral("ページから(&F)"), rangeGroup);
    // The buddy sends the label's Alt+F to the edit, which has no caption of its own.
    fromLabel->setBuddy(mPageFromEdit);
    QLabel *toLabel = namedLabel(QStringLiteral("PageToLabel"), QStringLiteral("ページまで(&T)"), rangeGroup);
    toLabel->setBuddy(mPageToEdit);
    rangeLayout->addWidget(mPrintAllRadio, 0, 0);
    rangeLayout->addWidget(mPageRangeLabel, 0, 1);
    rangeLayout->addWidget(mPrintSelectPageRadio, 1, 0, 1, 2);
    rangeLayout->addWidget(mPageFromEdit, 2, 0);
    rangeLayout->addWidget(fromLabel, 2, 1);
    rangeLayout->addWidget(mPageToEdit, 3, 0);
    rangeLayout->addWidget(toLabel, 3, 1);

    auto *copiesGroup = new QGroupBox(QStringLiteral("印刷部数"), this);
    copiesGroup->setObjectName(QStringLiteral("PrintNumGroup"));
    auto *copiesLayout = new QGridLayout(copiesGroup);
    // A line edit, not a spin box: a spin box's own validator drops or clamps keys as they are typed.
    mCopies = countEdit(QStringLiteral("CopiesEdit"), platform::NumberField::whole(QStringLiteral("部数"), 1, kMostCopies),
                        copiesGroup);
    QLabel *copiesLabel = namedLabel(QStringLiteral("CopiesLabel"), QStringLiteral("部数(&C):"), copiesGroup);
    copiesLabel->setBuddy(mCopies);
    mCollateCheck = new QCheckBox(QStringLiteral("部単位で印刷(&X)"), copiesGroup);
    mCollateCheck->setObjectName(QStringLiteral("CollateCheck"));
    copiesLayout->addWidget(copiesLabel, 0, 0);
    copiesLayout->addWidget(mCopies, 0, 1);
    copiesLayout->addWidget(mCollateCheck, 1, 0, 1, 2);

    auto *okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OkButton"));
    okButton->setDefault(true);
    auto *cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto *commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(okButton);
    commands->addWidget(cancelButton);

    auto *middle = new QHBoxLayout;
    middle->addWidget(rangeGroup, 1);
    middle->addWidget(copiesGroup, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(printerGroup);
    layout->addLayout(middle);
    layout->addLayout(commands);
    resize(457, 252);

    connect(setupButton, &QPushButton::clicked, this, &TGdxPreviewPrintDialog::PrinterSetupButtonClick);
    // clicked is not emitted by setChecked, so code that switches the choice itself would also
    // have to enable or disable the edits.
    connect(mPrintAllRadio, &QRadioButton::clicked, this, &TGdxPreviewPrintDialog::PrintAllRadioClick);
    connect(mPrintSelectPageRadio, &QRadioButton::clicked, this,
            &TGdxPreviewPrintDialog::PrintSelectPageRadioClick);
    // QDialog's accept and reject both call the virtual done, so the checks there run without a
    // slot for OK.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Taken from the job each time, so the dialog and the job work on the same printer.
QPrinter &TGdxPreviewPrintDialog::printer() const
{
    return printJob->printer();
}

// The paper is fitted once, when the dialog first shows.
void TGdxPreviewPrintDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A second fitting on a later show would override paper chosen in the printer setup, and the
    // copies typed since would be overwritten.
    if (mFitted)
        return;
    mFitted = true;
    QPrinter &current = printer();
    // Fitting comes before UpdatePrinterInfo, which displays the paper and counts the pages on it.
    FitPrinterPaper(current, chart->paper_size_a3.value, QPrinterInfo(current).supportedPageSizes());
    UpdatePrinterInfo();
    mCopies->setText(QString::number(current.copyCount()));
}

void TGdxPreviewPrintDialog::UpdatePrinterInfo()
{
    const QPrinter &current = printer();
    // A PDF printer has no queue name: the file it writes stands for it.
    mPrinterNameBox->setText(current.printerName().isEmpty() ? current.outputFileName() : current.printerName());
    const QPageLayout layout = current.pageLayout();
    mPaperSizeBox->setText(layout.pageSize().name());
    mOrientationBox->setText(layout.orientation() == QPageLayout::Portrait ? QStringLiteral("縦")
                                                                           : QStringLiteral("横"));
    mCollateCheck->setChecked(current.collateCopies());
    // Has to run before pageCount is read, as it recounts for the present paper. It also sets the
    // job's range back to all pages, so the user's range can be written only later, in
    // ApplySettings.
    printJob->PreparePages(*chart);
    const QString count = QString::number(printJob->pageCount());
    mPageRangeLabel->setText(QStringLiteral("1 - ") + count + QStringLiteral("ページ"));
    // The last page follows the new count whatever was typed, while the first page keeps its text.
    // If the count drops from 5 to 3, a first page of 4 is refused at OK by the field set below.
    mPageToEdit->setText(count);
    platform::setNumberField(mPageFromEdit, pageField(QStringLiteral("開始ページ"), printJob->pageCount()));
    platform::setNumberField(mPageToEdit, pageField(QStringLiteral("終了ページ"), printJob->pageCount()));
}

void TGdxPreviewPrintDialog::PrinterSetupButtonClick()
{
    // A setup that returns false leaves the labels, the page count and the typed pages as they
    // are.
    if (RunPrinterSetup(this, printer()))
        UpdatePrinterInfo();
}

// The typed pages stay in the disabled edits and come back into use with the page choice; until
// then done and ApplySettings pass over them.
void TGdxPreviewPrintDialog::PrintAllRadioClick()
{
    mPageFromEdit->setEnabled(false);
    mPageToEdit->setEnabled(false);
}

void TGdxPreviewPrintDialog::PrintSelectPageRadioClick()
{
    mPageFromEdit->setEnabled(true);
    mPageToEdit->setEnabled(true);
}

// Returns true after telling the user why the count is wrong. The text is selected so that the
// next key replaces it.
bool TGdxPreviewPrintDialog::refuses(QLineEdit *edit)
{
    QString refusal;
    if (readCount(edit, refusal))
        return false;
    platform::showMessage(refusal);
    edit->setFocus();
    edit->selectAll();
    return true;
}

// The dialog closes only through the base call at the end, so each early return keeps it open with
// its entries. Cancel skips the checks, and a bad count cannot hold the user in the dialog.
void TGdxPreviewPrintDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        // The page edits are checked only when they count, since a disabled edit could not be
        // corrected.
        if (mPrintSelectPageRadio->isChecked()) {
            // The second edit is not read when the first is refused, so one message appears at a
            // time.
            if (refuses(mPageFromEdit) || refuses(mPageToEdit))
                return;
            QString unused;
            // Both edits have just passed refuses, which makes the dereferences valid. Pages 2 to
            // 2 are accepted, 3 to 2 are not.
            if (*readCount(mPageToEdit, unused) < *readCount(mPageFromEdit, unused)) {
                platform::showMessage(QStringLiteral("ページ指定が正しくありません"));
                mPageFromEdit->setFocus();
                return;
            }
        }
        if (refuses(mCopies))
            return;
    }
    QDialog::done(result);
}

// Copies and collation go to the printer, the range to the job; Print combines them when it builds
// its page order.
void TGdxPreviewPrintDialog::ApplySettings()
{
    QPrinter &current = printer();
    // done() let only counts its fields hold through.
    QString unused;
    current.setCopyCount(readCount(mCopies, unused).value_or(1));
    current.setCollateCopies(mCollateCheck->isChecked());
    // The range is given outright even for all pages, so one set earlier does not linger.
    if (mPrintAllRadio->isChecked())
        printJob->SetPageRange(1, printJob->pageCount());
    else
        printJob->SetPageRange(readCount(mPageFromEdit, unused).value_or(1),
                               readCount(mPageToEdit, unused).value_or(printJob->pageCount()));
}

// Returns true when the job is ready to print. A cancelled dialog writes no copies or range, yet
// the page count and full range from PreparePages stay in the job.
bool ShowPreviewPrintDialog(QWidget *owner, TGrundoraPrint &job, TGrundoraSettingData &document)
{
    TGdxPreviewPrintDialog dialog(owner, job, document);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // exec only hides the dialog, so its widgets can still be read here.
    dialog.ApplySettings();
    return true;
}
