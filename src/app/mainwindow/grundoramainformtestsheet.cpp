#include "app/mainwindow/grundoramainform.h"

#include "app/mainwindow/boringchange.h"
#include "app/sheets/testsheetcolumn.h"
#include "app/sheets/testsheetrows.h"
#include "foundation/widgets/advstringgridhelper.h"
#include "platform/text.h"
#include "platform/widgets/datagrid.h"

#include <QHeaderView>

#include <algorithm>
#include <memory>

// The laboratory test sheet: one sample per column from column 4, one row per sample field, and the commands on
// its columns.

namespace {

using platform::DataGrid;
using zandrel::advstringgrid::undo::undoSetOf;

constexpr int FixedColumns = 4;
constexpr int MinimumSampleColumns = 5;
constexpr int LabelColumn = 0;
constexpr int ItemColumn = 1;
constexpr int SymbolColumn = 2;
constexpr int UnitColumn = 3;

// The sample a column stands for, as the last load or store made it. Never changed: every store links the column
// to a new one, and an undo step keeps the links of its moment, so a column brought back compares its texts with
// the sample as it was then.
struct SampleLink
{
    TSoilPropertyData sample;
};
using SampleLinkPtr = std::shared_ptr<const SampleLink>;

SampleLinkPtr linkOf(const DataGrid &sheet, int column)
{
    return sheet.columnData(column).value<SampleLinkPtr>();
}

void setLink(DataGrid &sheet, int column, const TSoilPropertyData &sample)
{
    sheet.setColumnData(column, QVariant::fromValue(SampleLinkPtr(std::make_shared<SampleLink>(SampleLink{sample}))));
}

// The header cells of a row: a one-part label spans the item column too, and further to the symbol and unit
// columns while they are empty; a two-part label without its group text shares the group cell of the row above.
void writeRowHeader(DataGrid &sheet, int row, const testsheet::LayoutRow &layout)
{
    if (layout.label.isEmpty())
        return;
    const qsizetype separator = layout.label.indexOf(u'?');
    if (separator < 0) {
        int span = 2;
        if (layout.symbol.isEmpty())
            span = layout.unit.isEmpty() ? 4 : 3;
        sheet.setCellText(row, LabelColumn, layout.label);
        sheet.mergeCells(row, LabelColumn, 1, span);
    } else {
        const QString group = layout.label.left(separator);
        if (group.isEmpty())
            sheet.mergeCells(row - 1, LabelColumn, 2, 1);
        else
            sheet.setCellText(row, LabelColumn, group);
        sheet.setCellText(row, ItemColumn, layout.label.mid(separator + 1));
    }
    if (!layout.symbol.isEmpty())
        sheet.setCellText(row, SymbolColumn, layout.symbol);
    if (!layout.unit.isEmpty())
        sheet.setCellText(row, UnitColumn, layout.unit);
}

// The label, symbol and unit cells of a group's first row, as high as the group.
void mergeGroupHeader(DataGrid &sheet, int firstRow, int rows)
{
    if (rows < 2)
        return;
    sheet.mergeCells(firstRow, LabelColumn, rows, 2);
    sheet.mergeCells(firstRow, SymbolColumn, rows, 1);
    sheet.mergeCells(firstRow, UnitColumn, rows, 1);
}

// The header cells of every row of the layout, the specimen groups' merged.
void writeRowHeaders(DataGrid &sheet, const std::vector<testsheet::LayoutRow> &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = sheet.fixedRows() + int(i);
        writeRowHeader(sheet, row, rows[i]);
        if (!rows[i].label.isEmpty() && i + 1 < rows.size() && rows[i + 1].label.isEmpty()) {
            int count = 1;
            while (i + count < rows.size() && rows[i + count].code == rows[i].code)
                ++count;
            mergeGroupHeader(sheet, row, count);
        }
    }
}

// A row more in each unconfined-compression group, below its last; a group is the row holding its label and the
// rows below it whose label cell is empty.
void addSpecimenRow(DataGrid &sheet, std::vector<int> &rowCodes)
{
    const std::pair<int, QString> groups[] = {{testsheet::UniaxialCompression, QStringLiteral("一軸圧縮強さ")},
                                              {testsheet::FractureStrain, QStringLiteral("破壊ひずみ")},
                                              {testsheet::E50, QStringLiteral("E50")}};
    for (const auto &[code, label] : groups) {
        int first = sheet.fixedRows();
        while (first < sheet.rowCount() && sheet.cellText(first, LabelColumn) != label)
            ++first;
        if (first >= sheet.rowCount())
            continue;
        int end = first + 1;
        while (end < sheet.rowCount() && sheet.cellText(end, LabelColumn).isEmpty())
            ++end;
        sheet.insertRows(end, 1);
        const std::size_t index = std::size_t(end - sheet.fixedRows());
        rowCodes.insert(rowCodes.begin() + std::ptrdiff_t(std::min(index, rowCodes.size())), code);
        mergeGroupHeader(sheet, first, end + 1 - first);
    }
}

int specimenRows(const std::vector<int> &rowCodes)
{
    return int(std::count(rowCodes.begin(), rowCodes.end(), int(testsheet::UniaxialCompression)));
}

// Whole sample columns of the sheet's own copy, each written from its sample as a load writes it, so that every
// value goes to its own field whatever rows the sheet it came from had; the groups get the rows its specimens need.
// A column copied empty empties its column.
void layOutCarriedSamples(DataGrid &sheet, std::vector<int> &rowCodes, int first,
                          const std::vector<QVariant> &carried, const TGrundoraSettingData &settings)
{
    std::size_t specimens = 0;
    for (const QVariant &carry : carried) {
        if (const SampleLinkPtr link = carry.value<SampleLinkPtr>())
            specimens = std::max(specimens, link->sample.SpecimenCount());
    }
    while (std::size_t(specimenRows(rowCodes)) < specimens)
        addSpecimenRow(sheet, rowCodes);
    for (std::size_t k = 0; k < carried.size(); ++k) {
        const int column = first + int(k);
        const SampleLinkPtr link = carried[k].value<SampleLinkPtr>();
        QStringList texts = link ? testsheet::LoadColumn(rowCodes, link->sample, settings) : QStringList();
        texts.resize(qsizetype(rowCodes.size()));
        for (qsizetype i = 0; i < texts.size(); ++i)
            sheet.setCellText(sheet.fixedRows() + int(i), column, texts[i]);
        sheet.setColumnData(column, carried[k]);
    }
}

// Removes the columns (ascending) and gives the sheet back the sample columns a load gives at least; false when
// there are none.
bool removeEmptiedColumns(DataGrid &sheet, const std::vector<int> &columns)
{
    if (columns.empty())
        return false;
    const DataGrid::UpdateGuard guard(sheet);
    for (auto column = columns.rbegin(); column != columns.rend(); ++column)
        sheet.removeColumns(*column, 1);
    sheet.setColumnCount(std::max(sheet.columnCount(), FixedColumns + MinimumSampleColumns));
    return true;
}

QStringList columnTexts(const DataGrid &sheet, int column, std::size_t rows)
{
    QStringList texts;
    for (std::size_t i = 0; i < rows; ++i)
        texts.append(sheet.cellText(sheet.fixedRows() + int(i), column));
    return texts;
}

} // namespace

void TGrundoraMainForm::SetupTestSheet()
{
    DataGrid &sheet = *TestSheet;
    sheet.setColumnCount(FixedColumns + MinimumSampleColumns);
    sheet.setRowCount(2);
    sheet.setFixedRows(1);
    sheet.setFixedCols(FixedColumns);
    sheet.horizontalHeader()->setDefaultSectionSize(80);
    sheet.verticalHeader()->setDefaultSectionSize(23);
    sheet.setRowHeight(0, 15);
    sheet.setNavigation({});
    sheet.setEditorTypeHandler(
        [this](int row, int column, platform::GridEditor &editor) { TestSheetGetEditorType(row, column, editor); });
    sheet.setFloatFormatHandler([this](int row, int column, bool &isFloat, QString &format) {
        TestSheetGetFloatFormat(row, column, isFloat, format);
    });
    sheet.setNumberFieldHandler([this](int row, int column) -> std::optional<platform::NumberField> {
        if (column < FixedColumns)
            return std::nullopt;
        return testsheet::RowNumberField(TestSheetRowCode(row), settingData);
    });
    sheet.setCellValidateHandler(
        [this](int row, int column, QString &value, bool &valid) { TestSheetCellValidate(row, column, value, valid); });
    // A whole column copied or cut takes its sample along: pasted as a whole column, it stands for a copy of it and
    // shows it as a load does, laid out by its fields.
    sheet.setColumnCarryHandler([&sheet](int column) { return sheet.columnData(column); });
    sheet.setColumnLayoutHandler([this](int first, const std::vector<QVariant> &carried) {
        syncTestSheetRows();
        layOutCarriedSamples(*TestSheet, testSheetRows, first, carried, settingData);
    });
    // A text whose lines would land in other fields than those they came from is refused whole.
    sheet.setPasteFitHandler([this](const QRect &cells, QString &reason) {
        syncTestSheetRows();
        if (!testsheet::PastedLinesFit(settingData.chart, specimenRows(testSheetRows),
                                       cells.top() - TestSheet->fixedRows(), cells.height()))
            reason = QStringLiteral("貼り付ける%1行は試料欄の項目の行に合わず、"
                                    "値が別の項目に入るため、貼り付けませんでした")
                         .arg(cells.height());
    });
    connect(TestSheet, &DataGrid::selectCell, this, &TGrundoraMainForm::TestSheetSelectCell);
    connect(TestSheet, &DataGrid::gridEnter, this, &TGrundoraMainForm::TestSheetEnter);
    connect(TestSheet, &DataGrid::gridExit, this, [this] { SheetExit(TestSheet); });
    ConnectSheetHandlers(TestSheet, SheetBindHeaderAlignment);
}

int TGrundoraMainForm::TestSheetRowCode(int row)
{
    syncTestSheetRows();
    const int index = row - TestSheet->fixedRows();
    if (index < 0 || index >= int(testSheetRows.size()))
        return -1;
    return testSheetRows[std::size_t(index)];
}

// An undo gives the sheet the rows of another moment, which differ only in the rows per unconfined-compression
// group; the codes follow them, or a store would read every row below the groups as another field.
void TGrundoraMainForm::syncTestSheetRows()
{
    const int rows = TestSheet->rowCount() - TestSheet->fixedRows();
    if (rows == int(testSheetRows.size()))
        return;
    const int oneRowEach = int(testsheet::LayoutRows(settingData.chart, 1).size());
    const std::vector<testsheet::LayoutRow> layout =
        testsheet::LayoutRows(settingData.chart, (rows - oneRowEach) / 3 + 1);
    testSheetRows.clear();
    for (const testsheet::LayoutRow &row : layout)
        testSheetRows.push_back(row.code);
    // The undo puts back the cells but not the headers, which would name the rows of the layout before it.
    DataGrid &sheet = *TestSheet;
    const DataGrid::UpdateGuard guard(sheet);
    for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row) {
        for (int column = 0; column < FixedColumns; ++column)
            sheet.splitCells(row, column);
    }
    sheet.clearCellTexts(QRect(0, sheet.fixedRows(), FixedColumns, rows));
    writeRowHeaders(sheet, layout);
}

void TGrundoraMainForm::InitTestSheet(int quRowCount)
{
    DataGrid &sheet = *TestSheet;
    const DataGrid::UpdateGuard guard(sheet);
    sheet.splitAllCells();
    sheet.clearCellTexts(QRect(0, 0, sheet.columnCount(), sheet.rowCount()));
    // A new layout holds no sample yet.
    for (int column = 0; column < sheet.columnCount(); ++column)
        sheet.setColumnData(column, QVariant());

    const std::vector<testsheet::LayoutRow> rows = testsheet::LayoutRows(settingData.chart, quRowCount);
    // The rows first, the codes after: while rows go, the current cell leaves a removed row and a question about
    // its new row's field makes the codes and headers follow the count of that moment (syncTestSheetRows), which
    // would leave the codes of the layout before this one, and the load would write every field below the
    // specimen groups into another row.
    sheet.setRowCount(int(rows.size()) + sheet.fixedRows());
    sheet.splitAllCells();
    sheet.clearCellTexts(QRect(0, 0, FixedColumns, sheet.rowCount()));
    testSheetRows.clear();
    for (const testsheet::LayoutRow &row : rows)
        testSheetRows.push_back(row.code);

    const int widths[FixedColumns] = {40, 80, 35, 55};
    for (int column = 0; column < FixedColumns; ++column)
        sheet.setColumnWidth(column, widths[column]);
    sheet.mergeCells(0, 0, 1, FixedColumns);
    writeRowHeaders(sheet, rows);
}

void TGrundoraMainForm::LoadTestSheet()
{
    if (!currentBoring) {
        InitTestSheet(1);
        return;
    }
    const std::vector<TSoilPropertyData> &samples = currentBoring->samples;
    // The specimen groups have a row for every entry of the longest list, so that a strain or E50 kept beyond the
    // strengths shows and can be edited.
    std::size_t specimens = 1;
    for (const TSoilPropertyData &sample : samples)
        specimens = std::max(specimens, sample.SpecimenCount());
    InitTestSheet(int(specimens));
    DataGrid &sheet = *TestSheet;
    const DataGrid::UpdateGuard guard(sheet);
    sheet.setColumnCount(FixedColumns + std::max(int(samples.size()), MinimumSampleColumns));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int column = FixedColumns + int(i);
        const QStringList texts = testsheet::LoadColumn(testSheetRows, samples[i], settingData);
        for (qsizetype k = 0; k < texts.size(); ++k)
            sheet.setCellText(sheet.fixedRows() + int(k), column, texts[k]);
        setLink(sheet, column, samples[i]);
    }
}

// Columns without text are left out, so the samples come back packed, and stand for no sample: what is typed into
// them later is a new one. A column whose sample was emptied away (cut as a whole column, every cell deleted) goes
// at once, the columns after it moving up, as a load shows the samples; an empty column that stood for none (one
// inserted or added to type a sample into) stays. A column is linked to the sample it stored, which the next store
// compares its texts with.
bool TGrundoraMainForm::StoreTestSheet()
{
    if (!currentBoring)
        return false;
    syncTestSheetRows();
    DataGrid &sheet = *TestSheet;
    std::vector<TSoilPropertyData> samples;
    std::vector<int> emptied;
    for (int column = FixedColumns; column < sheet.columnCount(); ++column) {
        if (!zandrel::advstringgrid::ColHasData(&sheet, column)) {
            if (linkOf(sheet, column))
                emptied.push_back(column);
            sheet.setColumnData(column, QVariant());
            continue;
        }
        const SampleLinkPtr link = linkOf(sheet, column);
        samples.push_back(testsheet::StoreColumn(testSheetRows, columnTexts(sheet, column, testSheetRows.size()),
                                                 link ? &link->sample : nullptr, settingData));
        setLink(sheet, column, samples.back());
    }
    currentBoring->samples = std::move(samples);
    // A typed cell that emptied its column is rewritten by the grid after this store: the flag has it take the text
    // now in its place and record the whole sheet.
    mStoreMovedRows = removeEmptiedColumns(sheet, emptied);
    return true;
}

void TGrundoraMainForm::TestSheetEnter()
{
    sheetByUndo.GridEnter(TestSheet);
    // Here a click on a column header selects the sample; the other sheets select rows.
    sheetByUndo.rowHeaderSelect = false;
    sheetByUndo.colHeaderSelect = true;
}

void TGrundoraMainForm::TestSheetSelectCell(int row, int column)
{
    zandrel::advstringgrid::SetFocusedImeMode(platform::ImeMode::Close);
    SheetSelectCell(TestSheet, column, row);
}

void TGrundoraMainForm::TestSheetGetEditorType(int row, int, platform::GridEditor &editor)
{
    editor = testsheet::RowEditor(TestSheetRowCode(row));
}

void TGrundoraMainForm::TestSheetGetFloatFormat(int row, int, bool &isFloat, QString &format)
{
    isFloat = testsheet::RowFloatFormat(TestSheetRowCode(row), settingData.chart, format);
}

void TGrundoraMainForm::TestSheetCellValidate(int row, int column, QString &value, bool &valid)
{
    const QString typed = value;
    const int code = TestSheetRowCode(row);
    // The cell's own text committed again (its editor opened and closed, its column pasted back over itself) is
    // the value it stands for, also a file's value of more decimals than the row shows, which stays whole.
    const bool own = platform::trimmed(value) == TestSheet->cellText(row, column);
    if (own)
        value = platform::trimmed(value);
    valid = own || testsheet::ValidateCell(code, value, sheetByUndo.selectedCellText, settingData);
    if (valid) {
        RunCellEdit(TestSheet, row, column, value, &TGrundoraMainForm::StoreTestSheet);
        return;
    }
    // A refused text is told, as in the record sheets; a value is never stored as another (rounded) one.
    if (const QString message = testsheet::RefusalMessage(code, typed, settingData); !message.isEmpty())
        RefuseCell(*TestSheet, row, column, value, message);
}

void TGrundoraMainForm::AddSampleButtonClick()
{
    if (!currentBoring)
        return;
    const BoringChange change(currentBoring);
    TestSheet->setColumnCount(TestSheet->columnCount() + 1);
    finishSheetCommand(*TestSheet, change);
}

void TGrundoraMainForm::aInsertTestColumnExecute()
{
    if (!currentBoring)
        return;
    const BoringChange change(currentBoring);
    TestSheet->insertColumns(std::max(TestSheet->currentColumn(), FixedColumns), 1);
    finishSheetCommand(*TestSheet, change);
}

void TGrundoraMainForm::aDeleteTestColumnExecute()
{
    const int column = TestSheet->currentColumn();
    if (!currentBoring || column < FixedColumns)
        return;
    const BoringChange change(currentBoring);
    TestSheet->removeColumns(column, 1);
    finishSheetCommand(*TestSheet, change);
}

// The new rows are an undo step: a later step recorded on the grid as it was before them would put its cell into the
// wrong row.
void TGrundoraMainForm::meAddUniaxialCompressionRowClick()
{
    syncTestSheetRows();
    addSpecimenRow(*TestSheet, testSheetRows);
    // Rows of the layout only: no sample changes until something is typed into them.
    if (auto *set = undoSetOf(TestSheet))
        set->GetUndoRedo()->Record(TestSheet);
}

// The samples get their empty derived values, held as the sheet shows them after the reload. The reload is an undo
// step of its own: a later step recorded over the sheet of before it would take back the values or put them into
// the columns of the layout before the packing.
void TGrundoraMainForm::aCalcExecute()
{
    if (!currentBoring)
        return;
    const BoringChange change(currentBoring);
    StoreTestSheet();
    for (TSoilPropertyData &sample : currentBoring->samples)
        testsheet::CalculateDerived(sample);
    LoadTestSheet();
    // Samples without an empty derived value in packed columns, or none at all, leave the sheet and the survey as
    // they were: no step an undo would seem to ignore.
    auto *set = undoSetOf(TestSheet);
    if (set && (change.happened() || !set->GetUndoRedo()->ShowsLatest(TestSheet)))
        set->GetUndoRedo()->Record(TestSheet);
    if (change.happened())
        SetModified();
    UpdatePreview();
}
