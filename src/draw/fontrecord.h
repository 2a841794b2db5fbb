#pragma once

#include "platform/color.h"

#include <QString>

class QFont;

namespace zandrel {
class TFontSet;
}

// The font the back-ends make their device fonts from: a height in back-end units and an angle in tenths of a
// degree, where the TFontSet handed down holds 0.01 mm and whole degrees.
struct TFontRecord
{
    // Takes a device font's attributes: height := PointsToHeight(its point size), its family as the face, the
    // given colour (a font carries none here), width ratio 100, its bold, italic and underline, angle 0 (a font
    // carries no direction here).
    void AssignFont(const QFont &font, TColor fontColor);
    // Takes a font value's height, width ratio, colour, bold, italic and underline, and its angle in tenths of a
    // degree (held at the int range); face and style stay, since each back-end chooses them in its own way.
    void takeFontValues(const zandrel::TFontSet &font);

    QString face = QStringLiteral("ＭＳ 明朝");
    int height = 250;          // back-end units
    int widthRatio = 100;      // percent of the face's natural width
    TColor color = ColorBlack; // text colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int angle = 0; // tenths of a degree, counter-clockwise
};
