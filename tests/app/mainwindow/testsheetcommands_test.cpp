#include "testsheetfixture.h"

#include "sheetfixture.h"

#include "app/dialogs/commandreport.h"
#include "app/preview/previewform.h"
#include "drawrecorder.h"
#include "foundation/encodings/iconvcodec.h"
#include "foundation/values/novalue.h"
#include "platform/widgets/datagrid.h"
#include "testenvironment.h"

#include "modalscript.h"
#include "stb/widgets/stbsheetdialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>

namespace grundora::test {
namespace {

using namespace testsheet;
using zandrel::NoValueDouble;

using TestSheetCommands = TestSheetTest;

TEST_F(TestSheetCommands, CalculationFillsOnlyTheEmptyDerivedValues)
{
    TSoilPropertyData complete = named(QStringLiteral("S-1"));
    complete.wet_density = 1.8;
    complete.water_content_ratio = 20;
    complete.particle_density = 2.7;
    TSoilPropertyData noParticle = named(QStringLiteral("S-2"));
    noParticle.wet_density = 1.8;
    noParticle.water_content_ratio = 20;
    TSoilPropertyData typedDry = complete;
    typedDry.sample_name = QStringLiteral("S-3");
    typedDry.dry_density = 1.6;
    TSoilPropertyData fines = named(QStringLiteral("S-4"));
    fines.clay = 10;
    fines.silt = 15;
    showSamples({complete, noParticle, typedDry, fines, named(QStringLiteral("S-5"))});
    form->aCalcExecute();
    EXPECT_EQ(cell(DryDensity, FirstSample), "1.500");
    EXPECT_EQ(cell(VoidRatio, FirstSample), "0.800");
    EXPECT_EQ(cell(Saturation, FirstSample), "67.5");
    EXPECT_EQ(cell(DryDensity, FirstSample + 1), "1.500");
    EXPECT_EQ(cell(VoidRatio, FirstSample + 1), "");
    EXPECT_EQ(cell(Saturation, FirstSample + 1), "");
    EXPECT_EQ(cell(DryDensity, FirstSample + 2), "1.600");
    EXPECT_EQ(cell(FineSoil, FirstSample + 3), "25.0");
    EXPECT_EQ(cell(FineSoil, FirstSample + 4), "");
    ASSERT_EQ(boring().samples.size(), 5u);
    EXPECT_EQ(boring().samples[4].fine_soil, NoValueDouble);
}

// 計算 holds each value it fills in as the sheet shows it: 1.7 / 1.4 is 1.2142857..., held 1.214, so its text
// committed unchanged, copied or typed again stands for the value held.
TEST_F(TestSheetCommands, CalculationHoldsWhatTheSheetShows)
{
    TSoilPropertyData sample = named(QStringLiteral("S-1"));
    sample.wet_density = 1.7;
    sample.water_content_ratio = 40;
    sample.particle_density = 2.65;
    sample.clay = 12.3;
    sample.silt = 4.5;
    showSamples({sample});
    form->aCalcExecute();
    const struct
    {
        int code;
        double TSoilPropertyData::*field;
        const char *shown;
        double held;
    } cases[] = {
        {DryDensity, &TSoilPropertyData::dry_density, "1.214", 1.214},
        {VoidRatio, &TSoilPropertyData::void_ratio, "1.182", 1.182},
        {Saturation, &TSoilPropertyData::saturation, "89.7", 89.7},
        {FineSoil, &TSoilPropertyData::fine_soil, "16.8", 16.8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(cell(c.code, FirstSample), QString::fromUtf8(c.shown));
        ASSERT_EQ(boring().samples.size(), 1u);
        EXPECT_EQ(boring().samples[0].*c.field, c.held);
        type(c.code, FirstSample, cell(c.code, FirstSample));
        EXPECT_EQ(boring().samples[0].*c.field, c.held);
    }
}

// A value with a digit beyond what its field holds is refused and told, not stored rounded or cut; zeros beyond
// it are no digit. The coefficient of permeability holds three significant digits in the unit the sheet shows
// (cm/sec here: 1.23E-05 shown is 1.23E-07 m/s held).
TEST_F(TestSheetCommands, AValueWithMoreDecimalsThanItsFieldIsRefusedAndTold)
{
    const struct
    {
        int code;
        double TSoilPropertyData::*field;
        const char *accepted;
        double held;
        const char *refused;
        const char *message;
        const char *again; // zeros beyond the digits held
        double heldAgain;
    } cases[] = {
        {WaterContent, &TSoilPropertyData::water_content_ratio, "25.3", 25.3, "25.32",
         "自然含水比には小数第1位までの数値を入力してください", "25.40", 25.4},
        {Permeability, &TSoilPropertyData::permeability, "1.23E-05", 1.23e-7, "1.234E-05",
         "透水係数には有効数字3桁までの数値を入力してください", "1.2400E-05", 1.24e-7},
        {Permeability, &TSoilPropertyData::permeability, "1.23E-05", 1.23e-7, "0.000012345",
         "透水係数には有効数字3桁までの数値を入力してください", "0.0000124", 1.24e-7},
    };
    setUnits(0, 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refused);
        showSamples({named(QStringLiteral("S-1"))});
        type(c.code, FirstSample, QString::fromUtf8(c.accepted));
        messages.clear();
        type(c.code, FirstSample, QString::fromUtf8(c.refused));
        QCoreApplication::processEvents();
        EXPECT_EQ(cell(c.code, FirstSample), QString::fromUtf8(c.accepted));
        ASSERT_EQ(boring().samples.size(), 1u);
        EXPECT_DOUBLE_EQ(boring().samples[0].*c.field, c.held);
        EXPECT_EQ(messages.messages(), QStringList{QString::fromUtf8(c.message)});

        type(c.code, FirstSample, QString::fromUtf8(c.again));
        EXPECT_DOUBLE_EQ(boring().samples[0].*c.field, c.heldAgain);
    }
    // A depth is taken whole, as in the record sheets.
    type(TopDepth, FirstSample, QStringLiteral("3.999"));
    EXPECT_EQ(cell(TopDepth, FirstSample), "3.999");
    EXPECT_EQ(boring().samples[0].st_depth.value, 399900);
}

// A sample whose last text is typed away goes at once, the samples after it moving up; 計算 packs the columns
// that stood for no sample, as a step of its own.
TEST_F(TestSheetCommands, CalculationPacksTheColumnsAsAStepOfTheUndo)
{
    showSamples({named(QStringLiteral("S-1")), named(QStringLiteral("S-2"))});
    type(SampleName, FirstSample + 2, QStringLiteral("S-3"));
    type(SampleName, FirstSample + 1, QString());
    ASSERT_EQ(boring().samples.size(), 2u);
    EXPECT_EQ(cell(SampleName, FirstSample + 1), "S-3") << "the sample emptied away leaves no column";
    EXPECT_EQ(cell(SampleName, FirstSample + 2), "");
    type(SampleName, FirstSample + 3, QStringLiteral("S-4"));
    form->aCalcExecute();
    EXPECT_EQ(cell(SampleName, FirstSample + 2), "S-4");
    // Undo takes back the calculation alone: the columns as they stood before it; the next ones the edits.
    form->sheetByUndo.Undo(form->TestSheet);
    EXPECT_EQ(cell(SampleName, FirstSample + 2), "");
    EXPECT_EQ(cell(SampleName, FirstSample + 3), "S-4");
    form->sheetByUndo.Undo(form->TestSheet);
    EXPECT_EQ(cell(SampleName, FirstSample + 3), "");
    form->sheetByUndo.Undo(form->TestSheet);
    EXPECT_EQ(cell(SampleName, FirstSample + 1), "S-2");
    EXPECT_EQ(cell(SampleName, FirstSample + 2), "S-3");
}

TEST_F(TestSheetCommands, AddingAndInsertingColumnsKeepTheSamples)
{
    std::vector<TSoilPropertyData> five;
    for (const char *name : {"S-1", "S-2", "S-3", "S-4", "S-5"})
        five.push_back(named(QString::fromUtf8(name)));
    showSamples(five);
    form->AddSampleButtonClick();
    EXPECT_EQ(form->TestSheet->columnCount(), FirstSample + 6);
    EXPECT_EQ(cell(SampleName, FirstSample + 5), "");
    EXPECT_EQ(boring().samples.size(), 5u);

    form->TestSheet->setCurrentCell(rowOf(SampleName), FirstSample + 1);
    form->aInsertTestColumnExecute();
    EXPECT_EQ(cell(SampleName, FirstSample + 1), "");
    EXPECT_EQ(cell(SampleName, FirstSample + 2), "S-2");
    type(SampleName, FirstSample + 1, QStringLiteral("new"));
    ASSERT_EQ(boring().samples.size(), 6u);
    EXPECT_EQ(boring().samples[1].sample_name, "new");
    EXPECT_EQ(boring().samples[2].sample_name, "S-2");

    // Undo of the insertion: the column goes, the samples follow at the next store.
    form->sheetByUndo.Undo(form->TestSheet);
    form->sheetByUndo.Undo(form->TestSheet);
    EXPECT_EQ(cell(SampleName, FirstSample + 1), "S-2");
}

// Each sample-column command reaches an open preview (the calculation gives values the chart draws).
TEST_F(TestSheetCommands, EverySampleColumnCommandRedrawsThePreview)
{
    showSamples({named(QStringLiteral("S-1")), named(QStringLiteral("S-2"))});
    RecordingBackends recording;
    form->mpGrundoraClick();
    ASSERT_NE(PreviewForm(), nullptr);
    // The preview redraws once the event loop turns.
    QCoreApplication::processEvents();
    recording.takeCalls();
    form->AddSampleButtonClick();
    QCoreApplication::processEvents();
    EXPECT_FALSE(recording.takeCalls().isEmpty());
    form->TestSheet->setCurrentCell(rowOf(SampleName), FirstSample);
    form->aInsertTestColumnExecute();
    QCoreApplication::processEvents();
    EXPECT_FALSE(recording.takeCalls().isEmpty());
    form->aCalcExecute();
    QCoreApplication::processEvents();
    EXPECT_FALSE(recording.takeCalls().isEmpty());
    form->TestSheet->setCurrentCell(rowOf(SampleName), FirstSample);
    form->aDeleteTestColumnExecute();
    QCoreApplication::processEvents();
    EXPECT_FALSE(recording.takeCalls().isEmpty());
    ASSERT_EQ(boring().samples.size(), 1u);
    EXPECT_EQ(boring().samples[0].sample_name, "S-2");
    ClosePreviewForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Entering the sheet allows column selection, so the column items show over the fixed row and nowhere else.
TEST_F(TestSheetCommands, PopupOffersColumnItemsOverTheFixedRow)
{
    showSamples({named(QStringLiteral("S-1"))});
    const struct {
        int row;
        int column;
        bool columnItems;
    } cases[] = {{0, FirstSample + 1, true}, {rowOf(WetDensity), FirstSample + 1, false}, {rowOf(WetDensity), 0, false}};
    form->TestSheet->setFocus();
    for (const auto &c : cases) {
        hoverSheet(form->TestSheet, cellPoint(form->TestSheet, c.row, c.column));
        EXPECT_EQ(form->pmInsertColumn->isVisible(), c.columnItems) << c.row << "," << c.column;
        EXPECT_EQ(form->pmDeleteColumn->isVisible(), c.columnItems) << c.row << "," << c.column;
        EXPECT_FALSE(form->pmInsertRow->isVisible()) << c.row << "," << c.column;
    }
}

TEST_F(TestSheetCommands, ColumnCommandsNeedABoring)
{
    form->currentBoring = nullptr;
    const int columns = form->TestSheet->columnCount();
    form->AddSampleButtonClick();
    form->aInsertTestColumnExecute();
    form->aDeleteTestColumnExecute();
    form->aCalcExecute();
    EXPECT_EQ(form->TestSheet->columnCount(), columns);
    EXPECT_FALSE(form->StoreTestSheet());
    form->LoadTestSheet();
    EXPECT_EQ(form->TestSheet->rowCount() - 1, 36);
}

TEST_F(TestSheetCommands, AddedUnconfinedCompressionRowsLastOnlyWhileTheyHoldStrengths)
{
    setUnits(0, 1);
    showSamples({named(QStringLiteral("S-1"))});
    form->meAddUniaxialCompressionRowClick();
    EXPECT_EQ(form->TestSheet->rowCount() - 1, 39);
    EXPECT_EQ(form->testSheetRows.size(), 39u);
    for (int code : {UniaxialCompression, FractureStrain, E50}) {
        const int first = rowOf(code);
        EXPECT_EQ(rowOf(code, 1), first + 1) << code;
        EXPECT_EQ(form->TestSheet->mergedBlock(first + 1, 0), QRect(0, first, 2, 2)) << code;
        EXPECT_EQ(form->TestSheet->mergedBlock(first + 1, 3), QRect(3, first, 1, 2)) << code;
    }
    EXPECT_EQ(rowLabels().mid(rowOf(E50) - 1, 3), (QStringList{"E50", "", "せん断試験条件"}));
    switchAwayAndBack();
    EXPECT_EQ(rowOf(UniaxialCompression, 1), -1);

    form->meAddUniaxialCompressionRowClick();
    type(UniaxialCompression, FirstSample, QStringLiteral("100"), 0);
    type(UniaxialCompression, FirstSample, QStringLiteral("200"), 1);
    switchAwayAndBack();
    EXPECT_EQ(cell(UniaxialCompression, FirstSample, 1), "200");

    // Only the new row filled: the emptied first row keeps its place, so 200 stays beside the second specimen's
    // strain and E50 (it once moved up to the first row).
    type(UniaxialCompression, FirstSample, QString(), 0);
    switchAwayAndBack();
    EXPECT_EQ(rowOf(UniaxialCompression, 1), rowOf(UniaxialCompression) + 1);
    EXPECT_EQ(cell(UniaxialCompression, FirstSample), "");
    EXPECT_EQ(cell(UniaxialCompression, FirstSample, 1), "200");

    // Only the last row emptied as well: no strength, one row per group again.
    type(UniaxialCompression, FirstSample, QString(), 1);
    switchAwayAndBack();
    EXPECT_EQ(rowOf(UniaxialCompression, 1), -1);
    EXPECT_TRUE(boring().samples[0].uniaxial_compressions.empty());
}

// Undo takes the added rows away again; the rows below the groups must still store into their own fields.
TEST_F(TestSheetCommands, UndoOfAddedRowsKeepsEveryRowOnItsField)
{
    setUnits(0, 2);
    TSoilPropertyData sample = named(QStringLiteral("S-1"));
    sample.uniaxial_compressions = {100};
    showSamples({sample});
    form->meAddUniaxialCompressionRowClick();
    type(UniaxialCompression, FirstSample, QStringLiteral("200"), 1);
    EXPECT_EQ(boring().samples[0].uniaxial_compressions, (std::vector<double>{100, 200}));
    form->TestSheet->setFocus();
    form->aUndoExecute();
    form->aUndoExecute();
    EXPECT_EQ(form->TestSheet->rowCount() - 1, 36);
    EXPECT_EQ(form->testSheetRows.size(), 36u);
    type(Permeability, FirstSample, QStringLiteral("1.5e-3"));
    const TSoilPropertyData &stored = boring().samples[0];
    EXPECT_EQ(stored.uniaxial_compressions, std::vector<double>{100});
    EXPECT_DOUBLE_EQ(stored.permeability, 1.5e-3);
    EXPECT_EQ(stored.d20, NoValueDouble);
    EXPECT_EQ(stored.shear_effective_strength, NoValueDouble);
}

TEST_F(TestSheetCommands, TableExportWritesTheShownBoring)
{
    TSoilPropertyData sample = named(QStringLiteral("S-1"));
    sample.st_depth = zandrel::TDepth(1.0);
    showSamples({sample});
    type(WetDensity, FirstSample, QStringLiteral("1.8"));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("t.csv"));
    dialogs->saveAnswers = {path};
    form->mfCsvExportClick();
    ASSERT_EQ(dialogs->fileDialogs.size(), 1);
    EXPECT_EQ(dialogs->fileDialogs[0].defaultSuffix, "csv");
    const QByteArray bytes = readFile(path);
    zandrel::IconvDecoder decoder("CP932");
    QString text;
    decoder.decode(bytes, text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"試料名\",\"\",\"\",\"S-1\"\r\n\"上端深度\",\"\",\"GL-m\",1.00\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n\"湿潤密度\",\"ρt\",\"g/cm3\",1.800\r\n")));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(dialogs->reports.isEmpty());

    // A character code page 932 lacks goes out as "?", and the export report names it.
    showSamples({named(QStringLiteral("𠮟-1"))});
    dialogs->saveAnswers = {path};
    form->mfCsvExportClick();
    EXPECT_TRUE(messages.messages().isEmpty());
    ASSERT_EQ(dialogs->reports.size(), 1);
    ASSERT_EQ(dialogs->reports[0].files.size(), 1u);
    EXPECT_EQ(dialogs->reports[0].files[0].path, path);
    ASSERT_EQ(dialogs->reports[0].files[0].rows.size(), 1u);
    EXPECT_EQ(dialogs->reports[0].files[0].rows[0].element, QStringLiteral("試料名"));
    EXPECT_EQ(dialogs->reports[0].files[0].rows[0].reason,
              QStringLiteral("試料名の「𠮟-1」の「𠮟」はShift_JISにない文字のため「?」と書き出しました"));

    // A target that cannot be written is told and left alone.
    const QString blocked = QDir(folder.path()).filePath(QStringLiteral("folder.csv"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    dialogs->saveAnswers = {blocked};
    form->mfCsvExportClick();
    EXPECT_EQ(messages.messages(), QStringList{blocked + QStringLiteral("の保存に失敗しました\n通常のファイルではありません")});
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // A cancelled dialog writes nothing.
    messages.clear();
    form->mfCsvExportClick();
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The soil test result editor changes the survey's samples in place: what it changed is what the laboratory sheet
// shows once it closes, and a later store of the sheet keeps it.
TEST_F(TestSheetCommands, TheSheetShowsWhatTheSoilTestResultEditorChanged)
{
    TSoilPropertyData sample = named(QStringLiteral("S-1"));
    sample.shear_test_code = QStringLiteral("B0521");
    showSamples({sample});
    ASSERT_EQ(cell(ShearTestCondition, FirstSample), "UU三軸");
    type(WetDensity, FirstSample, QStringLiteral("1.8"));

    onNextModal<TStbSheetDialog>([](TStbSheetDialog &dialog) {
        platform::DataGrid *grid = dialog.TestSheet;
        const int shearRow = 9;
        grid->setCurrentCell(shearRow, 1);
        grid->edit(grid->model()->index(shearRow, 1));
        auto *list = qobject_cast<QComboBox *>(grid->inplaceEditor());
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(list->findText(QStringLiteral("三軸圧縮試験(CD)")));
        grid->hideInplaceEdit();
        dialog.mfCloseClick();
    });
    form->mfStbExportClick();
    ASSERT_EQ(boring().samples.size(), 1u);
    EXPECT_EQ(boring().samples[0].shear_test_code, "B0524");
    EXPECT_EQ(cell(ShearTestCondition, FirstSample), "CD三軸");

    switchAwayAndBack();
    ASSERT_EQ(boring().samples.size(), 1u);
    EXPECT_EQ(boring().samples[0].shear_test_code, "B0524") << "the sheet's store kept the editor's change";
    EXPECT_EQ(boring().samples[0].wet_density, 1.8) << "what was typed before the editor opened was kept";
    EXPECT_EQ(cell(ShearTestCondition, FirstSample), "CD三軸");
}

} // namespace
} // namespace grundora::test
