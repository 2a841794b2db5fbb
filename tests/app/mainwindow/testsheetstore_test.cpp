#include "testsheetfixture.h"

#include "foundation/values/novalue.h"
#include "platform/widgets/datagrid.h"
#include "containerfiles.h"

#include <QApplication>

namespace grundora::test {
namespace {

using namespace testsheet;
using zandrel::NoValueDouble;

using TestSheetStore = TestSheetTest;

TEST_F(TestSheetStore, TypedValuesAreStoredInTheStoredUnitsAndLoadedBack)
{
    const struct {
        const char *name;
        int pressure, permeability;
        int code;
        const char *typed;
        const char *shown;
        double TSoilPropertyData::*field;
        double stored;
    } cases[] = {
        {"limit", 0, 1, LiquidLimit, "np", "NP", &TSoilPropertyData::liquid_limit, -1},
        {"limit_blank", 0, 1, LiquidLimit, "Np ", "NP", &TSoilPropertyData::liquid_limit, -1},
        {"megapascal", 1, 1, ConsolidationYieldStress, "1.5", "1.500",
         &TSoilPropertyData::consolidation_yield_stress, 1500},
        {"kilopascal", 0, 1, ConsolidationYieldStress, "1500", "1500",
         &TSoilPropertyData::consolidation_yield_stress, 1500},
        {"centimetre", 0, 1, Permeability, "1.5e-3", "1.50E-03", &TSoilPropertyData::permeability, 1.5e-5},
        {"automatic", 0, 0, Permeability, "1.5e-3", "1.50E-03", &TSoilPropertyData::permeability, 1.5e-5},
        {"metre", 0, 2, Permeability, "1.5e-3", "1.50E-03", &TSoilPropertyData::permeability, 1.5e-3},
        {"empty", 0, 1, D50, "", "", &TSoilPropertyData::d50, NoValueDouble},
        {"zeros beyond the decimals", 0, 1, ConsolidationIndex, "0.40", "0.4", &TSoilPropertyData::consolidation_index,
         0.4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setUnits(c.pressure, c.permeability);
        showSamples({named(QStringLiteral("S-1"))});
        type(c.code, FirstSample, QString::fromUtf8(c.typed));
        EXPECT_EQ(cell(c.code, FirstSample), c.shown);
        ASSERT_EQ(boring().samples.size(), 1u);
        EXPECT_DOUBLE_EQ(boring().samples[0].*c.field, c.stored);
        switchAwayAndBack();
        EXPECT_EQ(cell(c.code, FirstSample), c.shown);
    }
}

TEST_F(TestSheetStore, QuStrengthsInKiloNewtonLoadWithoutDecimals)
{
    setUnits(1, 1);
    showSamples({named(QStringLiteral("S-1"))});
    type(UniaxialCompression, FirstSample, QStringLiteral("1.5"));
    EXPECT_EQ(cell(UniaxialCompression, FirstSample), "1.500");
    EXPECT_EQ(boring().samples[0].uniaxial_compressions, std::vector<double>{1500});
    setUnits(0, 1);
    form->ShowBoring(0);
    EXPECT_EQ(cell(UniaxialCompression, FirstSample), "1500");
}

// A refused text puts back the text the cell had when it was selected and changes nothing.
TEST_F(TestSheetStore, RefusedTextsStoreNothing)
{
    TSoilPropertyData sample = named(QStringLiteral("S-1"));
    sample.plastic_limit = 20;
    sample.consolidation_index = 0.3;
    showSamples({sample});
    auto &history = *zandrel::advstringgrid::undo::undoSetOf(form->TestSheet)->GetUndoRedo();
    for (auto [code, typed, previous] : {std::tuple{PlasticLimit, "-5", "20.0"}, {ConsolidationIndex, "abc", "0.3"}}) {
        type(code, FirstSample, QString::fromUtf8(typed));
        EXPECT_EQ(cell(code, FirstSample), previous);
    }
    EXPECT_EQ(history.position(), -1);
    EXPECT_EQ(boring().samples[0].plastic_limit, 20);
    EXPECT_EQ(boring().samples[0].consolidation_index, 0.3);
}

TEST_F(TestSheetStore, ColumnsArePackedAndNewOnesStartEmpty)
{
    showSamples({});
    EXPECT_EQ(form->TestSheet->columnCount(), FirstSample + 5);
    type(SampleName, FirstSample + 2, QStringLiteral("only a name"));
    ASSERT_EQ(boring().samples.size(), 1u);
    // Empty strain and E50 rows beside no strength make no entries.
    EXPECT_EQ(sampleDump(boring().samples[0]), sampleDump(named(QStringLiteral("only a name"))));
    type(SampleName, FirstSample, QStringLiteral("left"));
    EXPECT_EQ(boring().samples.size(), 2u);
    switchAwayAndBack();
    EXPECT_EQ(cell(SampleName, FirstSample), "left");
    EXPECT_EQ(cell(SampleName, FirstSample + 1), "only a name");
    EXPECT_EQ(cell(SampleName, FirstSample + 2), "");
}

TEST_F(TestSheetStore, UnconfinedCompressionGroupsKeepTheirOrder)
{
    setUnits(0, 1);
    TSoilPropertyData sample = named(QStringLiteral("S-1"));
    sample.uniaxial_compressions = {100, 200};
    showSamples({sample, named(QStringLiteral("S-2"))});
    ASSERT_EQ(rowOf(UniaxialCompression, 1), rowOf(UniaxialCompression) + 1);
    type(FractureStrain, FirstSample, QStringLiteral("2.5"), 1);
    const TSoilPropertyData &stored = boring().samples[0];
    EXPECT_EQ(stored.uniaxial_compressions, (std::vector<double>{100, 200}));
    ASSERT_EQ(stored.fracture_strains.size(), 2u);
    EXPECT_EQ(stored.fracture_strains[0], NoValueDouble);
    EXPECT_EQ(stored.fracture_strains[1], 2.5);
    switchAwayAndBack();
    EXPECT_EQ(cell(FractureStrain, FirstSample, 0), "");
    EXPECT_EQ(cell(FractureStrain, FirstSample, 1), "2.5");

    // Strengths are taken only from the rows that hold one.
    type(UniaxialCompression, FirstSample, QString(), 1);
    EXPECT_EQ(boring().samples[0].uniaxial_compressions, std::vector<double>{100});
}

// A sample typed into a new column holds no empty entries beyond its strengths, and what a save writes an open
// gives back: a second save writes the same bytes. Once a new sample held a strain and an E50 list of one empty
// entry each, which the save wrote and the open dropped, and a strain typed without a strength was lost on open.
TEST_F(TestSheetStore, ANewSampleSavedAndOpenedSavesTheSameBytes)
{
    TSoilPropertyData twoSpecimens = named(QStringLiteral("S-1"));
    twoSpecimens.uniaxial_compressions = {100, 200};
    const double e = NoValueDouble;
    const struct
    {
        const char *label;
        int code; // the row typed into, besides the name
        int k;
        const char *text;
        std::vector<double> strengths, strains, e50s; // what the new sample holds
    } cases[] = {
        {"only_a_name", SampleName, 0, "S-2", {}, {}, {}},
        {"a_strain_without_a_strength", FractureStrain, 1, "2.5", {}, {e, 2.5}, {}},
        {"an_e50_without_a_strength", E50, 0, "3.5", {}, {}, {3.5}},
        {"one_strength_of_two_rows", UniaxialCompression, 0, "150", {150}, {e}, {e}},
    };
    setUnits(0, 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        showSamples({twoSpecimens});
        type(SampleName, FirstSample + 1, QStringLiteral("S-2"));
        type(c.code, FirstSample + 1, QString::fromUtf8(c.text), c.k);
        ASSERT_EQ(boring().samples.size(), 2u);
        const TSoilPropertyData typed = boring().samples[1];
        EXPECT_EQ(typed.uniaxial_compressions, c.strengths);
        EXPECT_EQ(typed.fracture_strains, c.strains);
        EXPECT_EQ(typed.e50s, c.e50s);

        const QString first = folder.filePath(QStringLiteral("first.gdx"));
        const QString second = folder.filePath(QStringLiteral("second.gdx"));
        dialogs->saveAnswers << first;
        form->mfSaveAsClick();
        dialogs->openAnswers << QStringList{first};
        form->mfOpenClick();
        ASSERT_EQ(form->settingData.fileName, first);
        form->SelectBoringTab(0);
        ASSERT_EQ(boring().samples.size(), 2u);
        EXPECT_EQ(sampleDump(boring().samples[1]), sampleDump(typed));
        dialogs->saveAnswers << second;
        form->mfSaveAsClick();
        // The container's entries, its header holding the time of the save.
        ASSERT_EQ(containerEntries(first).size(), 2);
        EXPECT_TRUE(containerEntries(second) == containerEntries(first)) << "a second save writes other entries";
    }
}

// Strengths typed in the first and third rows of a group became entries 1 and 2 while the strains stayed in rows 1
// to 3: the third specimen's strength landed beside the second one's strain. A strength row left empty between
// others keeps its place through the store, a save and an open.
TEST_F(TestSheetStore, AStrengthRowLeftEmptyKeepsEachSpecimenTogether)
{
    TSoilPropertyData threeSpecimens = named(QStringLiteral("S-1"));
    threeSpecimens.uniaxial_compressions = {10, 20, 30};
    const double e = NoValueDouble;
    setUnits(0, 1);
    showSamples({threeSpecimens});
    const int column = FirstSample + 1;
    type(SampleName, column, QStringLiteral("S-2"));
    type(UniaxialCompression, column, QStringLiteral("100"), 0);
    type(UniaxialCompression, column, QStringLiteral("300"), 2);
    for (int k = 0; k < 3; ++k)
        type(FractureStrain, column, QString::number(k + 1), k);
    type(E50, column, QStringLiteral("7.5"), 2);
    ASSERT_EQ(boring().samples.size(), 2u);
    const TSoilPropertyData typed = boring().samples[1];
    EXPECT_EQ(typed.uniaxial_compressions, (std::vector<double>{100, e, 300}));
    EXPECT_EQ(typed.fracture_strains, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(typed.e50s, (std::vector<double>{e, e, 7.5}));

    const QString path = folder.filePath(QStringLiteral("specimens.gdx"));
    dialogs->saveAnswers << path;
    form->mfSaveAsClick();
    dialogs->openAnswers << QStringList{path};
    form->mfOpenClick();
    form->SelectBoringTab(0);
    ASSERT_EQ(boring().samples.size(), 2u);
    EXPECT_EQ(sampleDump(boring().samples[1]), sampleDump(typed));
    EXPECT_EQ(cell(UniaxialCompression, column, 1), "");
    EXPECT_EQ(cell(UniaxialCompression, column, 2), "300");
    EXPECT_EQ(cell(FractureStrain, column, 2), "3");

    // Emptied, the last strength leaves no entry; the one before it stays empty in its place.
    type(UniaxialCompression, column, QString(), 2);
    EXPECT_EQ(boring().samples[1].uniaxial_compressions, std::vector<double>{100});
    EXPECT_EQ(boring().samples[1].fracture_strains, (std::vector<double>{1, 2, 3}));
}

TEST_F(TestSheetStore, UnknownShearCodesShowEmptyAndSurviveTheStore)
{
    TSoilPropertyData known = named(QStringLiteral("S-1"));
    known.shear_test_code = QStringLiteral("B0560");
    TSoilPropertyData unknown = named(QStringLiteral("S-2"));
    unknown.shear_test_code = QStringLiteral("B0528");
    showSamples({known, unknown});
    EXPECT_EQ(cell(ShearTestCondition, FirstSample), "定体積一面せん断");
    EXPECT_EQ(cell(ShearTestCondition, FirstSample + 1), "");
    type(SampleName, FirstSample + 1, QStringLiteral("S-2b"));
    EXPECT_EQ(boring().samples[1].shear_test_code, "B0528");
}

// A column remembers the sample it was loaded from: a store changes only what was typed over.
TEST_F(TestSheetStore, UntouchedSamplesKeepEveryValue)
{
    TSoilPropertyData full = fullSample(QStringLiteral("S-1 "));
    full.class_name = QStringLiteral(" 砂質粘土");
    showSamples({full, named(QStringLiteral("S-2"))});
    EXPECT_EQ(cell(ConsolidationIndex, FirstSample), "0.4");
    type(WetDensity, FirstSample + 1, QStringLiteral("1.9"));
    switchAwayAndBack();
    form->StoreBoring();
    EXPECT_EQ(sampleDump(boring().samples[0]), sampleDump(full));

    type(ConsolidationIndex, FirstSample, QStringLiteral("0.4"));
    EXPECT_EQ(sampleDump(boring().samples[0]), sampleDump(full));
    type(ConsolidationIndex, FirstSample, QStringLiteral("0.5"));
    TSoilPropertyData expected = full;
    expected.consolidation_index = 0.5;
    EXPECT_EQ(sampleDump(boring().samples[0]), sampleDump(expected));
    type(ConsolidationIndex, FirstSample, QStringLiteral("0.4"));
    EXPECT_EQ(boring().samples[0].consolidation_index, 0.4);
}

// The groups have a row for every entry of the longest list: a strain kept beyond the strengths shows and can be
// edited. Once the rows counted only strengths, and the third strain had none.
TEST_F(TestSheetStore, AnEntryBeyondTheStrengthsShowsAndCanBeEdited)
{
    setUnits(0, 1);
    const TSoilPropertyData full = fullSample(QStringLiteral("S-1"));
    showSamples({full});
    ASSERT_NE(rowOf(FractureStrain, 2), -1);
    EXPECT_EQ(cell(FractureStrain, FirstSample, 2), "4.125");
    EXPECT_EQ(cell(UniaxialCompression, FirstSample, 2), "");
    type(FractureStrain, FirstSample, QStringLiteral("9.0"), 1);
    EXPECT_EQ(boring().samples[0].fracture_strains, (std::vector<double>{2.5, 9.0, 4.125}));
    EXPECT_EQ(boring().samples[0].uniaxial_compressions, full.uniaxial_compressions);
    type(FractureStrain, FirstSample, QStringLiteral("5.5"), 2);
    EXPECT_EQ(boring().samples[0].fracture_strains, (std::vector<double>{2.5, 9.0, 5.5}));
    EXPECT_EQ(boring().samples[0].uniaxial_compressions, full.uniaxial_compressions);
}

TEST_F(TestSheetStore, UndoOfADeletedColumnBringsTheWholeSampleBack)
{
    const TSoilPropertyData full = fullSample(QStringLiteral("S-1"));
    showSamples({named(QStringLiteral("S-0")), full});
    form->TestSheet->setCurrentCell(rowOf(SampleName), FirstSample + 1);
    form->aDeleteTestColumnExecute();
    ASSERT_EQ(boring().samples.size(), 1u);
    form->sheetByUndo.Undo(form->TestSheet);
    EXPECT_EQ(cell(SampleName, FirstSample + 1), "S-1");
    form->StoreTestSheet();
    ASSERT_EQ(boring().samples.size(), 2u);
    EXPECT_EQ(sampleDump(boring().samples[1]), sampleDump(full));
}

} // namespace
} // namespace grundora::test
