#include "app/mainwindow/grundoramainform.h"

#include "app/sheets/depthcell.h"
#include "app/sheets/sheetcontract.h"
#include "app/sheets/waterlevelrows.h"
#include "document/boring.h"
#include "foundation/dates/datetext.h"
#include "foundation/values/meter.h"
#include "platform/text.h"
#include "platform/widgets/datagrid.h"

#include <QSplitter>

// The water-level sheet: a row per groundwater level reading, its date, level, kind of water and display box.

namespace {

using platform::DataGrid;

constexpr int DateColumn = 1;
constexpr int LevelColumn = 2;
constexpr int KindColumn = 3;
constexpr int DrawColumn = sheetcontract::WaterLevelDrawColumn;
constexpr int WaterLevelSheetRows = 9;

TWaterLevelRow waterLevelRowCells(const DataGrid &sheet, int row)
{
    return {sheet.cellText(row, DateColumn), sheet.cellText(row, LevelColumn), sheet.cellText(row, KindColumn),
            sheet.isChecked(row, DrawColumn)};
}

void showReading(DataGrid &sheet, int row, const TPoreWaterLevel &record, bool gengo)
{
    const TWaterLevelRow cells = WaterLevelLoadRow(record, gengo);
    sheet.setCellText(row, DateColumn, cells.date);
    sheet.setCellText(row, LevelColumn, cells.level);
    sheet.setCellText(row, KindColumn, cells.kind);
    sheet.addCheckBox(row, DrawColumn, cells.draw);
}

} // namespace

void TGrundoraMainForm::SetupWaterLevelSheet()
{
    sheetcontract::SetupRecordSheet(*WaterLevelSheet,
                                    {{QStringLiteral("計測年月日"), 106},
                                     {QStringLiteral("水位(GL-m)"), 77},
                                     {QStringLiteral("孔内水"), 70},
                                     {QStringLiteral("表示"), 41}},
                                    WaterLevelSheetRows);
    // Every date a reading can hold shows whole, in either form and in the longest era.
    sheetcontract::FitColumnToTexts(*WaterLevelSheet, DateColumn, DateCellWidthTexts());
    // The window's column of the sheet shows all its columns at the default size; the SPT column, which stretches,
    // gives up the width.
    int sheetWidth = 2 * WaterLevelSheet->frameWidth();
    for (int column = 0; column < WaterLevelSheet->columnCount(); ++column)
        sheetWidth += WaterLevelSheet->columnWidth(column);
    QList<int> paneWidths = Splitter1->sizes();
    if (paneWidths.size() == 3 && paneWidths[1] < sheetWidth) {
        paneWidths[2] -= sheetWidth - paneWidths[1];
        paneWidths[1] = sheetWidth;
        Splitter1->setSizes(paneWidths);
    }
    WaterLevelSheet->setEditorTypeHandler([this](int row, int column, platform::GridEditor &editor) {
        WaterLevelSheetGetEditorType(row, column, editor);
    });
    WaterLevelSheet->setEditorPropHandler([this](int row, int column) { WaterLevelSheetGetEditorProp(row, column); });
    WaterLevelSheet->setFloatFormatHandler([this](int row, int column, bool &isFloat, QString &format) {
        WaterLevelSheetGetFloatFormat(row, column, isFloat, format);
    });
    WaterLevelSheet->setNumberFieldHandler([](int, int column) -> std::optional<platform::NumberField> {
        if (column == LevelColumn)
            return LevelCellField(QStringLiteral("水位"));
        return std::nullopt;
    });
    WaterLevelSheet->setCellValidateHandler([this](int row, int column, QString &text, bool &valid) {
        WaterLevelSheetCellValidate(row, column, text, valid);
    });
    connect(WaterLevelSheet, &DataGrid::selectCell, this, &TGrundoraMainForm::WaterLevelSheetSelectCell);
    connect(WaterLevelSheet, &DataGrid::checkBoxChange, this, &TGrundoraMainForm::WaterLevelSheetCheckBoxChange);
    connect(WaterLevelSheet, &DataGrid::autoAddRow, this, &TGrundoraMainForm::WaterLevelSheetAutoAddRow);
    ConnectSheetHandlers(WaterLevelSheet, SheetBindEnterExit | SheetBindHeaderAlignment);
}

void TGrundoraMainForm::InitWaterLevelSheet()
{
    if (waterLevelKinds.isEmpty())
        waterLevelKinds = WaterLevelKindItems();
    WaterLevelSheet->clearNormalCells();
    WaterLevelSheet->addCheckBoxColumn(DrawColumn, true);
}

void TGrundoraMainForm::LoadWaterLevelSheet()
{
    InitWaterLevelSheet();
    if (!currentBoring)
        return;
    const bool gengo = settingData.chart.gengo.value;
    DataGrid &sheet = *WaterLevelSheet;
    sheetcontract::LoadSheetRecords(sheet, currentBoring->log.data.poreWaterLevels,
                                    [&sheet, gengo](int row, const TPoreWaterLevel &record) {
                                        showReading(sheet, row, record, gengo);
                                    });
    // Rows below the records get their ticked box too (the rows the load added have none yet).
    for (int row = sheet.fixedRows() + int(currentBoring->log.data.poreWaterLevels.size()); row < sheet.rowCount();
         ++row)
        sheet.addCheckBox(row, DrawColumn, true);
}

// A row whose cells are as its record loads keeps that record untouched but for its display flag, which the box
// always gives.
bool TGrundoraMainForm::StoreWaterLevelSheet()
{
    if (!currentBoring)
        return false;
    const DataGrid &sheet = *WaterLevelSheet;
    TWaterLevelRow cells;
    sheetcontract::StoreRule<TPoreWaterLevel> rule;
    rule.read = [&sheet, &cells](int row) {
        cells = waterLevelRowCells(sheet, row);
        return WaterLevelRowRecord(cells);
    };
    rule.update = [&cells](int, const TPoreWaterLevel &, TPoreWaterLevel &kept) { WaterLevelRowUpdate(kept, cells); };
    rule.showsNothing = WaterLevelShowsNothing;
    rule.show = [this](int row, const TPoreWaterLevel &record) {
        showReading(*WaterLevelSheet, row, record, settingData.chart.gengo.value);
    };
    auto &levels = currentBoring->log.data.poreWaterLevels;
    levels = sheetcontract::StoreSortedSheetRecords(*WaterLevelSheet, levels, rule, mStoreMovedRows);
    sheetcontract::KeepSheetRecords(*WaterLevelSheet, levels);
    return true;
}

void TGrundoraMainForm::WaterLevelSheetCellValidate(int row, int column, QString &text, bool &valid)
{
    text = platform::trimmed(text);
    if (column == DateColumn) {
        const double date = zandrel::TextToDateValue(text);
        if (date == 0.0 && !text.isEmpty()) {
            valid = false;
            RefuseCell(*WaterLevelSheet, row, column, text,
                       QStringLiteral("計測年月日に入力できる日付ではありません"));
            return;
        }
        text = FormatDate(date);
    }
    // A level is held as the number typed stands for, or refused with its field's message: never stored as an
    // empty level behind the text still shown, nor rounded.
    if (column == LevelColumn) {
        if (!ReadNumberCell(*WaterLevelSheet, row, column, text)) {
            valid = false;
            return;
        }
        // The cell shows the level it holds, as a reopen shows it.
        text = DepthCellText(DepthOfCell(text));
    }
    valid = true;
    RunCellEdit(WaterLevelSheet, row, column, text, &TGrundoraMainForm::StoreWaterLevelSheet);
}

void TGrundoraMainForm::WaterLevelSheetCheckBoxChange(int row, int column, bool)
{
    if (column != DrawColumn || !currentBoring)
        return;
    QString noText;
    RunCellEdit(WaterLevelSheet, row, column, noText, &TGrundoraMainForm::StoreWaterLevelSheet);
}

// The appended row is a step of its own, with its box, as in the other record sheets: a later step recorded over
// the grid without it would take it away.
void TGrundoraMainForm::WaterLevelSheetAutoAddRow(int row)
{
    WaterLevelSheet->addCheckBox(row, DrawColumn, true);
    SheetAutoAddRow(WaterLevelSheet);
}

void TGrundoraMainForm::WaterLevelSheetSelectCell(int row, int column)
{
    const bool choice = column >= LevelColumn && column <= DrawColumn;
    WaterLevelSheet->setImeMode(choice ? platform::ImeMode::Disable : platform::ImeMode::Close);
    SheetSelectCell(WaterLevelSheet, column, row);
}

void TGrundoraMainForm::WaterLevelSheetGetEditorType(int, int column, platform::GridEditor &editor)
{
    switch (column) {
    case DateColumn:
        editor = platform::GridEditor::Normal;
        break;
    case LevelColumn:
        editor = platform::GridEditor::Float;
        break;
    case KindColumn:
        editor = platform::GridEditor::ComboList;
        break;
    case DrawColumn:
        editor = platform::GridEditor::CheckBox;
        break;
    default:
        break;
    }
}

void TGrundoraMainForm::WaterLevelSheetGetEditorProp(int, int column)
{
    if (column == KindColumn)
        WaterLevelSheet->setComboItems(waterLevelKinds);
}

void TGrundoraMainForm::WaterLevelSheetGetFloatFormat(int, int column, bool &isFloat, QString &format)
{
    isFloat = column == LevelColumn;
    if (isFloat)
        format = DepthCellFormat();
}
