#pragma once

#include <QColor>
#include <QList>

namespace platform {
class DataGrid;
}

// The colour drop-down of the program's grids: the 249 colours of the drawing-program colour index.
namespace zandrel::advstringgrid {

// The colour of colour index aci: 1 to 9 are the basic colours, 10 to 249 the 24 hues in 10 shades; an invalid
// colour outside 1 to 249.
QColor AciColor(int aci);
// The palette in picker order, 24 to a row: ten rows of hues (shades 8, 6, 4, 2, 0, then 1, 3, 5, 7, 9), then the
// nine basic colours.
QList<QColor> GridColorPickerPalette();

// The grid's colour drop-down offers its palette only. Null grid: nothing.
void SetGridColorPickerDiscrete(platform::DataGrid *grid);
// The grid's colour drop-down gets the 249 colours in 24 columns. Null grid: nothing.
void FillGridColorPickerPalette(platform::DataGrid *grid);

} // namespace zandrel::advstringgrid
