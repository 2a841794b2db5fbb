#include "app/mainwindow/grundoramainform.h"
#include "platform/widgets/menubarfocus.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

QAction *makeAction(QObject *owner, const QString &name, const QString &caption,
                    const QKeySequence &shortcut = QKeySequence())
{
    auto *action = new QAction(caption, owner);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

// A hint "short|long": the short part as the tool tip, the long one in the status bar while the item is
// pointed at.
void setHint(QAction *action, const QString &hint)
{
    action->setToolTip(hint.section(u'|', 0, 0));
    action->setStatusTip(hint.section(u'|', -1));
}

} // namespace

void TGrundoraMainForm::buildActions()
{
    aCut1 = makeAction(this, QStringLiteral("aCut1"), QStringLiteral("切り取り(&T)"), QKeySequence(Qt::CTRL | Qt::Key_X));
    aCopy1 = makeAction(this, QStringLiteral("aCopy1"), QStringLiteral("コピー(&C)"), QKeySequence(Qt::CTRL | Qt::Key_C));
    aPaste1 = makeAction(this, QStringLiteral("aPaste1"), QStringLiteral("貼り付け(&P)"), QKeySequence(Qt::CTRL | Qt::Key_V));
    aDelete1 = makeAction(this, QStringLiteral("aDelete1"), QStringLiteral("削除(&D)"), QKeySequence(Qt::Key_Delete));
    aInsertRow = makeAction(this, QStringLiteral("aInsertRow"), QStringLiteral("行挿入(&I)"));
    aDeleteRow = makeAction(this, QStringLiteral("aDeleteRow"), QStringLiteral("行削除(&E)"));
    aUndo1 = makeAction(this, QStringLiteral("aUndo1"), QStringLiteral("元に戻す(&U)"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    aInsertTestColumn = makeAction(this, QStringLiteral("aInsertTestColumn"), QStringLiteral("試料欄を左に挿入(&S)"));
    aDeleteTestColumn = makeAction(this, QStringLiteral("aDeleteTestColumn"), QStringLiteral("試料欄を削除(&R)"));
    aCalc = makeAction(this, QStringLiteral("aCalc"), QStringLiteral("計算(&L)"));
    aCalc->setToolTip(QStringLiteral("空欄の乾燥密度・間隙比・飽和度を計算します"));
    setHint(aCut1, QStringLiteral("切り取り|選択部分を切り取ってクリップボードに入れます"));
    setHint(aCopy1, QStringLiteral("コピー|選択部分をコピーしてクリップボードに入れます"));
    setHint(aPaste1, QStringLiteral("貼り付け|クリップボードの内容を挿入します"));
    setHint(aDelete1, QStringLiteral("削除|選択部分を消去します"));
    setHint(aUndo1, QStringLiteral("元に戻す|直前の操作を元に戻します"));
    // Where the long hints show.
    statusBar();
    // The sheets show the row and column actions where they apply; the row actions work in the record sheets.
    aInsertRow->setVisible(false);
    aDeleteRow->setVisible(false);
    aInsertTestColumn->setVisible(false);
    aDeleteTestColumn->setVisible(false);
}

void TGrundoraMainForm::buildMenus()
{
    QMenuBar *bar = menuBar();
    // F10 opens the menus from the keyboard, as on other desktops (Qt gives it no meaning here): the first menu,
    // from which the arrows lead to the others. Like a menu of the mouse it takes no focus from the user's field.
    auto *menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("aMenuKey"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [bar] {
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().first());
    });
    mFile = bar->addMenu(QStringLiteral("ファイル(&F)"));
    mFile->setObjectName(QStringLiteral("mFile"));
    auto add = [this](QMenu *menu, const QString &name, const QString &caption) {
        QAction *item = makeAction(this, name, caption);
        menu->addAction(item);
        return item;
    };
    mfNew = add(mFile, QStringLiteral("mfNew"), QStringLiteral("新規作成(&N)"));
    mfOpen = add(mFile, QStringLiteral("mfOpen"), QStringLiteral("開く(&O)"));
    mfSave = add(mFile, QStringLiteral("mfSave"), QStringLiteral("上書き保存(&S)"));
    // The desktop's usual keys for the file commands.
    mfNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mfOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mfSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mfSaveAs = add(mFile, QStringLiteral("mfSaveAs"), QStringLiteral("名前を付けて保存(&A)..."));
    mfHists = mFile->addMenu(QStringLiteral("最近使用したファイル(&H)..."));
    mfHists->setObjectName(QStringLiteral("mfHists"));
    mfHists->menuAction()->setEnabled(false);
    mFile->addSeparator();
    mfImport = add(mFile, QStringLiteral("mfImport"), QStringLiteral("柱状図からインポート(&I)"));
    mfExport = add(mFile, QStringLiteral("mfExport"), QStringLiteral("柱状図へエクスポート(&E)"));
    mFile->addSeparator();
    mfStbImpot = add(mFile, QStringLiteral("mfStbImpot"), QStringLiteral("土質試験結果一覧表をインポート(&J)"));
    mfStbExport = add(mFile, QStringLiteral("mfStbExport"), QStringLiteral("土質試験結果一覧表へエクスポート(&P)"));
    mFile->addSeparator();
    mfCsvExport = add(mFile, QStringLiteral("mfCsvExport"), QStringLiteral("室内試験結果をエクスポート(&C)"));
    mFile->addSeparator();
    mfLoadHach = add(mFile, QStringLiteral("mfLoadHach"), QStringLiteral("ハッチの読み込み(&L)"));
    mFile->addSeparator();
    mfClose = add(mFile, QStringLiteral("mfClose"), QStringLiteral("終了(&X)"));
    mfClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    mEdit = bar->addMenu(QStringLiteral("編集(&E)"));
    mEdit->setObjectName(QStringLiteral("mEdit"));
    mEdit->addActions({aCut1, aCopy1, aPaste1, aDelete1});
    // The row commands have items of their own here: the popup shows and hides the shared actions by zone (and a
    // hidden action cannot be triggered).
    meInsertRow = add(mEdit, QStringLiteral("meInsertRow"), aInsertRow->text());
    meDeleteRow = add(mEdit, QStringLiteral("meDeleteRow"), aDeleteRow->text());
    connect(mEdit, &QMenu::aboutToShow, this, &TGrundoraMainForm::updateEditMenu);
    mEdit->addSeparator();
    mEdit->addAction(aUndo1);
    mEdit->addSeparator();
    meAddUniaxialCompressionRow = add(mEdit, QStringLiteral("meAddUniaxialCompressionRow"),
                                      QStringLiteral("一軸圧縮試験系の行を追加する(&X)"));
    meAddUniaxialCompressionRow->setVisible(false);
    mEdit->addSeparator();
    meAddBoring = add(mEdit, QStringLiteral("meAddBoring"), QStringLiteral("孔の追加(&A)"));
    meDeleteBoring = add(mEdit, QStringLiteral("meDeleteBoring"), QStringLiteral("孔の削除(&R)"));
    mEdit->addSeparator();
    mEdit->addAction(aCalc);

    mPreview = bar->addMenu(QStringLiteral("プレビュー(&P)"));
    mPreview->setObjectName(QStringLiteral("mPreview"));
    mpGrundora = add(mPreview, QStringLiteral("mpGrundora"), QStringLiteral("土性図(&D)"));

    mSetup = bar->addMenu(QStringLiteral("設定(&S)"));
    mSetup->setObjectName(QStringLiteral("mSetup"));
    msSetup = add(mSetup, QStringLiteral("msSetup"), QStringLiteral("設定(&S)"));
    mSetup->addSeparator();
    msDefaultHach = add(mSetup, QStringLiteral("msDefaultHach"), QStringLiteral("標準ハッチにする(&H)"));

    mHelp = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    mHelp->setObjectName(QStringLiteral("mHelp"));
    mhManual = add(mHelp, QStringLiteral("mhManual"), QStringLiteral("マニュアル(&M)"));

    SheetPopupMenu = new QMenu(this);
    SheetPopupMenu->setObjectName(QStringLiteral("SheetPopupMenu"));
    // The cell items are items of their own, so hiding them in the popup leaves the Edit menu whole; their keys
    // are shown but held by the Edit menu's actions.
    auto popupItem = [this](QAction *action) {
        QAction *item = makeAction(this, QStringLiteral("pm") + action->objectName().mid(1).remove(QLatin1Char('1')),
                                   action->text(), action->shortcut());
        item->setShortcutContext(Qt::WidgetShortcut);
        connect(item, &QAction::triggered, action, &QAction::trigger);
        return item;
    };
    pmCut = popupItem(aCut1);
    pmCopy = popupItem(aCopy1);
    pmPaste = popupItem(aPaste1);
    pmDelete = popupItem(aDelete1);
    pmUndo = popupItem(aUndo1);
    pmInsertRow = aInsertRow;
    pmDeleteRow = aDeleteRow;
    pmInsertColumn = aInsertTestColumn;
    pmDeleteColumn = aDeleteTestColumn;
    SheetPopupMenu->addActions({pmCut, pmCopy, pmPaste, pmDelete, pmInsertRow, pmDeleteRow});
    SheetPopupMenu->addSeparator();
    SheetPopupMenu->addAction(pmUndo);
    SheetPopupMenu->addSeparator();
    SheetPopupMenu->addActions({pmInsertColumn, pmDeleteColumn});
    SheetPopupMenu->addSeparator();
    SheetPopupMenu->addAction(aCalc);
}

void TGrundoraMainForm::connectHandlers()
{
    const std::pair<QAction *, void (TGrundoraMainForm::*)()> commands[] = {
        {mfNew, &TGrundoraMainForm::mfNewClick},
        {mfOpen, &TGrundoraMainForm::mfOpenClick},
        {mfSave, &TGrundoraMainForm::mfSaveClick},
        {mfSaveAs, &TGrundoraMainForm::mfSaveAsClick},
        {mfImport, &TGrundoraMainForm::mfImportClick},
        {mfExport, &TGrundoraMainForm::mfExportClick},
        {mfStbImpot, &TGrundoraMainForm::mfStbImpotClick},
        {mfStbExport, &TGrundoraMainForm::mfStbExportClick},
        {mfCsvExport, &TGrundoraMainForm::mfCsvExportClick},
        {mfLoadHach, &TGrundoraMainForm::mfLoadHachClick},
        {mfClose, &TGrundoraMainForm::mfCloseClick},
        {meAddUniaxialCompressionRow, &TGrundoraMainForm::meAddUniaxialCompressionRowClick},
        {meAddBoring, &TGrundoraMainForm::meAddBoringClick},
        {meDeleteBoring, &TGrundoraMainForm::meDeleteBoringClick},
        {mpGrundora, &TGrundoraMainForm::mpGrundoraClick},
        {msSetup, &TGrundoraMainForm::msSetupClick},
        {msDefaultHach, &TGrundoraMainForm::msDefaultHachClick},
        {mhManual, &TGrundoraMainForm::mhManualClick},
        {aCut1, &TGrundoraMainForm::aCutExecute},
        {aCopy1, &TGrundoraMainForm::aCopyExecute},
        {aPaste1, &TGrundoraMainForm::aPasteExecute},
        {aDelete1, &TGrundoraMainForm::aDeleteExecute},
        {aInsertRow, &TGrundoraMainForm::aInsertRowExecute},
        {aDeleteRow, &TGrundoraMainForm::aDeleteRowExecute},
        {aUndo1, &TGrundoraMainForm::aUndoExecute},
        {aInsertTestColumn, &TGrundoraMainForm::aInsertTestColumnExecute},
        {aDeleteTestColumn, &TGrundoraMainForm::aDeleteTestColumnExecute},
        {aCalc, &TGrundoraMainForm::aCalcExecute},
        {meInsertRow, &TGrundoraMainForm::aInsertRowExecute},
        {meDeleteRow, &TGrundoraMainForm::aDeleteRowExecute},
    };
    // A menu opened by its keys holds the focus until it has run the command: the command gets the widget the user
    // was in back first, as after a menu of the mouse.
    for (const auto &[action, slot] : commands) {
        connect(action, &QAction::triggered, this, [this, slot = slot] {
            mMenuBarFocus->giveFocusBack();
            (this->*slot)();
        });
    }
    connect(AddSampleButton, &QToolButton::clicked, this, &TGrundoraMainForm::AddSampleButtonClick);

    connect(SurveyEdit, &QLineEdit::textChanged, this, &TGrundoraMainForm::SurveyEditChange);
    connect(ElevationTextEdit, &QLineEdit::textChanged, this, &TGrundoraMainForm::ElevationTextEditChange);
    connect(BoringEdit, &QLineEdit::textChanged, this, &TGrundoraMainForm::BoringEditChange);
    // Leaving an edit runs its exit handler; Enter in the elevation edit is one of its keys.
    for (QLineEdit *edit : {SurveyEdit, ElevationTextEdit, BoringEdit, ElevationEdit, StDateEdit, EdDateEdit}) {
        edit->installEventFilter(this);
        // Typing changes the document; the program's own setText does not.
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    }
    for (QLineEdit *edit : {ElevationEdit, StDateEdit, EdDateEdit}) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            if (headerEditReads(edit))
                mLeavingTold.mended(edit);
        });
    }
    connect(BoringTabs, &QTabBar::currentChanged, this, [this](int index) {
        // A header text refused keeps its boring shown: the click that left its edit was told so, and the focus
        // goes back there.
        if (QLineEdit *unread = unreadHeaderEdit()) {
            const QSignalBlocker blocker(BoringTabs);
            BoringTabs->setCurrentIndex(currentBoringIndex);
            unread->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The boring shown so far is stored before the tab's own boring replaces it.
        BoringTabsChanging();
        BoringTabsChange(index);
    });
    connect(BoringPages, &QTabWidget::currentChanged, this, &TGrundoraMainForm::BoringPagesChange);
}
