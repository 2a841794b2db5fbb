// Each row of a record sheet stands for its record, and each sample column of the laboratory sheet for its sample,
// through rows (columns) inserted and deleted and the undo of both: what is stored keeps every field of the record
// of its own row, those the sheet does not show included.

#include "sheetfixture.h"
#include "sheetrecordmodel.h"
#include "testsheetfixture.h"

#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QAction>

#include <functional>
#include <vector>

namespace grundora::test {
namespace {

using platform::DataGrid;

// A layer as a file states it: a symbol and a code its name would not give.
zandrel::TRockSoil layerWithCodes(const char *depth, const char *name, const char *symbol, std::int32_t rock)
{
    zandrel::TRockSoil layer;
    layer.depth = zandrel::TDepth(QString::fromLatin1(depth));
    layer.name = QString::fromUtf8(name);
    layer.symbol = QString::fromUtf8(symbol);
    // The codes 4242, 4343 and 4444 differ from layer to layer, so a record stored under a
    // neighbour's row shows up in the comparison.
    layer.AddRockClassSet().At(0).rock.value = rock;
    layer.codesFromName = false;
    return layer;
}

// A sample with every field set, its hidden ones of its own.
TSoilPropertyData sampleWithHiddenFields(const char *name, int number)
{
    // The number and the method text replace what fullSample gave, since two samples alike in
    // these fields could be swapped without the comparison noticing.
    TSoilPropertyData sample = fullSample(QString::fromLatin1(name));
    sample.sample_number = number;
    sample.permeability_test_method = QStringLiteral("現場の記述 %1").arg(number);
    return sample;
}

// A step of a sequence and the records (their indices among the three shown) stored after it.
struct LineStep
{
    const char *name;
    std::function<void()> run;
    // Indices from 0 in stored order, not sheet rows: an empty row adds nothing here, so {0, 1, 2}
    // also stands for a sheet with a gap between its layers.
    std::vector<int> stored;
};

using SheetLineRecords = SheetTest;

TEST_F(SheetLineRecords, LayersFollowTheirRowsThroughInsertDeleteAndUndo)
{
    const std::vector<zandrel::TRockSoil> three = {layerWithCodes("1", "粘土", "C", 4242),
                                                   layerWithCodes("3", "砂", "S", 4343),
                                                   layerWithCodes("5", "礫", "G", 4444)};
    // The layers go into a boring of their own, so the text compared holds nothing from the rest
    // of the shown boring.
    const auto text = [](const std::vector<zandrel::TRockSoil> &layers) {
        TBoring alone;
        alone.log.data.rockSoils = layers;
        return modelRecordsText(alone);
    };
    DataGrid *sheet = form->SoilSheet;
    // Returns a closure that does nothing until its step runs. It captures by value because row
    // and command are gone once onRow returns. Rows count the fixed header as 0, so the first
    // layer is on row 1.
    const auto onRow = [sheet](int row, QAction *command) {
        return [sheet, row, command] {
            focusCells(sheet, QRect(sheet->fixedCols(), row, sheet->columnCount() - sheet->fixedCols(), 1));
            command->trigger();
        };
    };
    const auto undo = [this, sheet] {
        focusCells(sheet, QRect(1, 1, 1, 1));
        form->aUndo1->trigger();
    };
    showLayers(three);
    // Each step starts from the sheet the one before left, so the order matters. After the insert
    // the layers stand on rows 1, 3 and 4, hence row 3 for the second layer. Near the end,
    // deleting row 2 moves the third layer up to row 2, and the next delete of row 2 takes that
    // one.
    const LineStep steps[] = {
        {"an empty row inserted above the second", onRow(2, form->aInsertRow), {0, 1, 2}},
        {"the first row deleted", onRow(1, form->aDeleteRow), {1, 2}},
        {"the delete undone", undo, {0, 1, 2}},
        {"the second layer's row deleted", onRow(3, form->aDeleteRow), {0, 2}},
        {"that delete undone", undo, {0, 1, 2}},
        {"the insert undone", undo, {0, 1, 2}},
        {"the second row deleted", onRow(2, form->aDeleteRow), {0, 2}},
        {"the last row deleted", onRow(2, form->aDeleteRow), {0}},
        {"both undone", [&] { undo(); undo(); }, {0, 1, 2}},
    };
    for (const LineStep &step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        // Built afresh from the original layers at each step, in order, so a field lost earlier
        // cannot slip into the expectation.
        std::vector<zandrel::TRockSoil> expected;
        for (int pick : step.stored)
            expected.push_back(three[std::size_t(pick)]);
        EXPECT_EQ(text(boring().log.data.rockSoils), text(expected));
    }
    // Every delete and the insert are undone by now, so all three layers must come through the
    // switch whole.
    switchAwayAndBack();
    EXPECT_EQ(text(boring().log.data.rockSoils), text(three)) << "stored again";
}

using TestSheetLineRecords = TestSheetTest;

TEST_F(TestSheetLineRecords, SamplesFollowTheirColumnsThroughInsertDeleteAndUndo)
{
    const std::vector<TSoilPropertyData> three = {sampleWithHiddenFields("S-1", 1), sampleWithHiddenFields("S-2", 2),
                                                  sampleWithHiddenFields("S-3", 3)};
    // The separator keeps the samples' dumps apart, so a missing, extra or reordered sample
    // changes the text.
    const auto text = [](const std::vector<TSoilPropertyData> &samples) {
        QStringList texts;
        for (const TSoilPropertyData &sample : samples)
            texts << sampleDump(sample);
        return texts.join(QStringLiteral("\n----\n"));
    };
    // Columns count from 0 at the first sample, unlike the rows of the layer test. The command is
    // a member function called directly on the form, after its column is made current.
    const auto onColumn = [this](int column, void (TGrundoraMainForm::*command)()) {
        return [this, column, command] {
            form->TestSheet->setFocus();
            form->TestSheet->setCurrentCell(rowOf(testsheet::SampleName), FirstSample + column);
            (form.get()->*command)();
        };
    };
    const auto undo = [this] {
        form->TestSheet->setFocus();
        form->aUndo1->trigger();
    };
    showSamples(three);
    // With the empty column at 1, the second sample stands at 2; once the insert is undone it is
    // back at 1, which the last delete uses.
    const LineStep steps[] = {
        {"an empty column inserted before the second", onColumn(1, &TGrundoraMainForm::aInsertTestColumnExecute),
         {0, 1, 2}},
        {"the first column deleted", onColumn(0, &TGrundoraMainForm::aDeleteTestColumnExecute), {1, 2}},
        {"the delete undone", undo, {0, 1, 2}},
        {"the second sample's column deleted", onColumn(2, &TGrundoraMainForm::aDeleteTestColumnExecute), {0, 2}},
        {"that delete undone", undo, {0, 1, 2}},
        {"the insert undone", undo, {0, 1, 2}},
        {"the second column deleted", onColumn(1, &TGrundoraMainForm::aDeleteTestColumnExecute), {0, 2}},
        {"the undo of it", undo, {0, 1, 2}},
    };
    for (const LineStep &step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        std::vector<TSoilPropertyData> expected;
        for (int pick : step.stored)
            expected.push_back(three[std::size_t(pick)]);
        EXPECT_EQ(text(boring().samples), text(expected));
    }
    switchAwayAndBack();
    EXPECT_EQ(text(boring().samples), text(three)) << "stored again";
}

} // namespace
} // namespace grundora::test
