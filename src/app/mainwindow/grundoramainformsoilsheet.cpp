#include "app/mainwindow/grundoramainform.h"

#include "app/sheets/depthcell.h"
#include "app/sheets/sheetcontract.h"
#include "classification/layernameedit.h"
#include "document/boring.h"
#include "foundation/values/depth.h"
#include "foundation/values/meter.h"
#include "platform/text.h"
#include "platform/widgets/datagrid.h"

// The soil layer sheet: a row per layer, its bottom depth and its field soil name.

namespace {

using zandrel::TRockSoil;

constexpr int DepthColumn = 1;
constexpr int NameColumn = 2;
constexpr int SoilSheetRows = 9;

// The depth as the sheet shows it after a load.
QString loadedDepthText(const TRockSoil &layer)
{
    return DepthCellText(layer.depth);
}

// The layer a row of the sheet describes.
TRockSoil layerFromRow(const platform::DataGrid &sheet, int row)
{
    TRockSoil layer;
    layer.depth = DepthOfCell(sheet.cellText(row, DepthColumn));
    layer.name = platform::trimmed(sheet.cellText(row, NameColumn));
    return layer;
}

// A new layer gets one default rock-class set analysed from its name. A row with a depth and no name yet is a
// layer too, nameless, as a layer whose name was emptied is: the depth typed is kept and shown by the preview and a
// saved file, and the name typed next gives its codes (they are the name's to give).
bool analyseNewLayer(TRockSoil &layer)
{
    if (!GiveLayerCodesFromName(layer))
        layer.codesFromName = true;
    return true;
}

// An edited layer takes the cells that no longer show it. Only what was typed changes: the codes a file states,
// the symbol and every other field stay; a new name gives new codes only where the name gave the old ones, and an
// emptied name takes the codes it gave along (the layer stays, nameless, as its row shows it).
void updateLayer(const platform::DataGrid &sheet, int row, const TRockSoil &fromRow, TRockSoil &layer)
{
    sheetcontract::TakeChangedCell(layer.depth, sheet.cellText(row, DepthColumn), loadedDepthText(layer),
                                   [&fromRow](const QString &) { return fromRow.depth; });
    if (sheetcontract::CellShowsField(sheet.cellText(row, NameColumn), layer.name) || fromRow.name == layer.name)
        return;
    RenameLayer(layer, fromRow.name);
}

void showLayer(platform::DataGrid &sheet, int row, const TRockSoil &layer)
{
    sheet.setCellText(row, DepthColumn, loadedDepthText(layer));
    sheet.setCellText(row, NameColumn, layer.name);
}

} // namespace

void TGrundoraMainForm::SetupSoilSheet()
{
    sheetcontract::SetupRecordSheet(
        *SoilSheet, {{QStringLiteral("下端深度(m)"), 67}, {QStringLiteral("現場土質名"), 180}}, SoilSheetRows);
    SoilSheet->setEditorTypeHandler(
        [this](int row, int column, platform::GridEditor &editor) { SoilSheetGetEditorType(row, column, editor); });
    SoilSheet->setNumberFieldHandler([](int, int column) -> std::optional<platform::NumberField> {
        if (column == DepthColumn)
            return DepthCellField(QStringLiteral("下端深度"));
        return std::nullopt;
    });
    SoilSheet->setFloatFormatHandler([this](int row, int column, bool &isFloat, QString &format) {
        SoilSheetGetFloatFormat(row, column, isFloat, format);
    });
    SoilSheet->setCellValidateHandler([this](int row, int column, QString &text, bool &valid) {
        SoilSheetCellValidate(row, column, text, valid);
    });
    connect(SoilSheet, &platform::DataGrid::selectCell, this, &TGrundoraMainForm::SoilSheetSelectCell);
    ConnectSheetHandlers(SoilSheet, SheetBindEnterExit | SheetBindHeaderAlignment | SheetBindAutoAddRowStep);
}

void TGrundoraMainForm::InitSoilSheet()
{
    SoilSheet->clearNormalCells();
}

void TGrundoraMainForm::LoadSoilSheet()
{
    InitSoilSheet();
    if (!currentBoring)
        return;
    sheetcontract::LoadSheetRecords(*SoilSheet, currentBoring->log.data.rockSoils,
                                    [this](int row, const TRockSoil &layer) { showLayer(*SoilSheet, row, layer); });
}

// A row keeps its layer through every edit of its depth or its name, also one that empties the name (Delete, Cut
// or a paste over names): a layer the sheet shows is one the boring, the preview and a saved file hold. An
// untouched layer keeps every field it came with, an edited one changes only in what was typed. A new row is a
// layer once it holds a depth or a name.
bool TGrundoraMainForm::StoreSoilSheet()
{
    if (!currentBoring)
        return false;
    const platform::DataGrid &sheet = *SoilSheet;
    sheetcontract::StoreRule<TRockSoil> rule;
    rule.read = [&sheet](int row) { return layerFromRow(sheet, row); };
    rule.update = [&sheet](int row, const TRockSoil &fromRow, TRockSoil &kept) {
        updateLayer(sheet, row, fromRow, kept);
    };
    rule.admit = analyseNewLayer;
    rule.show = [this](int row, const TRockSoil &layer) { showLayer(*SoilSheet, row, layer); };
    auto &layers = currentBoring->log.data.rockSoils;
    layers = sheetcontract::StoreSortedSheetRecords(*SoilSheet, layers, rule, mStoreMovedRows);
    sheetcontract::KeepSheetRecords(*SoilSheet, layers);
    return true;
}

void TGrundoraMainForm::SoilSheetCellValidate(int row, int column, QString &text, bool &valid)
{
    text = platform::trimmed(text);
    valid = column == NameColumn || column == DepthColumn;
    // A depth is held as the number typed stands for, or refused with its field's message: never stored as an empty
    // depth behind a number still shown, nor rounded.
    if (valid && column == DepthColumn) {
        valid = ReadNumberCell(*SoilSheet, row, column, text);
        // The cell shows the depth it holds, as a reopen shows it.
        if (valid)
            text = DepthCellText(DepthOfCell(text));
    }
    if (valid)
        RunCellEdit(SoilSheet, row, column, text, &TGrundoraMainForm::StoreSoilSheet);
}

void TGrundoraMainForm::SoilSheetSelectCell(int row, int column)
{
    platform::ImeMode mode = platform::ImeMode::Close;
    if (column == DepthColumn)
        mode = platform::ImeMode::Disable;
    else if (column == NameColumn)
        mode = platform::ImeMode::Open;
    SoilSheet->setImeMode(mode);
    SheetSelectCell(SoilSheet, column, row);
}

void TGrundoraMainForm::SoilSheetGetEditorType(int, int column, platform::GridEditor &editor)
{
    if (column == DepthColumn)
        editor = platform::GridEditor::PositiveFloat;
    else if (column == NameColumn)
        editor = platform::GridEditor::Normal;
}

void TGrundoraMainForm::SoilSheetGetFloatFormat(int, int column, bool &isFloat, QString &format)
{
    isFloat = column == DepthColumn;
    if (isFloat)
        format = DepthCellFormat();
}
