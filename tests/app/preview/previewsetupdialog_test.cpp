#include "app/preview/previewsetupdialog.h"

#include "app/preview/previewform.h"
#include "drawrecorder.h"
#include "document/grundorasettingdata.h"
#include "platform/messages.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

template <typename Widget>
int topLevelCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += qobject_cast<Widget *>(widget) != nullptr;
    return count;
}

class PreviewSetupDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"A-1", "B-2"})
            document.AddBoring()->log.info.boringName = QString::fromUtf8(name);
    }

    void TearDown() override
    {
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(PreviewSetupDialog(), nullptr);
        EXPECT_EQ(topLevelCount<TPreviewSetupDialog>(), 0);
        EXPECT_EQ(topLevelCount<TPreviewForm>(), 0);
    }

    // The preview on boring index with its settings opened through its menu command.
    TPreviewSetupDialog *openBoth(int index = 0)
    {
        if (!ShowPreviewForm(nullptr, &document, index))
            return nullptr;
        QAction *command = PreviewForm()->findChild<QAction *>(QStringLiteral("msSetup"));
        if (!command || command->text() != "表示設定(&S)")
            return nullptr;
        command->trigger();
        return PreviewSetupDialog();
    }

    platform::DataGrid &grid(TPreviewSetupDialog &dialog)
    {
        return *dialog.findChild<platform::DataGrid *>(QStringLiteral("ParamSheet"));
    }

    // The grid row of the first value row (or heading) captioned caption on the page shown; -1 when there is none.
    int rowOf(TPreviewSetupDialog &dialog, const QString &caption, bool heading = false)
    {
        const auto &items = dialog.settingManager().items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->caption() == caption && (items[i]->kind() == zandrel::graph::ItemKindNode) == heading)
                return grid(dialog).fixedRows() + int(i);
        return -1;
    }

    // Types text into a value cell through the grid's text editor and leaves it.
    void enter(TPreviewSetupDialog &dialog, int row, const QString &text)
    {
        platform::DataGrid &sheet = grid(dialog);
        sheet.setCurrentCell(row, 2);
        sheet.edit(sheet.model()->index(row, 2));
        auto *line = qobject_cast<QLineEdit *>(sheet.inplaceEditor());
        ASSERT_NE(line, nullptr) << "no text editor on row " << row;
        line->setText(text);
        sheet.hideInplaceEdit();
    }

    // The grid row reached by looking for each caption in turn from the row found before on the page shown
    // ({"密度", "最大値"}: the first maximum after the density heading); -1 when there is none.
    int rowOfPath(TPreviewSetupDialog &dialog, const QStringList &path)
    {
        const auto &items = dialog.settingManager().items();
        std::size_t at = 0;
        for (qsizetype i = 0; i < path.size(); ++i) {
            if (i > 0)
                ++at;
            while (at < items.size() && items[at]->caption() != path[i])
                ++at;
            if (at == items.size())
                return -1;
        }
        return grid(dialog).fixedRows() + int(at);
    }

    // F2 on a value cell, the text typed key by key over the editor's, then Return; the event loop turns after.
    void typeAndReturn(TPreviewSetupDialog &dialog, int row, const QString &text)
    {
        platform::DataGrid &sheet = grid(dialog);
        sheet.setFocus();
        sheet.setCurrentCell(row, 2);
        QTest::keyClick(&sheet, Qt::Key_F2);
        auto *line = qobject_cast<QLineEdit *>(sheet.inplaceEditor());
        ASSERT_NE(line, nullptr) << "no text editor on row " << row;
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(line, &press);
        }
        ASSERT_EQ(line->text(), text) << "the editor takes every character";
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The text on the clipboard, pasted by Ctrl+V on a value cell; the event loop turns after.
    void pasteByKeys(TPreviewSetupDialog &dialog, int row, const QString &text)
    {
        platform::DataGrid &sheet = grid(dialog);
        sheet.setFocus();
        sheet.setCurrentCell(row, 2);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&sheet, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    // Every row of the three pages as "caption=cell text", each page as its tab shows it.
    QStringList allPages(TPreviewSetupDialog &dialog)
    {
        QStringList rows;
        for (const int page : {0, 1, 2}) {
            dialog.setPageIndex(page);
            const platform::DataGrid &sheet = grid(dialog);
            for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row)
                rows << QStringLiteral("%1:%2=%3").arg(page).arg(sheet.cellText(row, 1), sheet.cellText(row, 2));
        }
        return rows;
    }

    // The folder a test saves into: $GRUNDORA_TEST_OUT_DIR/chartsettings when set, so that the file stays.
    QString saveFolder() const
    {
        const QByteArray root = qgetenv("GRUNDORA_TEST_OUT_DIR");
        const QString path =
            root.isEmpty() ? temporary.path() : QFile::decodeName(root) + QStringLiteral("/chartsettings");
        QDir().mkpath(path);
        return path;
    }

    platform::MessageRecorder messages;
    TGrundoraSettingData document;
    QTemporaryDir temporary;
};

TEST_F(PreviewSetupDialogTest, OneModelessFixedDialogOwnedByThePreview)
{
    TPreviewSetupDialog *dialog = openBoth();
    ASSERT_NE(dialog, nullptr);
    TPreviewForm *preview = PreviewForm();
    EXPECT_EQ(dialog->parentWidget(), preview);
    EXPECT_EQ(dialog->previewForm(), preview);
    EXPECT_EQ(dialog->chart(), &document.chart);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    EXPECT_EQ(dialog->windowTitle(), "土性図の設定");
    EXPECT_EQ(dialog->size(), QSize(294, 647));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());

    const auto *tabs = dialog->findChild<QTabBar *>(QStringLiteral("ParameterTabs"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(QStringList({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
              QStringList({"全般", "表示・罫線", "項目"}));
    EXPECT_EQ(dialog->pageIndex(), 0);
    EXPECT_EQ(grid(*dialog).rowCount(), 1 + 11) << "the general page";
    EXPECT_EQ(grid(*dialog).cellText(1, 1), "用紙");

    // The command again brings up the same dialog, on the page it shows.
    dialog->setPageIndex(1);
    EXPECT_EQ(grid(*dialog).rowCount(), 1 + 48);
    dialog->hide();
    PreviewForm()->msSetupClick();
    EXPECT_EQ(PreviewSetupDialog(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(topLevelCount<TPreviewSetupDialog>(), 1);
    EXPECT_EQ(grid(*dialog).rowCount(), 1 + 48);
}

TEST_F(PreviewSetupDialogTest, SheetIsBoundToTheGridTheChartAndTheColourDialog)
{
    TPreviewSetupDialog *dialog = openBoth();
    ASSERT_NE(dialog, nullptr);
    auto &sheet = dialog->settingManager();
    EXPECT_EQ(sheet.grid(), &grid(*dialog));

    // The colour rows open the dialog's own colour dialog, preset to the row's colour.
    dialog->setPageIndex(1);
    const auto &items = sheet.items();
    const auto colour = std::find_if(items.begin(), items.end(),
                                     [](const auto &item) { return item->kind() == zandrel::graph::ItemKindColor; });
    ASSERT_NE(colour, items.end());
    const int row = grid(*dialog).fixedRows() + int(colour - items.begin());
    QColorDialog *opened = nullptr;
    const auto previous = zandrel::graph::SetColorDialogRunner([&](QColorDialog &colourDialog) {
        opened = &colourDialog;
        return false;
    });
    emit grid(*dialog).dblClickCell(row, 2);
    zandrel::graph::SetColorDialogRunner(previous);
    EXPECT_EQ(opened, dialog->findChild<QColorDialog *>(QStringLiteral("SelColorDialog")));
}

TEST_F(PreviewSetupDialogTest, PressureDecimalsFollowTheChartAtEachShow)
{
    TPreviewSetupDialog *dialog = openBoth();
    ASSERT_NE(dialog, nullptr);
    for (const auto &[unit, decimals] : {std::pair{zandrel::PressureKiloNewton, 0},
                                         std::pair{zandrel::PressureMegaNewton, 3}}) {
        SCOPED_TRACE(decimals);
        dialog->hide();
        document.chart.pressure_unit.value = unit;
        PreviewForm()->msSetupClick();
        EXPECT_EQ(dialog->settingManager().pressureDecimals(), decimals);
    }
}

TEST_F(PreviewSetupDialogTest, AcceptedChangesRedrawThePreviewAtItsZoom)
{
    grundora::test::RecordingBackends recording;
    TPreviewSetupDialog *dialog = openBoth();
    ASSERT_NE(dialog, nullptr);
    TPreviewForm *preview = PreviewForm();
    // The drawings of the preview since the last call, once the event loop has turned.
    const auto drawings = [&recording] {
        QCoreApplication::processEvents();
        return recording.takeCalls().filter(QRegularExpression(QStringLiteral("^BeginDraw\\b"))).size();
    };
    preview->meZoomUpClick();
    const int zoom = preview->zoomPercent();
    ASSERT_EQ(zoom, 100);
    drawings();

    const int scale = rowOf(*dialog, "尺度");
    ASSERT_GT(scale, 0);
    enter(*dialog, scale, "200");
    EXPECT_EQ(drawings(), 0) << "refused while the scale is automatic";
    EXPECT_EQ(document.chart.scale.value, 100);

    // A choice made in the grid's drop-down turns the automatic scale off and redraws.
    const int autoScale = rowOf(*dialog, "自動尺度");
    ASSERT_GT(autoScale, 0);
    emit grid(*dialog).comboChange(autoScale, 2, 1, QStringLiteral("しない"));
    EXPECT_FALSE(document.chart.auto_scale.value);
    EXPECT_EQ(drawings(), 1);

    enter(*dialog, scale, "200");
    EXPECT_EQ(document.chart.scale.value, 200);
    EXPECT_EQ(drawings(), 1);
    enter(*dialog, scale, "200");
    EXPECT_EQ(drawings(), 0) << "the same text is no change";
    EXPECT_EQ(preview->zoomPercent(), zoom);
}

// Typed through the dialog, saved and opened again: the sheet shows on every page what it showed before the save,
// which is what was typed, and a text no field can hold (more digits than it keeps among them) was told and left
// nothing behind.
TEST_F(PreviewSetupDialogTest, WhatTheSheetShowsIsWhatTheSavedSurveyGivesBack)
{
    TPreviewSetupDialog *dialog = openBoth();
    ASSERT_NE(dialog, nullptr);
    emit grid(*dialog).comboChange(rowOf(*dialog, "自動尺度"), 2, 1, QStringLiteral("しない"));
    struct Typed
    {
        int page;
        QStringList path;
        bool pasted; // by Ctrl+V, else typed and left by Return
        const char *text;
        const char *shown;
    };
    const Typed typed[] = {
        {0, {"尺度", "尺度"}, false, "250", "250"},
        {0, {"罫線間隔"}, false, "1.005", "1.00"},
        {0, {"罫線間隔"}, false, "1.25", "1.25"},
        {0, {"罫線間隔"}, true, "abc", "1.25"},
        {0, {"記号サイズ"}, false, "0180", "180"},
        {1, {"試料番号", "幅"}, false, "0850", "850"},
        {1, {"試料番号", "幅"}, true, "850.5", "850"},
        {1, {"液塑性・自然含水比", "罫線の数"}, false, "04", "4"},
        {2, {"密度", "最大値"}, false, "2.86", "2.8"},
        {2, {"密度", "最大値"}, false, "3.5", "3.5"},
        {2, {"地中圧力", "最大値"}, true, "0.2505", "0.500"},
        {2, {"地中圧力", "最大値"}, true, "0.255", "0.255"},
        {2, {"透水係数", "最小値(指数E?)"}, false, "-6", "-6"},
    };
    for (const Typed &t : typed) {
        SCOPED_TRACE(t.text);
        dialog->setPageIndex(t.page);
        const int row = rowOfPath(*dialog, t.path);
        ASSERT_GT(row, 0);
        if (t.pasted)
            pasteByKeys(*dialog, row, QString::fromUtf8(t.text));
        else
            typeAndReturn(*dialog, row, QString::fromUtf8(t.text));
        EXPECT_EQ(grid(*dialog).cellText(row, 2), QString::fromUtf8(t.shown));
    }
    EXPECT_EQ(messages.messages(),
              QStringList({"罫線間隔には小数第2位までの数値を入力してください", "罫線間隔に入力できる数値ではありません",
                           "試料番号の幅には整数を入力してください", "密度の最大値には小数第1位までの数値を入力してください",
                           "地中圧力の最大値には小数第3位までの数値を入力してください"}));
    const QStringList shown = allPages(*dialog);

    const QString path = saveFolder() + QStringLiteral("/shown.gdx");
    ASSERT_TRUE(document.SaveToFile(path));
    TGrundoraSettingData reopened;
    ASSERT_TRUE(reopened.LoadFromFile(path));
    EXPECT_EQ(reopened.chart.scale_step.value.value, 125000) << "the interval as typed";
    ClosePreviewForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(ShowPreviewForm(nullptr, &reopened, 0));
    PreviewForm()->msSetupClick();
    TPreviewSetupDialog *again = PreviewSetupDialog();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(allPages(*again), shown);
    ClosePreviewForm();
}

TEST_F(PreviewSetupDialogTest, AnotherBoringRebuildsOnlyTheItemsPage)
{
    TPreviewSetupDialog *dialog = openBoth();
    ASSERT_NE(dialog, nullptr);
    auto &sheet = dialog->settingManager();
    for (const int page : {0, 1, 2}) {
        SCOPED_TRACE(page);
        dialog->setPageIndex(page);
        ASSERT_EQ(dialog->pageIndex(), page);
        // A change the sheet did not make shows only in rows built afterwards.
        document.chart.binary_pressure.value = !document.chart.binary_pressure.value;
        const auto *first = sheet.items().front().get();
        const bool binary = document.chart.binary_pressure.value;

        for (const bool byTab : {false, true}) {
            SCOPED_TRACE(byTab ? "the preview's tab" : "the main window");
            const int other = 1 - PreviewForm()->boringIndex();
            if (byTab)
                PreviewForm()->findChild<QTabBar *>(QStringLiteral("BoringTabs"))->setCurrentIndex(other);
            else
                ASSERT_TRUE(UpdatePreviewForm(other));
            ASSERT_EQ(PreviewForm()->boringIndex(), other);
            EXPECT_EQ(sheet.items().front().get() == first, page != 2);
            first = sheet.items().front().get();
        }
        if (page == 2) {
            EXPECT_EQ(rowOf(*dialog, "一軸圧縮", true) > 0, binary);
            EXPECT_EQ(rowOf(*dialog, "地中圧力", true) > 0, !binary);
        }
    }
}

TEST_F(PreviewSetupDialogTest, ClosingThePreviewClosesTheDialog)
{
    QPointer<TPreviewSetupDialog> dialog = openBoth();
    ASSERT_FALSE(dialog.isNull());
    const QPointer<TPreviewForm> first = PreviewForm();
    ClosePreviewForm();
    EXPECT_EQ(PreviewSetupDialog(), nullptr);
    EXPECT_FALSE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog ? dialog->settingManager().grid() : nullptr, nullptr) << "unbound on closing";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(first.isNull());

    // A new preview opens a new dialog of its own.
    TPreviewSetupDialog *second = openBoth(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->previewForm(), PreviewForm());
    EXPECT_EQ(topLevelCount<TPreviewSetupDialog>(), 1);
}

TEST_F(PreviewSetupDialogTest, ClosedByTheUserItIsForgottenAndThePreviewGoesOn)
{
    QPointer<TPreviewSetupDialog> dialog = openBoth();
    ASSERT_FALSE(dialog.isNull());
    dialog->setPageIndex(2);
    dialog->close();
    EXPECT_EQ(PreviewSetupDialog(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(UpdatePreviewForm(1)) << "no dialog to rebuild";

    TPreviewSetupDialog *again = openBoth();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pageIndex(), 0) << "a new dialog starts on the general page";
}

TEST_F(PreviewSetupDialogTest, EscapeLeavesTheDialogOpenAndBound)
{
    TPreviewSetupDialog *dialog = openBoth();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(PreviewSetupDialog(), dialog);
    EXPECT_NE(dialog->settingManager().grid(), nullptr);
}

// Run with the offscreen platform's screen configuration of data/two-screens.json (a test entry of its own): the
// left screen 1280 x 1024 at the origin, the right one 1024 x 768 beside it; window frames 2 pixels wide.
class PreviewSetupDialogScreens : public PreviewSetupDialogTest
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::screens().size() < 2) {
            if (qEnvironmentVariableIsSet("GRUNDORA_TEST_TWO_SCREENS"))
                FAIL() << "the screen configuration gave " << QGuiApplication::screens().size() << " screen(s)";
            GTEST_SKIP() << "needs the two screens of data/two-screens.json";
        }
        PreviewSetupDialogTest::SetUp();
    }
};

TEST_F(PreviewSetupDialogScreens, BesideThePreviewWithinItsScreen)
{
    struct Case
    {
        const char *name;
        QPoint previewFrame; // top left
        bool atPreview;      // the dialog starts right of the preview, else it ends at the screen's right edge
        int screenRight;     // the last column of the preview's screen
    };
    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 0));
    const int previewWidth = PreviewForm()->frameGeometry().width();
    ClosePreviewForm();
    const Case cases[] = {
        {"middle_of_the_left_screen", {100, 40}, true, 1279},
        {"right_edge_of_the_left_screen", {1280 - previewWidth, 40}, false, 1279},
        {"mostly_on_the_left_screen", {900, 10}, false, 1279},
        {"middle_of_the_right_screen", {1300, 20}, true, 2303},
        {"right_edge_of_the_right_screen", {2304 - previewWidth, 60}, false, 2303},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 0));
        TPreviewForm *preview = PreviewForm();
        preview->move(c.previewFrame);
        ASSERT_EQ(preview->frameGeometry().topLeft(), c.previewFrame);
        ASSERT_EQ(preview->screen()->geometry().right(), c.screenRight);
        preview->msSetupClick();
        TPreviewSetupDialog *dialog = PreviewSetupDialog();
        ASSERT_NE(dialog, nullptr);
        const QRect frame = dialog->frameGeometry();
        EXPECT_GT(frame.width(), dialog->width()) << "the frame is measured";
        EXPECT_EQ(frame.top(), preview->frameGeometry().top());
        if (c.atPreview)
            EXPECT_EQ(frame.left(), preview->frameGeometry().right() + 1);
        else
            EXPECT_EQ(frame.right(), c.screenRight);
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(PreviewSetupDialog(), nullptr);
    }
}

} // namespace
