/*
 * Checks how the laboratory test sheet is laid out: its rows, merged header cells, units, editors
 * and number formats. The tests set the chart settings first and then call InitTestSheet with a
 * number of specimens, because the layout is made from both. Rows are then looked up by code, and
 * the form's handlers are asked directly for editor and format without any typing. The last test
 * instead moves the focus between two sheets and looks at the selection flags this leaves.
 */
#include "testsheetfixture.h"

#include "platform/widgets/datagrid.h"

#include <QRect>
#include <QTabWidget>

namespace grundora::test {
namespace {

using namespace testsheet;
using platform::GridEditor;

using TestSheetLayout = TestSheetTest;

TEST_F(TestSheetLayout, RowsFollowTheParticleSizeDivision)
{
    // Head and tail are the same for every division; only the rows between them change. Division 4
    // has none there, which leaves 9 + 17 = 26 rows.
    const QStringList head{"試料名", "上端深度", "下端深度", "湿潤密度", "乾燥密度", "土粒子の密度", "自然含水比",
                           "間隙比", "飽和度"};
    const QStringList tail{"液性限界", "塑性限界", "塑性指数", "地盤材料の分類名", "分類記号", "圧縮指数",
                           "圧密降伏応力", "一軸圧縮強さ", "破壊ひずみ", "E50", "せん断試験条件", "せん断抵抗角",
                           "粘着力", "せん断抵抗角", "粘着力", "透水係数", "20%粒径"};
    const struct {
        int division;
        QStringList middle;
    } cases[] = {
        {0, {"石分", "礫分", "砂分", "シルト分", "粘土分", "細粒分", "最大粒径", "均等係数", "D50", "D10"}},
        {1, {"石分", "礫分", "砂分", "細粒分"}},
        {2, {"石分", "礫分", "粗砂分", "中砂分", "細砂分", "シルト分", "粘土分", "細粒分"}},
        {3, {"石分", "粗礫分", "中礫分", "細礫分", "粗砂分", "中砂分", "細砂分", "シルト分", "粘土分", "細粒分"}},
        {4, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.division);
        setUnits(0, 1, 0, c.division);
        form->InitTestSheet(1);
        EXPECT_EQ(rowLabels(), head + c.middle + tail);
        // One code per row below the single fixed row. A list out of step with the grid would make
        // rowOf point at the wrong row.
        EXPECT_EQ(form->testSheetRows.size(), std::size_t(form->TestSheet->rowCount() - 1));
        form->InitTestSheet(2);
        // A second specimen adds one row to each of the three specimen groups: division 0 goes
        // from 36 rows to 39.
        EXPECT_EQ(form->TestSheet->rowCount() - 1, (head + c.middle + tail).size() + 3);
    }
}

// The group texts of a row stand in its first row, covered rows and the fixed row hold none.
TEST_F(TestSheetLayout, GroupsShareTheirHeaderCells)
{
    // Taken before the layouts, to show that the number of specimens changes rows and not columns.
    const int columns = form->TestSheet->columnCount();
    form->InitTestSheet(0);
    // Without specimens each group still keeps one row, so the count is that of one specimen: 9 +
    // 10 + 17 = 36. Three specimens add two rows to each of three groups, which gives 42.
    EXPECT_EQ(form->TestSheet->rowCount() - 1, 36);
    form->InitTestSheet(3);
    const platform::DataGrid &sheet = *form->TestSheet;
    EXPECT_EQ(sheet.rowCount() - 1, 42);
    EXPECT_EQ(sheet.columnCount(), columns);
    EXPECT_EQ(sheet.mergedBlock(0, 0), QRect(0, 0, 4, 1));
    for (int column = 0; column < columns; ++column)
        EXPECT_TRUE(sheet.cellText(0, column).isEmpty());
    // mergedBlock takes row before column, but the QRect it gives is column, row, width, height.
    // Label, symbol and unit are each asked for from a different row of the group, and the answer
    // must be the whole block from its first row.
    for (int code : {UniaxialCompression, FractureStrain, E50}) {
        const int first = rowOf(code);
        EXPECT_EQ(sheet.mergedBlock(first, 0), QRect(0, first, 2, 3)) << code;
        EXPECT_EQ(sheet.mergedBlock(first + 2, 2), QRect(2, first, 1, 3)) << code;
        EXPECT_EQ(sheet.mergedBlock(first + 1, 3), QRect(3, first, 1, 3)) << code;
        EXPECT_EQ(rowOf(code, 2), first + 2);
    }
    // The group text covers the angle and strength rows in column 0, while each row keeps its own
    // item in column 1.
    const int angle = rowOf(ShearTotalAngle);
    EXPECT_EQ(sheet.cellText(angle, 0), "全応力");
    EXPECT_EQ(sheet.mergedBlock(angle + 1, 0), QRect(0, angle, 1, 2));
    EXPECT_EQ(sheet.cellText(angle + 1, 1), "粘着力");
    EXPECT_EQ(sheet.cellText(rowOf(ShearEffectiveAngle), 0), "有効応力");
    // A label without symbol spans up to the unit, or over it when there is none.
    EXPECT_EQ(sheet.mergedBlock(rowOf(Stone), 0), QRect(0, rowOf(Stone), 3, 1));
    // The sample name has neither symbol nor unit and takes all four header columns; the wet
    // density has both, so its label stops after two.
    EXPECT_EQ(sheet.mergedBlock(rowOf(SampleName), 0), QRect(0, 1, 4, 1));
    EXPECT_EQ(sheet.mergedBlock(rowOf(WetDensity), 0), QRect(0, rowOf(WetDensity), 2, 1));
    EXPECT_EQ(sheet.columnWidth(0), 40);
    EXPECT_EQ(sheet.columnWidth(1), 80);
    EXPECT_EQ(sheet.columnWidth(2), 35);
    EXPECT_EQ(sheet.columnWidth(3), 55);
}

TEST_F(TestSheetLayout, UnitTextsAndFormatsFollowTheSettings)
{
    // The pressure format goes with the unit: 123 kN/㎡ is 0.123 MN/㎡, so the larger unit needs
    // three decimals to keep whole kN.
    const struct {
        int pressure, permeability, density;
        const char *density_text, *pressure_text, *pressure_format, *permeability_text;
    } cases[] = {
        {1, 0, 1, "g/㎤", "MN/㎡", "0.000", "cm/sec"},
        {1, 1, 0, "Mg/㎥", "MN/㎡", "0.000", "cm/sec"},
        {0, 2, 0, "Mg/㎥", "kN/㎡", "0", "m/sec"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pressure_text);
        setUnits(c.pressure, c.permeability, c.density);
        form->InitTestSheet(1);
        for (int code : {WetDensity, DryDensity, ParticleDensity})
            EXPECT_EQ(cell(code, 3), c.density_text);
        for (int code : {ConsolidationYieldStress, UniaxialCompression}) {
            EXPECT_EQ(cell(code, 3), c.pressure_text);
            // Starts as false, so the check passes only if the handler sets it.
            bool isFloat = false;
            QString format;
            form->TestSheetGetFloatFormat(rowOf(code), 7, isFloat, format);
            EXPECT_TRUE(isFloat);
            EXPECT_EQ(format, c.pressure_format);
        }
        // These units stay the same in all cases: the shear strengths do not turn to MN/㎡ with the
        // pressure setting, nor E50 to kN/㎡.
        EXPECT_EQ(cell(ShearTotalStrength, 3), "kN/㎡");
        EXPECT_EQ(cell(ShearEffectiveStrength, 3), "kN/㎡");
        EXPECT_EQ(cell(E50, 3), "MN/㎡");
        EXPECT_EQ(cell(Permeability, 3), c.permeability_text);
    }
}

// Every column of a row answers alike; the fixed row has neither editor nor number format.
TEST_F(TestSheetLayout, EditorAndFormatByRow)
{
    // Editor and format are independent: D50 takes a positive number but has no format, while the
    // liquid limit has a format and the normal editor. Code -1 stands for the fixed row.
    const struct {
        int code;
        GridEditor editor;
        const char *format; // empty: not a number row
    } cases[] = {
        {-1, GridEditor::None, ""},
        {SampleName, GridEditor::Normal, ""},
        {TopDepth, GridEditor::PositiveFloat, "0.00###"},
        {WetDensity, GridEditor::PositiveFloat, "0.000"},
        {WaterContent, GridEditor::PositiveFloat, "0.0"},
        {D50, GridEditor::PositiveFloat, ""},
        {D20, GridEditor::PositiveFloat, ""},
        {LiquidLimit, GridEditor::Normal, "0.0"},
        {ClassName, GridEditor::Normal, ""},
        {ConsolidationIndex, GridEditor::PositiveFloat, "0.0"},
        {E50, GridEditor::PositiveFloat, "0.0"},
        {ShearTestCondition, GridEditor::None, ""},
        {ShearEffectiveStrength, GridEditor::None, ""},
        {Permeability, GridEditor::Normal, ""},
    };
    setUnits(0, 1);
    form->InitTestSheet(1);
    for (const auto &c : cases) {
        const int row = c.code < 0 ? 0 : rowOf(c.code);
        for (int column : {0, 5}) {
            // The starting values are ones no case expects of the editor, or ones that give away a
            // handler doing nothing. For a row without format isFloat must be turned to false and
            // the text left as "kept".
            GridEditor editor = GridEditor::ComboList;
            form->TestSheetGetEditorType(row, column, editor);
            EXPECT_EQ(editor, c.editor) << c.code;
            bool isFloat = true;
            QString format = QStringLiteral("kept");
            form->TestSheetGetFloatFormat(row, column, isFloat, format);
            EXPECT_EQ(isFloat, *c.format != 0) << c.code;
            EXPECT_EQ(format, *c.format ? QString::fromUtf8(c.format) : QStringLiteral("kept")) << c.code;
        }
    }
}

TEST_F(TestSheetLayout, EnteringSelectsColumnsByTheirHeaderAndTheOtherSheetsRows)
{
    form->TestSheet->setFocus();
    EXPECT_FALSE(form->sheetByUndo.rowHeaderSelect);
    EXPECT_TRUE(form->sheetByUndo.colHeaderSelect);
    // The page has to be shown before its sheet is focused, since a widget on a hidden page does
    // not get the focus. Both flags must then swap, which shows that entering a sheet sets them
    // anew.
    form->BoringPages->setCurrentWidget(form->GeneralTab);
    form->SoilSheet->setFocus();
    EXPECT_TRUE(form->sheetByUndo.rowHeaderSelect);
    EXPECT_FALSE(form->sheetByUndo.colHeaderSelect);
}

} // namespace
} // namespace grundora::test
