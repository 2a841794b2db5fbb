#pragma once

#include <QByteArray>
#include <QImage>


// What the preview and the clipboard make of a recorded drawing whose frame is the page in 0.01 mm.
namespace zandrel::draw {

class TDisplayList;

// The drawing as an SVG document: view box the frame, drawn in page units inside it, width and height the frame
// in millimetres.
QByteArray metafileToSvg(const TDisplayList &drawing);

// The drawing stretched onto a white 24-bit image of the frame at dpi: trunc(dpi / 2540 x frame) pixels.
QImage metafileToImage(const TDisplayList &drawing, int dpi);

// The drawing's frame stretched onto the whole of image, over what it holds; nothing for an empty frame.
void stretchMetafile(const TDisplayList &drawing, QImage &image);

// Puts the drawing on the clipboard as SVG and, with alsoBitmap, as a 24-bit image at dpi, in one step.
void copyMetafileToClipboard(const TDisplayList &drawing, bool alsoBitmap, int dpi);

} // namespace zandrel::draw
