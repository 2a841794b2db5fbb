/*
 * Fills a font record from a device font or from a font value, converting units where the two
 * differ.
 */
#include "draw/fontrecord.h"

#include "draw/fontset.h"
#include "draw/saturatedint.h"

#include <QFont>

void TFontRecord::AssignFont(const QFont &font, TColor fontColor)
{
    height = zandrel::PointsToHeight(font.pointSizeF());
    face = font.family();
    color = fontColor;
    widthRatio = 100;
    bold = font.bold();
    italic = font.italic();
    underline = font.underline();
    angle = 0;
}

void TFontRecord::takeFontValues(const zandrel::TFontSet &font)
{
    height = font.height;
    widthRatio = font.widthRatio;
    color = font.color;
    bold = font.bold;
    italic = font.italic;
    underline = font.underline;
    // Widened to 64 bits before multiplying, so the product cannot overflow before it is clamped;
    // 270 degrees becomes 2700.
    angle = zandrel::draw::saturatedInt(std::int64_t(font.angle) * 10);
}
