#include "app/sheets/sheetcontract.h"

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <optional>

namespace sheetcontract {

namespace {
constexpr int HeaderRowHeight = 22;
constexpr int FixedColumnWidth = 15;
// A cell's text margins left and right, and the grid line.
constexpr int HeaderTextMargins = 8;

// What a row of a record sheet holds: the texts of its normal cells, their check boxes (0 none, 1 clear, 2
// ticked) and the record it stands for.
struct HeldSheetRow {
    QStringList texts;
    std::vector<int> checks;
    QVariant record;
};

HeldSheetRow heldSheetRow(const platform::DataGrid &sheet, int row)
{
    HeldSheetRow held;
    for (int column = sheet.fixedCols(); column < sheet.columnCount(); ++column) {
        held.texts << sheet.cellText(row, column);
        held.checks.push_back(sheet.hasCheckBox(row, column) ? (sheet.isChecked(row, column) ? 2 : 1) : 0);
    }
    held.record = sheet.rowData(row);
    return held;
}

void putSheetRow(platform::DataGrid &sheet, int row, const HeldSheetRow &held)
{
    for (int column = sheet.fixedCols(); column < sheet.columnCount(); ++column) {
        const auto i = static_cast<qsizetype>(column - sheet.fixedCols());
        sheet.setCellText(row, column, held.texts.value(i));
        const int check = held.checks[static_cast<std::size_t>(i)];
        if (check == 0)
            sheet.removeCheckBox(row, column);
        else
            sheet.addCheckBox(row, column, check == 2);
    }
    sheet.setRowData(row, held.record);
}

// The selection after the rows moved: shifted with its rows while they stay together in their order, else the
// current cell alone.
QRect followedSelection(const QRect &selected, const std::vector<int> &movedTo, const platform::GridCell &current)
{
    const int shift = movedTo[static_cast<std::size_t>(selected.top())] - selected.top();
    for (int row = selected.top(); row <= selected.bottom(); ++row) {
        if (movedTo[static_cast<std::size_t>(row)] != row + shift)
            return QRect(current.column, current.row, 1, 1);
    }
    return selected.translated(0, shift);
}
} // namespace

void SetupRecordSheet(platform::DataGrid &sheet, const std::vector<SheetColumn> &columns, int rows)
{
    sheet.setColumnCount(static_cast<int>(columns.size()) + 1);
    sheet.setRowCount(rows + 1);
    sheet.setFixedRows(1);
    sheet.setFixedCols(1);
    sheet.setRowHeight(0, HeaderRowHeight);
    sheet.setColumnWidth(0, FixedColumnWidth);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        sheet.setCellText(0, i + 1, columns[i].header);
        // A caption is never cut: the column widens to show it in the sheet's face.
        sheet.setColumnWidth(i + 1, columns[i].width);
        FitColumnToTexts(sheet, i + 1, {columns[i].header});
    }
    // A whole row copied or cut takes its record along: the kept records of the moment and its place among them.
    sheet.setRowCarryHandler([&sheet](int row) {
        const QVariant data = sheet.rowData(row);
        if (data.metaType() == QMetaType::fromType<CarriedRecord>())
            return data;
        if (data.typeId() != QMetaType::ULongLong)
            return QVariant();
        return QVariant::fromValue(CarriedRecord{sheet.columnData(0), static_cast<std::size_t>(data.toULongLong())});
    });
    sheet.setNavigation(platform::NavigationOption::AppendOnArrowDown);
    sheet.setFloatFormat(QStringLiteral("0.00"));
    sheet.setAutoNumAlign(true);
}

void FitColumnToTexts(platform::DataGrid &sheet, int column, const QStringList &texts)
{
    int width = sheet.columnWidth(column);
    for (const QString &text : texts)
        width = std::max(width, sheet.fontMetrics().horizontalAdvance(text) + HeaderTextMargins);
    sheet.setColumnWidth(column, width);
}

// Rows and the cursor move only when their order changed; the cells are written with the grid's signals held, so
// that a check box put into another row tells no one it changed.
void PlaceSheetRows(platform::DataGrid &sheet, const std::vector<int> &rows, const std::vector<std::size_t> &order)
{
    // Only the rows that move are read and written: the others are their own sources.
    std::vector<std::optional<HeldSheetRow>> held(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (order[k] != k)
            held[k] = heldSheetRow(sheet, rows[k]);
    }
    std::vector<int> movedTo(static_cast<std::size_t>(sheet.rowCount()));
    std::iota(movedTo.begin(), movedTo.end(), 0);
    {
        platform::DataGrid::UpdateGuard guard(sheet);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            movedTo[static_cast<std::size_t>(rows[order[k]])] = rows[k];
            if (order[k] != k)
                putSheetRow(sheet, rows[k], *held[order[k]]);
        }
    }
    // A click whose focus change commits the editor arrives after this move: it goes to the row it was given on.
    if (sheet.isEditing())
        sheet.followRowsMovedByCommit(movedTo);
    const platform::GridCell current{sheet.currentRow(), sheet.currentColumn()};
    if (!current.isValid() || current.row >= sheet.rowCount())
        return;
    const platform::GridCell followed{movedTo[static_cast<std::size_t>(current.row)], current.column};
    const QRect selected = sheet.selectedCells() & QRect(0, 0, sheet.columnCount(), sheet.rowCount());
    const QRect selection = selected.isEmpty() ? QRect(followed.column, followed.row, 1, 1)
                                               : followedSelection(selected, movedTo, followed);
    if (followed == current && selection == selected)
        return;
    sheet.placeCurrentCell(followed, selection);
}

std::optional<std::size_t> RowRecordIndex(const platform::DataGrid &sheet, int row, std::size_t count)
{
    const QVariant data = sheet.rowData(row);
    if (data.typeId() != QMetaType::ULongLong)
        return std::nullopt;
    const qulonglong index = data.toULongLong();
    if (index >= count)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

void MarkRowRecord(platform::DataGrid &sheet, int row, std::optional<std::size_t> index)
{
    sheet.setRowData(row, index ? QVariant(qulonglong(*index)) : QVariant());
}

void MarkStoredRows(platform::DataGrid &sheet, const std::vector<int> &rows,
                    const std::vector<std::size_t> &recordIndex)
{
    for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row)
        MarkRowRecord(sheet, row, std::nullopt);
    for (std::size_t k = 0; k < rows.size(); ++k)
        MarkRowRecord(sheet, rows[k], recordIndex[k]);
}

int LoadedRowCount(int fixedRows, std::size_t count)
{
    return fixedRows + static_cast<int>(std::max<std::size_t>(count, MinimumLoadedRows));
}

} // namespace sheetcontract
