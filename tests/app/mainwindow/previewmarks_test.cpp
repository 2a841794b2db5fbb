// Every preview command that changes what the survey saves marks the survey as changed, and only those do: run
// each one and compare the document's saved form before and after.
#include "commandtest.h"

#include "app/preview/previewform.h"
#include "app/print/previewprintdialog.h"
#include "app/preview/previewsetupdialog.h"
#include "document/bedimport.h"
#include "draw/printerhelper.h"
#include "modalscript.h"
#include "platform/widgets/datagrid.h"
#include "urlcatcher.h"

#include <QAction>
#include <QPrinter>
#include <QTabBar>

#include <algorithm>
#include <functional>

namespace grundora::test {
namespace {

using PreviewMarks = CommandTest;

// The two entries are joined with a NUL byte between them, so bytes that moved from the end of one
// to the start of the other still make the result differ: "ab" with "c" is not equal to "a" with
// "bc". A save that fails is recorded as a test failure, yet the function still returns what was
// filled in.
QByteArray savedForm(TGrundoraSettingData &document)
{
    QByteArray data;
    QByteArray settings;
    EXPECT_TRUE(document.SaveToEntries(data, settings));
    return data + '\0' + settings;
}

TEST_F(PreviewMarks, EachCommandMarksTheSurveyExactlyWhenItChangedWhatIsSaved)
{
    loadBorings({"A-1", "B-2"});
    grundora::TBoring &boring = *form->settingData.data.borings[0];
    boring.log.info.boringName.clear();
    ASSERT_TRUE(ImportBedFileIntoBoring(exchangeFile(kShigaFile), boring, QString(), QString()));
    form->mpGrundoraClick();
    TPreviewForm *preview = PreviewForm();
    ASSERT_NE(preview, nullptr);
    preview->setDialogs(dialogs);
    // A setup function that does nothing lets printer_setup run without waiting for a user.
    preview->setPrinterSetup([](QWidget *, QPrinter &) {});
    QCoreApplication::processEvents();
    UrlCatcher manual;
    QPrinter &printer = zandrel::draw::CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);

    // The entries run in order on one preview and one document, so each starts from what the
    // earlier ones left. The automatic scale that dxf_at_fixed_scale turns off is turned on again
    // by the prepare step of chart_setting; without that, choosing "しない" there would change
    // nothing.
    const struct
    {
        const char *name;
        std::function<void()> run;
        std::function<void()> prepare = [] {};
    } commands[] = {
        {"dxf", [&] {
             dialogs->saveAnswers << folder.filePath(QStringLiteral("chart.dxf"));
             preview->mfSaveClick();
         }},
        {"dxf_at_fixed_scale",
         [&] {
             dialogs->saveAnswers << folder.filePath(QStringLiteral("fixed.dxf"));
             preview->mfSaveClick();
         },
         [&] { form->settingData.chart.auto_scale.value = false; }},
        {"print", [&] {
             printer.setOutputFileName(folder.filePath(QStringLiteral("chart.pdf")));
             // The handler has to be registered before the click, since a modal dialog holds the
             // call until something closes it.
             onNextModal<TGdxPreviewPrintDialog>([](TGdxPreviewPrintDialog &dialog) { dialog.accept(); });
             preview->mfPrintClick();
             // An empty name turns printing to a file off, so print_cancelled does not start with
             // this entry's file.
             printer.setOutputFileName(QString());
         }},
        {"print_cancelled", [&] {
             onNextModal<TGdxPreviewPrintDialog>([](TGdxPreviewPrintDialog &dialog) { dialog.reject(); });
             preview->mfPrintClick();
         }},
        {"printer_setup", [&] { preview->mfPrinterSetupClick(); }},
        {"copy", [&] { preview->meCopyClick(); }},
        {"zoom_up", [&] { preview->meZoomUpClick(); }},
        {"zoom_100", [&] { preview->me100Click(); }},
        {"zoom_down", [&] { preview->meZoomDownClick(); }},
        {"other_tab", [&] { preview->findChild<QTabBar *>()->setCurrentIndex(1); }},
        {"settings_opened_and_closed", [&] {
             preview->msSetupClick();
             QCoreApplication::processEvents();
             ClosePreviewSetupDialog();
         }},
        {"chart_setting",
         [&] {
             preview->msSetupClick();
             QCoreApplication::processEvents();
             TPreviewSetupDialog *dialog = PreviewSetupDialog();
             // A failed ASSERT leaves only this lambda; the loop below still goes on to its
             // comparison.
             ASSERT_NE(dialog, nullptr);
             const auto &items = dialog->settingManager().items();
             // The kind is tested as well as the caption, so that a node with the same caption is
             // not taken for the setting.
             const auto autoScale = std::find_if(items.begin(), items.end(), [](const auto &item) {
                 return item->caption() == "自動尺度" && item->kind() != zandrel::graph::ItemKindNode;
             });
             ASSERT_NE(autoScale, items.end());
             auto *grid = dialog->findChild<platform::DataGrid *>(QStringLiteral("ParamSheet"));
             // Items follow the fixed rows in list order: with one fixed row, the item at index 4
             // is on row 5.
             const int row = grid->fixedRows() + int(autoScale - items.begin());
             // The signal is emitted directly in place of a user's choice. The value is read on
             // the next line with no events processed between, so the handler must act at once.
             emit grid->comboChange(row, 2, 1, QStringLiteral("しない"));
             EXPECT_FALSE(form->settingData.chart.auto_scale.value);
             ClosePreviewSetupDialog();
         },
         [&] { form->settingData.chart.auto_scale.value = true; }},
        {"hatch_file", [&] {
             dialogs->openAnswers << QStringList{QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default_e.tvhach")};
             preview->mfLoadHachClick();
         }},
        {"default_hatch", [&] {
             answerQuestions({platform::Answer::Yes});
             preview->msDefaultHachClick();
         }},
        {"manual", [&] { preview->findChild<QAction *>(QStringLiteral("mhManual"))->trigger(); }},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        // The pointer is compared before use, because a command that closed or replaced the
        // preview would leave it dangling.
        ASSERT_EQ(PreviewForm(), preview);
        c.prepare();
        // The flag is cleared and the saved form taken after prepare, so its edits count neither
        // as a mark nor as a change.
        form->SetModified(false);
        const QByteArray before = savedForm(form->settingData);
        c.run();
        QCoreApplication::processEvents();
        const bool changed = savedForm(form->settingData) != before;
        // The table does not say which commands change the survey; the saved bytes decide. A
        // change without a mark fails, and so does a mark without a change.
        EXPECT_EQ(form->IsModified(), changed);
    }
    ClosePreviewForm();
    // Objects waiting on deleteLater are deleted here, before the test's local objects go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A survey saved with the automatic scale on and 1:300 stored (the scale last fixed) is drawn at 1:100; opened,
// previewed and left, it is not marked changed and saves what it read.
TEST_F(PreviewMarks, OpeningAndClosingThePreviewChangesNothingTheSurveySaves)
{
    loadBorings({"A-1"});
    form->settingData.chart.scale.value = 300;
    const QString path = folder.filePath(QStringLiteral("survey.gdx"));
    dialogs->saveAnswers << path;
    form->mfSaveAsClick();
    dialogs->initAnswers << 0;
    form->mfNewClick();
    dialogs->openAnswers << QStringList{path};
    form->mfOpenClick();
    ASSERT_EQ(form->settingData.data.borings.size(), std::size_t(1));
    ASSERT_FALSE(form->IsModified());
    const graph_::TGrundoraGraph &chart = form->settingData.chart;
    ASSERT_TRUE(chart.auto_scale.value);
    ASSERT_EQ(chart.scale.value, 300);
    // The baseline is taken from the survey as opened, so differences made by saving and reading
    // do not count against the preview.
    const QByteArray opened = savedForm(form->settingData);

    form->mpGrundoraClick();
    ASSERT_NE(PreviewForm(), nullptr);
    QCoreApplication::processEvents();
    // The automatic scale is worked out for drawing while the stored 300 stays, which the check
    // after closing confirms.
    EXPECT_EQ(chart.DrawingScale(), 100);
    ClosePreviewForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    EXPECT_FALSE(form->IsModified());
    EXPECT_EQ(chart.scale.value, 300);
    EXPECT_TRUE(savedForm(form->settingData) == opened);
}

} // namespace
} // namespace grundora::test
