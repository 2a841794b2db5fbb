#include "app/mainwindow/grundoramainform.h"

#include "app/preview/previewform.h"
#include "app/dialogs/qtmainformdialogs.h"
#include "classification/rockformdatas.h"
#include "document/grundorasetting.h"
#include "foundation/settings/programcache.h"
#include "foundation/widgets/windowplacement.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "platform/widgets/closerule.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/menubarfocus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace {

QPointer<TGrundoraMainForm> &mainForm()
{
    static QPointer<TGrundoraMainForm> form;
    return form;
}

// The placement lives directly under the program's key (company and product levels).
constexpr int PlacementKeyDepth = 2;

bool loadPlacement(QWidget *window)
{
    std::shared_ptr<zandrel::TProgramCache> cache;
    if (!TGrundoraSetting::Instance().OpenReadCache(cache, PlacementKeyDepth))
        return false;
    return zandrel::LoadWindowPlacement(window, cache, QString());
}

bool savePlacement(QWidget *window)
{
    std::shared_ptr<zandrel::TProgramCache> cache;
    if (!TGrundoraSetting::Instance().OpenWriteCache(cache, PlacementKeyDepth)) {
        platform::addFailureReason(QStringLiteral("設定を書き込めません"));
        return false;
    }
    return zandrel::SaveWindowPlacement(window, cache, QString());
}

// Recent-file items carry these hot keys; the list may hold one path more than there are keys.
const QString RecentFileKeys = QStringLiteral("123456789ABCDEFGHIJK");
constexpr int MaximumRecentItems = 19;

} // namespace

TGrundoraMainForm *GrundoraMainForm()
{
    return mainForm().data();
}

TGrundoraMainForm::TGrundoraMainForm(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("GrundoraMainForm"));
    setWindowTitle(QStringLiteral("Grundora"));
    QFont face(QStringLiteral("MS UI Gothic"));
    face.setPixelSize(13);
    setFont(face);
    buildActions();
    buildMenus();
    mMenuBarFocus = std::make_unique<platform::MenuBarFocus>(*this);
    auto *central = new QWidget(this);
    buildHeader(central);
    buildBoringPanel(central);
    setCentralWidget(central);
    connectHandlers();
    SetupSheets();
    // The client area is 1008 x 705 below the menu bar.
    resize(1008, 705 + menuBar()->sizeHint().height());
    mainForm() = this;

    controlByUndo.setUndoSet(&controlUndoSet);
    LoadRockForms();
    loadPlacement(this);
    LoadLastState();
}

// A last-state file that does not read is told once; the window starts with the default settings.
void TGrundoraMainForm::LoadLastState()
{
    const QString path = TGrundoraSettingData::LastSettingFileName();
    const platform::TFailureReasons reasons;
    if (settingData.LoadLastSetting(path, true))
        return;
    settingData.LoadDefaultHatch();
    if (QFileInfo::exists(path))
        platform::showMessage(reasons.message(path + QStringLiteral("の読み込みに失敗しました。既定の設定で始めます")));
}

TGrundoraMainForm::~TGrundoraMainForm()
{
    // The widgets' last focus changes must not reach it.
    mMenuBarFocus.reset();
    setAcceptDrops(false);
    // The edits outlive the document; their last focus change must not reach it.
    for (QLineEdit *edit : {SurveyEdit, ElevationTextEdit, BoringEdit, ElevationEdit, StDateEdit, EdDateEdit})
        edit->removeEventFilter(this);
    ReleaseSheets();
    // The preview works on this window's document, which goes before the child windows do.
    ClosePreviewForm();
    if (mainForm() == this)
        mainForm() = nullptr;
}

void TGrundoraMainForm::LoadRockForms()
{
    auto &database = zandrel::TRockFormDatas::Instance();
    if (!database.children.empty())
        return;
    const QString path = QDir(TGrundoraSetting::Instance().GetAppDataProductFolder())
                             .filePath(QStringLiteral("RockFormData2.dat"));
    if (!QFileInfo::exists(path)) {
        platform::showMessage(QStringLiteral("RockFormData2.datが見つかりません"));
        return;
    }
    // A damaged database is told once; the program works on without rock forms.
    const platform::TFailureReasons reasons;
    if (!database.LoadRockFormData(path))
        platform::showMessage(reasons.message(path + QStringLiteral("の読み込みに失敗しました")));
    database.LoadUserRockForm();
}

void TGrundoraMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!mShown) {
        mShown = true;
        FormShow();
    }
}

void TGrundoraMainForm::FormShow()
{
    aUndo1->setEnabled(true);
    ResetDocument();
    InitSheets();
    UpdateHistoryMenu();
    setAcceptDrops(true);
    BoringPages->setCurrentWidget(GeneralTab);
}

void TGrundoraMainForm::InitSheets()
{
    for (QLineEdit *edit : {BoringEdit, ElevationEdit, StDateEdit, EdDateEdit})
        edit->setText(QString());
    InitSoilSheet();
    InitWaterLevelSheet();
    InitSitePermeabilitySheet();
    InitSptSheet();
    InitTestSheet();
}

bool TGrundoraMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // The focus going to a menu or another window is no leaving of the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            runExitHandler(watched);
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo)
               && watched == QApplication::focusWidget() && runHeaderCommand(platform::EditCommand::Undo)) {
        // The undo key in a header edit is the Edit menu's undo there.
        return true;
    } else if (event->type() == QEvent::KeyPress && watched == ElevationEdit) {
        return ElevationEditKeyPress(static_cast<QKeyEvent *>(event));
    } else if (event->type() == QEvent::ContextMenu) {
        for (QLineEdit *edit : {SurveyEdit, ElevationTextEdit, BoringEdit, ElevationEdit, StDateEdit, EdDateEdit}) {
            if (watched == edit) {
                popupHeaderMenu(edit, static_cast<QContextMenuEvent *>(event)->globalPos());
                return true;
            }
        }
        for (platform::DataGrid *sheet : Sheets()) {
            if (watched == sheet) {
                const auto *menu = static_cast<QContextMenuEvent *>(event);
                // The menu key speaks of the current cell, even where the view has scrolled it under a header.
                const platform::GridCell cell = menu->reason() == QContextMenuEvent::Keyboard
                                                    ? platform::GridCell{sheet->currentRow(), sheet->currentColumn()}
                                                    : sheet->cellAt(menu->pos());
                popupSheetMenu(sheet, cell, menu->globalPos());
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TGrundoraMainForm::runExitHandler(QObject *edit)
{
    if (edit == SurveyEdit)
        SurveyEditExit();
    else if (edit == ElevationTextEdit)
        ElevationTextEditExit();
    else if (edit == BoringEdit)
        BoringEditExit();
    else if (edit == ElevationEdit)
        ElevationEditExit();
    else if (edit == StDateEdit)
        StDateEditExit();
    else if (edit == EdDateEdit)
        EdDateEditExit();
}

// Every way of closing (終了, the close box, Alt+F4, the session ending) comes here. The preview goes with the
// window: left open, it would keep the program running without its main window once anything (a box shown after
// the close) puts off the quit.
void TGrundoraMainForm::closeEvent(QCloseEvent *event)
{
    if (!QuerySaveChanges()) {
        event->ignore();
        return;
    }
    FormClose();
    ClosePreviewForm();
    QMainWindow::closeEvent(event);
}

void TGrundoraMainForm::SetModified(bool modified)
{
    if (mModified == modified)
        return;
    mModified = modified;
    UpdateCaption();
}

// A cell still being typed into belongs to the document: its text goes through the cell's checks first. A text
// they refuse stops the command, as a refused commit stops whatever moved the focus: the cursor stays on that cell
// and the message about it comes.
bool TGrundoraMainForm::openCellTaken()
{
    platform::DataGrid *grid = platform::DataGrid::owningGrid(QApplication::focusWidget());
    return !grid || !grid->isEditing() || grid->hideInplaceEdit();
}

bool TGrundoraMainForm::QuerySaveChanges()
{
    // Every cell still being typed into belongs to the document: nothing is asked past a text its checks refuse.
    // So are the header texts refused (a height or survey date that does not read), all told at once: the user told
    // of them, leaving again may leave without them, for the question's 保存しない (保存 stops at them again, as
    // every save does).
    if (!platform::closeRuleLets(*this, mLeavingTold, [this] { return headerRefusals(); }))
        return false;
    if (!mModified)
        return true;
    switch (platform::askQuestion(QStringLiteral("変更を保存しますか?"), platform::QuestionButtons::SaveDiscardCancel)) {
    case platform::Answer::Save:
        return saveDocumentToItsFile();
    case platform::Answer::Discard:
        return true;
    default:
        return false;
    }
}

// Both saves run whatever the other's result; what failed is told in one message.
void TGrundoraMainForm::FormClose()
{
    QStringList placementLines;
    {
        const platform::TFailureReasons reasons;
        // The placement writer itself reports no failure; a write that failed leaves its reason.
        if (!savePlacement(this) || !reasons.texts().isEmpty())
            placementLines = QStringList{QStringLiteral("ウィンドウの位置と大きさを保存できませんでした")} + reasons.texts();
    }
    QStringList lastStateLines;
    {
        const QString path = TGrundoraSettingData::LastSettingFileName();
        const platform::TFailureReasons reasons;
        if (!settingData.SaveLastSetting(path, true))
            lastStateLines = QStringList{path + QStringLiteral("の保存に失敗しました")} + reasons.texts();
    }
    tellSettingsNotSaved(lastStateLines, placementLines);
}

void TGrundoraMainForm::mfCloseClick()
{
    close();
}

void TGrundoraMainForm::UpdateCaption()
{
    QString caption = QStringLiteral("Grundora");
    if (!settingData.fileName.isEmpty())
        caption += QStringLiteral(" - ") + QFileInfo(settingData.fileName).fileName();
    if (mModified)
        caption += QStringLiteral(" *");
    setWindowTitle(caption);
}

void TGrundoraMainForm::RegisterUndoControls()
{
    // Clearing first forgets the texts of the previous document, so undo never brings one of them back.
    auto *undoRedo = controlUndoSet.GetUndoRedo();
    undoRedo->clear();
    for (QLineEdit *edit : {SurveyEdit, ElevationTextEdit, BoringEdit, ElevationEdit, StDateEdit, EdDateEdit})
        undoRedo->AddControl(edit);
}

void TGrundoraMainForm::ResetDocument()
{
    ClosePreviewForm();
    settingData.New();
    const auto sheets = Sheets();
    for (int i = 0; i < SheetCount; ++i)
        sheetUndoSets[i].Attach(sheets[i]);
    RegisterUndoControls();
    SurveyEdit->setText(QString());
    ElevationTextEdit->setText(QString());
    UpdateBoringTabs();
    forgetLeavingTold();
    mModified = false;
    UpdateCaption();
}

void TGrundoraMainForm::RefreshDocumentView()
{
    ClosePreviewForm();
    {
        const QSignalBlocker blocker(BoringTabs);
        BoringTabs->setCurrentIndex(-1);
    }
    auto &borings = settingData.data.borings;
    if (borings.empty())
        settingData.AddBoring();
    UpdateBoringTabs();
    if (!currentBoring && !borings.empty()) {
        currentBoring = borings.front().get();
        currentBoringIndex = 0;
    }
    if (currentBoring) {
        const TBoringLogInfo &info = currentBoring->log.info;
        SurveyEdit->setText(info.surveyName);
        ElevationTextEdit->setText(info.heightDatum);
    }
    RegisterUndoControls();
    UpdateCaption();
}

void TGrundoraMainForm::UpdateHistoryMenu()
{
    mfHists->clear();
    const QStringList &recent = settingData.recentFiles;
    mfHists->menuAction()->setEnabled(!recent.isEmpty());
    const int count = std::min<int>(recent.size(), MaximumRecentItems);
    for (int i = 0; i < count; ++i) {
        // A "&" of the path is shown as such, not taken as a hot key.
        QString path = recent[i];
        path.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = mfHists->addAction(QStringLiteral("(&") + RecentFileKeys[i] + QLatin1Char(')') + path);
        item->setData(i);
        connect(item, &QAction::triggered, this, &TGrundoraMainForm::mfHistsClick);
    }
}

void TGrundoraMainForm::SetDialogs(std::shared_ptr<TMainFormDialogs> dialogs)
{
    mDialogs = std::move(dialogs);
}

TMainFormDialogs &TGrundoraMainForm::CommandDialogs()
{
    if (!mDialogs)
        mDialogs = std::make_shared<TQtMainFormDialogs>();
    return *mDialogs;
}

std::array<platform::DataGrid *, TGrundoraMainForm::SheetCount> TGrundoraMainForm::Sheets() const
{
    return {SoilSheet, WaterLevelSheet, SitePermeabilitySheet, SptSheet, TestSheet};
}
