#pragma once

#include <QRect>

namespace platform {
class DataGrid;
}

namespace zandrel::advstringgrid {

// Replaces the clipboard's contents with the cells of rect (x = column, y = row) as tab-separated text
// (text/plain), an HTML table (text/html, merged blocks as spans) and comma-separated values (text/csv), all UTF-8.
// False, the clipboard left as it was, when the grid is null or rect holds no cell of it; false with the
// clipboard emptied when the HTML table is too large for its frame. Whole rows or columns carry what the grid gives
// them (DataGrid::markClipboardLines).
bool CopyGridCellsToClipboard(platform::DataGrid *grid, const QRect &rect);

} // namespace zandrel::advstringgrid
