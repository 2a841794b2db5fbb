#pragma once

#include <QString>

#include <cstdint>

// Validation of the number cells of the data sheets: a cell's new text is rewritten into its canonical form, or
// refused with the cell's previous text put back. Nothing else changes.
namespace zandrel {

// Trims cell; an empty cell is accepted. A plain decimal text (TFixFloat's: no exponent, no full-width digit) that
// is 0 or more, or negative with allowNegative set, becomes its fixed text with `decimals` decimals, rounded by the
// first dropped digit ("1.235" gives "1.24" for 2) and is accepted. Any other text is refused: cell becomes previous,
// false. Throws the designed false for 9 or more decimals, as TFixFloat does. It decides no number a user typed: the
// sheets read the text by the number rule (platform::readNumberField) first and hand it its plain text.
bool NormalizeDecimalText(QString &cell, const QString &previous, std::uint16_t decimals, bool allowNegative);
// Rewrites cell (read trimmed) into its normalised exponential text (normalizedExponentialText) and returns true;
// leaves it unchanged and returns false when it does not normalise.
bool NormalizeExpText(QString &cell, int decimals);
// Trims cell; an empty cell is accepted; else NormalizeExpText, and on its failure cell becomes previous (false).
bool ValidateTextOrRestore(QString &cell, const QString &previous, int decimals);

// False for a number the number rule reads with a digit other than 0 beyond `decimals` decimals once its exponent is
// worked in ("25.32" or "2.532e1" for one decimal; "25.30" holds), which a field of that many decimals cannot hold.
// True for any other text, which the field's own check then judges.
bool HoldsDecimals(const QString &text, int decimals);
// What the user is told of a text a number field of `decimals` decimals refused, in the number rule's words
// (platform::readNumberField): a digit beyond the decimals "<field>には整数を入力してください" (no decimals) or
// "<field>には小数第N位までの数値を入力してください"; anything else "<field>に入力できる数値ではありません".
QString NumberRefusalMessage(const QString &field, const QString &text, int decimals);

} // namespace zandrel
