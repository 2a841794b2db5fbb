#pragma once

#include "platform/color.h"

#include <QColor>

namespace zandrel::draw {

// The device colour of a stored colour (red in the low byte); the two markers above the colour range keep only
// their colour bytes.
inline QColor toQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace zandrel::draw
