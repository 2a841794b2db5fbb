// The census of the program's menus under each choice of the settings (設定: the particle-size classes and the
// units): every item of every menu bar (the main window's, the preview's, the soil test result editor's) and of
// every popup menu (the sheets', the header fields', and the popups the preview, the chart settings and the editor
// show over their fields and grids) opens a window of the number census or takes no number. A new item fails here
// until it is placed. Under the same choices the windows whose fields follow them (the main window's sheets, the
// chart settings) are given the census's texts again.

#include "censusfixture.h"
#include "commandtest.h"
#include "modalscript.h"
#include "numbercensusrun.h"

#include "app/preview/previewform.h"
#include "app/preview/previewsetupdialog.h"
#include "platform/widgets/datagrid.h"
#include "stb/widgets/stbsheetdialog.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <ostream>

namespace grundora::test {
namespace {

// Items that open a window the number census walks (numberwidgetcensus_test.cpp).
const QStringList kCensused{
    // main window
    "mfNew", "mfImport", "mfStbExport", "mpGrundora", "msSetup",
    // preview
    "mfPrint", "mfPrinterSetup"};

// Items that take no number: Qt's file dialogs (file names) and the command's report or messages, a question or
// nothing at all, the clipboard and the zoom.
const QStringList kNoNumber{
    "mfOpen", "mfSave", "mfSaveAs", "mfHists", "mfExport", "mfStbImpot", "mfCsvExport", "mfLoadHach", "mfClose",
    "msDefaultHach", "mhManual", "aCut1", "aCopy1", "aPaste1", "aDelete1", "meInsertRow", "meDeleteRow", "aUndo1",
    "meAddUniaxialCompressionRow", "meAddBoring", "meDeleteBoring", "aCalc", "meCopy", "meZoomUp", "me100",
    "meZoomDown",
    // the sheets' popup: the Edit menu's commands on the cell
    "pmCut", "pmCopy", "pmPaste", "pmDelete", "pmUndo", "aInsertRow", "aDeleteRow", "aInsertTestColumn",
    "aDeleteTestColumn",
    // the soil test result editor: its saves ask for a folder and a version (censused), 閉じる
    "mfSaveAll"};

// Qt's own items of a text field's popup (commands on the text) and of a dialog's (the help on what is under it).
QStringList qtTextItems()
{
    QStringList texts;
    for (const char *text : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        texts << QCoreApplication::translate("QLineEdit", text);
    texts << QCoreApplication::translate("QDialog", "What's This?");
    return texts;
}

QString itemText(const QAction &item)
{
    return item.text().section(u'\t', 0, 0);
}

// The settings the census runs under: the setup dialog's radio indexes (particle-size classes, density,
// pressure, permeability). Every choice of each appears once.
struct Settings
{
    const char *name;
    QList<int> radios;
};

void PrintTo(const Settings &settings, std::ostream *out)
{
    *out << settings.name;
}

const Settings kSettings[] = {
    {"default", {0, 0, 0, 0}},
    {"four_classes_g_per_cm3_MN_cm_per_sec", {1, 1, 1, 1}},
    {"six_classes_MN", {2, 0, 1, 0}},
    {"eight_classes_g_per_cm3_cm_per_sec", {3, 1, 0, 1}},
};

class MenuCensus : public CommandTest, public ::testing::WithParamInterface<Settings>
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
        form->AddSampleButton->click();
        dialogs->setupAnswers << std::optional<QList<int>>(GetParam().radios);
        form->msSetupClick();
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialogs->setupAnswers.isEmpty()) << "the settings were not asked for";
    }

    void TearDown() override
    {
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CommandTest::TearDown();
    }

    // Places each item of menu and of its submenus, hidden ones too (the program shows them by turns).
    void walk(const QMenu &menu, const QString &where)
    {
        for (QAction *item : menu.actions()) {
            if (item->isSeparator())
                continue;
            const QString name = item->menu() ? item->menu()->objectName() : item->objectName();
            const bool placed = kCensused.contains(name) || kNoNumber.contains(name)
                                || (name.isEmpty() && qtTextItems().contains(itemText(*item)));
            if (!placed)
                unplaced << where + QStringLiteral(": ") + item->text() + QStringLiteral(" (") + name + u')';
            ++items;
            if (item->menu() && name != QStringLiteral("mfHists"))
                walk(*item->menu(), where);
        }
    }

    void walkBar(const QMenuBar &bar, const QString &where)
    {
        ASSERT_FALSE(bar.actions().isEmpty()) << where.toStdString();
        for (QAction *menu : bar.actions())
            walk(*menu->menu(), where);
    }

    // The popup a right click on target shows, walked and closed, whether it runs its own loop or not; false when
    // it shows none.
    bool walkPopupOf(QWidget *target, const QString &where)
    {
        if (!target)
            return false;
        bool shown = false;
        bool looked = false;
        QTimer::singleShot(0, qApp, [&] {
            looked = true;
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shown = true;
                walk(*menu, where);
                menu->close();
            }
        });
        const QPoint at = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        for (int turn = 0; turn < 10 && !looked; ++turn)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return shown;
    }

    // The popups of a window's own widgets (Qt's scroll bars and their popup of scroll positions aside).
    void walkPopupsOf(QWidget &window, const QString &where)
    {
        for (QWidget *part : window.findChildren<QWidget *>()) {
            if (part->isVisible() && !qobject_cast<QScrollBar *>(part) && !part->inherits("QScrollBar"))
                walkPopupOf(part, where + QStringLiteral(" / ") + part->objectName());
        }
    }

    // The popup of a grid's cell editor, opened on its first editable cell.
    bool walkCellEditorPopup(platform::DataGrid &grid, const QString &where)
    {
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row) {
            for (int column = grid.fixedCols(); column < grid.columnCount(); ++column) {
                if (!grid.isEditableCell(row, column) || grid.editorType(row, column) != platform::GridEditor::Normal)
                    continue;
                grid.setFocus();
                grid.setCurrentCell(row, column);
                grid.edit(grid.model()->index(row, column));
                auto *editor = qobject_cast<QLineEdit *>(grid.inplaceEditor());
                const bool shown = walkPopupOf(editor, where);
                grid.cancelInplaceEdit();
                return shown;
            }
        }
        return false;
    }

    QStringList unplaced;
    int items = 0;
};

TEST_P(MenuCensus, EveryItemOfEveryMenuIsPlaced)
{
    walkBar(*form->menuBar(), QStringLiteral("メインウィンドウ"));
    // The sheets' popup, every item of it (it shows those of the place clicked).
    walk(*form->SheetPopupMenu, QStringLiteral("メインウィンドウ / SheetPopupMenu"));
    for (platform::DataGrid *sheet : form->Sheets())
        EXPECT_TRUE(walkPopupOf(sheet->viewport(), QStringLiteral("メインウィンドウ / ") + sheet->objectName()))
            << sheet->objectName().toStdString();
    for (QLineEdit *field : {form->SurveyEdit, form->BoringEdit, form->ElevationEdit, form->StDateEdit})
        EXPECT_TRUE(walkPopupOf(field, QStringLiteral("メインウィンドウ / ") + field->objectName()))
            << field->objectName().toStdString();
    EXPECT_TRUE(walkCellEditorPopup(*form->SoilSheet, QStringLiteral("メインウィンドウ / SoilSheet editor")));

    form->mpGrundoraClick();
    TPreviewForm *preview = PreviewForm();
    ASSERT_NE(preview, nullptr);
    preview->show();
    walkBar(*preview->menuBar(), QStringLiteral("プレビュー"));
    walkPopupsOf(*preview, QStringLiteral("プレビュー"));

    preview->msSetupClick();
    TPreviewSetupDialog *settings = PreviewSetupDialog();
    ASSERT_NE(settings, nullptr);
    auto *grid = settings->findChild<platform::DataGrid *>(QStringLiteral("ParamSheet"));
    ASSERT_NE(grid, nullptr);
    for (int page = 0; page < 3; ++page) {
        settings->setPageIndex(page);
        walkPopupsOf(*settings, QStringLiteral("土性図の設定"));
        walkCellEditorPopup(*grid, QStringLiteral("土性図の設定 / ParamSheet editor"));
    }
    settings->close();

    bool editorOpened = false;
    onNextModal<TStbSheetDialog>([&](TStbSheetDialog &editor) {
        editorOpened = true;
        walkBar(*editor.DialogMainMenu, QStringLiteral("土質試験結果一覧表"));
        walkPopupsOf(editor, QStringLiteral("土質試験結果一覧表"));
        walkCellEditorPopup(*editor.TestSheet, QStringLiteral("土質試験結果一覧表 / TestSheet editor"));
        editor.reject();
    });
    form->mfStbExportClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(editorOpened);

    EXPECT_GT(items, 0);
    EXPECT_EQ(unplaced, QStringList());
}

// The windows whose number fields follow the settings (the laboratory sheet's units, the chart settings' pressure
// decimals and particle-size rows), given the census's texts under them.
TEST_P(MenuCensus, WindowsWhoseFieldsFollowTheSettingsKeepTheRule)
{
    const CensusTextPlaces mainTexts{
        {QStringLiteral("SurveyEdit"), QStringLiteral("ElevationTextEdit"), QStringLiteral("BoringEdit"),
         QStringLiteral("StDateEdit"), QStringLiteral("EdDateEdit")},
        {QStringLiteral("SoilSheet/現場土質名"), QStringLiteral("SptSheet/備考"),
         QStringLiteral("WaterLevelSheet/計測年月日"), QStringLiteral("TestSheet/試料名"),
         QStringLiteral("TestSheet/地盤材料の分類名"), QStringLiteral("TestSheet/分類記号")},
    };
    const CensusReport main =
        runWindowCensus({QStringLiteral("メインウィンドウ"), [this] { return shownForKeys(form.get()); }, mainTexts},
                        messages);
    EXPECT_GT(main.places, 0);

    // The scale takes a number only while it is not automatic.
    form->settingData.chart.auto_scale.value = false;
    for (int page = 0; page < 3; ++page) {
        const CensusWindow settings{
            QStringLiteral("土性図の設定 %1").arg(page),
            [this, page]() -> QWidget * {
                if (!PreviewForm())
                    form->mpGrundoraClick();
                TPreviewForm *preview = PreviewForm();
                if (!preview)
                    return nullptr;
                shownForKeys(preview);
                preview->msSetupClick();
                TPreviewSetupDialog *dialog = PreviewSetupDialog();
                if (dialog && dialog->pageIndex() != page)
                    dialog->setPageIndex(page);
                return shownForKeys(dialog);
            },
            // The list of counts takes a count as one of its entries (PreviewSetupCells tests it).
            {{}, {QStringLiteral("ParamSheet/最大打撃回数")}},
            false,
            // A scale's ends: its minimum below its maximum.
            {QStringLiteral("の最小値には最大値より小さい数値を入力してください"),
             QStringLiteral("の最大値には最小値より大きい数値を入力してください")}};
        runWindowCensus(settings, messages);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, MenuCensus, ::testing::ValuesIn(kSettings),
                         [](const ::testing::TestParamInfo<Settings> &info) { return std::string(info.param.name); });

} // namespace
} // namespace grundora::test
