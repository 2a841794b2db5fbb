#pragma once

#include <QString>

namespace zandrel::graph {

// The marker drawn at a plotted value, stored by name ("undefined", "circle", "square", "rhombus", "triangle_u",
// "triangle_d", "xross", "cross", "asterisk"). Values outside 1-8 draw nothing.
enum ecGraphSymbol : qint32 {
    GraphSymbolUndefined = 0,
    GraphSymbolCircle = 1,
    GraphSymbolSquare = 2,
    GraphSymbolRhombus = 3,
    GraphSymbolTriangleUp = 4,
    GraphSymbolTriangleDown = 5,
    GraphSymbolXross = 6,
    GraphSymbolCross = 7,
    GraphSymbolAsterisk = 8,
};

// Exact comparison with the names; a name that matches none gives circle. Always true.
bool TextToGraphSymbol(const QString &text, ecGraphSymbol &value);
// "undefined" for 0 and every value outside 1-8. Always true.
bool GraphSymbolToText(ecGraphSymbol value, QString &text);

} // namespace zandrel::graph
