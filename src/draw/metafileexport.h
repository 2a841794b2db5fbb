#pragma once

#include <QByteArray>
#include <QImage>

class QPicture;

// What the preview and the clipboard make of a recorded picture whose frame is the page in 0.01 mm.
namespace zandrel::draw {

// The picture as an SVG document: view box the frame, width and height the frame in millimetres.
QByteArray metafileToSvg(const QPicture &picture);

// The picture stretched onto a white 24-bit image of the frame at dpi: trunc(dpi / 2540 x frame) pixels.
QImage metafileToImage(const QPicture &picture, int dpi);

// The picture's frame stretched onto the whole of image, over what it holds; nothing for an empty frame.
void stretchMetafile(const QPicture &picture, QImage &image);

// Puts the picture on the clipboard as SVG and, with alsoBitmap, as a 24-bit image at dpi, in one step.
void copyMetafileToClipboard(const QPicture &picture, bool alsoBitmap, int dpi);

} // namespace zandrel::draw
