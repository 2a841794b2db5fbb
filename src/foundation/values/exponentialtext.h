#pragma once

#include "foundation/values/exponential.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace zandrel {

// The normalised exponential text of a trimmed number text with an optional exponent: one non-zero digit before
// the point, exactly `decimals` digits after it (cut, not rounded, or zero-filled), "E", the exponent's sign and
// at least two exponent digits ("12345" gives "1.23E+04", "0.00123" gives "1.23E-03", "-1.5E+3" gives
// "-1.50E+03" for 2 decimals). Every zero ("0", "-0.00", ".") gives "0.00E+00". nullopt for a text that is no
// such number ("-", "E5", "1.5E+", "1.5Ex", "1,5") or whose exponent leaves the 32-bit range.
std::optional<QString> normalizedExponentialText(QStringView text, int decimals);

// An exponential value from text: empty (with the given decimals and width) when the trimmed text is empty or
// does not normalise; else the normalised text read back by TExponential::SetText. Throws the designed false for
// 9 or more decimals, as TExponential does.
TExponential TextToExponential(const QString &text, std::uint16_t decimals, int exponentWidth);

} // namespace zandrel
