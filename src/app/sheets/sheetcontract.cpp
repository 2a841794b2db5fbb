#include "app/sheets/sheetcontract.h"

#include <algorithm>

namespace sheetcontract {

namespace {
constexpr int HeaderRowHeight = 22;
constexpr int FixedColumnWidth = 15;
// The cell's text margins left and right, and the grid line.
constexpr int HeaderTextMargins = 8;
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
        const int fitted = sheet.fontMetrics().horizontalAdvance(columns[i].header) + HeaderTextMargins;
        sheet.setColumnWidth(i + 1, std::max(columns[i].width, fitted));
    }
    sheet.setNavigation(platform::NavigationOption::AppendOnArrowDown);
    sheet.setFloatFormat(QStringLiteral("0.00"));
    sheet.setAutoNumAlign(true);
}

int LoadedRowCount(int fixedRows, std::size_t count)
{
    return fixedRows + static_cast<int>(std::max<std::size_t>(count, MinimumLoadedRows));
}

} // namespace sheetcontract
