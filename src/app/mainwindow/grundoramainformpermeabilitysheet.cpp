#include "app/mainwindow/grundoramainform.h"

#include "app/sheets/depthcell.h"
#include "app/sheets/permeabilityrows.h"
#include "app/sheets/sheetcontract.h"
#include "document/boring.h"
#include "foundation/values/cellvalidation.h"
#include "foundation/values/meter.h"
#include "platform/text.h"
#include "platform/widgets/datagrid.h"

// The site permeability sheet: a row per test, its depth range, method and coefficient of permeability.

namespace {

using platform::DataGrid;

constexpr int TopDepthColumn = 1;
constexpr int BottomDepthColumn = 2;
constexpr int MethodColumn = 3;
constexpr int CoefficientColumn = 4;
constexpr int SitePermeabilitySheetRows = 3;
constexpr std::uint16_t CellDecimals = 2;

TPermeabilityRow rowCells(const DataGrid &sheet, int row)
{
    return {sheet.cellText(row, TopDepthColumn), sheet.cellText(row, BottomDepthColumn),
            sheet.cellText(row, MethodColumn), sheet.cellText(row, CoefficientColumn)};
}

void showTest(DataGrid &sheet, int row, const zandrel::TPermeability &test, bool centimetre)
{
    const TPermeabilityRow cells = PermeabilityLoadRow(test, centimetre);
    sheet.setCellText(row, TopDepthColumn, cells.topDepth);
    sheet.setCellText(row, BottomDepthColumn, cells.bottomDepth);
    sheet.setCellText(row, MethodColumn, cells.method);
    sheet.setCellText(row, CoefficientColumn, cells.coefficient);
}

} // namespace

bool TGrundoraMainForm::PermeabilityInCentimetres() const
{
    return settingData.chart.permeability_unit.value == PermeabilityCentimeter;
}

void TGrundoraMainForm::SetupSitePermeabilitySheet()
{
    sheetcontract::SetupRecordSheet(*SitePermeabilitySheet,
                                    {{QStringLiteral("上端深度"), 63},
                                     {QStringLiteral("下端深度"), 62},
                                     {QStringLiteral("試験方法"), 106},
                                     {QStringLiteral("透水係数"), 65}},
                                    SitePermeabilitySheetRows);
    SitePermeabilitySheet->setEditorTypeHandler([this](int row, int column, platform::GridEditor &editor) {
        SitePermeabilitySheetGetEditorType(row, column, editor);
    });
    SitePermeabilitySheet->setEditorPropHandler(
        [this](int row, int column) { SitePermeabilitySheetGetEditorProp(row, column); });
    SitePermeabilitySheet->setFloatFormatHandler([this](int row, int column, bool &isFloat, QString &format) {
        SitePermeabilitySheetGetFloatFormat(row, column, isFloat, format);
    });
    SitePermeabilitySheet->setNumberFieldHandler([this](int, int column) -> std::optional<platform::NumberField> {
        if (column == TopDepthColumn)
            return DepthCellField(QStringLiteral("上端深度"));
        if (column == BottomDepthColumn)
            return DepthCellField(QStringLiteral("下端深度"));
        if (column == CoefficientColumn)
            return CoefficientCellField(PermeabilityInCentimetres());
        return std::nullopt;
    });
    SitePermeabilitySheet->setCellValidateHandler([this](int row, int column, QString &text, bool &valid) {
        SitePermeabilitySheetCellValidate(row, column, text, valid);
    });
    connect(SitePermeabilitySheet, &DataGrid::selectCell, this,
            &TGrundoraMainForm::SitePermeabilitySheetSelectCell);
    // A row the grid appends by itself is a step of its own, as in the other record sheets: a later step recorded
    // over the grid without it would take it away.
    ConnectSheetHandlers(SitePermeabilitySheet,
                         SheetBindEnterExit | SheetBindHeaderAlignment | SheetBindAutoAddRowStep);
}

void TGrundoraMainForm::InitSitePermeabilitySheet()
{
    if (permeabilityMethods.isEmpty())
        permeabilityMethods = PermeabilityMethodItems();
    SitePermeabilitySheet->clearNormalCells();
}

void TGrundoraMainForm::LoadSitePermeabilitySheet()
{
    InitSitePermeabilitySheet();
    if (!currentBoring)
        return;
    const bool centimetre = PermeabilityInCentimetres();
    DataGrid &sheet = *SitePermeabilitySheet;
    sheetcontract::LoadSheetRecords(sheet, currentBoring->log.data.permeabilities,
                                    [&sheet, centimetre](int row, const zandrel::TPermeability &test) {
                                        showTest(sheet, row, test, centimetre);
                                    });
}

// A row whose cells are as its test loads keeps that test untouched; the method text and the other fields of the
// exchange file stay in every kept test.
bool TGrundoraMainForm::StoreSitePermeabilitySheet()
{
    if (!currentBoring)
        return false;
    const DataGrid &sheet = *SitePermeabilitySheet;
    const bool centimetre = PermeabilityInCentimetres();
    TPermeabilityRow cells;
    sheetcontract::StoreRule<zandrel::TPermeability> rule;
    rule.read = [&sheet, &cells, centimetre](int row) {
        cells = rowCells(sheet, row);
        return PermeabilityRowRecord(cells, centimetre);
    };
    rule.update = [&cells, centimetre](int, const zandrel::TPermeability &, zandrel::TPermeability &kept) {
        PermeabilityRowUpdate(kept, cells, centimetre);
    };
    // A file's test without a code or values shows no text; its empty row keeps it.
    rule.showsNothing = [centimetre](const zandrel::TPermeability &test) {
        return PermeabilityShowsNothing(test, centimetre);
    };
    rule.show = [this, centimetre](int row, const zandrel::TPermeability &test) {
        showTest(*SitePermeabilitySheet, row, test, centimetre);
    };
    auto &tests = currentBoring->log.data.permeabilities;
    tests = sheetcontract::StoreSortedSheetRecords(*SitePermeabilitySheet, tests, rule, mStoreMovedRows);
    sheetcontract::KeepSheetRecords(*SitePermeabilitySheet, tests);
    return true;
}

void TGrundoraMainForm::SitePermeabilitySheetCellValidate(int row, int column, QString &text, bool &valid)
{
    text = platform::trimmed(text);
    const QString &previous = sheetByUndo.selectedCellText;
    valid = true;
    // Depths and the coefficient are held as the number typed stands for, or refused with their field's message:
    // never stored empty behind the number shown, nor rounded or cut.
    if (column == TopDepthColumn || column == BottomDepthColumn) {
        valid = ReadNumberCell(*SitePermeabilitySheet, row, column, text);
        // The cell shows the depth it holds, as a reopen shows it.
        if (valid)
            text = DepthCellText(DepthOfCell(text));
    } else if (column == CoefficientColumn) {
        valid = ReadNumberCell(*SitePermeabilitySheet, row, column, text);
        // The sheet's exponent form of the number read; one it cannot write is no coefficient.
        if (valid && !zandrel::ValidateTextOrRestore(text, previous, CellDecimals)) {
            valid = false;
            RefuseCell(*SitePermeabilitySheet, row, column, text,
                       platform::notANumberMessage(CoefficientCellField(PermeabilityInCentimetres()).caption));
        }
    }
    if (!valid)
        return;
    const QString accepted = text;
    RunCellEdit(SitePermeabilitySheet, row, column, text, &TGrundoraMainForm::StoreSitePermeabilitySheet);
    // The cell may be edited again without being selected anew: a refusal then puts back what was stored, not
    // the text the cell had before this edit (nor the text of a row the store put in its place).
    sheetByUndo.selectedCellText = accepted;
}

void TGrundoraMainForm::SitePermeabilitySheetSelectCell(int row, int column)
{
    SitePermeabilitySheet->setImeMode(platform::ImeMode::Disable);
    SheetSelectCell(SitePermeabilitySheet, column, row);
}

void TGrundoraMainForm::SitePermeabilitySheetGetEditorType(int, int column, platform::GridEditor &editor)
{
    switch (column) {
    case TopDepthColumn:
    case BottomDepthColumn:
        editor = platform::GridEditor::PositiveFloat;
        break;
    case MethodColumn:
        editor = platform::GridEditor::ComboList;
        break;
    case CoefficientColumn:
        editor = platform::GridEditor::Normal;
        break;
    default:
        editor = platform::GridEditor::None;
        break;
    }
}

void TGrundoraMainForm::SitePermeabilitySheetGetEditorProp(int, int column)
{
    if (column == MethodColumn)
        SitePermeabilitySheet->setComboItems(permeabilityMethods);
}

void TGrundoraMainForm::SitePermeabilitySheetGetFloatFormat(int, int column, bool &isFloat, QString &format)
{
    isFloat = column == TopDepthColumn || column == BottomDepthColumn;
    if (isFloat)
        format = DepthCellFormat();
}
