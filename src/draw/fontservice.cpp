/*
 * Measures text with metrics that exist only between Prepare and Release, and reads the size of a
 * screen in 0.01 mm and in pixels.
 */
#include "draw/fontservice.h"

#include "draw/fontset.h"
#include "draw/measuringfonts.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

TFontService::TFontService(const zandrel::TFontSet &font)
{
    mFont.face = font.face;
    mFont.height = font.height;
    mFont.bold = font.bold;
    mFont.italic = font.italic;
    mFont.underline = font.underline;
}

bool TFontService::Prepare()
{
    // False means the metrics were already there and are kept; a new font size needs Release
    // first.
    if (mMetrics)
        return false;
    mMetrics = zandrel::draw::measuringMetrics(mFont, 100);
    referenceHeight = qRound(mMetrics->height());
    return true;
}

int TFontService::TextWidth(const QString &text) const
{
    return mMetrics ? qRound(mMetrics->horizontalAdvance(text)) : 0;
}

bool TFontService::Release()
{
    mMetrics.reset();
    return true;
}

QScreen *GetDesktopDC()
{
    // The cast gives null without an application object or with a non-GUI one, so no screen is
    // asked for then.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                         : nullptr;
}

bool GetScreenMetrics(const QScreen *screen, double &width, double &widthPixels, double &height,
                      double &heightPixels)
{
    if (!screen)
        screen = GetDesktopDC();
    if (!screen) {
        // Having no screen still counts as success, so callers must check for zero sizes before
        // dividing.
        width = widthPixels = height = heightPixels = 0.0;
        return true;
    }
    const QSizeF millimetres = screen->physicalSize();
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    // Rounded to whole millimetres before scaling: 344.4 mm gives 34400.
    width = std::round(millimetres.width()) * 100.0;
    height = std::round(millimetres.height()) * 100.0;
    widthPixels = pixels.width();
    heightPixels = pixels.height();
    return true;
}
