#pragma once

#include <QString>

// Doubles as short decimal or exponential text. FloatToTextTrim and FloatToTextAuto write the decimal separator
// of the user's locale (they make display text); FloatToTextDot writes "." (file text). Halves are rounded away
// from zero (platform/numberformat.h). NoValueDouble gives the empty text; a magnitude of at most 2^-52 gives "0".
namespace zandrel {

// Exponential text. n > 0: min(n, 8) mantissa decimals and a signed exponent of at least two digits (1500 with 3
// gives "1.500E+03"); n = 0: "2E+3"; n < 0: up to eight mantissa decimals without trailing zeros, one kept
// ("1.5E+3", "1.0E+2").
QString FloatToTextTrim(double x, int n);
// Magnitudes of at most 1e-6 or of 1e5 and more as FloatToTextTrim(x, n); others fixed: n < 0 up to eight
// decimals without trailing zeros or a bare separator (12.5 gives "12.5", 12 gives "12"); n = 0 a whole number;
// n > 0 min(n, 8) decimals, with trim set without trailing zeros (2.5 with 3 gives "2.500", or "2.5" with trim).
QString FloatToTextAuto(double x, int n, bool trim);
// FloatToTextAuto, then ToDotDecimal.
QString FloatToTextDot(double x, int n, bool trim);

} // namespace zandrel
