#pragma once

#include "platform/color.h"

#include <QString>

namespace zandrel::graph {

// The cells a settings sheet row writes itself into, column first as the rows count them. The sheet manager
// puts its grid behind this, so that the rows stay free of widgets.
class TSheetGrid
{
public:
    virtual ~TSheetGrid() = default;

    virtual void SetCells(int column, int row, const QString &text) = 0;
    // The cell's own background colour.
    virtual void SetColors(int column, int row, TColor color) = 0;
    // A push button filling the cell.
    virtual void AddButton(int column, int row, const QString &caption) = 0;
};

} // namespace zandrel::graph
