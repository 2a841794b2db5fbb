// Whole sample columns cut or copied in the laboratory test sheet take their samples along to where they are
// pasted, in the same boring or another, with every field the sheet does not show or shows rounded; text from
// elsewhere, or a part of a column, edits the columns it lands on as typing does. What is stored is compared field
// by field.

#include "testsheetfixture.h"

#include "sheetfixture.h"

#include "foundation/values/novalue.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

#include <vector>

namespace grundora::test {
namespace {

using namespace testsheet;

// A sample whose hidden fields differ from the full sample's, with as many specimens.
TSoilPropertyData otherSample()
{
    TSoilPropertyData sample = named(QStringLiteral("S-2"));
    sample.sample_number = 3;
    sample.permeability_test_method = QStringLiteral("現場の記述");
    sample.consolidation_index = 0.125;
    sample.fracture_strains = {1.5, 1.75, 2.0};
    return sample;
}

QString samplesText(const std::vector<TSoilPropertyData> &samples)
{
    QStringList texts;
    for (const TSoilPropertyData &sample : samples)
        texts << sampleDump(sample);
    return texts.join(QStringLiteral("\n----\n"));
}

class TestSheetClipboard : public TestSheetTest
{
protected:
    void SetUp() override
    {
        TestSheetTest::SetUp();
        if (HasFatalFailure())
            return;
        form->settingData.data.borings[1]->samples = {otherSample()};
        showSamples({full, other});
    }
    // Every field of the samples of a boring, and of the samples given.
    QString stored(int boring = 0) const
    {
        return samplesText(form->settingData.data.borings[std::size_t(boring)]->samples);
    }
    static QString expected(const std::vector<TSoilPropertyData> &samples) { return samplesText(samples); }
    // The whole sample column selected, as a click on its header selects it, and the command run on it.
    void onColumn(int column, QAction *command) const
    {
        const platform::DataGrid &sheet = *form->TestSheet;
        focusCells(form->TestSheet, QRect(column, sheet.fixedRows(), 1, sheet.rowCount() - sheet.fixedRows()));
        command->trigger();
    }

    const TSoilPropertyData full = fullSample(QStringLiteral("S-1"));
    const TSoilPropertyData other = otherSample();
    const TSoilPropertyData left = leftByDelete(full);
};

// Pasted back into its own column, into an empty one or over another sample, a cut or copied column is its
// sample; each undo gives back its moment exactly.
TEST_F(TestSheetClipboard, WholeColumnsCarryTheirSamples)
{
    const int empty = FirstSample + 2;
    const struct
    {
        const char *name;
        QAction *TGrundoraMainForm::*command;
        int target;
        std::vector<TSoilPropertyData> afterPaste;
        std::vector<TSoilPropertyData> afterCommand;
    } cases[] = {
        // The cut leaves the shear test, which the user cannot type back, and the sample keeps it.
        {"cut_into_its_own_column", &TGrundoraMainForm::aCut1, FirstSample, {full, other}, {left, other}},
        {"cut_into_an_empty_column", &TGrundoraMainForm::aCut1, empty, {left, other, full}, {left, other}},
        {"copied_into_an_empty_column", &TGrundoraMainForm::aCopy1, empty, {full, other, full}, {full, other}},
        {"copied_over_another_sample", &TGrundoraMainForm::aCopy1, FirstSample + 1, {full, full}, {full, other}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        showSamples({full, other});
        onColumn(FirstSample, form.get()->*c.command);
        EXPECT_EQ(stored(), expected(c.afterCommand));
        onColumn(c.target, form->aPaste1);
        EXPECT_EQ(stored(), expected(c.afterPaste));
        form->aUndo1->trigger();
        EXPECT_EQ(stored(), expected(c.afterCommand)) << "undo of the paste";
        form->aUndo1->trigger();
        EXPECT_EQ(stored(), expected({full, other})) << "undo of the command";
    }
}

// Shown again, each boring's sheet stores what it held.
TEST_F(TestSheetClipboard, ColumnsCutAndCopiedGoToAnotherBoring)
{
    onColumn(FirstSample, form->aCut1);
    form->SelectBoringTab(1);
    onColumn(FirstSample + 1, form->aPaste1);
    EXPECT_EQ(stored(1), expected({other, full}));
    form->SelectBoringTab(0);
    EXPECT_EQ(stored(0), expected({left, other}));
    form->SelectBoringTab(1);
    onColumn(FirstSample + 1, form->aCopy1);
    form->SelectBoringTab(0);
    onColumn(FirstSample + 1, form->aPaste1);
    EXPECT_EQ(stored(0), expected({left, full}));
    form->aUndo1->trigger();
    EXPECT_EQ(stored(0), expected({left, other})) << "undo";
    onColumn(FirstSample + 1, form->aPaste1);
    EXPECT_EQ(stored(0), expected({left, full})) << "pasted again";
    for (int boring : {1, 0}) {
        form->SelectBoringTab(boring);
        form->StoreBoring();
    }
    EXPECT_EQ(stored(1), expected({other, full}));
    EXPECT_EQ(stored(0), expected({left, full}));
}

// The clipboard's text replaced by another program, even by the same text, or a part of a column: it edits the
// column it lands on as typing does (a strain of 3.25 typed into a row of one decimal is 3.3), keeping the fields
// its sample does not show, and makes a new sample of its text alone in an empty column.
TEST_F(TestSheetClipboard, TextFromElsewhereAndPartsOfColumnsEditAsTyping)
{
    onColumn(FirstSample, form->aCopy1);
    QApplication::clipboard()->setText(QApplication::clipboard()->text());
    onColumn(FirstSample, form->aPaste1);
    TSoilPropertyData typed = full;
    typed.fracture_strains = {2.5, 3.3, 4.1};
    typed.e50s = {12.5, 14.8};
    EXPECT_EQ(stored(), expected({typed, other})) << "pasted over the column it came from";
    onColumn(FirstSample + 2, form->aPaste1);
    ASSERT_EQ(form->currentBoring->samples.size(), 3U);
    EXPECT_NE(sampleDump(form->currentBoring->samples[2]), sampleDump(full)) << "a new sample of the text alone";
    EXPECT_EQ(form->currentBoring->samples[2].sample_number, TSoilPropertyData().sample_number);

    showSamples({full, other});
    focusCells(form->TestSheet, QRect(FirstSample, rowOf(SampleName), 1, rowOf(WetDensity) - rowOf(SampleName) + 1));
    form->aCopy1->trigger();
    focusCells(form->TestSheet, QRect(FirstSample + 1, rowOf(SampleName), 1, 1));
    form->aPaste1->trigger();
    TSoilPropertyData edited = other;
    edited.sample_name = full.sample_name;
    edited.st_depth = full.st_depth;
    edited.ed_depth = full.ed_depth;
    edited.wet_density = full.wet_density;
    EXPECT_EQ(stored(), expected({full, edited}));
}

// A column emptied stands for no sample: a sample typed into it later is a new one, without the hidden fields of
// the sample it held.
TEST_F(TestSheetClipboard, ASampleTypedIntoAnEmptiedColumnIsNew)
{
    // A shear test, which Delete leaves, would keep the column's sample.
    TSoilPropertyData deletable = full;
    deletable.shear_test_code.clear();
    for (double TSoilPropertyData::*field : {&TSoilPropertyData::shear_total_strength,
                                             &TSoilPropertyData::shear_effective_strength,
                                             &TSoilPropertyData::shear_total_angle,
                                             &TSoilPropertyData::shear_effective_angle})
        deletable.*field = zandrel::NoValueDouble;
    showSamples({deletable, other});
    onColumn(FirstSample, form->aDelete1);
    EXPECT_EQ(stored(), expected({other}));
    type(SampleName, FirstSample, QStringLiteral("S-3"));
    EXPECT_EQ(stored(), expected({named(QStringLiteral("S-3")), other}));
}

} // namespace
} // namespace grundora::test
