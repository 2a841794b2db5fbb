#pragma once

#include "platform/color.h"

#include <QString>

namespace zandrel::draw {

// A CAD layer of a back-end: the DXF writer lists every layer and lets an entity inherit the current layer's
// pen width and colour; the page back-ends keep the list but draw nothing from it.
struct TCadLayer
{
    QString name;              // compared exactly (case and width count)
    int penWidthIndex = 0;     // width index as in TPenSet
    TColor color = ColorBlack; // layer colour
};

} // namespace zandrel::draw
