#include "draw/fontrecord.h"

#include "draw/fontset.h"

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
