#include "commandtest.h"

#include "app/dialogs/commandreportdialog.h"
#include "app/preview/previewform.h"
#include "app/preview/previewsetupdialog.h"
#include "foundation/widgets/advstringgridhelper.h"
#include "platform/widgets/datagrid.h"
#include "bedtestsupport.h"
#include "controlimage.h"
#include "testenvironment.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest/QTest>

// The program as a user first meets it, on one offscreen screen of a known size and resolution: run by its own test
// entry with that screen configured.
namespace grundora::test {
namespace {

// Where the picture goes: $GRUNDORA_SCREENSHOT_DIR when set, else the tests' output folder.
QString screenshotFolder()
{
    const QString folder = qEnvironmentVariable("GRUNDORA_SCREENSHOT_DIR");
    return folder.isEmpty() ? testOutputDir(QStringLiteral("screenshot")) : folder;
}

// The two windows side by side on white, as they stand on the screen.
QImage sideBySide(const QPixmap &left, const QPixmap &right)
{
    QImage image(left.width() + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(left.width(), 0, right);
    return image;
}

int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

QStringList previewTabTexts(const TPreviewForm &preview)
{
    const auto *tabs = preview.findChild<QTabBar *>(QStringLiteral("BoringTabs"));
    QStringList texts;
    for (int i = 0; tabs && i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

class MainWindowScreenshot : public CommandTest
{
protected:
    // The public boring imported into the main window and shown in the preview; null without a preview.
    TPreviewForm *importedBoringInItsPreview()
    {
        dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)};
        dialogs->importAnswers << 1;
        form->mfImportClick();
        form->mpGrundoraClick();
        return PreviewForm();
    }
};

TEST_F(MainWindowScreenshot, ImportedBoringWithItsPreview)
{
    TPreviewForm *preview = importedBoringInItsPreview();
    ASSERT_NE(preview, nullptr);
    preview->move(form->frameGeometry().topRight() + QPoint(1, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));

    EXPECT_EQ(form->SurveyEdit->text(), kShigaSurvey);
    EXPECT_EQ(tabTexts(*form), QStringList({kShigaBoring, "(孔の追加+)"}));
    EXPECT_EQ(preview->windowTitle(), "土性図 - " + kShigaBoring);

    const QImage shot = sideBySide(form->grab(), preview->grab());
    ASSERT_TRUE(QDir().mkpath(screenshotFolder()));
    const QString path = QDir(screenshotFolder()).filePath(QStringLiteral("main-window.png"));
    ASSERT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << path.toStdString();
    EXPECT_EQ(saved.size(), shot.size());
    EXPECT_EQ(saved.width(), form->width() + preview->width());
    EXPECT_GT(colourCount(saved), 1);

    // The screen as it stands, the preview beside the main window, at the zoom it opens with.
    const QWidget *view = preview->findChild<QWidget *>(QStringLiteral("ViewImage"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(preview->zoomPercent(), 80);
    EXPECT_EQ(preview->pixelsPerInch(), 96);
    const graph_::TGrundoraGraph &chart = form->settingData.chart;
    EXPECT_EQ(view->size(), QSize(int(80 * 96 / 254000.0 * chart.size.x), int(80 * 96 / 254000.0 * chart.size.y)));
    EXPECT_EQ(previewTabTexts(*preview), QStringList{kShigaBoring});
    // The preview at the screen's right edge, over the main window where the screen is too narrow for both.
    QScreen *screen = preview->screen();
    const QRect available = screen->availableGeometry();
    form->move(available.topLeft());
    preview->move(available.right() + 1 - preview->frameGeometry().width(), available.top());
    QTest::qWait(200);
    const QImage screenShot = screen->grabWindow(0).toImage();
    const QString previewPath = QDir(screenshotFolder()).filePath(QStringLiteral("preview.png"));
    ASSERT_TRUE(screenShot.save(previewPath, "PNG")) << previewPath.toStdString();
    const QImage savedScreen(previewPath);
    ASSERT_FALSE(savedScreen.isNull());
    EXPECT_EQ(savedScreen.size(), screen->geometry().size() * screen->devicePixelRatio());
    EXPECT_GT(colourCount(savedScreen), 1);

    ClosePreviewForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The chart settings beside the preview on the items page, as the whole screen shows them.
TEST_F(MainWindowScreenshot, ChartSettingsBesideThePreview)
{
    TPreviewForm *preview = importedBoringInItsPreview();
    ASSERT_NE(preview, nullptr);
    QScreen *screen = preview->screen();
    preview->move(screen->geometry().topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    preview->msSetupClick();
    TPreviewSetupDialog *dialog = PreviewSetupDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setPageIndex(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

    EXPECT_EQ(dialog->pageIndex(), 2);
    EXPECT_TRUE(dialog->isVisible());
    // On a narrower screen the dialog is rightly kept on it, over the preview: this entry needs its own screen.
    ASSERT_GE(screen->availableGeometry().right(), preview->frameGeometry().right() + dialog->frameGeometry().width())
        << "runs on the 1280 x 1024 screenshot screen (the app_screenshot_tests entry)";
    EXPECT_GT(dialog->frameGeometry().left(), preview->frameGeometry().right());
    // Painted and handed to the display before the screen is read.
    preview->repaint();
    dialog->repaint();
    const QImage shot = screen->grabWindow(0).toImage();
    ASSERT_TRUE(QDir().mkpath(screenshotFolder()));
    const QString path = QDir(screenshotFolder()).filePath(QStringLiteral("chart-settings.png"));
    ASSERT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << path.toStdString();
    EXPECT_EQ(saved.size(), screen->geometry().size() * screen->devicePixelRatio());
    EXPECT_GT(colourCount(saved), 1);
    const QRect shown = dialog->geometry().translated(-screen->geometry().topLeft());
    EXPECT_GT(colourCount(saved.copy(shown)), 2) << "the dialog is on the screen";

    ClosePreviewForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PreviewSetupDialog(), nullptr);
}

// Rows of a sheet that hold text.
int recordRows(const platform::DataGrid *sheet)
{
    int rows = 0;
    for (int row = sheet->fixedRows(); row < sheet->rowCount(); ++row)
        rows += zandrel::advstringgrid::RowHasData(sheet, row) ? 1 : 0;
    return rows;
}

TEST_F(MainWindowScreenshot, RecordSheetsOfARealBoring)
{
    dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)};
    dialogs->importAnswers << 1;
    form->mfImportClick();
    form->BoringPages->setCurrentWidget(form->GeneralTab);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    EXPECT_EQ(recordRows(form->SoilSheet), 14);
    EXPECT_EQ(recordRows(form->WaterLevelSheet), 1);
    EXPECT_EQ(recordRows(form->SitePermeabilitySheet), 3);
    EXPECT_EQ(recordRows(form->SptSheet), 22);

    const QImage shot = form->grab().toImage();
    ASSERT_TRUE(QDir().mkpath(screenshotFolder()));
    const QString path = QDir(screenshotFolder()).filePath(QStringLiteral("data-sheets.png"));
    ASSERT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << path.toStdString();
    EXPECT_EQ(saved.size(), form->size() * form->devicePixelRatio());
    EXPECT_GT(colourCount(saved), 1);
}

// The imported boring's samples and two more, more than the page is wide: the sheet scrolled to its right end keeps
// its label columns in place.
TEST_F(MainWindowScreenshot, LaboratorySheetScrolledToItsLastSample)
{
    dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)};
    dialogs->importAnswers << 1;
    form->mfImportClick();
    ASSERT_NE(form->currentBoring, nullptr);
    auto &samples = form->currentBoring->samples;
    ASSERT_EQ(samples.size(), 8u);
    for (const char *name : {"追加-1", "追加-2"}) {
        TSoilPropertyData sample;
        sample.sample_name = QString::fromUtf8(name);
        samples.push_back(sample);
    }
    form->ShowBoring(form->currentBoringIndex);
    form->BoringPages->setCurrentWidget(form->TestTab);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    platform::DataGrid &sheet = *form->TestSheet;
    EXPECT_EQ(sheet.columnCount(), 14);
    QScrollBar *scroll = sheet.horizontalScrollBar();
    scroll->setValue(scroll->maximum());
    QCoreApplication::processEvents();
    EXPECT_GT(scroll->value(), 0);
    // Each fixed column is where it stands unscrolled (the label of the density row spans two); the first sample
    // column went partly under them and the last one is in view.
    const int row = 4;
    const int y = sheet.rowViewportPosition(row) + sheet.viewport()->y() + 5;
    const int left = sheet.viewport()->x();
    for (auto [x, column] : {std::pair{3, 0}, {43, 0}, {123, 2}, {158, 3}, {207, 3}})
        EXPECT_EQ(sheet.cellAt(QPoint(left + x, y)).column, column) << x;
    EXPECT_LT(sheet.columnViewportPosition(4), 210);
    EXPECT_LE(sheet.columnViewportPosition(13) + sheet.columnWidth(13), sheet.viewport()->width());
    EXPECT_EQ(sheet.cellText(1, 13), "追加-2");

    const QImage shot = form->grab().toImage();
    ASSERT_TRUE(QDir().mkpath(screenshotFolder()));
    const QString path = QDir(screenshotFolder()).filePath(QStringLiteral("lab-sheet.png"));
    ASSERT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << path.toStdString();
    EXPECT_EQ(saved.size(), form->size());
    EXPECT_GT(colourCount(saved), 1);
}

// The report after an import of a real file whose records were skipped, beside a small file that skips two colour
// tones, as the user sees it over the main window.
TEST_F(MainWindowScreenshot, ImportReportOfSkippedRecords)
{
    const QString skipped = folder.filePath(QStringLiteral("skipped-tones.xml"));
    ASSERT_TRUE(writeFile(skipped, standardDocument(400, QStringLiteral(
        "<色調><色調_下端深度>2.50</色調_下端深度></色調><色調><色調_下端深度>7.25</色調_下端深度></色調>")).toUtf8()));
    const QString real = publicDataDir(QStringLiteral("boring-xml-fidelity")) + QStringLiteral("/CBRDB_BEDCB0185336020750001.xml");
    answerQuestions({platform::Answer::Ok, platform::Answer::Ok});
    dialogs->openAnswers << QStringList{real, skipped};
    form->mfImportClick();
    ASSERT_EQ(dialogs->reports.size(), 1);
    const TCommandReport &report = dialogs->reports.front();
    ASSERT_FALSE(report.files.empty());
    EXPECT_EQ(report.files.back().path, skipped);

    QScreen *screen = form->screen();
    form->move(screen->availableGeometry().topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    TCommandReportDialog dialog(form.get(), report);
    dialog.show();
    dialog.move(form->frameGeometry().center() - dialog.rect().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    form->repaint();
    dialog.repaint();
    const QImage shot = screen->grabWindow(0).toImage();
    ASSERT_TRUE(QDir().mkpath(screenshotFolder()));
    const QString path = QDir(screenshotFolder()).filePath(QStringLiteral("import-report.png"));
    ASSERT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << path.toStdString();
    const QRect shown = dialog.geometry().translated(-screen->geometry().topLeft());
    EXPECT_GT(colourCount(saved.copy(shown)), 2) << "the dialog is on the screen";
}

} // namespace
} // namespace grundora::test
