/*
 * Turns the chart's unit settings into labels and converts permeability between stored m/s and
 * shown text. One centimetre test picks both the label and the exponent shift, and the two
 * conversions shift in opposite directions, so a shown value reads back in the same unit.
 */
#include "document/laboratoryunits.h"

#include "foundation/values/exponential.h"
#include "foundation/values/exponentialtext.h"
#include "foundation/values/novalue.h"

// Centimetres are shown for the automatic unit too: its label says "cm/sec", so the values must follow it.
bool PermeabilityShownInCentimetres(const graph_::TGrundoraGraph &chart)
{
    return chart.permeability_unit.value != PermeabilityMeter;
}

QString PressureUnitText(const graph_::TGrundoraGraph &chart)
{
    return chart.pressure_unit.value == zandrel::PressureKiloNewton ? QStringLiteral("kN/㎡") : QStringLiteral("MN/㎡");
}

QString PermeabilityUnitText(const graph_::TGrundoraGraph &chart)
{
    return PermeabilityShownInCentimetres(chart) ? QStringLiteral("cm/sec") : QStringLiteral("m/sec");
}

QString DensityUnitText(const graph_::TGrundoraGraph &chart)
{
    return chart.density_unit.value == zandrel::DensityGram ? QStringLiteral("g/㎤") : QStringLiteral("Mg/㎥");
}

QString PermeabilityToText(double value, const graph_::TGrundoraGraph &chart)
{
    zandrel::TExponential exponential(2, 2);
    exponential.SetDouble(value);
    if (exponential.IsEmpty())
        return QString();
    // A factor of 100 is an exponent step of 2, so the mantissa keeps its digits: 2.00E-07 m/s
    // shows as 2.00E-05.
    if (PermeabilityShownInCentimetres(chart))
        exponential.SetExponent(exponential.GetExponent() + 2);
    return exponential.ToString();
}

double TextToPermeability(const QString &text, const graph_::TGrundoraGraph &chart)
{
    zandrel::TExponential exponential = zandrel::TextToExponential(text, 2, 2);
    if (exponential.IsEmpty())
        return zandrel::NoValueDouble;
    // Undoes the shift of PermeabilityToText: 1.50E-03 typed in cm/s is stored as 1.5E-05 m/s.
    if (PermeabilityShownInCentimetres(chart))
        exponential.SetExponent(exponential.GetExponent() - 2);
    return exponential.AsDouble();
}
