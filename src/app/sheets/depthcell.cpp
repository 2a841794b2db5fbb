#include "app/sheets/depthcell.h"

#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"

zandrel::TDepth DepthOfCell(const QString &text)
{
    zandrel::TDepth depth(text);
    if (depth.IsEmpty())
        depth.SetDouble(zandrel::TextToFloatDef(text, zandrel::NoValueDouble));
    return depth;
}

sheetcontract::KeyField DepthKeys(const zandrel::TDepth &depth)
{
    return {sheetcontract::ValueKey(QString::number(depth.value)), sheetcontract::TextKey(depth.ToString())};
}

sheetcontract::KeyField DepthCellKeys(const QString &text)
{
    return {sheetcontract::ValueKey(QString::number(DepthOfCell(text).value)), sheetcontract::TextKey(text)};
}
