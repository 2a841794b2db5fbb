#pragma once

#include <QString>

// The texts of an axis's tick labels.
namespace zandrel::graph {

class TAxis;

// Exponent form for the whole axis: when the axis asks for it, or when the larger magnitude of its first and
// last values is 100000 or more, or the smaller is above DBL_EPSILON and at most 0.000001.
bool usesExponentLabels(const TAxis &axis, double first, double last);

// The label drawn at a tick. Exponent form: FloatToTextTrim(value, -1) for automatic decimals, else the
// mantissa with min(sub_decimals, 8) decimals and a signed exponent of at least two digits ("2.50E+05",
// "3E+05"); otherwise FloatToTextAuto(value, sub_decimals).
QString tickLabelText(const TAxis &axis, double value, bool exponent);

// The text the plot-area layout measures for a tick: FloatToTextTrim(value, sub_decimals) in exponent form ("2E+3"
// for 0 decimals, "0" near zero), which differs from the drawn label there; otherwise the drawn label.
QString measuredTickLabelText(const TAxis &axis, double value, bool exponent);

} // namespace zandrel::graph
