#pragma once

#include <QPoint>

// Where the canvas and printer back-ends put a text: the alignment arithmetic of TextOut, TextBox and the fitting
// ratio, kept free of fonts and painters. Widths and heights are measured extents in device units; for a font at
// 900 or 2700 the measured extent arrives already turned (width = -height, height = width).
namespace zandrel::draw {

// Reference point flags of a text, as a device context takes them.
enum TextAlignFlag : int {
    TextAlignLeft = 0,
    TextAlignRight = 2,
    TextAlignCenter = 6,
    TextAlignTop = 0,
    TextAlignBottom = 8,
};

// Word-wrapped box flags (left 2064, centre 2065, right 2066).
enum TextBoxFlag : int {
    TextBoxLeft = 2064,
    TextBoxCenter = 2065,
    TextBoxRight = 2066,
};

// The horizontal group (1 left, 2 centre, 4 right) and the vertical group (8 top, 16 middle, 32 bottom) of an
// alignment code.
constexpr int horizontalCode(int align) { return align & 0x07; }
constexpr int verticalCode(int align) { return align & 0x38; }

// A reference point and the flags that say which point of the text it is.
struct TextAnchor
{
    QPoint point;
    int textAlign = TextAlignLeft | TextAlignTop;
};

// Canvas placement: upright or vertical-face text is moved to its top-left corner; any other rotated text keeps
// a bottom-centre reference moved along the rotated axes.
TextAnchor canvasTextAnchor(QPoint point, int align, int angleTenths, bool verticalFace, int width, int height);

// Printer placement: at 0 and 2700 degrees the point moves (code 1 never moves it); at other angles the
// alignment becomes reference flags and the point stays.
TextAnchor printerTextAnchor(QPoint point, int align, int angleTenths, int width, int height);

// trunc(width x 200 / (measured x 2.2)), saturated to the int range; 0 when the quotient is not a number.
int fittedWidthRatio(int width, int measured);

// A word-wrapped box: its corner moved by the alignment code, its extent and the wrap flags.
struct TextBoxPlacement
{
    QPoint corner;
    int boxWidth = 0;
    int boxHeight = 0;
    int flags = TextBoxLeft;
};

// Code 4 moves the corner by the box width, code 2 by half of it; code 32 by the box height, code 16 by half.
TextBoxPlacement textBoxPlacement(QPoint point, int align, int boxWidth, int boxHeight);

} // namespace zandrel::draw
