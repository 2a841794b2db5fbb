#pragma once

#include "platform/leavingtold.h"
#include "stb/delayevaluation.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QMenuBar;
class QTabBar;
class TBoringLogInfo;
class TStbSaveDialogs;

namespace grundora {
class TBoring;
class TData;
}

namespace platform {
class DataGrid;
class MenuBarFocus;
class ValueListEditor;
}

// The editor in which the user completes, boring by boring, what a soil test result file needs beyond the data
// sheets: agency and company, serial, folder, organiser, position, local coordinates and per sample its serial,
// sampling, state, test codes and conditions; from it the shown boring or all borings are saved. It edits the
// survey's borings in place: there is no working copy and nothing to cancel. The boring of the selected tab is
// stored before a tab change, before every save and when the dialog closes; each of them first commits what is
// being typed (every open editor, the number edits), and a text refused stops it with the field's message.
class TStbSheetDialog : public QDialog
{
    Q_OBJECT

public:
    TStbSheetDialog(QWidget *owner, TStbSaveDialogs &dialogs);
    ~TStbSheetDialog() override;

    // One tab per boring of data, captioned with its boring name; shows the first.
    void SetData(grundora::TData &data);
    // Writes the controls into the boring shown.
    void StoreBoring();

    // Handlers, public so that tests reach them as the user's actions would.
    void BoringTabsChanging();
    void BoringTabsChange(int index);
    void AgencyEditExit();
    void CompanyEditExit();
    void EditKeyPress(QObject *sender);
    void DelayEvaluationCallback(QObject *control);
    void mfSaveClick();
    void mfSaveAllClick();
    void mfCloseClick();
    // The folder and version chosen for saving; false when either choice is cancelled or the folder is gone.
    bool AskSaveFolder(QString &folder, int &version);
    // Saves boring index of the survey as "STB<serial>.XML" in folder; false, after saying why, without a serial
    // or when the file cannot be written.
    bool SaveBoringStb(const QString &folder, int index, int version);

    QMenuBar *DialogMainMenu;
    QAction *mfSave;
    QAction *mfSaveAll;
    QAction *mfClose;
    QLineEdit *AgencyEdit;
    QLineEdit *CompanyEdit;
    QTabBar *BoringTabs;
    QLineEdit *IndexEdit;
    QLineEdit *FolderNameEdit;
    QLineEdit *OrganizeDateEdit;
    QLineEdit *OrganizerEdit;
    QLineEdit *LongitudeDegEdit;
    QLineEdit *LongitudeMinEdit;
    QLineEdit *LongitudeSecEdit;
    QLineEdit *LatitudeDegEdit;
    QLineEdit *LatitudeMinEdit;
    QLineEdit *LatitudeSecEdit;
    QComboBox *AcquisitionMethodCombo;
    QLineEdit *AcquisitionTextEdit;
    QComboBox *AccuracyCombo;
    QComboBox *GeodeticSystemCombo;
    platform::ValueListEditor *LocalCoodinateList;
    platform::DataGrid *TestSheet;

    // The delayed commit of the agency text.
    zandrel::TDelayEvaluation delayEvaluation;

protected:
    // Every way of closing (the menu, the close box, Alt+F4, Escape with no cell being edited) commits what is being
    // typed and stores the boring shown first; the texts refused stop the close once, told together.
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Commits every open editor (the grid's, the local coordinates') and checks the number edits typed into; false,
    // with the message about the first text refused, when one is. Leaving follows the close rule
    // (platform/widgets/closerule.h): every refused text told in one message, once; the next close leaves without
    // them, unless one was mended in between or differs.
    bool commitEdits(bool leaving);
    // The angles typed into with a text left empty, each naming its first empty edit.
    std::vector<platform::LeavingRefusal> angleRefusals() const;
    // What the user is told of the number edit's text; empty when it is taken (also when it was not typed into).
    QString editRefusal(const QLineEdit *edit) const;
    void refuseEdit(QLineEdit *edit, const QString &message);
    // A number edit left: its text is checked, a number taken written in its plain form.
    void numberEditExit(QLineEdit *edit);
    void writeTakenForm(QLineEdit *edit);
    // Each number edit states its field and forgets a text told at a close once it reads.
    void stateNumberFields();
    // A text typed into a cell and refused.
    struct RefusedCell
    {
        int row = -1;
        int column = -1;
        QString text;
    };
    // A cell's text refused: told at once, or once the paste is done. Typed, it comes back in the cell's editor for
    // its correction; refused at a close, the next close finding it there leaves without it.
    void refuseCell(const RefusedCell &cell, const QString &message);
    void reopenRefusedCell(const RefusedCell &cell);
    // The grid's open editor still holds the text refused at the last close, as it was told.
    bool holdsToldCell() const;
    void tellPasteRefusals();
    void BuildLayout();
    void ConnectHandlers();
    void SetupTestSheet();
    void LoadCoordinates(const grundora::TBoring &boring);
    void StoreCoordinates(grundora::TBoring &boring);
    void LoadSamples(const grundora::TBoring &boring);
    void StoreSamples(grundora::TBoring &boring);
    // Whether a value row of the sample column holds a text.
    bool columnHoldsText(int column) const;
    grundora::TBoring *ShownBoring() const;
    void CopyToEveryBoring(QString TBoringLogInfo::*field, const QString &text);
    // The serial boring index is saved under, the shown boring's as its edit holds it.
    std::int32_t serialToSave(int index) const;
    // True when each of the borings has a serial; else one message names those without.
    bool serialsSet(const std::vector<int> &indexes) const;

    TStbSaveDialogs &mDialogs;
    grundora::TData *mData = nullptr;
    // The boring the controls show; the one stored into, whatever tab is selected by now.
    int mShownIndex = -1;
    std::shared_ptr<QStringList> samplingInfoItems;
    std::shared_ptr<QStringList> sampleStateItems;
    std::shared_ptr<QStringList> consolidationTestItems;
    std::shared_ptr<QStringList> triaxialTestItems;
    std::shared_ptr<QStringList> permeabilityTestItems;
    // The messages of the cells the paste under way refused.
    QStringList mPasteRefusals;
    // The refused texts a close told of: the next close leaves without them, unless one was mended since.
    platform::LeavingTold mLeavingTold;
    // The cell whose text a close refused, told with the others.
    std::optional<RefusedCell> mToldCell;
    // While a close commits what is typed.
    bool mLeaving = false;
    // The keys its menus take come back by the main window's rule (one Escape; Alt alone takes none).
    std::unique_ptr<platform::MenuBarFocus> mMenuBarFocus;
};

// Shows the editor modally over the survey; false at once, showing nothing, when the survey has no boring.
bool ShowStbSheetDialog(QWidget *owner, grundora::TData &data, TStbSaveDialogs &dialogs);
