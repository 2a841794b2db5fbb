#pragma once

#include "platform/gridcell.h"

#include <QFlags>
#include <QtGlobal>

// Small value types shared by the data grid, its editors and the code that drives it.
namespace platform {

// The in-place editor a cell gets. ComboList, ComboEdit, Date, Time, Spin and ColorPicker are the grid's own
// drop-down or spin editors (see DataGrid::isInplaceEditorActive); Normal and the number kinds are plain text
// boxes; None, CheckBox and Button cells open no text editor at all.
enum class GridEditor {
    None,
    Normal,
    Numeric,         // whole number, sign allowed
    PositiveNumeric, // whole number, no sign
    Float,           // decimal number, sign and exponent allowed
    PositiveFloat,   // decimal number, no minus sign
    Date,
    Time,
    ComboList,       // pick from the grid's combo items only
    ComboEdit,       // combo items or free text
    Spin,
    Button,
    ColorPicker,
    CheckBox,
};

// How the grid's keyboard navigation may change the grid.
enum class NavigationOption {
    AppendOnArrowDown = 0x1, // moving down from the last row appends a row
    AllowCtrlEnter = 0x2,    // Ctrl+Enter stays in an open drop-down or spin editor
};
Q_DECLARE_FLAGS(NavigationOptions, NavigationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(NavigationOptions)

// Input-method state wished for a cell or control. Linux input methods take no orders: Disable turns the input
// method off for the widget, Close asks for Latin input through a hint, Open and DontCare leave it to the user.
enum class ImeMode { DontCare, Disable, Close, Open };

// What the colour drop-down offers: the palette only, or the palette and the full colour dialog.
enum class ColorSelectionStyle { Discrete, ColorCube, Spectrum };

} // namespace platform
