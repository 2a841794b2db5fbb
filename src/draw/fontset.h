#pragma once

#include "foundation/values/fixfloat.h"
#include "platform/color.h"

#include <QString>

namespace zandrel {

// Points to 0.01 mm: exactly this double, not 2540 / 72, so that heights agree with stored charts.
inline constexpr double PointToHeight = 35.277777;

// The height in 0.01 mm of a size in points: trunc(points x PointToHeight) in extended precision, toward zero,
// held at the int range (not-a-number gives 0). 9 pt gives 317, 10 pt 352, 10.5 pt 370.
int PointsToHeight(double points);

// The standard font numbers and their faces; a face beginning with "@" writes vertically (drawn at 270 degrees).
inline constexpr int StandardFontMincho = 1;
inline constexpr int StandardFontGothic = 2;
inline constexpr int StandardFontVerticalMincho = 3;
inline constexpr int StandardFontVerticalGothic = 4;
// The face of standard font number 1-4; empty for any other number.
QString StandardFontFace(int number);
// True when the face writes vertically (its first character is "@"); false for an empty face.
bool IsVerticalFace(const QString &face);

// How a font is described to the drawing facade and its back-ends. Point size and height are two stored fields:
// they agree only after SetPoint or SetHeight. The back-ends draw with the height (0.01 mm); the settings show
// and store the point size.
class TFontSet
{
public:
    // Number 0, face "ＭＳ ゴシック", 10.5 pt with height 310 (not the 370 that SetPoint(10.5) gives), black,
    // width ratio 100, angle 0, no style.
    TFontSet();
    virtual ~TFontSet() = default;
    TFontSet(const TFontSet &) = default;
    TFontSet &operator=(const TFontSet &) = default;

    // Point size := points rounded to one decimal; height := PointsToHeight(points), from the argument itself.
    void SetPoint(double points);
    // Height := height; point size := height / PointToHeight rounded to one decimal.
    void SetHeight(int height);

    int standardFont = 0;      // 0 none, else StandardFont*
    QString face;              // face name
    TFixFloat point;           // size in points, one decimal
    int height = 310;          // 0.01 mm
    TColor color = ColorBlack; // text colour
    int widthRatio = 100;      // percent of the face's natural width
    int angle = 0;             // whole degrees, counter-clockwise
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

} // namespace zandrel
