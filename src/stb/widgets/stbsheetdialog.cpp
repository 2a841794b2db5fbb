/*
 * Builds the export editor's controls, lays them out and routes the user's actions to the
 * handlers. The constructor creates the widgets, then BuildLayout gives them their places and
 * owners, SetupTestSheet hands the grid its per-row rules, and ConnectHandlers attaches the
 * signals and event filters. mShownIndex names the boring the controls stand for; a tab change and
 * done both run commitEdits before they go on, and a refusal stops them. ShowStbSheetDialog
 * creates the dialog, hands it the data and runs it modally.
 */
#include "stb/widgets/stbsheetdialog.h"

#include "document/data.h"
#include "foundation/widgets/advstringgridhelper.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/imemode.h"
#include "platform/widgets/menubarfocus.h"
#include "platform/widgets/valuelisteditor.h"
#include "stb/stbsheetrows.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

// Construction, layout and wiring of the export editor; loading and storing are in stbsheetdialogload.cpp, saving
// in stbsheetdialogsave.cpp.

namespace {

// The edit has no parent yet; the layout it is added to in BuildLayout gives it one.
QLineEdit *addEdit(const QString &name, platform::ImeMode ime)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    platform::applyImeMode(edit, ime);
    return edit;
}

QComboBox *addCombo(const QString &name, const QStringList &items)
{
    auto *combo = new QComboBox;
    combo->setObjectName(name);
    combo->addItems(items);
    return combo;
}

// A labelled edit row of the agency and company panels.
QWidget *panel(const QString &label, QLineEdit *edit)
{
    // The row layout belongs to widget, so the caption and the edit become its children and live
    // as long as it does.
    auto *widget = new QWidget;
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(4, 2, 4, 2);
    auto *caption = new QLabel(label);
    caption->setMinimumWidth(80);
    row->addWidget(caption);
    row->addWidget(edit, 1);
    return widget;
}

} // namespace

// Apart from the menu bar the controls start without a parent, so each one needs a place in
// BuildLayout to be shown and owned. The numbers given to StbSheetRowItems are grid rows and must
// agree with the rows the editor property handler in SetupTestSheet serves. The save dialogs are
// kept by reference and must outlive the editor.
TStbSheetDialog::TStbSheetDialog(QWidget *owner, TStbSaveDialogs &dialogs)
    : QDialog(owner)
    , DialogMainMenu(new QMenuBar(this))
    , AgencyEdit(addEdit(QStringLiteral("AgencyEdit"), platform::ImeMode::Open))
    , CompanyEdit(addEdit(QStringLiteral("CompanyEdit"), platform::ImeMode::Open))
    , BoringTabs(new QTabBar)
    , IndexEdit(addEdit(QStringLiteral("IndexEdit"), platform::ImeMode::Disable))
    , FolderNameEdit(addEdit(QStringLiteral("FolderNameEdit"), platform::ImeMode::Disable))
    , OrganizeDateEdit(addEdit(QStringLiteral("OrganizeDateEdit"), platform::ImeMode::Disable))
    , OrganizerEdit(addEdit(QStringLiteral("OrganizerEdit"), platform::ImeMode::Open))
    , LongitudeDegEdit(addEdit(QStringLiteral("LongitudeDegEdit"), platform::ImeMode::Disable))
    , LongitudeMinEdit(addEdit(QStringLiteral("LongitudeMinEdit"), platform::ImeMode::Disable))
    , LongitudeSecEdit(addEdit(QStringLiteral("LongitudeSecEdit"), platform::ImeMode::Disable))
    , LatitudeDegEdit(addEdit(QStringLiteral("LatitudeDegEdit"), platform::ImeMode::Disable))
    , LatitudeMinEdit(addEdit(QStringLiteral("LatitudeMinEdit"), platform::ImeMode::Disable))
    , LatitudeSecEdit(addEdit(QStringLiteral("LatitudeSecEdit"), platform::ImeMode::Disable))
    , AcquisitionMethodCombo(addCombo(QStringLiteral("AcquisitionMethodCombo"),
                                      {QStringLiteral("測量(GPS 測量含む)"), QStringLiteral("地形図読み取り"),
                                       QStringLiteral("単独測位GPS システム"), QStringLiteral("その他の方法・不明")}))
    , AcquisitionTextEdit(addEdit(QStringLiteral("AcquisitionTextEdit"), platform::ImeMode::Open))
    , AccuracyCombo(addCombo(QStringLiteral("AccuracyCombo"),
                             {QStringLiteral("整数部まで"), QStringLiteral("1/10秒(約3m)まで"),
                              QStringLiteral("1/100秒(約30cm)まで"), QStringLiteral("1/1000秒(約3cm)まで"),
                              QStringLiteral("1/10000秒(約3mm)まで")}))
    , GeodeticSystemCombo(addCombo(QStringLiteral("GeodeticSystemCombo"),
                                   {QStringLiteral("日本測地系(旧測地系)"), QStringLiteral("世界測地系(JGD2000)"),
                                    QStringLiteral("世界測地系(JGD2011)")}))
    , LocalCoodinateList(new platform::ValueListEditor(QStringLiteral("座標定義"), QStringLiteral("座標値")))
    , TestSheet(new platform::DataGrid)
    , mDialogs(dialogs)
    , samplingInfoItems(std::make_shared<QStringList>(StbSheetRowItems(5)))
    , sampleStateItems(std::make_shared<QStringList>(StbSheetRowItems(6)))
    , consolidationTestItems(std::make_shared<QStringList>(StbSheetRowItems(7)))
    , triaxialTestItems(std::make_shared<QStringList>(StbSheetRowItems(9)))
    , permeabilityTestItems(std::make_shared<QStringList>(StbSheetRowItems(15)))
{
    setObjectName(QStringLiteral("StbSheetDialog"));
    setWindowTitle(QStringLiteral("土質試験結果一覧表データ編集画面"));
    setSizeGripEnabled(true);
    // Index 2 is the third entry, JGD2011; reordering the combo's items would change what is
    // preselected.
    GeodeticSystemCombo->setCurrentIndex(2);
    // Set before ConnectHandlers installs the event filters, so that no key press can start a
    // delay that has no callback.
    delayEvaluation.SetCallback([this](QObject *control) { DelayEvaluationCallback(control); });
    // BuildLayout has to come before ConnectHandlers, which connects the menu actions created
    // there.
    BuildLayout();
    SetupTestSheet();
    ConnectHandlers();
    mMenuBarFocus = std::make_unique<platform::MenuBarFocus>(*this);
    resize(740, 691);
}

// Defined here, where MenuBarFocus is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TStbSheetDialog::~TStbSheetDialog() = default;

void TStbSheetDialog::BuildLayout()
{
    auto *file = DialogMainMenu->addMenu(QStringLiteral("ファイル(&F)"));
    mfSave = file->addAction(QStringLiteral("保存(&S)"));
    mfSaveAll = file->addAction(QStringLiteral("全て保存(&A)"));
    file->addSeparator();
    mfClose = file->addAction(QStringLiteral("閉じる(&C)"));
    mfSave->setObjectName(QStringLiteral("mfSave"));
    mfSaveAll->setObjectName(QStringLiteral("mfSaveAll"));
    mfClose->setObjectName(QStringLiteral("mfClose"));
    DialogMainMenu->setObjectName(QStringLiteral("DialogMainMenu"));

    BoringTabs->setObjectName(QStringLiteral("BoringTabs"));
    BoringTabs->setExpanding(false);
    LocalCoodinateList->setObjectName(QStringLiteral("LocalCoodinateList"));
    TestSheet->setObjectName(QStringLiteral("TestSheet"));

    auto *serials = new QFormLayout;
    serials->addRow(QStringLiteral("連番"), IndexEdit);
    serials->addRow(QStringLiteral("フォルダー名"), FolderNameEdit);
    serials->addRow(QStringLiteral("整理年月日"), OrganizeDateEdit);
    serials->addRow(QStringLiteral("整理担当者"), OrganizerEdit);

    auto *position = new QGroupBox(QStringLiteral("位置情報"));
    auto *grid = new QGridLayout(position);
    // Fills one row of seven columns: the caption in 0, the edits in 1, 3 and 5, each followed by
    // its unit in 2, 4 and 6. The rows below fit the same columns: a combo over 1 to 3, a second
    // caption in 4 and its control over 5 and 6.
    const auto angleRow = [grid](int row, const QString &caption, QLineEdit *deg, QLineEdit *min, QLineEdit *sec) {
        grid->addWidget(new QLabel(caption), row, 0);
        int column = 1;
        for (const auto &[edit, unit] : {std::pair{deg, QStringLiteral("°")}, std::pair{min, QStringLiteral("′")},
                                         std::pair{sec, QStringLiteral("″")}}) {
            grid->addWidget(edit, row, column++);
            grid->addWidget(new QLabel(unit), row, column++);
        }
    };
    angleRow(0, QStringLiteral("経度"), LongitudeDegEdit, LongitudeMinEdit, LongitudeSecEdit);
    angleRow(1, QStringLiteral("緯度"), LatitudeDegEdit, LatitudeMinEdit, LatitudeSecEdit);
    grid->addWidget(new QLabel(QStringLiteral("経緯度取得方法")), 2, 0);
    grid->addWidget(AcquisitionMethodCombo, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("説明")), 2, 4);
    grid->addWidget(AcquisitionTextEdit, 2, 5, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("読み取り精度")), 3, 0);
    grid->addWidget(AccuracyCombo, 3, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("測地系")), 3, 4);
    grid->addWidget(GeodeticSystemCombo, 3, 5, 1, 2);

    auto *top = new QHBoxLayout;
    top->addLayout(serials);
    top->addWidget(position, 1);

    auto *local = new QGroupBox(QStringLiteral("ローカル座標"));
    auto *localLayout = new QVBoxLayout(local);
    localLayout->addWidget(LocalCoodinateList);
    local->setMaximumHeight(130);

    // One page serves every boring: BoringTabs is a bare tab bar that switches no pages, so a tab
    // change has to exchange the contents of these same controls.
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(top);
    pageLayout->addWidget(local);
    pageLayout->addWidget(TestSheet, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(DialogMainMenu);
    layout->addWidget(panel(QStringLiteral("発注機関名"), AgencyEdit));
    layout->addWidget(panel(QStringLiteral("調査業者名"), CompanyEdit));
    layout->addWidget(BoringTabs);
    layout->addWidget(page, 1);
}

void TStbSheetDialog::SetupTestSheet()
{
    TestSheet->setRowCount(StbSheetRowCount);
    // Column 0 is fixed and holds the row headers, which leaves one sample column to begin with.
    TestSheet->setColumnCount(2);
    TestSheet->setFixedRows(StbSheetFixedRows);
    TestSheet->setFixedCols(1);
    TestSheet->horizontalHeader()->setDefaultSectionSize(150);
    TestSheet->verticalHeader()->setDefaultSectionSize(20);
    for (int row = 0; row < StbSheetRowCount; ++row)
        TestSheet->setCellText(row, 0, StbSheetRowHeader(row));

    TestSheet->setEditorTypeHandler([](int row, int, platform::GridEditor &editor) {
        // In the order of StbRowEditor. A number cell's editor takes every key, so that nothing typed is dropped
        // unseen: what the cell cannot hold is refused when it is committed, and told.
        constexpr platform::GridEditor editors[] = {platform::GridEditor::None, platform::GridEditor::Normal,
                                                    platform::GridEditor::ComboList, platform::GridEditor::Normal,
                                                    platform::GridEditor::Normal};
        // The enum value is the array index, so a new kind of row editor needs an entry here too,
        // or the index runs past the end.
        editor = editors[int(StbSheetRowEditor(row))];
    });
    // Numbers are typed in Latin digits; the text rows take Japanese.
    connect(TestSheet, &platform::DataGrid::selectCell, this, [this](int row, int) {
        // A negative number of decimals marks a row that is not numeric.
        TestSheet->setImeMode(StbSheetRowDecimals(row) >= 0 ? platform::ImeMode::Disable : platform::ImeMode::DontCare);
    });
    TestSheet->setEditorPropHandler([this](int row, int) {
        // Indexed by row - 5: row 5 takes the first list, row 8 the nullptr and row 9 the fifth,
        // triaxialTestItems. Row 15 lies outside this run and is handled by itself. For a row
        // without a list the combo items are left alone.
        const std::shared_ptr<QStringList> lists[] = {samplingInfoItems, sampleStateItems, consolidationTestItems,
                                                      nullptr, triaxialTestItems};
        std::shared_ptr<QStringList> items;
        if (row >= 5 && row <= 9)
            items = lists[row - 5];
        else if (row == 15)
            items = permeabilityTestItems;
        if (items)
            zandrel::advstringgrid::AssignGridComboItems(TestSheet, items);
    });
    // Column 0 holds the headers, so it never has a number field.
    TestSheet->setNumberFieldHandler([](int row, int column) {
        return column >= 1 ? StbSheetRowField(row) : std::nullopt;
    });
    // An empty format means the row is not shown as a float.
    TestSheet->setFloatFormatHandler([](int row, int, bool &isFloat, QString &format) {
        format = StbSheetRowFloatFormat(row);
        isFloat = !format.isEmpty();
    });
    // value arrives as typed and leaves as what the cell is to hold. The check also gets the
    // cell's present text, and an accepted entry may come back rewritten as check.text.
    TestSheet->setCellValidateHandler([this](int row, int column, QString &value, bool &valid) {
        const TStbCellCheck check = CheckStbSampleText(row, value, TestSheet->cellText(row, column));
        valid = check.taken;
        if (valid) {
            value = check.text;
            return;
        }
        // A refused entry gives the cell back the text it held; the text typed comes back in its editor.
        refuseCell({row, column, value}, check.message);
        value = TestSheet->cellText(row, column);
    });
    // During a paste refuseCell only collects its messages in mPasteRefusals; they are told
    // together here once the paste is done.
    connect(TestSheet, &platform::DataGrid::clipboardPasteDone, this, [this] { tellPasteRefusals(); });
}

void TStbSheetDialog::ConnectHandlers()
{
    // The tab bar has already moved when this runs, while mShownIndex still names the boring whose
    // values the controls hold. It is -1 as long as no boring is shown, and then there is nothing
    // to commit.
    connect(BoringTabs, &QTabBar::currentChanged, this, [this](int index) {
        // What is typed belongs to the boring shown: a text refused keeps it shown, with its message.
        if (mShownIndex >= 0 && index != mShownIndex && !commitEdits(false)) {
            // Without the blocker, setting the tab back would emit currentChanged and enter this
            // handler again.
            const QSignalBlocker blocker(BoringTabs);
            BoringTabs->setCurrentIndex(mShownIndex);
            return;
        }
        // The boring being left has to be dealt with before BoringTabsChange turns to the new
        // index.
        BoringTabsChanging();
        BoringTabsChange(index);
    });
    connect(mfSave, &QAction::triggered, this, &TStbSheetDialog::mfSaveClick);
    connect(mfSaveAll, &QAction::triggered, this, &TStbSheetDialog::mfSaveAllClick);
    connect(mfClose, &QAction::triggered, this, &TStbSheetDialog::mfCloseClick);
    // These edits are watched through eventFilter, which tells the two name edits from the number
    // edits by comparing pointers.
    AgencyEdit->installEventFilter(this);
    CompanyEdit->installEventFilter(this);
    for (QLineEdit *edit : {IndexEdit, LongitudeDegEdit, LongitudeMinEdit, LongitudeSecEdit, LatitudeDegEdit,
                            LatitudeMinEdit, LatitudeSecEdit})
        edit->installEventFilter(this);
    stateNumberFields();
}

// Only observes: the event goes on to QDialog's filter in every case. A key press is seen here
// before the edit has handled it, so the agency text does not yet contain that key; this is why
// the key starts a delayed evaluation instead of taking the text at once.
bool TStbSheetDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched == AgencyEdit)
            AgencyEditExit();
        else if (watched == CompanyEdit)
            CompanyEditExit();
        // Left for another control of the editor; a menu, a message or another window takes the focus only for
        // a while.
        else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                 && reason != Qt::MenuBarFocusReason)
            numberEditExit(qobject_cast<QLineEdit *>(watched));
    } else if (event->type() == QEvent::KeyPress) {
        // Enter checks a number edit without the focus leaving it. CompanyEdit is left out, so its
        // text is taken when it loses the focus, not on a key.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == AgencyEdit)
            EditKeyPress(watched);
        else if (watched != CompanyEdit && (key == Qt::Key_Return || key == Qt::Key_Enter))
            numberEditExit(qobject_cast<QLineEdit *>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

// The delay ends in DelayEvaluationCallback, through the callback set in the constructor, with
// sender as its control.
void TStbSheetDialog::EditKeyPress(QObject *sender)
{
    delayEvaluation.Start(sender, 0);
}

// Takes the text by the same path as leaving the edit does; a control other than the two name
// edits is ignored.
void TStbSheetDialog::DelayEvaluationCallback(QObject *control)
{
    if (control == AgencyEdit)
        AgencyEditExit();
    else if (control == CompanyEdit)
        CompanyEditExit();
}

// accept, reject and the close box all arrive here, so this one check covers them. Returning
// without calling QDialog::done keeps the dialog open. StoreBoring follows commitEdits because
// that puts the number edits into the plain form the stores read. The result makes no difference:
// a rejected dialog stores as well.
void TStbSheetDialog::done(int result)
{
    if (!commitEdits(true))
        return;
    StoreBoring();
    QDialog::done(result);
}

void TStbSheetDialog::mfCloseClick()
{
    // QDialog answers a close with reject, which leads to done, so the menu entry can be refused
    // like the other ways of closing.
    close();
}

// The dialog works on data and dialogs directly, so both must last until exec returns. True means
// that the editor was shown, not that anything was saved or changed.
bool ShowStbSheetDialog(QWidget *owner, grundora::TData &data, TStbSaveDialogs &dialogs)
{
    if (data.borings.empty())
        return false;
    TStbSheetDialog dialog(owner, dialogs);
    dialog.SetData(data);
    dialog.exec();
    return true;
}
