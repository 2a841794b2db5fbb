// Seeded random sequences of the sheets' commands on the real window, checked after every step against a model
// (sheetmodelrun.h): storing the sheets changes nothing, a changed survey is marked, undo puts back the recorded
// state, and the preview draws what a fresh drawing and the survey saved and opened again draw. A failing sequence
// is shrunk to the shortest that still fails the same check and printed with its seed.
//
// GRUNDORA_MODEL_SEEDS (seeds 1 .. n, one test case each) and GRUNDORA_MODEL_STEPS (steps a seed) run more than CI
// does, GRUNDORA_MODEL_SHRINK_TRIES bounds the replays of a shrinking; a printed seed runs alone with --gtest_filter='*SheetModel*/<seed>'.
#include "commandtest.h"

#include "app/dialogs/radiogroup.h"
#include "app/dialogs/setupdialog.h"
#include "app/preview/previewform.h"
#include "app/sheets/testsheetrows.h"
#include "document/boring.h"
#include "drawrecorder.h"
#include "sheetmodelrun.h"
#include "sheetmodelshrink.h"
#include "sheetmodelsteps.h"
#include "sheetsurvey.h"
#include "testenvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace grundora::test {
namespace {

// What CI runs: 10 seeds of 200 steps, one test case a seed, which sharding spreads over the program's parts.
constexpr int kModelSeeds = 10;
constexpr int kModelStepsPerSeed = 200;
// Replays a shrinking may take; each starts a window afresh.
constexpr int kModelShrinkTries = 300;

int modelSetting(const char *variable, int fallback)
{
    const char *value = std::getenv(variable);
    const int number = value ? std::atoi(value) : 0;
    return number > 0 ? number : fallback;
}

TSoilPropertyData modelSample(const QString &name, double top, double wetDensity, double waterContent)
{
    TSoilPropertyData sample;
    sample.sample_name = name;
    sample.st_depth = zandrel::TDepth(top);
    sample.ed_depth = zandrel::TDepth(top + 0.8);
    sample.wet_density = wetDensity;
    sample.water_content_ratio = waterContent;
    sample.particle_density = 2.65;
    return sample;
}

class SheetModel : public CommandTest, public ::testing::WithParamInterface<std::uint32_t>
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        recording = std::make_unique<RecordingBackends>();
    }

    void TearDown() override
    {
        closeWindow();
        CommandTest::TearDown();
    }

    void closeWindow()
    {
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form.reset();
    }

    // A new window showing the first of two borings, the preview open on it, an empty clipboard.
    void freshWindow()
    {
        closeWindow();
        showForm();
        form->SetDialogs(dialogs);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        dialogs->openAnswers << QStringList{QDir(publicDataDir(QStringLiteral("boring-xml-edits"))).filePath(kSheetSurveyFile)};
        dialogs->importAnswers << 1;
        form->mfImportClick();
        ASSERT_NE(form->currentBoring, nullptr);
        TBoring &first = *form->currentBoring;
        TBoringLogData &data = first.log.data;
        data.poreWaterLevels = {fileReading("2019-06-01", "1.5"), fileReading("2019-06-02", "2.25"),
                                fileReading("2019-06-03", "3.75")};
        data.permeabilities = {filePermeability("1", "2", "1.5E-05"), filePermeability("3", "4", "2.0E-04"),
                               filePermeability("5", "6", "3.5E-06")};
        first.samples = {modelSample("S-1", 1, 1.85, 25.3), modelSample("S-2", 3, 1.7, 40)};
        giveHiddenFields(first);
        // A second boring with the same records less a few, for the boring switches.
        auto second = std::make_shared<TBoring>();
        TGrundoraMainForm::CopyBoring(*second, first);
        second->log.info.boringName = QStringLiteral("B-2");
        second->log.data.rockSoils.resize(2);
        second->samples.pop_back();
        // Its sample has more specimens, so its laboratory sheet has more specimen rows.
        TSoilPropertyData &specimens = second->samples.front();
        specimens.uniaxial_compressions = {120, 135, 150};
        specimens.fracture_strains = {2.5, 3, 3.5};
        specimens.e50s = {8.5, 9, 9.5};
        form->settingData.data.borings.push_back(second);
        // Dates in the Western calendar, which the date cells read back as they show them.
        form->settingData.chart.gengo.value = false;
        form->RefreshDocumentView();
        form->SelectBoringTab(0);
        form->SetModified(false);
        QApplication::clipboard()->setText(QString());
        form->mpGrundoraClick();
        ASSERT_NE(PreviewForm(), nullptr);
        // The commands act on the focus of the active window, which the preview took.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Every record gets fields of its own that no sheet shows, so that a record that loses them, or takes another
    // one's, shows in the comparison: a reading's drilling status and kind remark, a test's method text, an SPT
    // test's interval counts (adding up to its N), a sample's number, limits and strength lists.
    static void giveHiddenFields(TBoring &boring)
    {
        TBoringLogData &data = boring.log.data;
        int n = 0;
        for (TPoreWaterLevel &reading : data.poreWaterLevels) {
            reading.drillingStateCode = 2;
            reading.drillingState = QStringLiteral("作業中");
            reading.levelKindRemark = QStringLiteral("remark %1").arg(++n);
        }
        for (zandrel::TPermeability &test : data.permeabilities)
            test.method = QStringLiteral("method %1").arg(++n);
        for (zandrel::TSPT &test : data.spts) {
            if (!test.blows1.IsEmpty() || test.totalBlows.IsEmpty() || test.totalPenetration.value != 300)
                continue;
            const std::int32_t third = test.totalBlows.value / 3;
            test.blows1 = zandrel::TSInt(third, zandrel::DefaultOwner);
            test.blows2 = zandrel::TSInt(third, zandrel::DefaultOwner);
            test.blows3 = zandrel::TSInt(test.totalBlows.value - 2 * third, zandrel::DefaultOwner);
            test.penetration1 = zandrel::TSInt(100, zandrel::DefaultOwner);
            test.penetration2 = zandrel::TSInt(100, zandrel::DefaultOwner);
            test.penetration3 = zandrel::TSInt(100, zandrel::DefaultOwner);
        }
        for (TSoilPropertyData &sample : boring.samples) {
            sample.sample_number = ++n;
            sample.liquid_limit = 45.5;
            sample.plastic_limit = 20.5;
            sample.uniaxial_compressions = {120};
            sample.fracture_strains = {2.5};
            sample.e50s = {8.5};
            // A shear test, which the sheet shows in rows the user cannot type into.
            sample.shear_test_code = QStringLiteral("B0521");
            sample.shear_total_angle = 30.5;
            sample.shear_total_strength = 25;
            sample.shear_effective_angle = 33;
            sample.shear_effective_strength = 12.5;
        }
    }

    // Save As to a file of the test's folder, then Open of that file, the preview shown again.
    void saveAndReopen()
    {
        const QString path = folder.filePath(QStringLiteral("model.gdx"));
        // The scale the chart's last layout chose is no edit: the file holds none, and the survey opened lays its
        // chart out anew, as the model's own reopened survey does.
        graph_::TGrundoraGraph &chart = form->settingData.chart;
        if (chart.auto_scale.value)
            chart.scale.value = 0;
        dialogs->saveAnswers << path;
        form->mfSaveAsClick();
        dialogs->openAnswers << QStringList{path};
        form->mfOpenClick();
        // An open closes the preview; the user opens it again, and the commands go to the main window.
        if (!PreviewForm())
            form->mpGrundoraClick();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // 設定 confirmed with the permeability unit changed, the other units as they are.
    void changeUnit(bool centimetre)
    {
        TSetupDialog shown(form.get());
        shown.LoadSettings(form->settingData);
        dialogs->setupAnswers << QList<int>{shown.ParticleSizeTypeRadios->itemIndex(), shown.DensityUnitRadios->itemIndex(),
                                            shown.PressureUnitRadios->itemIndex(), centimetre ? 1 : 0};
        form->msSetup->trigger();
    }

    struct ModelFailure
    {
        std::size_t step = 0; // 1-based
        ModelFault fault;
    };

    // Runs the steps in a fresh window; the first failure.
    std::optional<ModelFailure> runSteps(const std::vector<ModelStep> &steps)
    {
        freshWindow();
        if (HasFatalFailure())
            return ModelFailure{0, {"setup", "the window could not be set up"}};
        SheetModelRun run(*form, *recording, [this] { saveAndReopen(); },
                          [this](bool centimetre) { changeUnit(centimetre); });
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (std::optional<ModelFault> fault = run.run(steps[i]))
                return ModelFailure{i + 1, *fault};
        }
        return std::nullopt;
    }

};

TEST_P(SheetModel, EveryStepKeepsSheetsBoringUndoAndChartInAgreement)
{
    const std::uint32_t seed = GetParam();
    std::vector<ModelStep> steps = randomSteps(seed, modelSetting("GRUNDORA_MODEL_STEPS", kModelStepsPerSeed));
    const std::optional<ModelFailure> failure = runSteps(steps);
    if (!failure)
        return;
    ASSERT_NE(failure->step, 0u) << failure->fault.text;
    // Shrunk to sequences that fail the same check; the steps after the failing one play no part.
    // Told before the shrinking, which replays the sequence many times over on a long run.
    std::fprintf(stderr, "seed %u: check \"%s\" fails at step %zu: %s\n", unsigned(seed), failure->fault.check.c_str(),
                 failure->step, failure->fault.text.c_str());
    for (std::size_t i = failure->step > 8 ? failure->step - 8 : 0; i < failure->step; ++i)
        std::fprintf(stderr, "  step %zu: %s\n", i + 1, describeStep(steps[i]).c_str());
    steps.resize(failure->step);
    const std::string check = failure->fault.check;
    const std::vector<ModelStep> shrunk = shrinkSteps(
        steps,
        [&](const std::vector<ModelStep> &candidate) {
            const std::optional<ModelFailure> again = runSteps(candidate);
            const bool fails = again && again->fault.check == check;
            // A long shrinking shows that it goes on, and where it stands.
            std::fprintf(stderr, "seed %u: shrinking, %zu steps %s\n", unsigned(seed), candidate.size(),
                         fails ? "fail" : "pass");
            return fails;
        },
        modelSetting("GRUNDORA_MODEL_SHRINK_TRIES", kModelShrinkTries));
    const std::optional<ModelFailure> last = runSteps(shrunk);
    ADD_FAILURE() << "check \"" << check << "\" fails at step " << failure->step << " of seed " << seed
                  << "; shrunk from " << steps.size() << " steps:\n"
                  << describeSequence(seed, shrunk) << "fails at step " << (last ? last->step : 0) << ": "
                  << (last ? last->fault.text : failure->fault.text);
}

// Sequences that longer runs (GRUNDORA_MODEL_STEPS) failed on, shrunk, kept so that CI replays them.
TEST_F(SheetModel, SequencesLongerRunsFailedOnKeepEverythingInAgreement)
{
    const auto step = [](ModelCommand command, ModelSheet sheet, int row, int column, int rows = 1, int columns = 1) {
        ModelStep made;
        made.command = command;
        made.sheet = sheet;
        made.row = row;
        made.column = column;
        made.rows = rows;
        made.columns = columns;
        return made;
    };
    const auto typed = [&](ModelSheet sheet, int row, int column, const char *text) {
        ModelStep made = step(ModelCommand::Typed, sheet, row, column);
        made.text = QString::fromUtf8(text);
        return made;
    };
    const auto clickAway = [&](ModelSheet sheet, int row, int column, const char *text, int clickRow, int clickColumn,
                               const char *clickText) {
        ModelStep made = typed(sheet, row, column, text);
        made.command = ModelCommand::ClickAway;
        made.clickRow = clickRow;
        made.clickColumn = clickColumn;
        made.clickText = QString::fromUtf8(clickText);
        return made;
    };
    const auto pasted = [&](ModelSheet sheet, int row, int column, const char *text) {
        ModelStep made = typed(sheet, row, column, text);
        made.command = ModelCommand::PasteText;
        return made;
    };
    const auto chose = [&](ModelSheet sheet, int row, int column, const char *item) {
        ModelStep made = typed(sheet, row, column, item);
        made.command = ModelCommand::Combo;
        return made;
    };
    // A gesture at clickRow, clickColumn after text typed at row, column and left in its editor.
    const auto gesture = [&](ModelCommand command, ModelSheet sheet, int row, int column, const char *text,
                             int clickRow, int clickColumn) {
        ModelStep made = typed(sheet, row, column, text);
        made.command = command;
        made.editorOpen = true;
        made.clickRow = clickRow;
        made.clickColumn = clickColumn;
        return made;
    };
    const auto doubleClick = [&](ModelSheet sheet, int row, int column, const char *text, int clickRow,
                                 int clickColumn, const char *clickText) {
        ModelStep made = gesture(ModelCommand::DoubleClick, sheet, row, column, text, clickRow, clickColumn);
        made.clickText = QString::fromUtf8(clickText);
        return made;
    };
    const auto rightClick = [&](ModelSheet sheet, int row, int column, const char *text, int clickRow,
                                int clickColumn, ModelPopupItem item) {
        ModelStep made = gesture(ModelCommand::RightClick, sheet, row, column, text, clickRow, clickColumn);
        made.popupItem = item;
        return made;
    };
    const auto drag = [&](ModelSheet sheet, int row, int column, const char *text, int clickRow, int clickColumn,
                          int endRow, int endColumn) {
        ModelStep made = gesture(ModelCommand::Drag, sheet, row, column, text, clickRow, clickColumn);
        made.endRow = endRow;
        made.endColumn = endColumn;
        return made;
    };
    const auto takeRows = [&](ModelSheet sheet, bool cut, int row, int rows, bool otherBoring, int pastedAt) {
        ModelStep made = step(ModelCommand::TakeRows, sheet, row, 1, rows);
        made.cut = cut;
        made.otherBoring = otherBoring;
        made.clickRow = pastedAt;
        return made;
    };
    // A drag down a column from a row to another, nothing being edited, then Delete.
    const auto columnDrag = [&](ModelSheet sheet, int column, int fromRow, int toRow) {
        ModelStep made = drag(sheet, fromRow, column, "", fromRow, column, toRow, column);
        made.editorOpen = false;
        return made;
    };
    const auto keys = [&](ModelCommand command, ModelSheet sheet, int row, int column, const char *text) {
        ModelStep made = typed(sheet, row, column, text);
        made.command = command;
        return made;
    };
    const auto headerKeys = [&](ModelSheet sheet, int header, int row, int column, const char *text) {
        ModelStep made = keys(ModelCommand::HeaderClickKeys, sheet, row, column, text);
        made.clickRow = header;
        return made;
    };
    const auto f2Keys = [&](ModelSheet sheet, int row, int column, const char *text) {
        ModelStep made = keys(ModelCommand::ClickKeys, sheet, row, column, text);
        made.f2 = true;
        return made;
    };
    const auto refusedThenSheet = [&](ModelSheet sheet, int row, int column, const char *refused, ModelSheet other,
                                      int clickRow, int clickColumn, const char *text) {
        ModelStep made = typed(sheet, row, column, refused);
        made.command = ModelCommand::RefusedThenSheet;
        made.clickSheet = other;
        made.clickRow = clickRow;
        made.clickColumn = clickColumn;
        made.clickText = QString::fromUtf8(text);
        return made;
    };
    const auto clearReadOnly = [&](int code, int rows, int column, int columns, bool cut) {
        ModelStep made = step(ModelCommand::ClearReadOnly, ModelSheet::Test, code, column, rows, columns);
        made.cut = cut;
        return made;
    };
    const auto takeColumn = [&](bool cut, int column, bool otherBoring, int pastedAt) {
        ModelStep made = step(ModelCommand::TakeColumn, ModelSheet::Test, testsheet::SampleName, column);
        made.cut = cut;
        made.otherBoring = otherBoring;
        made.clickColumn = pastedAt;
        return made;
    };
    const auto headerThenCell = [&](ModelSheet sheet, int header, int clickRow, int clickColumn, bool shift) {
        ModelStep made = step(ModelCommand::HeaderThenCell, sheet, header, 1);
        made.clickRow = clickRow;
        made.clickColumn = clickColumn;
        made.shiftClick = shift;
        return made;
    };
    const struct
    {
        const char *name;
        std::vector<ModelStep> steps;
    } cases[] = {
        // Seed 27 of 2,000 steps: the commit grew the view's range while the view stood at its end, and the
        // click read the row below the one under the pointer.
        {"two tests deleted, a row inserted, a new test's bottom typed, a click into the last row, 6 typed",
         {step(ModelCommand::DeleteRow, ModelSheet::Permeability, 6, 1, 2),
          step(ModelCommand::InsertRow, ModelSheet::Permeability, 7, 1),
          clickAway(ModelSheet::Permeability, 5, 2, "2", 7, 1, "6")}},
        {"a new layer's depth typed, the view at the top, a click into a layer the commit moves",
         {[&] {
              ModelStep made = clickAway(ModelSheet::Soil, 7, 1, "0.4", 2, 2, "砂礫");
              made.scroll = ModelScroll::Top;
              return made;
          }()}},
        // Header gestures select what the user pointed at.
        {"layers cut after a press on a header dragged over the others",
         {[&] {
              ModelStep made = takeRows(ModelSheet::Soil, true, 1, 3, false, 6);
              made.pressDrag = true;
              return made;
          }()}},
        {"a reading's header clicked, Ctrl+click on another reading's level, Delete",
         {headerThenCell(ModelSheet::Water, 1, 3, 2, false)}},
        {"a test's header clicked, Shift+click on another test's bottom, Delete",
         {headerThenCell(ModelSheet::Permeability, 1, 2, 2, true)}},
        // A pasted line's cells land on their row together: an SPT test whose cells the text empties on the way
        // keeps its record with its interval counts (seed 22 of 1,500 steps).
        {"permeability rows cut by their headers and pasted as text at an SPT test's header",
         {[&] {
              ModelStep made = doubleClick(ModelSheet::Permeability, 1, 1, "", 2, 1, "");
              made.editorOpen = false;
              return made;
          }(),
          rightClick(ModelSheet::Permeability, 3, 2, "", 2, 2, ModelPopupItem::Cut),
          takeRows(ModelSheet::Permeability, true, 2, 2, false, 5), step(ModelCommand::PasteRows, ModelSheet::Spt, 3, 1)}},
        // Keys and clicks as the window system gives them: a key acts on the cell the cursor is on, a click on a
        // cell after a header click acts on that cell.
        {"an SPT test's header clicked, its N cell clicked, 15 typed", {headerKeys(ModelSheet::Spt, 2, 2, 2, "15")}},
        {"a layer's header clicked, its name clicked, a name typed", {headerKeys(ModelSheet::Soil, 3, 3, 2, "盛土")}},
        {"a layer's header clicked, another layer's depth clicked, 7 typed", {headerKeys(ModelSheet::Soil, 1, 3, 1, "7")}},
        {"a click on the current depth cell, 12.5 typed at once", {keys(ModelCommand::ClickKeys, ModelSheet::Soil, 4, 1, "12.5")}},
        {"a click on the current date cell, F2 at once, a date typed", {f2Keys(ModelSheet::Water, 2, 1, "2020/01/15")}},
        // Seeds 5 and 12 of 1,000 steps: the popup, closing, left no window the focus, and a name an input method
        // then committed was lost.
        {"行削除 from a row header's popup, a click on the current cell of an empty row, a name typed at once",
         {[&] {
              ModelStep made = rightClick(ModelSheet::Soil, 1, 1, "", 3, 0, ModelPopupItem::DeleteRow);
              made.editorOpen = false;
              return made;
          }(),
          keys(ModelCommand::ClickKeys, ModelSheet::Soil, 4, 2, "盛土")}},
        {"行挿入 from a row header's popup, a click on the current cell of an empty row, a name typed at once",
         {[&] {
              ModelStep made = rightClick(ModelSheet::Soil, 1, 1, "", 3, 0, ModelPopupItem::InsertRow);
              made.editorOpen = false;
              return made;
          }(),
          keys(ModelCommand::ClickKeys, ModelSheet::Soil, 7, 2, "盛土")}},
        // Seed 1 of 1,000 steps: the same after a cell's popup, the name typed after a row header and a cell clicked.
        {"an editor left open, 貼り付け from a cell's popup, a row header clicked, a name clicked, a name typed",
         {rightClick(ModelSheet::Soil, 5, 1, "", 2, 1, ModelPopupItem::Paste), headerKeys(ModelSheet::Soil, 7, 1, 2, "盛土")}},
        {"a click on the current sample name, F2 at once, the name emptied", {f2Keys(ModelSheet::Test, testsheet::SampleName, 4, "")}},
        {"a refused water level, a click into a layer's name, the level typed",
         {refusedThenSheet(ModelSheet::Water, 1, 2, "99999", ModelSheet::Soil, 2, 2, "3.25")}},
        {"a refused date, a click into an SPT test's start depth, the date typed",
         {refusedThenSheet(ModelSheet::Water, 2, 1, "2019/02/30", ModelSheet::Spt, 3, 1, "2020/01/15")}},
        {"a refused bottom, a click into a layer's depth, the bottom typed",
         {refusedThenSheet(ModelSheet::Permeability, 1, 2, "40000", ModelSheet::Soil, 2, 1, "3.5")}},
        {"a refused N value, a click into a permeability test's bottom, the N typed",
         {refusedThenSheet(ModelSheet::Spt, 2, 2, "x", ModelSheet::Permeability, 3, 2, "12")}},
        // A drag down a column then Delete: the sheet, the boring and the file agree.
        {"a drag over the layers' names, Delete", {columnDrag(ModelSheet::Soil, 2, 1, 4)}},
        {"a drag over the readings' kinds, Delete", {columnDrag(ModelSheet::Water, 3, 1, 3)}},
        {"a drag over the tests' coefficients, Delete", {columnDrag(ModelSheet::Permeability, 4, 1, 3)}},
        {"a drag over the SPT tests' remarks, Delete", {columnDrag(ModelSheet::Spt, 3, 1, 3)}},
        // Cells the user cannot type into stay as they are.
        {"the shear rows of two samples deleted", {clearReadOnly(testsheet::ShearTestCondition, 5, 4, 2, false)}},
        {"the shear rows of a sample cut", {clearReadOnly(testsheet::ShearTotalAngle, 3, 4, 1, true)}},
        // A carried row or column is its record wherever it lands.
        {"a permeability test copied by its header, the unit changed, pasted into an empty row",
         {[&] {
              ModelStep made = takeRows(ModelSheet::Permeability, false, 1, 1, false, 6);
              made.unitChange = true;
              return made;
          }()}},
        {"permeability tests cut, the unit changed, pasted into the other boring",
         {[&] {
              ModelStep made = takeRows(ModelSheet::Permeability, true, 2, 2, true, 4);
              made.unitChange = true;
              return made;
          }()}},
        {"a sample of one specimen copied into the other boring, whose sample has three",
         {takeColumn(false, 4, true, 5), takeColumn(false, 4, false, 4)}},
        {"a sample of three specimens cut, pasted over a sample of one in the other boring",
         {step(ModelCommand::SwitchBoring, ModelSheet::Soil, 1, 1), takeColumn(true, 4, true, 5)}},
        // A whole column cut moves its sample, the shear test the user cannot type included: nothing of it stays
        // behind (seeds 6 and 2 of 1,000 steps).
        {"a sample column cut by its header and pasted over the sample beside it", {takeColumn(true, 5, false, 4)}},
        // Seed 1 of 1,000 steps: a sample column's text pasted at a permeability test's header keeps the decimals
        // it gives, as any pasted text does.
        {"計算, a sample column copied into the other boring, its text pasted at a test's header",
         {step(ModelCommand::Calculate, ModelSheet::Test, 1, 1), typed(ModelSheet::Spt, 7, 1, "1.25"),
          takeColumn(false, 4, true, 4), columnDrag(ModelSheet::Spt, 1, 6, 7),
          step(ModelCommand::PasteRows, ModelSheet::Permeability, 3, 1)}},
        // Seed 4 of 1,000 steps: the shear test lost in the survey saved after a Delete over its rows.
        {"a test cut, the unit changed, pasted into the other boring; its sample's shear rows deleted; saved and opened",
         {[&] {
              ModelStep made = takeRows(ModelSheet::Permeability, true, 3, 1, true, 7);
              made.unitChange = true;
              return made;
          }(),
          clearReadOnly(testsheet::ShearEffectiveAngle, 2, 4, 1, false), step(ModelCommand::SaveReopen, ModelSheet::Soil, 1, 1)}},
        {"a sample column cut, pasted into the other boring, the first boring shown again",
         {takeColumn(true, 4, true, 4), step(ModelCommand::SwitchBoring, ModelSheet::Soil, 1, 1)}},
        // Seed 73 of 2,000 steps: the copied column pasted again over the copy it gave is a step of its own, even
        // with every text as it was, which the undo takes back alone.
        {"a sample column copied into the other boring, pasted again at its first field, 元に戻す from the menu",
         {takeColumn(false, 5, true, 5), step(ModelCommand::Paste, ModelSheet::Test, testsheet::SampleName, 5),
          step(ModelCommand::UndoMenu, ModelSheet::Test, 1, 1)}},
        {"laboratory cells pasted into the SPT sheet, then the other boring",
         {step(ModelCommand::CopyCells, ModelSheet::Test, 5, 4, 2, 2), step(ModelCommand::Paste, ModelSheet::Spt, 3, 1),
          step(ModelCommand::SwitchBoring, ModelSheet::Soil, 1, 1)}},
        // Each of the following lost or moved fields no sheet shows, or left a refused text in its cell.
        {"a name typed into a new laboratory column", {typed(ModelSheet::Test, testsheet::SampleName, 6, "T-9")}},
        {"a permeability test's bottom corrected", {typed(ModelSheet::Permeability, 1, 2, "8")}},
        {"a water reading's level corrected", {typed(ModelSheet::Water, 3, 2, "0.8")}},
        {"an impossible date typed over a reading's date", {typed(ModelSheet::Water, 2, 1, "2019/02/30")}},
        {"a date typed into a new row, a click into a reading's level, a refused level",
         {clickAway(ModelSheet::Water, 7, 1, "2020/01/15", 3, 2, "x")}},
        {"an SPT test's start depth corrected", {typed(ModelSheet::Spt, 2, 1, "1.25")}},
        {"an SPT test's N value corrected", {typed(ModelSheet::Spt, 4, 2, "12")}},
        {"a remark emptied, a click into another test's start depth",
         {clickAway(ModelSheet::Spt, 1, 3, "", 6, 1, "1.25")}},
        {"a layer's depth typed, a click into the name of a layer the commit moves",
         {clickAway(ModelSheet::Soil, 1, 1, "6", 2, 2, "玉石")}},
        {"a new test between the tests and an empty row, its bottom changed, a click into a test's row it moves",
         {typed(ModelSheet::Permeability, 5, 2, "2"), clickAway(ModelSheet::Permeability, 2, 2, "8", 3, 2, "2")}},
        {"a new test's bottom typed, a click into an empty row below the rows it moved",
         {clickAway(ModelSheet::Permeability, 7, 2, "2", 4, 4, "1.5E-05")}},
        {"a new test's bottom typed, a click into a test's row it moved",
         {clickAway(ModelSheet::Permeability, 7, 2, "2", 4, 2, "8")}},
        {"a level no stored depth holds typed over a reading's level", {typed(ModelSheet::Water, 1, 2, "99999")}},
        {"a text that is no level typed into an empty row", {typed(ModelSheet::Water, 5, 2, "x")}},
        {"another method chosen for a test", {chose(ModelSheet::Permeability, 2, 3, "その他")}},
        {"a test's method cut", {step(ModelCommand::CutCells, ModelSheet::Permeability, 1, 3)}},
        // Seed 14 of 400 steps: the model rounded a four-digit coefficient the sheet refuses.
        {"coefficients of four significant digits typed and pasted",
         {typed(ModelSheet::Permeability, 2, 4, "1.476E-05"), pasted(ModelSheet::Permeability, 7, 4, "1.476\n2.65")}},
        {"a permeability coefficient pasted into a water level",
         {step(ModelCommand::CopyCells, ModelSheet::Permeability, 3, 4, 3, 1), step(ModelCommand::Paste, ModelSheet::Water, 5, 2)}},
        {"two tests' bottoms deleted, a method chosen in an empty row, a row inserted, an empty paste",
         {step(ModelCommand::DeleteCells, ModelSheet::Permeability, 1, 2, 2, 1), chose(ModelSheet::Permeability, 7, 3, "回復法"),
          step(ModelCommand::InsertRow, ModelSheet::Permeability, 2, 1), step(ModelCommand::Paste, ModelSheet::Permeability, 4, 4)}},
        {"a mud-water reading's kind pasted over with dates",
         {chose(ModelSheet::Water, 5, 3, "泥水位"), pasted(ModelSheet::Water, 4, 3, "2018/03/03\t0.5\n2018/03/04\t0.7")}},
        {"two readings pasted into the kind and draw columns, then cut",
         {pasted(ModelSheet::Water, 4, 3, "2018/03/03\t0.5\n2018/03/04\t0.7"),
          step(ModelCommand::CutCells, ModelSheet::Water, 4, 3, 3, 2)}},
        {"rows deleted, an edit closed by a click into a row the deletions took away",
         {step(ModelCommand::DeleteRow, ModelSheet::Permeability, 1, 1, 2),
          step(ModelCommand::DeleteRow, ModelSheet::Permeability, 3, 1),
          clickAway(ModelSheet::Permeability, 5, 2, "", 7, 1, "2.5")}},
        {"a row deleted and taken back, an N value emptied, a click into the first test's start depth",
         {step(ModelCommand::DeleteRow, ModelSheet::Spt, 7, 1), step(ModelCommand::UndoKey, ModelSheet::Water, 1, 1),
          step(ModelCommand::UndoKey, ModelSheet::Spt, 1, 1), clickAway(ModelSheet::Spt, 4, 2, "", 1, 1, "2.15")}},
        {"rows deleted, a level typed, a click into the last row's date, Return appending a row, two undos",
         {step(ModelCommand::DeleteRow, ModelSheet::Water, 6, 1, 2),
          clickAway(ModelSheet::Water, 1, 2, "3.25", 7, 1, "2021/05/06"), step(ModelCommand::UndoMenu, ModelSheet::Water, 1, 1),
          step(ModelCommand::UndoMenu, ModelSheet::Water, 1, 1)}},
        {"計算, the survey saved and opened, a void ratio deleted and worked out again from the dry density read back",
         {step(ModelCommand::Calculate, ModelSheet::Test, 1, 1), step(ModelCommand::SaveReopen, ModelSheet::Soil, 1, 1),
          step(ModelCommand::DeleteCells, ModelSheet::Test, testsheet::VoidRatio, 4),
          step(ModelCommand::Calculate, ModelSheet::Test, 1, 1)}},
        {"a name typed into an empty row, emptied, a click into another empty row, the name typed there",
         {typed(ModelSheet::Soil, 5, 2, "砂礫"), clickAway(ModelSheet::Soil, 5, 2, "", 7, 2, "砂礫")}},
        {"an N value typed, a click into the last row, a refused N, Return appending a row, two undos",
         {step(ModelCommand::DeleteRow, ModelSheet::Spt, 4, 1, 8), step(ModelCommand::DeleteRow, ModelSheet::Spt, 4, 1, 5),
          clickAway(ModelSheet::Spt, 2, 2, "50", 7, 2, "5/300000000"),
          step(ModelCommand::UndoKey, ModelSheet::Spt, 1, 1), step(ModelCommand::UndoMenu, ModelSheet::Spt, 1, 1)}},
        {"a level above the ground pasted into the water sheet, and typed",
         {pasted(ModelSheet::Water, 3, 2, "40.0\n-0.811"), typed(ModelSheet::Water, 1, 2, "-1.25")}},
        // Rows moved or copied through the clipboard keep every field of their records; gestures whose press
        // commits an edit that moves rows land on the record pointed at; a new reading keeps the kind its cell
        // shows.
        {"a layer with its symbol cut by its header and pasted into an empty row",
         {takeRows(ModelSheet::Soil, true, 1, 1, false, 6)}},
        {"two layers copied into the other boring, an SPT test cut and pasted back into its row",
         {takeRows(ModelSheet::Soil, false, 1, 2, true, 3), takeRows(ModelSheet::Spt, true, 2, 1, false, 2)}},
        {"water readings cut, the other boring shown, pasted there", {takeRows(ModelSheet::Water, true, 1, 2, true, 4)}},
        {"a layer's depth typed, a double-click on the name of a layer the commit moves",
         {doubleClick(ModelSheet::Soil, 1, 1, "6", 2, 2, "玉石")}},
        {"a layer's depth typed, a right-click on the header of a layer the commit moves, 行削除",
         {rightClick(ModelSheet::Soil, 1, 1, "6", 2, 0, ModelPopupItem::DeleteRow)}},
        {"a layer's depth typed, a drag from the name of a layer the commit moves, Delete",
         {drag(ModelSheet::Soil, 1, 1, "6", 2, 2, 3, 2)}},
        {"a date typed into an empty row of the water sheet", {typed(ModelSheet::Water, 5, 1, "2021/05/06")}},
        {"貼り付け from a cell's popup, the survey saved and opened again",
         {[&] {
              ModelStep made = rightClick(ModelSheet::Soil, 1, 1, "", 2, 2, ModelPopupItem::Paste);
              made.editorOpen = false;
              return made;
          }(),
          step(ModelCommand::SaveReopen, ModelSheet::Soil, 1, 1)}},
        {"a text of a layer pasted over a date and a level, which take a month and day alone",
         {pasted(ModelSheet::Soil, 6, 2, "5.5\t砂礫"), step(ModelCommand::Paste, ModelSheet::Water, 5, 1)}},
        // Seed 31 of 2,000 steps: a sample column emptied by typing went at once, the columns after it moving up,
        // where the model kept an empty column in its place; the next edit of that column went to the sample the
        // sheet shows there (its bottom depth with it), not to a new one.
        {"a column copied into the other boring, a column inserted, \"1.9\" pasted into a field of it, that field "
         "emptied, a field of the column moved into its place edited",
         {[&] {
              ModelStep made = step(ModelCommand::TakeColumn, ModelSheet::Test, testsheet::SampleName, 4);
              made.clickColumn = 5;
              made.otherBoring = true;
              return made;
          }(),
          step(ModelCommand::InsertColumn, ModelSheet::Test, testsheet::SampleName, 4),
          pasted(ModelSheet::Test, testsheet::DryDensity, 4, "1.9\n"), typed(ModelSheet::Test, testsheet::DryDensity, 4, ""),
          [&] {
              ModelStep made = typed(ModelSheet::Test, testsheet::Silt, 4, "15");
              made.command = ModelCommand::ClickKeys;
              made.f2 = true;
              return made;
          }()}},
        // Seed 51 of 2,000 steps: the run set the first cell of an edit by code after rows selected by their
        // headers, a state no user reaches; the user clicks it.
        {"tests' rows selected by a drag over their headers and a Shift+click, Delete; a bottom typed, a click into "
         "another row's bottom, 8 typed",
         {[&] {
              ModelStep made = step(ModelCommand::HeaderSelect, ModelSheet::Permeability, 3, 1);
              made.endRow = 4;
              made.follow = ModelFollow::ShiftHeader;
              made.clickRow = 7;
              return made;
          }(),
          clickAway(ModelSheet::Permeability, 1, 2, "2", 4, 2, "8")}},
        // A layer whose name is emptied stays, nameless, as its row shows it.
        {"a layer pasted into the other boring, its name deleted, the same text pasted at the header of the row above",
         {step(ModelCommand::SwitchBoring, ModelSheet::Soil, 1, 1), pasted(ModelSheet::Soil, 6, 1, "9\t砂"),
          step(ModelCommand::DeleteCells, ModelSheet::Soil, 5, 2, 2, 2), step(ModelCommand::PasteRows, ModelSheet::Soil, 5, 1)}},
        // Seed 140 of 2,000 steps: a sample's depths of three decimals came back from the saved survey cut to two,
        // and its name, pasted, was drawn at another middle depth.
        {"a new sample's depths typed with a third decimal, a name pasted at its first field",
         {typed(ModelSheet::Test, testsheet::TopDepth, 6, "1.825"),
          typed(ModelSheet::Test, testsheet::BottomDepth, 6, "3.999"),
          pasted(ModelSheet::Test, testsheet::SampleName, 6, "シルト混じり砂")}},
    };
    for (const auto &c : cases) {
        const std::optional<ModelFailure> failure = runSteps(c.steps);
        EXPECT_FALSE(failure) << c.name << ": check \"" << failure->fault.check << "\" fails at step "
                              << failure->step << ": " << failure->fault.text;
    }
}

// Sequences of the edit commands with an editor open or a tab bar focused, of header drags, of clicks after a
// commit in a scrolled view and of closes after a refused text (sheetmodeledits.cpp), kept so that CI replays them.
TEST_F(SheetModel, EditCommandsTabsHeaderDragsAndClosesKeepEverythingInAgreement)
{
    const auto typed = [](ModelSheet sheet, int row, int column, const char *text) {
        ModelStep made;
        made.command = ModelCommand::Typed;
        made.sheet = sheet;
        made.row = row;
        made.column = column;
        made.text = QString::fromUtf8(text);
        return made;
    };
    const auto editor = [&](ModelSheet sheet, int row, int column, const char *text, ModelSelection selection,
                            ModelEdit edit, ModelWay way, int leaveKey) {
        ModelStep made = typed(sheet, row, column, text);
        made.command = ModelCommand::EditorCommand;
        made.selection = selection;
        made.edit = edit;
        made.way = way;
        made.leaveKey = leaveKey;
        made.clickText = QStringLiteral("2");
        return made;
    };
    const auto undoMenu = [&] {
        ModelStep made = typed(ModelSheet::Permeability, 1, 1, "");
        made.command = ModelCommand::UndoMenu;
        return made;
    };
    const struct
    {
        const char *name;
        std::vector<ModelStep> steps;
    } cases[] = {
        // Seed 5 of 200 steps: 元に戻す from the Edit menu undid the sheet's last step under an editor holding typed
        // text, which Enter then committed into the sheet undone.
        {"a layer's name typed; a depth typed into an editor, 元に戻す from the Edit menu, Enter",
         {typed(ModelSheet::Soil, 5, 2, "砂礫"),
          editor(ModelSheet::Soil, 1, 1, "1.5", ModelSelection::ShiftHome, ModelEdit::Undo, ModelWay::Menu, Qt::Key_Return)}},
        {"a level typed into an editor, 元に戻す from the Edit menu, Escape",
         {typed(ModelSheet::Water, 2, 2, "3.25"),
          editor(ModelSheet::Water, 1, 2, "0.8", ModelSelection::None, ModelEdit::Undo, ModelWay::Menu, Qt::Key_Escape)}},
        // The editor's own popup: its items are found by their text (Qt shows no key beside an item whose key the
        // window holds as a shortcut), and the popup deletes itself once an item is chosen.
        {"a level typed into an editor and selected, コピー from the editor's popup, Escape",
         {editor(ModelSheet::Water, 2, 2, "0.8", ModelSelection::All, ModelEdit::Copy, ModelWay::Popup, Qt::Key_Escape)}},
        {"a name typed into an editor, 元に戻す from the editor's popup, Escape",
         {editor(ModelSheet::Soil, 1, 2, "粘土", ModelSelection::None, ModelEdit::Undo, ModelWay::Popup, Qt::Key_Escape)}},
        // Seed 12 of 2,000 steps: the layer holds the third decimal a paste gave its depth while the cell shows two;
        // the model took the cell's unchanged look for no change.
        {"a layer's depth typed into its editor with a third decimal pasted, Enter; its name typed",
         {editor(ModelSheet::Soil, 5, 1, "7.25", ModelSelection::None, ModelEdit::Paste, ModelWay::Key, Qt::Key_Return),
          typed(ModelSheet::Soil, 5, 2, "粘土")}},
        {"a layer's depth 0.25 typed again in its editor with a third decimal pasted, Enter",
         {editor(ModelSheet::Soil, 1, 1, "0.25", ModelSelection::None, ModelEdit::Paste, ModelWay::Key, Qt::Key_Return)}},
        // A header field's text taken by commands and given back by an undo is what the boring holds.
        {"孔番: AB12 typed, Ctrl+A and Ctrl+C, Delete, Ctrl+V, Ctrl+X, Ctrl+Z by key, Tab", {[&] {
              ModelStep made = typed(ModelSheet::Soil, 1, 1, "AB12");
              made.command = ModelCommand::HeaderCommand;
              made.headerField = ModelHeaderField::BoringName;
              made.clickText = QStringLiteral("B-3");
              for (ModelEdit edit : {ModelEdit::Copy, ModelEdit::Delete, ModelEdit::Paste, ModelEdit::Cut, ModelEdit::Undo})
                  made.fieldCommands.push_back({edit, ModelWay::Key});
              return made;
          }()}},
        // The Edit menu opened by its keys acts on the editor that had the focus.
        {"a layer's name typed into an editor, 元に戻す by Alt+E and its access key, Escape",
         {typed(ModelSheet::Soil, 5, 2, "砂礫"),
          [&] {
              ModelStep made = editor(ModelSheet::Soil, 1, 2, "粘土", ModelSelection::None, ModelEdit::Undo,
                                      ModelWay::MenuKeys, Qt::Key_Escape);
              return made;
          }()}},
        // A copy of the whole sheet holds its cells and no header caption.
        {"the soil sheet: a click at a name, Ctrl+A, コピー from the Edit menu, Ctrl+V at the first cell", {[&] {
              ModelStep made = typed(ModelSheet::Soil, 2, 2, "");
              made.command = ModelCommand::SelectAllCopy;
              made.edit = ModelEdit::Copy;
              made.way = ModelWay::Menu;
              return made;
          }()}},
        // Seed 21 of 2,000 steps: the laboratory sheet's whole copy pasted at its first cell over an inserted
        // column, then undone.
        {"the laboratory sheet: a column inserted, Ctrl+A, コピー from the Edit menu, Ctrl+V at the first cell, "
         "元に戻す",
         {[&] {
              ModelStep made = typed(ModelSheet::Test, testsheet::SampleName, 4, "");
              made.command = ModelCommand::InsertColumn;
              return made;
          }(),
          [&] {
              ModelStep made = typed(ModelSheet::Test, 1, 4, "");
              made.command = ModelCommand::SelectAllCopy;
              made.edit = ModelEdit::Copy;
              made.way = ModelWay::Menu;
              return made;
          }(),
          [&] {
              ModelStep made = typed(ModelSheet::Test, 1, 1, "");
              made.command = ModelCommand::UndoMenu;
              return made;
          }()}},
        // Seeds 42, 75, 84, 111, 125, 126 and 136 of 2,000 steps: the laboratory sheet's copy takes the clipboard
        // from the layers copied before, and a paste at a layer's header pastes its text.
        {"layers copied by their headers; the laboratory sheet: Ctrl+A, Ctrl+C, Ctrl+V at the first cell; a paste "
         "at a layer's header",
         {[&] {
              ModelStep made = typed(ModelSheet::Soil, 1, 1, "");
              made.command = ModelCommand::CopyRows;
              made.rows = 2;
              return made;
          }(),
          [&] {
              ModelStep made = typed(ModelSheet::Test, testsheet::SampleName, 4, "");
              made.command = ModelCommand::SelectAllCopy;
              made.edit = ModelEdit::Copy;
              made.way = ModelWay::Key;
              return made;
          }(),
          [&] {
              ModelStep made = typed(ModelSheet::Soil, 5, 1, "");
              made.command = ModelCommand::PasteRows;
              return made;
          }()}},
        // A date is read whole or refused; a day of three digits is still a day.
        {"dates with parts to spare typed into the water sheet",
         {typed(ModelSheet::Water, 2, 1, "2019/06/01/5"), typed(ModelSheet::Water, 3, 1, "2019年6月1日です"),
          typed(ModelSheet::Water, 5, 1, "令和元2年6月1日"), typed(ModelSheet::Water, 1, 1, "2019/06/012")}},
        // Seed 10: a minus typed over the whole text of 標高 was refused, the caret standing at the end.
        {"a click into 標高, -1.25 typed over its text, Ctrl+A, 削除 from the Edit menu, Tab", {[&] {
              ModelStep made = typed(ModelSheet::Soil, 1, 1, "-1.25");
              made.command = ModelCommand::HeaderCommand;
              made.headerField = ModelHeaderField::Elevation;
              made.clickText = QStringLiteral("12.5");
              made.fieldCommands.push_back({ModelEdit::Delete, ModelWay::Menu});
              return made;
          }()}},
        // Tab was taken for a refused character in 標高 and left the focus there; the hole mouth's elevation
        // followed the height only at the next store.
        {"a click into 標高, a height typed, Tab", {[&] {
              ModelStep made = typed(ModelSheet::Soil, 1, 1, "12.5");
              made.command = ModelCommand::HeaderCommand;
              made.headerField = ModelHeaderField::Elevation;
              made.clickText = QStringLiteral("3");
              return made;
          }()}},
        // A header text that does not read stops 孔の追加 with the field's message; the text typed then is stored.
        {"標高: abc typed, 孔の追加 by a click on 編集, refused; 12.5 typed, Tab", {[&] {
              ModelStep made = typed(ModelSheet::Soil, 1, 1, "12.5");
              made.command = ModelCommand::RefusedHeader;
              made.headerField = ModelHeaderField::Elevation;
              made.refusedText = QStringLiteral("abc");
              made.clickText = QStringLiteral("12.5");
              made.way = ModelWay::Menu;
              return made;
          }()}},
        {"調査開始日: 2019/02/30 typed, 孔の追加 by Alt+E and its access key, refused; emptied, Tab", {[&] {
              ModelStep made = typed(ModelSheet::Soil, 1, 1, "");
              made.command = ModelCommand::RefusedHeader;
              made.headerField = ModelHeaderField::StartDate;
              made.refusedText = QStringLiteral("2019/02/30");
              made.clickText = QStringLiteral("2019/06/01");
              made.way = ModelWay::MenuKeys;
              return made;
          }()}},
        // A menu closed by Escape gives the next key back to where the caret was: a header field, a cell's editor,
        // the sheet (where the key opens the editor).
        {"孔番: AB1 typed, F10, Escape, 2 typed, Tab", {[&] {
              ModelStep made = typed(ModelSheet::Soil, 1, 1, "AB12");
              made.command = ModelCommand::MenuEscape;
              made.inField = true;
              made.escapedMenu = ModelMenuOpening::F10;
              made.clickText = QStringLiteral("AB12");
              return made;
          }()}},
        {"a click on the current name cell, 粘 typed, a click on 編集, Escape, 土 typed, Enter", {[&] {
              ModelStep made = typed(ModelSheet::Soil, 2, 2, "粘土");
              made.command = ModelCommand::MenuEscape;
              made.escapedMenu = ModelMenuOpening::Click;
              return made;
          }()}},
        {"a click on the current depth cell, Alt+E, Escape, 5 typed, Enter", {[&] {
              ModelStep made = typed(ModelSheet::Soil, 3, 1, "5");
              made.command = ModelCommand::MenuEscape;
              made.escapedMenu = ModelMenuOpening::AltE;
              return made;
          }()}},
        // Seed 108 of 2,000 steps: the commit put the test in its place in order, the last row, the cursor with it,
        // and Return appended a row there, a step of its own that the undo takes back first.
        {"a test typed into the last row; a bottom typed into its editor with 2 pasted, Enter; 元に戻す",
         {typed(ModelSheet::Permeability, 9, 1, "6"), typed(ModelSheet::Permeability, 9, 2, "8"),
          editor(ModelSheet::Permeability, 1, 2, "8", ModelSelection::None, ModelEdit::Paste, ModelWay::Key,
                 Qt::Key_Return),
          undoMenu()}},
        // An editor without a change of its own hands the undo to the sheet.
        {"a test's method chosen, the method's list opened, Ctrl+Z",
         {[&] {
              ModelStep made = typed(ModelSheet::Permeability, 2, 3, "その他");
              made.command = ModelCommand::Combo;
              return made;
          }(),
          editor(ModelSheet::Permeability, 2, 3, "", ModelSelection::None, ModelEdit::Undo, ModelWay::Key, Qt::Key_Escape)}},
        // Seed 259: the Edit menu, closing, left the focus to no window, and a text an input method then committed
        // into a cell was lost.
        {"Ctrl+A, コピー from the Edit menu, Ctrl+V at the first cell; a click on a remark, 貫入不能 committed, Enter",
         {[&] {
              ModelStep made = typed(ModelSheet::Spt, 7, 2, "");
              made.command = ModelCommand::SelectAllCopy;
              made.edit = ModelEdit::Copy;
              made.way = ModelWay::Menu;
              return made;
          }(),
          [&] {
              ModelStep made = typed(ModelSheet::Spt, 4, 3, "貫入不能");
              made.command = ModelCommand::ClickKeys;
              return made;
          }()}},
    };
    for (const auto &c : cases) {
        const std::optional<ModelFailure> failure = runSteps(c.steps);
        EXPECT_FALSE(failure) << c.name << ": check \"" << failure->fault.check << "\" fails at step "
                              << failure->step << ": " << failure->fault.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SheetModel,
                         ::testing::Range(std::uint32_t(1),
                                          std::uint32_t(modelSetting("GRUNDORA_MODEL_SEEDS", kModelSeeds) + 1)),
                         [](const ::testing::TestParamInfo<std::uint32_t> &info) {
                             return std::to_string(info.param);
                         });

// The made-up fault of the shrinking's tests: a 計算 with an undo somewhere after it.
bool holdsACalculationWithAnUndoAfterIt(const std::vector<ModelStep> &steps)
{
    bool calculated = false;
    for (const ModelStep &s : steps) {
        calculated = calculated || s.command == ModelCommand::Calculate;
        if (calculated && s.command == ModelCommand::UndoKey)
            return true;
    }
    return false;
}

// The shrinking itself, on the made-up fault: the sequence shrinks to exactly its two steps whatever surrounds
// them.
TEST(SheetModelShrink, KeepsOnlyTheStepsTheFaultNeeds)
{
    const auto step = [](ModelCommand command) {
        ModelStep made;
        made.command = command;
        return made;
    };
    const struct
    {
        const char *name;
        std::vector<ModelStep> steps;
    } cases[] = {
        {"alone", {step(ModelCommand::Calculate), step(ModelCommand::UndoKey)}},
        {"apart",
         {step(ModelCommand::Typed), step(ModelCommand::UndoKey), step(ModelCommand::Calculate),
          step(ModelCommand::Paste), step(ModelCommand::CutCells), step(ModelCommand::UndoKey),
          step(ModelCommand::Typed)}},
        {"at the ends",
         {step(ModelCommand::Calculate), step(ModelCommand::Typed), step(ModelCommand::Typed),
          step(ModelCommand::DeleteRow), step(ModelCommand::InsertRow), step(ModelCommand::UndoKey)}},
    };
    for (const auto &c : cases) {
        const std::vector<ModelStep> shrunk = shrinkSteps(c.steps, holdsACalculationWithAnUndoAfterIt, 1000);
        ASSERT_EQ(shrunk.size(), 2u) << c.name;
        EXPECT_EQ(shrunk[0].command, ModelCommand::Calculate) << c.name;
        EXPECT_EQ(shrunk[1].command, ModelCommand::UndoKey) << c.name;
    }
}

// A fault late in a long run is shrunk by replaying short runs of last steps, not halves of the whole run (each
// replay of the real test costs a tenth of a second a step).
TEST(SheetModelShrink, AFaultLateInALongRunReplaysFewSteps)
{
    std::vector<ModelStep> steps(2000);
    steps[1980].command = ModelCommand::Calculate;
    steps[1995].command = ModelCommand::UndoKey;
    std::size_t replayed = 0;
    const auto fails = [&](const std::vector<ModelStep> &tried) {
        replayed += tried.size();
        return holdsACalculationWithAnUndoAfterIt(tried);
    };
    const std::vector<ModelStep> shrunk = shrinkSteps(steps, fails, 300);
    ASSERT_EQ(shrunk.size(), 2u);
    EXPECT_EQ(shrunk[0].command, ModelCommand::Calculate);
    EXPECT_LT(replayed, 500u);
}

// The same seed gives the same steps, and every command comes up in CI's run.
TEST(SheetModelSteps, SeedsGiveTheSameStepsAndEveryCommand)
{
    const auto lines = [](std::uint32_t seed) {
        std::string text;
        for (const ModelStep &s : randomSteps(seed, 50))
            text += describeStep(s) + "\n";
        return text;
    };
    EXPECT_EQ(lines(7), lines(7));
    EXPECT_NE(lines(7), lines(8));
    // Every command comes up in CI's run (its seeds together: the rarer commands need more than one seed's steps).
    std::vector<bool> seen(std::size_t(kLastModelCommand) + 1);
    for (std::uint32_t seed = 1; seed <= std::uint32_t(kModelSeeds); ++seed) {
        for (const ModelStep &s : randomSteps(seed, kModelStepsPerSeed))
            seen[std::size_t(s.command)] = true;
    }
    for (std::size_t c = 0; c < seen.size(); ++c)
        EXPECT_TRUE(seen[c]) << "command " << c << " never drawn";
    // A record sheet's commands work on its normal rows, never on the fixed header row.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        for (const ModelStep &s : randomSteps(seed, 100))
            EXPECT_TRUE(s.sheet == ModelSheet::Test || s.row >= 1) << describeStep(s);
    }
}

} // namespace
} // namespace grundora::test

