// Sequences of the record sheets' commands and their undos: after every step the boring holds what the sheet shows
// (storing the sheet then changes nothing), the open preview shows what a fresh drawing of the boring shows, and the
// survey is marked exactly when the boring changed. One command and its undo is not enough: an undo step holding
// other records than its grid shows only comes back after a later command.
#include "commandtest.h"

#include "app/mainwindow/boringchange.h"
#include "app/preview/previewform.h"
#include "document/boring.h"
#include "drawrecorder.h"
#include "previewdrawing.h"
#include "platform/widgets/datagrid.h"
#include "sheetfixture.h"
#include "sheetsurvey.h"
#include "testenvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHash>
#include <QTest>

#include <string>
#include <vector>

namespace grundora::test {
namespace {

using platform::DataGrid;
using Form = TGrundoraMainForm;

// The commands the sequences are made of.
enum class SheetStep { DeleteRow, InsertRow, Cut, Paste, DeleteCells, Typed, UnchangedEditor };
constexpr SheetStep kSheetSteps[] = {SheetStep::DeleteRow, SheetStep::InsertRow,   SheetStep::Cut,
                                     SheetStep::Paste,     SheetStep::DeleteCells, SheetStep::Typed,
                                     SheetStep::UnchangedEditor};

const char *stepName(SheetStep step)
{
    switch (step) {
    case SheetStep::DeleteRow:
        return "delete row";
    case SheetStep::InsertRow:
        return "insert row";
    case SheetStep::Cut:
        return "cut";
    case SheetStep::Paste:
        return "paste";
    case SheetStep::DeleteCells:
        return "delete cells";
    case SheetStep::Typed:
        return "typed cell";
    case SheetStep::UnchangedEditor:
        return "unchanged editor";
    }
    return "";
}

// Every ordered pair of commands (a, b), and as many triples: the third command of (a, b) is the (a + b)-th, so
// that every ordered pair also stands first and third, and second and third. The sheets share the commands' code,
// so each runs the pairs (a, b) with 7a + b of its own remainder by 4 and their triples, every command first and
// second among them, and together they run all; a sequence costs a chart drawing a step.
std::vector<std::vector<SheetStep>> stepSequences(int part)
{
    constexpr int count = int(std::size(kSheetSteps));
    std::vector<std::vector<SheetStep>> sequences;
    for (int a = 0; a < count; ++a) {
        for (int b = 0; b < count; ++b) {
            if ((count * a + b) % 4 != part)
                continue;
            sequences.push_back({kSheetSteps[a], kSheetSteps[b]});
            sequences.push_back({kSheetSteps[a], kSheetSteps[b], kSheetSteps[(a + b) % count]});
        }
    }
    return sequences;
}

// Where each command works in one record sheet. The commands work on rows 1 to 3, which hold records.
struct RecordSheetCase
{
    const char *name;
    int part;           // which sequences the sheet runs (stepSequences)
    DataGrid *Form::*sheet;
    bool (Form::*store)();
    int textColumn;     // the cell (row 1) that the typed, cut and unchanged-editor commands work in
    const char *typed;  // a text that column takes, other than what row 1 holds
    const char *pasted; // pasted at row 3, column 1
};

const RecordSheetCase kRecordSheets[] = {
    {"soil", 0, &Form::SoilSheet, &Form::StoreSoilSheet, 2, "粘土", "5.5\t砂礫"},
    {"water", 1, &Form::WaterLevelSheet, &Form::StoreWaterLevelSheet, 2, "3.25", "2021/05/06\t1.5"},
    {"permeability", 2, &Form::SitePermeabilitySheet, &Form::StoreSitePermeabilitySheet, 1, "4", "7\t8"},
    {"spt", 3, &Form::SptSheet, &Form::StoreSptSheet, 2, "33", "7.5\t12"},
};

QString boringText(const TBoring &boring)
{
    QString text;
    EXPECT_TRUE(BoringFileText(boring, text));
    return text;
}

class SheetCommandSequences : public CommandTest, public ::testing::WithParamInterface<RecordSheetCase>
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // The edit commands act on the focused control, which only an active window has.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        const QDir files(publicDataDir(QStringLiteral("boring-xml-edits")));
        dialogs->openAnswers << QStringList{files.filePath(kSheetSurveyFile)};
        dialogs->importAnswers << 1;
        form->mfImportClick();
        ASSERT_NE(form->currentBoring, nullptr);
        TBoringLogData &data = form->currentBoring->log.data;
        ASSERT_GE(data.rockSoils.size(), 3u);
        ASSERT_GE(data.spts.size(), 3u);
        int day = 1;
        for (const char *level : {"1.5", "2.25", "3.75"}) {
            data.poreWaterLevels.push_back(
                fileReading(QStringLiteral("2019-06-0%1").arg(day++), QString::fromLatin1(level)));
        }
        data.permeabilities = {filePermeability("1", "2", "1.5E-05"), filePermeability("3", "4", "2.0E-04"),
                               filePermeability("5", "6", "3.5E-06")};
        // Dates in the Western calendar, which the date cells read back as they show them.
        form->settingData.chart.gengo.value = false;
        initial = data;
        openRecordedPreview();
    }

    DataGrid *sheet() const { return form.get()->*GetParam().sheet; }

    // The boring as imported, shown afresh with an empty undo history, the preview drawing it.
    void startAgain()
    {
        form->currentBoring->log.data = initial;
        form->ShowBoring(form->BoringTabs->currentIndex());
        form->SetModified(false);
        form->UpdatePreview();
        latestDrawing();
        lastText = boringText(*form->currentBoring);
    }

    void run(SheetStep step) const
    {
        const RecordSheetCase &c = GetParam();
        DataGrid *grid = sheet();
        switch (step) {
        case SheetStep::DeleteRow:
            grid->setFocus();
            grid->selectRows(2, 1);
            form->aDeleteRowExecute();
            break;
        case SheetStep::InsertRow:
            focusCells(grid, QRect(1, 2, 1, 1));
            form->aInsertRowExecute();
            break;
        case SheetStep::Cut:
            focusCells(grid, QRect(c.textColumn, 1, 1, 1));
            form->aCutExecute();
            break;
        case SheetStep::Paste:
            QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            focusCells(grid, QRect(1, 3, 1, 1));
            form->aPasteExecute();
            break;
        case SheetStep::DeleteCells:
            focusCells(grid, QRect(1, 2, 2, 2));
            form->aDeleteExecute();
            break;
        case SheetStep::Typed:
            editCell(grid, 1, c.textColumn, QString::fromUtf8(c.typed));
            break;
        case SheetStep::UnchangedEditor:
            grid->setFocus();
            grid->setCurrentCell(1, c.textColumn);
            grid->edit(grid->model()->index(1, c.textColumn));
            ASSERT_NE(grid->inplaceEditor(), nullptr);
            grid->hideInplaceEdit();
            break;
        }
    }

    void undo() const
    {
        focusCells(sheet(), QRect(1, 1, 1, 1));
        form->aUndoExecute();
    }

    // The preview's last drawing, after the event loop has turned; the one before when nothing was drawn since.
    QStringList latestDrawing() { return test::latestDrawing(*recording, shown); }

    // A fresh drawing of the boring as it is, drawn once for each state the boring comes to.
    QStringList freshDrawing(const QString &boring)
    {
        const auto found = freshDrawings.constFind(boring);
        if (found != freshDrawings.constEnd())
            return *found;
        EXPECT_TRUE(UpdatePreviewForm(form->BoringTabs->currentIndex()));
        return freshDrawings.insert(boring, latestDrawing()).value();
    }

    // Nothing stored first: the preview and the boring must already agree with the sheet.
    void expectAgreement(const std::string &steps)
    {
        SCOPED_TRACE(steps);
        const QStringList afterStep = latestDrawing();
        const QString held = boringText(*form->currentBoring);
        EXPECT_TRUE(sameDrawing(afterStep, freshDrawing(held))) << "the preview shows another boring";
        EXPECT_EQ(form->IsModified(), held != lastText) << "the mark tells another change";
        (form.get()->*GetParam().store)();
        EXPECT_TRUE(boringText(*form->currentBoring) == held) << "the boring holds other records than the sheet shows";
        lastText = held;
        form->SetModified(false);
    }

    TBoringLogData initial;
    QStringList shown;
    QString lastText;
    QHash<QString, QStringList> freshDrawings;
};

TEST_P(SheetCommandSequences, BoringSheetAndPreviewAgreeAfterEveryCommandAndUndo)
{
    for (const std::vector<SheetStep> &sequence : stepSequences(GetParam().part)) {
        startAgain();
        std::string steps;
        for (SheetStep step : sequence) {
            steps += std::string(steps.empty() ? "" : ", ") + stepName(step);
            run(step);
            expectAgreement(steps);
        }
        for (const char *undone : {", undo", ", undo"}) {
            steps += undone;
            undo();
            expectAgreement(steps);
        }
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(RecordSheets, SheetCommandSequences, ::testing::ValuesIn(kRecordSheets),
                         [](const ::testing::TestParamInfo<RecordSheetCase> &info) { return info.param.name; });

} // namespace
} // namespace grundora::test
