// The census of the program's number widgets: every window and dialog the menus of the main window and the preview
// open is opened, its widgets walked, and every widget or cell that takes a number found (numberwidgetcensus.h).
// Each must state its field, and each is given the census's texts, typed and pasted and committed each way the user
// commits (numbercensusrun.h): what it shows then is what the one number rule reads, or it refused the text with
// the field's message and kept its value. A line edit or text cell that is neither a number field nor known here
// as text fails too, so a new number field cannot escape the rule.

#include "censusfixture.h"
#include "mainformfixture.h"
#include "modalscript.h"
#include "numbercensusrun.h"

#include "app/dialogs/importselectdialog.h"
#include "app/dialogs/mainformdialogs.h"
#include "app/dialogs/initselectdialog.h"
#include "app/dialogs/setupdialog.h"
#include "app/preview/previewform.h"
#include "app/preview/previewsetupdialog.h"
#include "app/print/previewprintdialog.h"
#include "document/widgets/particlesizecolorsetupdialog.h"
#include "draw/printerhelper.h"
#include "platform/widgets/datagrid.h"
#include "stb/widgets/selectstbdtdverdialog.h"
#include "stb/widgets/stbsheetdialog.h"

#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPrinter>
#include <QTest>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>


namespace grundora::test {
namespace {

// The main window's line edits and cells that take text.
const CensusTextPlaces kMainWindowTexts{
    {QStringLiteral("SurveyEdit"), QStringLiteral("ElevationTextEdit"), QStringLiteral("BoringEdit"),
     QStringLiteral("StDateEdit"), QStringLiteral("EdDateEdit")},
    {QStringLiteral("SoilSheet/現場土質名"), QStringLiteral("SptSheet/備考"), QStringLiteral("WaterLevelSheet/計測年月日"),
     QStringLiteral("TestSheet/試料名"), QStringLiteral("TestSheet/地盤材料の分類名"), QStringLiteral("TestSheet/分類記号")},
};

// The soil test result editor's line edits that take text (its numbers: 連番, the degrees, minutes and seconds).
const CensusTextPlaces kStbEditorTexts{
    {QStringLiteral("AgencyEdit"), QStringLiteral("CompanyEdit"), QStringLiteral("FolderNameEdit"),
     QStringLiteral("OrganizeDateEdit"), QStringLiteral("OrganizerEdit"), QStringLiteral("AcquisitionTextEdit")},
    {QStringLiteral("TestSheet/圧密試験条件"), QStringLiteral("TestSheet/三軸圧縮試験条件"), QStringLiteral("TestSheet/透水試験方法")},
};

class NumberWidgetCensus : public CensusFixture
{
protected:
    // The chart settings (表示設定 of the preview, titled 土性図の設定) on the page.
    CensusWindow chartSettings(int page, const QString &pageName)
    {
        return {QStringLiteral("土性図の設定 / ") + pageName,
                [this, page]() -> QWidget * {
                    TPreviewForm *preview = openPreview();
                    if (!preview)
                        return nullptr;
                    preview->msSetupClick();
                    TPreviewSetupDialog *dialog = PreviewSetupDialog();
                    if (!dialog)
                        return nullptr;
                    if (dialog->pageIndex() != page)
                        dialog->setPageIndex(page);
                    return shownForKeys(dialog);
                },
                // The list of counts takes a count typed as one of its entries, which carry their unit ("60回"); its
                // own test gives it the texts (PreviewSetupCells.ListsOfNumbers...).
                {{}, {QStringLiteral("ParamSheet/最大打撃回数")}},
                false,
                // A scale's ends: its minimum below its maximum.
                {QStringLiteral("の最小値には最大値より小さい数値を入力してください"),
                 QStringLiteral("の最大値には最小値より大きい数値を入力してください")}};
    }

    // The census of a dialog the command runs modally, taken inside its own loop and then cancelled.
    // The census of the window, with what it left out and why (a widget disabled, Qt's own dialogs): a number
    // widget disabled or left out anew shows here. Answers the number places found.
    int census(const CensusWindow &window, const QStringList &leftOut = {})
    {
        const CensusReport report = runWindowCensus(window, messages);
        EXPECT_EQ(report.leftOut, leftOut) << window.name.toStdString();
        return report.places;
    }

    // The census of a dialog the command runs modally, taken inside its own loop and then cancelled; prepare makes
    // the choices that enable its number widgets.
    template <typename Dialog>
    void censusOfModal(CensusWindow window, const std::function<void()> &command,
                       const std::function<void(QWidget &)> &prepare = {}, const QStringList &leftOut = {})
    {
        bool opened = false;
        const QString name = window.name;
        onNextModal<Dialog>([&](Dialog &dialog) {
            opened = true;
            if (prepare)
                prepare(dialog);
            window.open = [&dialog] { return shownForKeys(&dialog); };
            census(window, leftOut);
            dialog.reject();
        });
        command();
        QCoreApplication::processEvents();
        EXPECT_TRUE(opened) << name.toStdString() << " did not open";
    }
};

TEST_F(NumberWidgetCensus, MainWindow)
{
    const CensusWindow window{QStringLiteral("メインウィンドウ"), [this] { return shownForKeys(form.get()); },
                              kMainWindowTexts};
    EXPECT_GT(census(window), 0);
}

TEST_F(NumberWidgetCensus, Preview)
{
    census({QStringLiteral("プレビュー"), [this] { return static_cast<QWidget *>(openPreview()); }, {}});
}

TEST_F(NumberWidgetCensus, ChartSettingsEveryPage)
{
    int found = 0;
    for (const auto &[page, name] : {std::pair{0, QStringLiteral("全般")}, std::pair{1, QStringLiteral("表示・罫線")},
                                     std::pair{2, QStringLiteral("項目")}})
        found += census(chartSettings(page, name),
                        {QStringLiteral("土性図の設定 / ") + name
                         + QStringLiteral(" / SelColorDialog: Qt's colour dialog: its spin boxes are the parts of a "
                                          "colour, bound by Qt")});
    EXPECT_GT(found, 0);
}

// Reached from the button of the items page's grain-size colours.
TEST_F(NumberWidgetCensus, ParticleSizeColours)
{
    bool opened = false;
    const auto previous = graph_::SetParticleSizeColorDialogRunner([&](graph_::TParticleSizeColorSetupDialog &dialog) {
        opened = true;
        census({QStringLiteral("粒度組成色分け設定"), [&dialog] { return shownForKeys(&dialog); }, {}},
               {QStringLiteral("粒度組成色分け設定 / QColorDialog: Qt's colour dialog: its spin boxes are the parts of a "
                               "colour, bound by Qt")});
        return int(QDialog::Rejected);
    });
    const CensusWindow items = chartSettings(2, QStringLiteral("項目"));
    auto *settings = static_cast<TPreviewSetupDialog *>(items.open());
    ASSERT_NE(settings, nullptr);
    auto *grid = settings->findChild<platform::DataGrid *>(QStringLiteral("ParamSheet"));
    for (int row = grid->fixedRows(); row < grid->rowCount() && !opened; ++row) {
        // The button's press, as the grid tells it.
        if (grid->hasButton(row, 2))
            emit grid->buttonClick(row, 2);
        QCoreApplication::processEvents();
    }
    graph_::SetParticleSizeColorDialogRunner(previous);
    EXPECT_TRUE(opened) << "no button of the items page opened the grain-size colours";
}

TEST_F(NumberWidgetCensus, PrintDialog)
{
    ASSERT_NE(openPreview(), nullptr);
    // The page range takes numbers once it is chosen.
    const auto withPageRange = [](QWidget &dialog) {
        if (auto *range = dialog.findChild<QAbstractButton *>(QStringLiteral("PrintSelectPageRadio")))
            range->click();
    };
    censusOfModal<TGdxPreviewPrintDialog>({QStringLiteral("印刷"), {}, {}, true},
                                          [] { PreviewForm()->mfPrintClick(); }, withPageRange);
}

TEST_F(NumberWidgetCensus, PrinterSetup)
{
    ASSERT_NE(openPreview(), nullptr);
    QPrinter &printer = zandrel::draw::CurrentPrinter();
    const int copies = printer.copyCount();
    // Qt's dialog shows its copies and pages behind its options button.
    const auto withOptions = [](QWidget &dialog) {
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text().contains(QStringLiteral("Options")) && button->text().endsWith(QStringLiteral(">>")))
                button->click();
        }
    };
    // The program keeps Qt's page range out of sight: its own print dialog takes the pages. With a print queue the
    // dialog prints to it and leaves its file name box disabled (test.sh makes one as root).
    QStringList leftOut;
    if (!QPrinterInfo::availablePrinters().isEmpty())
        leftOut << QStringLiteral("プリンターの設定 / QPrintWidget/printerGroup/filename: disabled");
    censusOfModal<QPrintDialog>({QStringLiteral("プリンターの設定"), {}, {{QStringLiteral("filename")}, {}}, true},
                                [] { PreviewForm()->mfPrinterSetupClick(); }, withOptions, leftOut);
    printer.setCopyCount(copies);
}

TEST_F(NumberWidgetCensus, Settings)
{
    censusOfModal<TSetupDialog>({QStringLiteral("設定"), {}, {}}, [this] { form->msSetupClick(); });
}

TEST_F(NumberWidgetCensus, NewSurveyAndImportChoices)
{
    censusOfModal<TInitSelectDialog>({QStringLiteral("新規作成"), {}, {}}, [this] { form->mfNewClick(); });
    // Asked by an import into an open survey, once the files are chosen.
    censusOfModal<TImportSelectDialog>({QStringLiteral("インポートの方法"), {}, {}},
                                       [this] { form->CommandDialogs().importSelect(form.get()); });
}

// The editor shows the boring the state is about, a column standing for no sample yet where it has none.
class NumberWidgetCensusInState : public NumberWidgetCensus, public testing::WithParamInterface<SurveyState>
{
};

TEST_P(NumberWidgetCensusInState, SoilTestResultEditor)
{
    const int index = buildState(GetParam());
    censusOfModal<TStbSheetDialog>({QStringLiteral("土質試験結果一覧表"), {}, kStbEditorTexts},
                                   [this] { form->mfStbExportClick(); },
                                   [index](QWidget &dialog) {
                                       static_cast<TStbSheetDialog &>(dialog).BoringTabs->setCurrentIndex(index);
                                   });
}

INSTANTIATE_TEST_SUITE_P(States, NumberWidgetCensusInState, testing::ValuesIn(kSurveyStates),
                         stateParamName);

// Asked by the editor's saves, once the folder is chosen.
TEST_F(NumberWidgetCensus, SoilTestResultVersion)
{
    censusOfModal<TSelectStbDtdVerDialog>({QStringLiteral("土質試験結果一覧表の版"), {}, {}},
                                          [this] { form->CommandDialogs().selectStbVersion(form.get()); });
}

// What each item of the two windows' menus opens: a window of the census above, or why it needs none. A new item
// fails here until it is placed.
TEST_F(NumberWidgetCensus, EveryMenuItemOpensACensusedWindowOrTakesNoNumber)
{
    const QStringList censused{
        // main window
        "mfNew", "mfImport", "mfStbExport", "mpGrundora", "msSetup",
        // preview
        "mfPrint", "mfPrinterSetup", "msSetup"};
    const QStringList noNumber{
        // Qt's file dialogs (file names), then the command's report or messages
        "mfOpen", "mfSave", "mfSaveAs", "mfHists", "mfExport", "mfStbImpot", "mfCsvExport", "mfLoadHach",
        // a question or nothing at all
        "mfClose", "msDefaultHach", "mhManual", "aCut1", "aCopy1", "aPaste1", "aDelete1", "meInsertRow",
        "meDeleteRow", "aUndo1", "meAddUniaxialCompressionRow", "meAddBoring", "meDeleteBoring", "aCalc",
        // preview: clipboard and zoom
        "meCopy", "meZoomUp", "me100", "meZoomDown"};
    QStringList unplaced;
    const std::function<void(const QMenu &, const QString &)> walk = [&](const QMenu &menu, const QString &window) {
        for (QAction *item : menu.actions()) {
            if (item->isSeparator())
                continue;
            const QString name = item->menu() ? item->menu()->objectName() : item->objectName();
            if (!censused.contains(name) && !noNumber.contains(name))
                unplaced << window + QStringLiteral(": ") + item->text() + QStringLiteral(" (") + name + u')';
            if (item->menu() && name != QStringLiteral("mfHists"))
                walk(*item->menu(), window);
        }
    };
    for (QAction *menu : form->menuBar()->actions())
        walk(*menu->menu(), QStringLiteral("メインウィンドウ"));
    ASSERT_NE(openPreview(), nullptr);
    for (QAction *menu : PreviewForm()->menuBar()->actions())
        walk(*menu->menu(), QStringLiteral("プレビュー"));
    EXPECT_EQ(unplaced, QStringList());
}

} // namespace
} // namespace grundora::test
