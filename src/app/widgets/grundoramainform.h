#pragma once

#include "document/grundorasettingdata.h"
#include "foundation/widgets/advstringgridbyundo.h"
#include "foundation/widgets/advstringgridundoset.h"
#include "foundation/widgets/controlbyundo.h"
#include "foundation/widgets/controlundoset.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabBar;
class QTabWidget;
class QToolButton;

namespace grundora {
class TBoring;
}
namespace platform {
class DataGrid;
}

// The file, choice and progress dialogs the commands run; defined with the commands, replaced by tests. The
// window only keeps it (none: the commands use their own defaults).
class TMainFormDialogs;

// The program's one long-lived window: the open document, the survey and boring headers, the boring tabs, the five
// data sheets and the menus. Widget members keep the names the rest of the program and the tests know them by;
// the document, the shown boring and the undo histories are public for the preview and the commands, which work
// on them in place.
class TGrundoraMainForm : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int SheetCount = 5;

    // Loads the rock forms, restores the placement and reads the last state; the document is made ready when the
    // window is first shown.
    explicit TGrundoraMainForm(QWidget *parent = nullptr);
    ~TGrundoraMainForm() override;

    // Headers and boring (grundoramainformboring.cpp).
    bool StoreBoring();
    void ShowBoring(int index);
    void UpdateBoringTabs();
    void UpdatePreview();
    // Selects tab index without running the tab handlers and shows its boring.
    void SelectBoringTab(int index);
    // Appends a boring to the survey and a tab for it before "(孔の追加+)", which stays last; the new tab's index.
    int AppendBoringTab();
    QString FormatDate(double date) const;
    static QString TextToStoredDate(const QString &text);
    QString StoredDateToText(const QString &stored) const;

    // Lifecycle (grundoramainform.cpp).
    void LoadRockForms();
    void InitSheets();
    void UpdateCaption();
    void RegisterUndoControls();
    void ResetDocument();
    void RefreshDocumentView();
    void UpdateHistoryMenu();

    // Document commands (grundoramainformfile.cpp, grundoramainformimport.cpp).
    bool OpenDocument(const QString &path);
    bool SaveDocument(const QString &path);
    bool ImportBoringFile(const QString &path, const QString &surveyName, const QString &datumText, bool asNew);
    bool ImportStbFile(const QString &path, bool asNew);
    static void CopyBoring(grundora::TBoring &destination, const grundora::TBoring &source);

    // Drop target (grundoramainformdrop.cpp): a drag is accepted by the first path's suffix; a drop does nothing.
    bool AcceptDroppedFiles(const QStringList &paths);
    bool DropFiles(const QStringList &paths);

    // Sheets (grundoramainformsheets.cpp): empty until the sheets are built.
    void InitSoilSheet();
    void InitWaterLevelSheet();
    void InitSitePermeabilitySheet();
    void InitSptSheet();
    void InitTestSheet();
    void LoadSoilSheet();
    void LoadWaterLevelSheet();
    void LoadSitePermeabilitySheet();
    void LoadSptSheet();
    void LoadTestSheet();
    bool StoreSoilSheet();
    bool StoreWaterLevelSheet();
    bool StoreSitePermeabilitySheet();
    bool StoreSptSheet();
    bool StoreTestSheet();
    // The five sheets in the order of sheetUndoSets.
    std::array<platform::DataGrid *, SheetCount> Sheets() const;

    // The dialogs the commands run; tests set scripted ones.
    void SetDialogs(std::shared_ptr<TMainFormDialogs> dialogs);
    TMainFormDialogs *Dialogs() const { return mDialogs.get(); }

    // The document and what the window shows of it.
    TGrundoraSettingData settingData;
    // The header edits have no required fields to colour.
    zandrel::undo::TControlUndoSet controlUndoSet{false};
    zandrel::undo::TControlByUndo controlByUndo;
    std::array<zandrel::advstringgrid::undo::TAdvStringGridUndoSet, SheetCount> sheetUndoSets;
    zandrel::advstringgrid::undo::TAdvStringGridByUndo sheetByUndo;
    grundora::TBoring *currentBoring = nullptr;
    int currentBoringIndex = -1;
    QStringList waterLevelKinds;
    QStringList permeabilityMethods;
    std::vector<int> testSheetRows;

    // Survey header.
    QWidget *HeaderPanel = nullptr;
    QLabel *SurveyLabel = nullptr;
    QLineEdit *SurveyEdit = nullptr;
    QLabel *ElevationTextLabel = nullptr;
    QLineEdit *ElevationTextEdit = nullptr;
    // Boring tabs and the boring shown under them.
    QTabBar *BoringTabs = nullptr;
    QWidget *BoringPanel = nullptr;
    QWidget *BoringHeaderPanel = nullptr;
    QLabel *BoringLabel = nullptr;
    QLineEdit *BoringEdit = nullptr;
    QLabel *ElevationLabel = nullptr;
    QLineEdit *ElevationEdit = nullptr;
    QLabel *ElevationMLabel = nullptr;
    QLabel *DateLabel = nullptr;
    QLineEdit *StDateEdit = nullptr;
    QLabel *DateToLabel = nullptr;
    QLineEdit *EdDateEdit = nullptr;
    QTabWidget *BoringPages = nullptr;
    QWidget *GeneralTab = nullptr;
    QWidget *SoilPanel = nullptr;
    platform::DataGrid *SoilSheet = nullptr;
    QSplitter *Splitter1 = nullptr;
    QWidget *WaterLevelPanel = nullptr;
    platform::DataGrid *WaterLevelSheet = nullptr;
    QSplitter *Splitter3 = nullptr;
    QWidget *SitePermeabilityPanel = nullptr;
    platform::DataGrid *SitePermeabilitySheet = nullptr;
    QWidget *SptPanel = nullptr;
    platform::DataGrid *SptSheet = nullptr;
    QWidget *TestTab = nullptr;
    QToolButton *AddSampleButton = nullptr;
    platform::DataGrid *TestSheet = nullptr;

    // Menus and their items.
    QMenu *mFile = nullptr;
    QAction *mfNew = nullptr;
    QAction *mfOpen = nullptr;
    QAction *mfSave = nullptr;
    QAction *mfSaveAs = nullptr;
    QMenu *mfHists = nullptr;
    QAction *mfImport = nullptr;
    QAction *mfExport = nullptr;
    QAction *mfStbImpot = nullptr;
    QAction *mfStbExport = nullptr;
    QAction *mfCsvExport = nullptr;
    QAction *mfLoadHach = nullptr;
    QAction *mfClose = nullptr;
    QMenu *mEdit = nullptr;
    QAction *meAddUniaxialCompressionRow = nullptr;
    QAction *meAddBoring = nullptr;
    QAction *meDeleteBoring = nullptr;
    QMenu *mPreview = nullptr;
    QAction *mpGrundora = nullptr;
    QMenu *mSetup = nullptr;
    QAction *msSetup = nullptr;
    QAction *msDefaultHach = nullptr;
    QMenu *mHelp = nullptr;
    QAction *mhManual = nullptr;
    QMenu *SheetPopupMenu = nullptr;
    // Actions shared by the Edit menu and the sheets' popup menu.
    QAction *aCut1 = nullptr;
    QAction *aCopy1 = nullptr;
    QAction *aPaste1 = nullptr;
    QAction *aDelete1 = nullptr;
    QAction *aInsertRow = nullptr;
    QAction *aDeleteRow = nullptr;
    QAction *aUndo1 = nullptr;
    QAction *aInsertTestColumn = nullptr;
    QAction *aDeleteTestColumn = nullptr;
    QAction *aCalc = nullptr;

public slots:
    // Lifecycle.
    void FormShow();
    // Header and tab handlers.
    void SurveyEditChange();
    void SurveyEditExit();
    void ElevationTextEditChange();
    void ElevationTextEditExit();
    void BoringEditChange();
    void BoringEditExit();
    void ElevationEditExit();
    void StDateEditExit();
    void EdDateEditExit();
    void BoringTabsChanging();
    void BoringTabsChange(int index);
    void BoringPagesChange();
    void meAddBoringClick();
    void meDeleteBoringClick();
    // File and data commands.
    void mfNewClick();
    void mfOpenClick();
    void mfSaveClick();
    void mfSaveAsClick();
    void mfHistsClick();
    void mfImportClick();
    void mfExportClick();
    void mfStbImpotClick();
    void mfStbExportClick();
    void mfCsvExportClick();
    void mfLoadHachClick();
    void mfCloseClick();
    void mpGrundoraClick();
    void msSetupClick();
    void msDefaultHachClick();
    void mhManualClick();
    // Sheet editing and laboratory sheet commands.
    void aCutExecute();
    void aCopyExecute();
    void aPasteExecute();
    void aDeleteExecute();
    void aInsertRowExecute();
    void aDeleteRowExecute();
    void aUndoExecute();
    void aInsertTestColumnExecute();
    void aDeleteTestColumnExecute();
    void aCalcExecute();
    void AddSampleButtonClick();
    void meAddUniaxialCompressionRowClick();

public:
    // The key rule of ElevationEdit: true when the key is swallowed (focus moved by Enter, or refused).
    bool ElevationEditKeyPress(QKeyEvent *event);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildHeader(QWidget *parent);
    void buildBoringPanel(QWidget *parent);
    void buildMenus();
    void buildActions();
    void connectHandlers();
    void FormClose();
    // The exit handler of a header edit, for the focus-out event filter.
    void runExitHandler(QObject *edit);
    void storeDateEdit(QLineEdit *edit, bool start);
    // The steps every import command takes once its files are chosen: the boring shown is stored, a single file
    // asks whether it is merged or new (several are new, after severalFilesMessage), importOne reads each file
    // under a progress dialog, and the tabs and headers show the result.
    void ImportFiles(TMainFormDialogs &dialogs, const QStringList &files, const QString &severalFilesMessage,
                     const std::function<void(const QString &path, bool asNew)> &importOne);
    // A boring a file was read into goes over the shown one (merged, or new into an empty shown boring) or is
    // appended.
    void TakeImportedBoring(const grundora::TBoring &imported, bool asNew);

    std::shared_ptr<TMainFormDialogs> mDialogs;
    bool mShown = false;
    // Set while the program selects a tab itself, so the tab handlers do not run.
    bool mSelectingTab = false;
};

// The window the program runs; null before it is made and after it is gone.
TGrundoraMainForm *GrundoraMainForm();
// Shows boring index in the main window, as a choice of its tab would; the preview calls it.
void SelectMainFormBoring(int index);
