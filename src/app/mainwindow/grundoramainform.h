#pragma once

#include "document/grundorasettingdata.h"
#include "foundation/widgets/advstringgridbyundo.h"
#include "foundation/widgets/advstringgridundoset.h"
#include "foundation/widgets/controlbyundo.h"
#include "foundation/widgets/controlundoset.h"
#include "platform/leavingtold.h"
#include "platform/numberfield.h"
#include "platform/widgets/editcommand.h"
#include "platform/widgets/gridtypes.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <chrono>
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
enum class PreviewTabs;

namespace grundora {
class TBoring;
}
namespace platform {
class DataGrid;
class MenuBarFocus;
}

// The file, choice and progress dialogs the commands run; defined with the commands, replaced by tests. The
// window only keeps it (none: the commands use their own defaults).
class TMainFormDialogs;
struct TCommandReport;
class BoringChange;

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
    // The one way a change reaches an open preview: the boring shown changed (its data or which it is), or, with
    // PreviewTabs::All, a command may have renamed any boring.
    void UpdatePreview();
    void UpdatePreview(PreviewTabs which);
    // Selects tab index without running the tab handlers and shows its boring.
    void SelectBoringTab(int index);
    // Appends a boring to the survey and a tab for it before "(孔の追加+)", which stays last; the new tab's index.
    int AppendBoringTab();
    QString FormatDate(double date) const;
    static QString TextToStoredDate(const QString &text);
    QString StoredDateToText(const QString &stored) const;

    // Lifecycle (grundoramainform.cpp).
    void LoadRockForms();
    void LoadLastState();
    void InitSheets();
    void UpdateCaption();
    void RegisterUndoControls();
    void ResetDocument();
    void RefreshDocumentView();
    void UpdateHistoryMenu();
    // The longest the window goes without an event-loop turn while a command reads or writes the borings or
    // makes their tabs (user input waits until the command is done).
    std::chrono::milliseconds turnEvery{50};
    // The document's unsaved-changes mark: set by every change of the document, cleared by new, open and save;
    // the caption shows it.
    bool IsModified() const { return mModified; }
    void SetModified(bool modified = true);
    // Commits an open cell editor, then with unsaved changes asks "変更を保存しますか?" and saves when told to. True
    // when the caller may go on (nothing to save, saved, or discarded); false when the cell's text was refused (the
    // cursor stays on that cell; nothing is asked), cancelled, or the save failed.
    bool QuerySaveChanges();

    // Document commands (grundoramainformfile.cpp, grundoramainformimport.cpp).
    bool OpenDocument(const QString &path);
    bool SaveDocument(const QString &path);
    bool ImportBoringFile(const QString &path, const QString &surveyName, const QString &datumText, bool asNew);
    bool ImportStbFile(const QString &path, bool asNew);
    static void CopyBoring(grundora::TBoring &destination, const grundora::TBoring &source);

    // Drop target (grundoramainformdrop.cpp): a drag is accepted by the first path's suffix; a drop does nothing.
    bool AcceptDroppedFiles(const QStringList &paths);
    bool DropFiles(const QStringList &paths);

    // Sheets: each in a file of its own (grundoramainform<name>sheet.cpp). Setup lays out a sheet and binds its
    // handlers, once, from the constructor.
    void SetupSheets();
    void SetupSoilSheet();
    void SetupWaterLevelSheet();
    void SetupSitePermeabilitySheet();
    void SetupSptSheet();
    void SetupTestSheet();
    void InitSoilSheet();
    void InitWaterLevelSheet();
    void InitSitePermeabilitySheet();
    void InitSptSheet();
    // Lays the test sheet out with quRowCount rows (at least one) per unconfined-compression group; the column
    // count stays (grundoramainformtestsheet.cpp).
    void InitTestSheet(int quRowCount = 1);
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

    // The soil layer sheet's handlers (grundoramainformsoilsheet.cpp).
    void SoilSheetCellValidate(int row, int column, QString &text, bool &valid);
    void SoilSheetSelectCell(int row, int column);
    void SoilSheetGetEditorType(int row, int column, platform::GridEditor &editor);
    void SoilSheetGetFloatFormat(int row, int column, bool &isFloat, QString &format);

    // The water-level sheet's handlers (grundoramainformwatersheet.cpp).
    void WaterLevelSheetCellValidate(int row, int column, QString &text, bool &valid);
    // A display box changed by the user: one undo step, the sheet stored and the preview redrawn.
    void WaterLevelSheetCheckBoxChange(int row, int column, bool checked);
    // A row the grid appended gets a ticked display box; no undo step.
    void WaterLevelSheetAutoAddRow(int row);
    void WaterLevelSheetSelectCell(int row, int column);
    void WaterLevelSheetGetEditorType(int row, int column, platform::GridEditor &editor);
    void WaterLevelSheetGetEditorProp(int row, int column);
    void WaterLevelSheetGetFloatFormat(int row, int column, bool &isFloat, QString &format);

    // The site permeability sheet's handlers (grundoramainformpermeabilitysheet.cpp).
    // True when the chart settings show permeability in cm/s.
    bool PermeabilityInCentimetres() const;
    void SitePermeabilitySheetCellValidate(int row, int column, QString &text, bool &valid);
    void SitePermeabilitySheetSelectCell(int row, int column);
    void SitePermeabilitySheetGetEditorType(int row, int column, platform::GridEditor &editor);
    void SitePermeabilitySheetGetEditorProp(int row, int column);
    void SitePermeabilitySheetGetFloatFormat(int row, int column, bool &isFloat, QString &format);

    // The SPT sheet's handlers (grundoramainformsptsheet.cpp).
    void SptSheetCellValidate(int row, int column, QString &text, bool &valid);
    void SptSheetSelectCell(int row, int column);
    void SptSheetGetEditorType(int row, int column, platform::GridEditor &editor);
    void SptSheetGetFloatFormat(int row, int column, bool &isFloat, QString &format);
    void SptSheetGetAlignment(int row, int column, Qt::Alignment &horizontal, Qt::Alignment &vertical);

    // Handlers the sheets share (grundoramainformsheethandlers.cpp). Each passes the sheet on to sheetByUndo.
    enum SheetBinding {
        SheetBindEnterExit = 0x1,       // the record sheets: entering allows row selection only
        SheetBindHeaderAlignment = 0x2, // header cells centred
        SheetBindAutoAddRowStep = 0x4,  // a row appended by Down or Enter is an undo step
    };
    // Unbinds every handler and signal of the five sheets: an editor still open when the window goes commits its
    // text while the sheets are destroyed, after the window's own members are gone.
    void ReleaseSheets();
    // Binds the handlers every sheet has (click, keys, mouse, paste repetition) and those of bindings.
    void ConnectSheetHandlers(platform::DataGrid *sheet, int bindings);
    void SheetClick(QObject *sender);
    void SheetEnter(QObject *sender);
    void SheetExit(QObject *sender);
    // Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z and Delete typed in a sheet whose editor is closed run the edit actions, so
    // they record their undo steps as the menu's do; other keys navigate. A handled key is set to 0.
    void SheetKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SheetKeyPress(QObject *sender, int &key, Qt::KeyboardModifiers modifiers);
    void SheetMouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &position);
    void SheetMouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &position);
    // Also shows the popup items that apply where the pointer is: the row items over the fixed column (row
    // selection allowed), the column items over the fixed row (column selection allowed), else the cell items.
    void SheetMouseMove(QObject *sender, Qt::KeyboardModifiers shift, const QPoint &position);
    void SheetGetAlignment(QObject *sender, int row, int column, Qt::Alignment &horizontal, Qt::Alignment &vertical);
    void SheetClipboardPasteDone(QObject *sender, const QRect &pasted);
    // An undo step of the sender's grid, when it has an undo set.
    void SheetAutoAddRow(QObject *sender);
    // Called by each sheet's own select handler after it set the input-method mode: the cell's text becomes the
    // previous text that refusing validators put back.
    void SheetSelectCell(QObject *sender, int column, int row);
    // An accepted cell edit: the cell takes text, store rewrites the boring's list from the sheet, then one undo
    // step of the sheet is recorded and the preview redrawn; the survey is marked when the boring changed.
    // text becomes what the cell holds after the store, which the grid then writes: the store may have put
    // another row there.
    void RunCellEdit(platform::DataGrid *sheet, int row, int column, QString &text,
                     bool (TGrundoraMainForm::*store)());
    // Reads a number cell's text by the field the sheet states for it (DataGrid::numberField, the number rule):
    // true with text the plain decimal text it stands for (an exponent worked in, full-width digits read; empty for
    // an empty cell); false, the text refused with its field's message (RefuseCell), the cell keeping its text.
    bool ReadNumberCell(platform::DataGrid &sheet, int row, int column, QString &text);
    // A typed text its field cannot hold: the cell keeps the text it had and, once the edit is over, message is
    // shown; a paste gives the message to its report instead (DataGrid::tellPasteRefusal).
    void RefuseCell(platform::DataGrid &sheet, int row, int column, QString &text, const QString &message);

    // The dialogs the commands run; tests set scripted ones.
    void SetDialogs(std::shared_ptr<TMainFormDialogs> dialogs);
    TMainFormDialogs *Dialogs() const { return mDialogs.get(); }
    // The dialogs the commands run: those a test set, else the program's own, set on first use.
    TMainFormDialogs &CommandDialogs();

    // The document and what the window shows of it.
    TGrundoraSettingData settingData;
    // The header edits have no required fields to colour.
    zandrel::undo::TControlUndoSet controlUndoSet{false};
    zandrel::undo::TControlByUndo controlByUndo;
    std::array<zandrel::advstringgrid::undo::TAdvStringGridUndoSet, SheetCount> sheetUndoSets;
    zandrel::advstringgrid::undo::TAdvStringGridByUndo sheetByUndo;
    grundora::TBoring *currentBoring = nullptr;
    int currentBoringIndex = -1;
    // The boring's height and survey dates as ShowBoring put them into the header edits: an edit showing that text
    // again (after an undo or a paste) stands for that value, whatever was stored meanwhile.
    zandrel::TMeter shownHeight;
    QString shownSurveyStart;
    QString shownSurveyEnd;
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
    // The Edit menu's row items, acting through aInsertRow and aDeleteRow.
    QAction *meInsertRow = nullptr;
    QAction *meDeleteRow = nullptr;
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
    // The popup's items, shown by where the pointer is over a sheet. The cell items act through the Edit menu's
    // actions; the row and column items are the popup's own actions (aInsertRow, aDeleteRow, aInsertTestColumn,
    // aDeleteTestColumn).
    QAction *pmCut = nullptr;
    QAction *pmCopy = nullptr;
    QAction *pmPaste = nullptr;
    QAction *pmDelete = nullptr;
    QAction *pmUndo = nullptr;
    QAction *pmInsertRow = nullptr;
    QAction *pmDeleteRow = nullptr;
    QAction *pmInsertColumn = nullptr;
    QAction *pmDeleteColumn = nullptr;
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
    // The laboratory test sheet's handlers (grundoramainformtestsheet.cpp); each decides by the row's code.
    // The code of a row of the test sheet in testSheetRows; -1 for the fixed row and rows beyond the list.
    int TestSheetRowCode(int row);
    void TestSheetEnter();
    void TestSheetSelectCell(int row, int column);
    void TestSheetGetEditorType(int row, int column, platform::GridEditor &editor);
    void TestSheetGetFloatFormat(int row, int column, bool &isFloat, QString &format);
    void TestSheetCellValidate(int row, int column, QString &value, bool &valid);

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
    void ShowPopupItemsFor(bool rowZone, bool columnZone);
    void FormClose();
    // The save commands; false when cancelled or failed.
    bool saveDocumentToItsFile();
    bool saveDocumentAs();
    // Writes the last-state file with the recent list; a failure is told (once a run).
    void storeRecentFiles();
    // After a new survey was read from readFiles (one boring each, in order): every boring takes the first one's
    // survey name, and report lists those whose file gave another.
    void keepFirstSurveyName(const QStringList &readFiles, TCommandReport &report);
    // Tells the failed save of what the program remembers between runs: headline, then reasons; each kind once a
    // run, since every later open or save would only say it again.
    void tellSettingsNotSaved(const QStringList &lastStateLines, const QStringList &placementLines);
    // Text of the focused edit or combo box, to tell whether an edit command changed it.
    QString focusedContents() const;
    // Cut, paste or delete on the focused control: gridCommand in a sheet, else controlCommand.
    void runCellCommand(const std::function<platform::DataGrid *(QWidget *)> &gridCommand,
                        QWidget *(zandrel::undo::TControlByUndo::*controlCommand)(QWidget *));
    // The end of every sheet command that changed grid: the sheet stored, then its undo step recorded, the
    // survey marked when change happened, the preview redrawn.
    void finishSheetCommand(platform::DataGrid &grid, const BoringChange &change);
    // An edit command (cut, paste, delete, undo) changed the focused header edit: the document takes what it shows.
    void editCommandChanged();
    // Stores what the focused sheet or date or elevation edit shows into the boring shown.
    void storeFocusedControl();
    // Stores grid into the boring shown when it is one of the sheets.
    void storeSheet(const platform::DataGrid &grid);
    // Reports, once, what a paste into grid could not take.
    void reportPaste(const platform::DataGrid &grid);
    // After an undo in a record sheet, the records of the moment it went back to replace the boring's.
    void TakeUndoneRecords(const platform::DataGrid *grid);
    // The Edit menu's row items are enabled where the focused sheet allows row commands.
    void updateEditMenu();
    // The sheets' popup at a global position over sheet, with the items of the cell's zone: the cell a right
    // click's press went to (which a commit moving rows may have taken from under the pointer), or the current
    // cell for the menu key.
    void popupSheetMenu(platform::DataGrid *sheet, const platform::GridCell &cell, const QPoint &globalPosition);
    // The exit handler of a header edit, for the focus-out event filter.
    void runExitHandler(QObject *edit);
    void storeDateEdit(QLineEdit *edit, bool start);
    // The stored "yyyy-mm-dd" of a date edit, unless the edit still shows stored as loaded. False, leaving stored
    // alone, when the edit holds a text that is no date.
    bool takeDateEdit(const QLineEdit &edit, QString &stored) const;
    // False, with the edit's message and the focus on it, when a header edit holds a text it refuses (the height,
    // a survey date): what it shows could not be stored, so the command that would store it stops there.
    bool headerTextsRead();
    // The first header edit whose text it refuses (height, start, end); null when all read.
    QLineEdit *unreadHeaderEdit() const;
    // Whether a header edit's text can be stored in the boring shown (the one-line edits' always can).
    bool headerEditReads(const QLineEdit *edit) const;
    // A refused header text told at a leaving is told again at the next: the field was mended since, the survey
    // saved, or another one made or opened.
    void forgetLeavingTold();
    // An open cell editor's text through its cell's checks; false, the message shown and the user left in the
    // cell, when they refuse it. True without an open editor.
    bool openCellTaken();
    // Tells that edit's text is refused and keeps the user there: the focus comes back to it, and the press that
    // took the focus away is not taken by the widget it went to.
    void refuseHeaderEdit(QLineEdit *edit);
    // What the user is told of a header edit's refused text.
    QString headerRefusal(const QLineEdit *edit) const;
    // Every header edit whose text it refuses, with its message, for the close rule.
    std::vector<platform::LeavingRefusal> headerRefusals() const;
    // An edit command on the focused header edit (or on edit), carried out as its key does; false where the focus
    // is elsewhere.
    bool runHeaderCommand(platform::EditCommand command);
    bool runHeaderCommand(QLineEdit *edit, platform::EditCommand command);
    // Whether an undo in edit has something to take back: its own last change, else its change last recorded.
    bool headerUndoAvailable(const QLineEdit *edit);
    // The header edit's own popup at a global position, its commands given as the Edit menu's are.
    void popupHeaderMenu(QLineEdit *edit, const QPoint &globalPosition);
    // The text a one-line header edit (survey name, datum, boring name) gives the boring: held (what the program
    // showed) while it still shows that, else its text on one line, as the edit shows it.
    static QString headerEditText(const QLineEdit &edit, const QString &held);
    // A one-line header edit left: it shows what the boring holds.
    void showHeldText(QLineEdit *edit, const QString &held);
    // The height or survey date edit's text into the boring shown, unless it is refused; other widgets store nothing.
    void storeHeaderEdit(const QWidget *edit);
    // The first boring's header, which holds the survey's name and datum; null without borings.
    const TBoringLogInfo *surveyInfo() const;
    // The number the height edit holds: the hundredths it shows and a survey file keeps, either sign, within what a
    // stored length holds.
    static platform::NumberField ElevationField();
    // False, leaving stored alone, when the edit holds a text its field (ElevationField) refuses.
    bool takeElevationEdit(zandrel::TMeter &stored) const;
    // After a take: a height typed with more decimals than the edit shows is shown as it was taken.
    void showTakenElevation();
    // The steps every import command takes once its files are chosen: the boring shown is stored, a single file
    // asks whether it is merged or new (several are new, after severalFilesMessage), importOne reads each file
    // under a progress dialog and tells whether it came in, the tabs and headers show the result with the first
    // boring the import brought, and the command's report follows.
    void ImportFiles(TMainFormDialogs &dialogs, const QStringList &files, const QString &severalFilesMessage,
                     const std::function<bool(const QString &path, bool asNew)> &importOne);
    // A boring a file was read into goes over the shown one (merged, or new into an empty shown boring) or is
    // appended.
    void TakeImportedBoring(const grundora::TBoring &imported, bool asNew);
    // testSheetRows again in step with the test sheet's rows after an undo changed them.
    void syncTestSheetRows();
    // The preview's signals (grundoramainformpreview.cpp): a boring chosen on its tabs is shown here as
    // SelectBoringTab shows it; a change it made to the document marks the document.
    void SelectMainFormBoring(int index);
    void previewChangedDocument();

    std::shared_ptr<TMainFormDialogs> mDialogs;
    bool mShown = false;
    bool mModified = false;
    bool mLastStateFailureTold = false;
    bool mPlacementFailureTold = false;
    // Set while the program selects a tab itself, so the tab handlers do not run.
    bool mSelectingTab = false;
    // Whether the last store of a record sheet put its rows into the order of their records.
    bool mStoreMovedRows = false;
    // Where the menu bar opened by its keys took the focus from: the menus' commands act there.
    std::unique_ptr<platform::MenuBarFocus> mMenuBarFocus;
    // The refused header text a command that leaves the survey (close, new, open) was stopped at: the next such
    // command finding it still there lets the user leave without it.
    platform::LeavingTold mLeavingTold;
};

// The window the program runs; null before it is made and after it is gone.
TGrundoraMainForm *GrundoraMainForm();

// The file name 名前を付けて保存 proposes for a survey that has no file yet: its name with ".gdx", characters that
// no file name may hold made "_"; empty for a survey without a name.
QString ProposedSurveyFileName(const QString &surveyName);
