#include "app/mainwindow/grundoramainform.h"

#include "app/sheets/depthcell.h"
#include "app/sheets/nvaluetext.h"
#include "app/sheets/sheetcontract.h"
#include "app/sheets/sptrows.h"
#include "document/boring.h"
#include "foundation/values/meter.h"
#include "platform/text.h"
#include "platform/widgets/datagrid.h"

// The SPT sheet: a row per standard penetration test, its top depth, N value and remark.

namespace {

using platform::DataGrid;
using zandrel::TSPT;

constexpr int SptTopDepthColumn = 1;
constexpr int NValueColumn = 2;
constexpr int RemarkColumn = 3;
constexpr int SptSheetRows = 9;

TSptRow sptRowCells(const DataGrid &sheet, int row)
{
    return {sheet.cellText(row, SptTopDepthColumn), sheet.cellText(row, NValueColumn), sheet.cellText(row, RemarkColumn)};
}

void showSpt(DataGrid &sheet, int row, const TSPT &test)
{
    const TSptRow cells = SptLoadRow(test);
    sheet.setCellText(row, SptTopDepthColumn, cells.topDepth);
    sheet.setCellText(row, NValueColumn, cells.nValue);
    sheet.setCellText(row, RemarkColumn, cells.remark);
}

} // namespace

void TGrundoraMainForm::SetupSptSheet()
{
    sheetcontract::SetupRecordSheet(*SptSheet,
                                    {{QStringLiteral("上端深度(m)"), 67},
                                     {QStringLiteral("N値"), 58},
                                     {QStringLiteral("備考"), 160}},
                                    SptSheetRows);
    SptSheet->setEditorTypeHandler(
        [this](int row, int column, platform::GridEditor &editor) { SptSheetGetEditorType(row, column, editor); });
    SptSheet->setFloatFormatHandler([this](int row, int column, bool &isFloat, QString &format) {
        SptSheetGetFloatFormat(row, column, isFloat, format);
    });
    SptSheet->setNumberFieldHandler([](int, int column) -> std::optional<platform::NumberField> {
        if (column == SptTopDepthColumn)
            return DepthCellField(QStringLiteral("上端深度"));
        if (column == NValueColumn)
            return NValueCellField();
        return std::nullopt;
    });
    SptSheet->setCellValidateHandler(
        [this](int row, int column, QString &text, bool &valid) { SptSheetCellValidate(row, column, text, valid); });
    connect(SptSheet, &DataGrid::selectCell, this, &TGrundoraMainForm::SptSheetSelectCell);
    ConnectSheetHandlers(SptSheet, SheetBindEnterExit | SheetBindAutoAddRowStep);
    SptSheet->setAlignmentHandler([this](int row, int column, Qt::Alignment &horizontal, Qt::Alignment &vertical) {
        SptSheetGetAlignment(row, column, horizontal, vertical);
    });
}

void TGrundoraMainForm::InitSptSheet()
{
    SptSheet->clearNormalCells();
}

void TGrundoraMainForm::LoadSptSheet()
{
    InitSptSheet();
    if (!currentBoring)
        return;
    DataGrid &sheet = *SptSheet;
    sheetcontract::LoadSheetRecords(sheet, currentBoring->log.data.spts,
                                    [&sheet](int row, const TSPT &test) { showSpt(sheet, row, test); });
}

// A row whose cells are as its test loads keeps that test with its interval values, bottom depth and details,
// also when its penetration is one the N value cannot show.
bool TGrundoraMainForm::StoreSptSheet()
{
    if (!currentBoring)
        return false;
    const DataGrid &sheet = *SptSheet;
    TSptRow cells;
    sheetcontract::StoreRule<TSPT> rule;
    rule.read = [&sheet, &cells](int row) {
        cells = sptRowCells(sheet, row);
        return SptRowRecord(cells);
    };
    rule.update = [&cells](int, const TSPT &, TSPT &kept) { SptRowUpdate(kept, cells); };
    rule.showsNothing = SptShowsNothing;
    rule.show = [this](int row, const TSPT &test) { showSpt(*SptSheet, row, test); };
    auto &tests = currentBoring->log.data.spts;
    tests = sheetcontract::StoreSortedSheetRecords(*SptSheet, tests, rule, mStoreMovedRows);
    sheetcontract::KeepSheetRecords(*SptSheet, tests);
    return true;
}

void TGrundoraMainForm::SptSheetCellValidate(int row, int column, QString &text, bool &valid)
{
    text = platform::trimmed(text);
    switch (column) {
    case SptTopDepthColumn:
        // A depth is held as the number typed stands for, or refused with its field's message: never stored as an
        // empty depth behind a number still shown, nor rounded.
        valid = ReadNumberCell(*SptSheet, row, column, text);
        if (valid)
            text = DepthCellText(DepthOfCell(text));
        break;
    case NValueColumn:
        // The blow count alone is a number of the rule ("1e2" is 100, "-1" refused with its message); with its
        // penetration ("50/10") the N value's own form, of which "50/" or "12.5/10" is none.
        valid = NValueStatesPenetration(text) || ReadNumberCell(*SptSheet, row, column, text);
        if (valid && !IsValidNValueText(text)) {
            valid = false;
            RefuseCell(*SptSheet, row, column, text, platform::notANumberMessage(NValueCellField().caption));
        }
        if (valid) {
            // The cell shows the N value the test holds ("02" is 2), as a reopen shows it.
            const TSPTTotal total = TextToNValue(text);
            text = NValueToText(total.blows, total.penetration);
        }
        break;
    case RemarkColumn:
        valid = true;
        break;
    default:
        valid = false;
        break;
    }
    if (valid)
        RunCellEdit(SptSheet, row, column, text, &TGrundoraMainForm::StoreSptSheet);
}

void TGrundoraMainForm::SptSheetSelectCell(int row, int column)
{
    platform::ImeMode mode = platform::ImeMode::Close;
    if (column == SptTopDepthColumn || column == NValueColumn)
        mode = platform::ImeMode::Disable;
    else if (column == RemarkColumn)
        mode = platform::ImeMode::Open;
    SptSheet->setImeMode(mode);
    SheetSelectCell(SptSheet, column, row);
}

void TGrundoraMainForm::SptSheetGetEditorType(int, int column, platform::GridEditor &editor)
{
    switch (column) {
    case SptTopDepthColumn:
        editor = platform::GridEditor::PositiveFloat;
        break;
    case NValueColumn:
    case RemarkColumn:
        editor = platform::GridEditor::Normal;
        break;
    default:
        editor = platform::GridEditor::None;
        break;
    }
}

void TGrundoraMainForm::SptSheetGetFloatFormat(int, int column, bool &isFloat, QString &format)
{
    isFloat = column == SptTopDepthColumn;
    if (isFloat)
        format = DepthCellFormat();
}

// The N value is centred in every row; the other columns as every sheet aligns them.
void TGrundoraMainForm::SptSheetGetAlignment(int row, int column, Qt::Alignment &horizontal, Qt::Alignment &vertical)
{
    if (column == NValueColumn)
        horizontal = Qt::AlignHCenter;
    else
        SheetGetAlignment(SptSheet, row, column, horizontal, vertical);
}
