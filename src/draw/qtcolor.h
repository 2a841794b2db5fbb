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

// The stored colour of a device colour; its alpha is dropped.
inline TColor fromQColor(const QColor &color)
{
    const QRgb rgb = color.rgb();
    return TColor(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

} // namespace zandrel::draw
