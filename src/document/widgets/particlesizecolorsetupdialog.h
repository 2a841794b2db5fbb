#pragma once

#include "platform/color.h"

#include <QDialog>

#include <functional>
#include <vector>

class QColorDialog;
class QPushButton;

namespace platform {
class DataGrid;
}

namespace graph_ {

// "粒度組成色分け設定": the background colours of the grain-size classes of one classification type, one row a
// class, edited in the grid's colour drop-down, on a double click in the colour dialog, or by a pasted HTML colour.
// The colours live in the grid until ReadColors takes them back.
class TParticleSizeColorSetupDialog : public QDialog
{
public:
    explicit TParticleSizeColorSetupDialog(QWidget *owner = nullptr);
    ~TParticleSizeColorSetupDialog() override;

    // Takes a copy of the colours (completed to twelve) and, for types 0 to 3, shows the type's class rows.
    void SetupColors(const std::vector<TColor> &list, int type);
    // The colours of the class rows into their cells.
    void ShowColors();
    // The cells' colours back into the class rows' slots.
    void ReadColors();
    // The colour dialog over a colour cell; a confirmed colour goes into the cell.
    void ColorSheetDblClickCell(int row, int column);
    // A text put into a colour cell (a paste): "#RRGGBB" or "#RGB" becomes its colour, an empty one changes
    // nothing, any other is refused with its class named; the cell keeps no text.
    void ColorSheetValidate(int row, int column, QString &value, bool &valid);
    // After a paste, what it could not take in one message; nothing when it took all.
    void TellPasteRefusals();
    // The twelve default colours, shown.
    void InitButtonClick();

    int particleSizeType() const { return mParticleSizeType; }
    const std::vector<TColor> &colors() const { return mColors; }
    platform::DataGrid &colorSheet() const { return *mColorSheet; }
    QPushButton &okButton() const { return *mOkButton; }
    QPushButton &cancelButton() const { return *mCancelButton; }
    QPushButton &initButton() const { return *mInitButton; }

private:
    int mParticleSizeType = 0;
    std::vector<TColor> mColors;
    platform::DataGrid *mColorSheet;
    QPushButton *mOkButton;
    QPushButton *mCancelButton;
    QPushButton *mInitButton;
    QColorDialog *mColorDialog;
};

// Runs the dialog modally and gives its result code. Tests put in one that runs no modal loop.
using TParticleSizeColorDialogRunner = std::function<int(TParticleSizeColorSetupDialog &dialog)>;
// Replaces the runner and returns the one in place before; an empty runner counts every dialog as cancelled.
TParticleSizeColorDialogRunner SetParticleSizeColorDialogRunner(TParticleSizeColorDialogRunner runner);

// The dialog over a copy of the colours of a classification type, centred on the owner. Closed with "設定" and a
// colour changed, the colours become the dialog's twelve and the result is true; otherwise false, colours kept.
bool ExecuteParticleSizeColorSetupDialog(std::vector<TColor> &colors, int type, QWidget *owner = nullptr);

} // namespace graph_
