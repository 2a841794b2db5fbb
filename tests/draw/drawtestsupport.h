#pragma once

#include "draw/drawgdi.h"
#include "draw/fontset.h"
#include "draw/penset.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// Helpers for the pixel and picture tests of the page back-ends.
namespace grundora::test {

// The bounding box of every pixel in the region that is not white; empty when there is none.
inline QRect inkBounds(const QImage &image, QRect region = {})
{
    if (region.isNull())
        region = image.rect();
    region &= image.rect();
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

inline bool isDark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 80;
}

inline bool isWhite(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// Near the colour (antialiased edges excepted).
inline bool isColor(const QImage &image, int x, int y, QColor color)
{
    const QColor pixel = image.pixelColor(x, y);
    return std::abs(pixel.red() - color.red()) < 40 && std::abs(pixel.green() - color.green()) < 40 &&
           std::abs(pixel.blue() - color.blue()) < 40;
}

// What the facade sends right after BeginDraw: its default pen (0.13 mm), white fill and its default font.
inline void beginLikeFacade(zandrel::draw::TDrawGdi &backend, int fontHeight = 352)
{
    backend.BeginDraw();
    zandrel::TPenSet pen;
    pen.widthIndex = 1;
    backend.SetPen(pen, 100);
    backend.SetFillColor(ColorWhite);
    zandrel::TFontSet font;
    font.standardFont = zandrel::StandardFontMincho;
    font.SetHeight(fontHeight);
    backend.SetFont(font);
}

// One straight line drawn as the facade draws it: a path of two points stroked open.
inline void strokeLine(zandrel::draw::TDrawBase &backend, int x1, int y1, int x2, int y2)
{
    backend.MoveTo(x1, y1);
    backend.LineTo(x2, y2);
    backend.StrokePath(false, false, true);
}

// A font value of a face and height, no standard font number.
inline zandrel::TFontSet fontOf(const QString &face, int height)
{
    zandrel::TFontSet font;
    font.face = face;
    font.SetHeight(height);
    return font;
}

// $GRUNDORA_TEST_OUT_DIR/draw when set, else a folder in the test's temporary home.
QString outputFolder();

} // namespace grundora::test
