#pragma once

#include "draw/fontrecord.h"

#include <QFontMetricsF>
#include <QString>

#include <optional>

class QScreen;

namespace zandrel {
class TFontSet;
}

// Measures texts in a font value before or outside any drawing: always upright at the natural width, the height
// in 0.01 mm taken as pixels. Users convert a measured width to 0.01 mm as width x font height / referenceHeight.
class TFontService
{
public:
    // Takes the face, the height and the style of the value; its width ratio, colour and angle are not used.
    explicit TFontService(const zandrel::TFontSet &font);

    // Makes the font and measures the reference text "あ"; false when already prepared.
    bool Prepare();
    // Width of the text in pixels; 0 when not prepared.
    int TextWidth(const QString &text) const;
    // Lets the font go; always true.
    bool Release();

    // Cell height of "あ" in the prepared font, pixels; 0 until prepared.
    int referenceHeight = 0;

private:
    TFontRecord mFont;
    std::optional<QFontMetricsF> mMetrics;
};

// The screen that measures stand in for a device context: the primary screen, or none without a display.
QScreen *GetDesktopDC();

// The screen's size in 0.01 mm (whole millimetres times 100) and in pixels; the primary screen when none is
// given, zeros when there is no screen. Always true.
bool GetScreenMetrics(const QScreen *screen, double &width, double &widthPixels, double &height,
                      double &heightPixels);
