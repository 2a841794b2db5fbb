#pragma once

#include "chart/grundoragraph.h"

#include <QString>

// The units the laboratory sheet and the laboratory table show, chosen by the chart settings, and the
// permeability's text in them. Stored values are kN/m2 for pressures and m/s for permeability; the automatic
// permeability unit is shown and read as centimetres, like its label.

// "MN/㎡" for MN/m2, else "kN/㎡".
QString PressureUnitText(const graph_::TGrundoraGraph &chart);
// Whether permeability is shown in cm/s: for every unit but metres (the automatic one's label says "cm/sec").
bool PermeabilityShownInCentimetres(const graph_::TGrundoraGraph &chart);
// "m/sec" for metres, else "cm/sec".
QString PermeabilityUnitText(const graph_::TGrundoraGraph &chart);
// "g/㎤" for g/cm3, else "Mg/㎥".
QString DensityUnitText(const graph_::TGrundoraGraph &chart);

// A stored permeability (m/s) as a mantissa of two decimals and a signed exponent of two digits in the chart's
// unit ("1.50E-03" for 1.5E-05 m/s in centimetres); empty for NoValueDouble.
QString PermeabilityToText(double value, const graph_::TGrundoraGraph &chart);
// The text read as an exponential number of two decimals in the chart's unit, back in m/s; NoValueDouble for an
// empty text or one that is no number.
double TextToPermeability(const QString &text, const graph_::TGrundoraGraph &chart);
