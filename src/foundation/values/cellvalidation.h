#pragma once

#include <QString>

#include <cstdint>

// Validation of the number cells of the data sheets: a cell's new text is rewritten into its canonical form, or
// refused with the cell's previous text put back. Nothing else changes.
namespace zandrel {

// Trims cell; an empty cell is accepted. A number text (IsNumberText) that fits `decimals` and is 0 or more, or
// negative with allowNegative set, becomes its fixed text with `decimals` decimals, rounded by the first dropped
// digit ("1.235" gives "1.24" for 2) and is accepted. Any other text is refused: cell becomes previous, false.
// Throws the designed false for 9 or more decimals, as TFixFloat does.
bool NormalizeDecimalText(QString &cell, const QString &previous, std::uint16_t decimals, bool allowNegative);
// Rewrites cell (read trimmed) into its normalised exponential text (normalizedExponentialText) and returns true;
// leaves it unchanged and returns false when it does not normalise.
bool NormalizeExpText(QString &cell, int decimals);
// Trims cell; an empty cell is accepted; else NormalizeExpText, and on its failure cell becomes previous (false).
bool ValidateTextOrRestore(QString &cell, const QString &previous, int decimals);

} // namespace zandrel
