#pragma once

#include <QString>

#include <cstdint>

// Writing numbers as text, always with "." as the decimal point (callers that show a number to the user put the
// locale's separator in themselves). Where a double lies exactly half-way between two results, the one farther
// from zero is taken ("half away from zero" on the exact binary value: 0.125 gives 0.13, while 0.115, which is
// stored as 0.11500000000000000499..., gives 0.12 and 1.005, stored as 1.00499999999999989..., gives 1.00).
// A result whose digits are all zero carries no minus sign. Not-a-number gives "NAN", infinities "INF" and "-INF".
namespace platform {

// The pattern "0.00...0" with `decimals` zeros after the point (0 to 40; "0" when 0): 2.5 with 3 gives "2.500".
QString formatFixed(double value, int decimals);

// The pattern "0.00...0E+00...": one digit before the point, `decimals` (0 to 30) after it, "E", the exponent's
// sign ("+" for 0 and up) and at least `minExponentDigits` exponent digits (1 to 9):
// 1500 with (3, 2) gives "1.500E+03", 2000 with (0, 1) gives "2E+3", 0 with (2, 2) gives "0.00E+00".
QString formatExponential(double value, int decimals, int minExponentDigits);

// The decimal digits of value, zero-filled to at least `minDigits` digits, "-" in front of a negative number:
// -1 with 3 gives "-001", 1234 with 3 gives "1234".
QString formatInteger(std::int64_t value, int minDigits = 1);

} // namespace platform
