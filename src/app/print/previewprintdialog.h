#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;
class TGrundoraPrint;
class TGrundoraSettingData;

namespace graph_ {
class TGrundoraGraph;
}

// The print dialog between the preview's print command and its job: the printer with its paper and orientation,
// its set-up, all pages or a range of the job, copies and collation. Every count is a line edit stating its field.
// On opening it puts the printer on the chart's paper (A4 or A3 portrait); OK with a count its field does not hold
// shows why and stays open; ApplySettings hands the choices on.
class TGdxPreviewPrintDialog : public QDialog
{
    Q_OBJECT

public:
    TGdxPreviewPrintDialog(QWidget *owner, TGrundoraPrint &job, TGrundoraSettingData &document);

    // The printer's name, paper and orientation, collation, then the job's page count ("1 - nページ" and the "to"
    // edit). The "from" edit keeps its text.
    void UpdatePrinterInfo();
    // Copies and collation into the printer, the range (all pages or the two edits) into the job.
    void ApplySettings();
    // OK is refused, with the field's message, while 部数 is no whole number from 1 to 10000 or a page range is
    // chosen whose pages are not whole numbers from 1 to the page count; a range whose last page comes before its
    // first is refused too. Nothing reaches the printer or the job then.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void PrinterSetupButtonClick();
    void PrintAllRadioClick();
    void PrintSelectPageRadioClick();
    QPrinter &printer() const;
    // Tells why the edit holds no count of its field, and puts the focus on it; false when it holds one.
    bool refuses(QLineEdit *edit);

    TGrundoraPrint *printJob;
    graph_::TGrundoraGraph *chart;
    TGrundoraSettingData *document;
    bool mFitted = false;

    QLabel *mPrinterNameBox;
    QLabel *mPaperSizeBox;
    QLabel *mOrientationBox;
    QRadioButton *mPrintAllRadio;
    QRadioButton *mPrintSelectPageRadio;
    QLabel *mPageRangeLabel;
    QLineEdit *mPageFromEdit;
    QLineEdit *mPageToEdit;
    QLineEdit *mCopies;
    QCheckBox *mCollateCheck;
};

// Runs the dialog modally for the job and the document's chart; true, after ApplySettings, when closed with OK.
bool ShowPreviewPrintDialog(QWidget *owner, TGrundoraPrint &job, TGrundoraSettingData &document);
