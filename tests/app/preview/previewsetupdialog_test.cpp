#include "app/preview/previewsetupdialog.h"

#include "app/preview/previewform.h"
#include "drawrecorder.h"
#include "document/grundorasettingdata.h"
#include "platform/messages.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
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

    platform::MessageRecorder messages;
    TGrundoraSettingData document;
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
