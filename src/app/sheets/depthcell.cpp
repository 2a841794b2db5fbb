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
