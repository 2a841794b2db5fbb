#include "app/sheets/depthcell.h"

#include "foundation/values/cellvalidation.h"
#include "foundation/values/meter.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"

zandrel::TDepth DepthOfCell(const QString &text)
{
    zandrel::TDepth depth(text);
    if (depth.IsEmpty())
        depth.SetDouble(zandrel::TextToFloatDef(text, zandrel::NoValueDouble));
    return depth;
}

bool DepthCellTakes(const QString &text)
{
    return text.isEmpty() || (zandrel::HoldsDecimals(text, zandrel::MeterDecimals) && !DepthOfCell(text).IsEmpty());
}

// A cell that showed fewer digits than its depth holds would show another depth than a reopen does, and its text
// copied and pasted back would store that other depth.
QString DepthCellText(const zandrel::TDepth &depth)
{
    if (depth.IsEmpty())
        return {};
    QString text = depth.ToString(zandrel::MeterDecimals);
    constexpr int shortest = 2;
    qsizetype end = text.size();
    const qsizetype keep = text.size() - (zandrel::MeterDecimals - shortest);
    while (end > keep && text[end - 1] == QLatin1Char('0'))
        --end;
    text.truncate(end);
    return text;
}

QString DepthCellFormat()
{
    return QStringLiteral("0.00###");
}
