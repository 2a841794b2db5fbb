// With the preview open, every change of the shown boring in the main window reaches the chart at once, undo
// included: after each command and after its undo, the preview's last drawing equals a fresh drawing of the
// document with everything the window shows stored.
#include "commandtest.h"

#include "app/preview/previewform.h"
#include "app/sheets/testsheetrows.h"
#include "document/bedimport.h"
#include "drawrecorder.h"
#include "previewdrawing.h"
#include "platform/widgets/datagrid.h"
#include "sheetfixture.h"
#include "testsheetfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <functional>

namespace grundora::test {
namespace {

using platform::DataGrid;

// The main window, active, on two borings, the first holding a public exchange file, with the preview open on it
// drawing into recorders.
class PreviewFollowsTest : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        loadBorings({"A-1", "B-2"});
        grundora::TBoring &boring = *form->settingData.data.borings[0];
        boring.log.info.boringName.clear();
        ASSERT_TRUE(ImportBedFileIntoBoring(exchangeFile(kShigaFile), boring, QString(), QString()));
        // Dates in the Western calendar, which the date edits read back as they show them.
        form->settingData.chart.gengo.value = false;
        form->ShowBoring(0);
        form->SetModified(false);
        openRecordedPreview();
        shown = latestDrawing();
        ASSERT_FALSE(shown.isEmpty());
    }

    // The page the preview shows now: its last drawing, after the event loop has turned.
    QStringList latestDrawing() { return test::latestDrawing(*recording, shown); }

    // The drawing of the document as the window shows it: everything stored, the preview asked to draw afresh.
    QStringList documentDrawing()
    {
        form->StoreBoring();
        EXPECT_TRUE(UpdatePreviewForm(form->BoringTabs->currentIndex()));
        return latestDrawing();
    }

    QStringList shown;
};

void focusSheetCell(DataGrid *sheet, int row, int column)
{
    sheet->setFocus();
    sheet->setCurrentCell(row, column);
}

// Types text into the edit and leaves it, as the user does (its exit handler records the step).
void typeIntoEditAndLeave(QLineEdit *edit, const QString &text, const std::function<void()> &exit)
{
    edit->setFocus();
    // As typed: the edit keeps its own undo step.
    edit->selectAll();
    edit->insert(text);
    exit();
}

TEST_F(PreviewFollowsTest, EveryCommandAndItsUndoShowAtOnce)
{
    TGrundoraMainForm &w = *form;
    const struct
    {
        const char *name;
        std::function<void()> run;
        // Whether the chart shows what the command changed.
        bool drawn;
        // Where the focus is for the undo.
        std::function<void()> focusForUndo;
        // Whether the undo gives back the chart of before. Not yet for a date: its edit's exit writes its text
        // anew, which leaves the edit no undo of its own, and the window's shared history holds no step of the
        // date the boring was shown with.
        bool undoneAsBefore = true;
    } commands[] = {
        {"layer_name", [&] { editCell(w.SoilSheet, 1, 2, QStringLiteral("シルト質砂")); }, true,
         [&] { focusSheetCell(w.SoilSheet, 1, 2); }},
        {"layer_depth", [&] { editCell(w.SoilSheet, 1, 1, QStringLiteral("0.45")); }, true,
         [&] { focusSheetCell(w.SoilSheet, 1, 1); }},
        {"spt_blows", [&] { editCell(w.SptSheet, 1, 2, QStringLiteral("37")); }, true,
         [&] { focusSheetCell(w.SptSheet, 1, 2); }},
        {"water_level", [&] { editCell(w.WaterLevelSheet, 1, 2, QStringLiteral("3.25")); }, true,
         [&] { focusSheetCell(w.WaterLevelSheet, 1, 2); }},
        {"paste_into_layers",
         [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("礫混じり粘土"));
             focusSheetCell(w.SoilSheet, 2, 2);
             w.aPasteExecute();
         },
         true, [&] { focusSheetCell(w.SoilSheet, 2, 2); }},
        {"cut_layer_name",
         [&] {
             focusSheetCell(w.SoilSheet, 1, 2);
             w.aCutExecute();
         },
         true, [&] { focusSheetCell(w.SoilSheet, 1, 2); }},
        {"delete_layer_name",
         [&] {
             focusSheetCell(w.SoilSheet, 2, 2);
             w.aDeleteExecute();
         },
         true, [&] { focusSheetCell(w.SoilSheet, 2, 2); }},
        {"insert_layer_row",
         [&] {
             focusSheetCell(w.SoilSheet, 1, 2);
             w.aInsertRowExecute();
         },
         false, [&] { focusSheetCell(w.SoilSheet, 1, 2); }},
        {"delete_layer_row",
         [&] {
             w.SoilSheet->setFocus();
             w.SoilSheet->selectRows(2, 1);
             w.aDeleteRowExecute();
         },
         true, [&] { focusSheetCell(w.SoilSheet, 1, 2); }},
        {"delete_spt_row",
         [&] {
             w.SptSheet->setFocus();
             w.SptSheet->selectRows(1, 1);
             w.aDeleteRowExecute();
         },
         true, [&] { focusSheetCell(w.SptSheet, 1, 2); }},
        {"boring_name",
         [&] { typeIntoEditAndLeave(w.BoringEdit, QStringLiteral("No.99"), [&] { w.BoringEditExit(); }); }, true,
         [&] { w.BoringEdit->setFocus(); }},
        {"elevation",
         [&] { typeIntoEditAndLeave(w.ElevationEdit, QStringLiteral("87.65"), [&] { w.ElevationEditExit(); }); },
         true, [&] { w.ElevationEdit->setFocus(); }},
        {"survey_start",
         [&] { typeIntoEditAndLeave(w.StDateEdit, QStringLiteral("2001/02/03"), [&] { w.StDateEditExit(); }); }, true,
         [&] { w.StDateEdit->setFocus(); }, false},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        const QStringList before = documentDrawing();
        c.run();
        const QStringList afterCommand = latestDrawing();
        EXPECT_TRUE(sameDrawing(afterCommand, documentDrawing())) << "the command";
        if (c.drawn) {
            EXPECT_FALSE(sameDrawing(afterCommand, before)) << "the chart shows no change";
        }

        c.focusForUndo();
        w.aUndoExecute();
        const QStringList afterUndo = latestDrawing();
        EXPECT_TRUE(sameDrawing(afterUndo, documentDrawing())) << "the undo";
        if (c.drawn) {
            EXPECT_FALSE(sameDrawing(afterUndo, afterCommand)) << "the undo is not shown";
        }
        if (c.undoneAsBefore) {
            EXPECT_TRUE(sameDrawing(afterUndo, before)) << "the undo as before the command";
        }
    }
}

// The laboratory sheet's commands change samples the chart draws.
TEST_F(PreviewFollowsTest, LaboratorySheetCommandsAndTheirUndoShowAtOnce)
{
    TGrundoraMainForm &w = *form;
    w.BoringPages->setCurrentWidget(w.TestTab);
    const auto rowOf = [&](int code) {
        const auto found = std::find(w.testSheetRows.begin(), w.testSheetRows.end(), code);
        return found == w.testSheetRows.end() ? -1 : int(found - w.testSheetRows.begin()) + w.TestSheet->fixedRows();
    };
    const int depthRow = rowOf(testsheet::TopDepth);
    const int waterRow = rowOf(testsheet::WaterContent);
    ASSERT_GE(depthRow, 0);
    ASSERT_GE(waterRow, 0);
    editCell(w.TestSheet, depthRow, FirstSample, QStringLiteral("2.5"));
    const struct
    {
        const char *name;
        std::function<void()> run;
    } commands[] = {
        {"water_content", [&] { editCell(w.TestSheet, waterRow, FirstSample, QStringLiteral("41.5")); }},
        {"delete_sample_column",
         [&] {
             focusSheetCell(w.TestSheet, waterRow, FirstSample);
             w.aDeleteTestColumnExecute();
         }},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        const QStringList before = documentDrawing();
        c.run();
        const QStringList afterCommand = latestDrawing();
        EXPECT_TRUE(sameDrawing(afterCommand, documentDrawing())) << "the command";
        EXPECT_FALSE(sameDrawing(afterCommand, before)) << "the chart shows no change";

        focusSheetCell(w.TestSheet, waterRow, FirstSample);
        w.aUndoExecute();
        const QStringList afterUndo = latestDrawing();
        EXPECT_TRUE(sameDrawing(afterUndo, documentDrawing())) << "the undo";
        EXPECT_TRUE(sameDrawing(afterUndo, before)) << "the undo as before the command";
    }
}

} // namespace
} // namespace grundora::test
