#pragma once

#include <QString>

namespace zandrel {
class TDrawIF;
}

// Chart texts with a small inline markup for units and symbols: "^" toggles superscript, "_" toggles subscript
// (either one turns the other off), "~" returns to normal script; the markup characters are not drawn. A macron
// (U+00AF) is drawn as a combining overline (U+0305) over the character before it. "kN/m^2", "(kN/m^2~)",
// "k_D20~".
namespace zandrel::graph {

// Draws text in the facade's current font with its left end and bottom at (x, y), turned about that point by the
// font's angle. Scripts are drawn at 0.65 of the font height, a superscript 0.4 heights above the baseline and a
// subscript 0.2 below; each piece is followed by a gap of a tenth of the font height (at width ratio 100).
void DrawMarkupText(TDrawIF &draw, int x, int y, const QString &text);
// The width that DrawMarkupText takes, gaps included: 0 for an empty text.
int MeasureMarkupText(TDrawIF &draw, const QString &text);

} // namespace zandrel::graph
