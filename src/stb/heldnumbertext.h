#pragma once

#include <QString>

// A writer's row shows a value in its usual form ("33" for an angle of whole degrees, "1.00E-03" for a
// coefficient); where that text stands for another number than the value (an angle of 33.33), the row writes the
// value with every digit it holds instead, never a rounded one. The last bits of a double that a unit's
// conversion leaves (12.3456 MN/m² held as 12345.599999999999 kN/m²) are no digits it holds. A text that stands
// for the value is given back as written. The value is a number held, in the row's unit: a stored value passes
// zandrel::HeldDouble before any unit touches it (the empty marker scaled is a number no one entered).
QString HeldDecimalText(double value, const QString &written);
// The same for a row written with an exponent: the held digits as "1.2345E-05", at least as many mantissa
// decimals as written.
QString HeldExponentText(double value, const QString &written);

// The value as held, for a report: the shortest text that reads back as the double, in decimals ("0.001246841")
// or as a mantissa and exponent ("1.234E-5"); the exponent form can be shifted by whole powers of ten exactly in
// the text (the same value in centimetres with shift 2), so no unit's arithmetic adds digits. "" for no value.
QString ShortestHeldText(double stored);
QString ShortestHeldExponentText(double stored, int exponentShift = 0);
