#include "app/sheets/depthcell.h"

#include "foundation/values/meter.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"

#include <limits>

namespace {

// The deepest depth a stored depth holds: its integer counts hundred-thousandths of a metre.
constexpr double kDeepestDepth = std::numeric_limits<std::int32_t>::max() / 100000.0;

} // namespace

zandrel::TDepth DepthOfCell(const QString &text)
{
    zandrel::TDepth depth(text);
    if (depth.IsEmpty())
        depth.SetDouble(zandrel::TextToFloatDef(text, zandrel::NoValueDouble));
    return depth;
}

platform::NumberField DepthCellField(const QString &caption)
{
    return platform::NumberField::withDecimals(caption, zandrel::MeterDecimals, 0.0, kDeepestDepth)
        .storageLimits()
        .keptAsScaledInteger();
}

platform::NumberField LevelCellField(const QString &caption)
{
    return platform::NumberField::withDecimals(caption, zandrel::MeterDecimals, -kDeepestDepth, kDeepestDepth)
        .storageLimits()
        .keptAsScaledInteger();
}

// A cell that showed fewer digits than its depth holds would show another depth than a reopen does, and its text
// copied and pasted back would store that other depth.
QString DepthCellText(const zandrel::TDepth &depth)
{
    return depth.HeldText();
}

QString DepthCellTextOf(const platform::NumberReading &reading)
{
    return reading.isNumber() ? DepthCellText(DepthOfCell(reading.plain)) : QString();
}

QString DepthCellFormat()
{
    return QStringLiteral("0.00###");
}
