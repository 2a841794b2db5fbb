#pragma once

#include "platform/widgets/gridtypes.h"

#include <QStringList>

#include <memory>

class QFont;
class QWidget;

namespace platform {
class DataGrid;
}

// Small services around the program's grids.
namespace zandrel::advstringgrid {

// The grid a control belongs to: the control itself, or the grid whose in-place editor (or part of one) it is;
// null for any other control.
platform::DataGrid *FindAdvStringGrid(QWidget *control);

// The grid's in-place combo box takes the items, in order. Null grid or list: nothing.
void AssignGridComboItems(platform::DataGrid *grid, const QStringList &items);
void AssignGridComboItems(platform::DataGrid *grid, const std::shared_ptr<QStringList> &items);

// target takes source's family and size, and is made bold when bold is set (never made plain).
void CopyGridFont(const QFont &source, QFont &target, bool bold);

// True when a normal cell of the row (or column) holds text; false outside the grid or for a null grid.
bool RowHasData(const platform::DataGrid *grid, int row);
bool ColHasData(const platform::DataGrid *grid, int column);

// True while the grid shows an in-place editor: grid commands then act in the editor and record no undo step.
bool IsUndoBlocked(const platform::DataGrid *grid);

// Puts the input-method wish on the widget that has the keyboard focus (on its grid when it is a grid's editor,
// so that editors opened later follow it too). No focus: nothing.
void SetFocusedImeMode(platform::ImeMode mode);

} // namespace zandrel::advstringgrid
