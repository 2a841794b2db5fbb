/*
 * Lets callers give each axis of a drawing call as plain int or as TMeter. The argument types pick
 * the overload, and from there on the forms of one operation behave alike, because the work after
 * conversion is shared. Positions go through deviceX or deviceY according to their axis, while
 * widths, heights, radii and line lengths go through deviceLength; a value sent through the wrong
 * converter would still compile. Fill flags, align values, texts and images pass through
 * untouched. No state is changed here directly: the path rules are applied by the operation each
 * form ends in.
 */
#include "draw/drawif.h"

// Every int and TMeter form of the drawing operations: each converts its values and hands them to the one
// operation in back-end units.
namespace zandrel {

// The TRect given by the caller is left as it is; a new one is built from its four converted
// edges, in the order left, top, right, bottom.
void TDrawIF::FillRect(const TRect &rect)
{
    fillRectDevice({ deviceX(rect.left), deviceY(rect.top), deviceX(rect.right), deviceY(rect.bottom) });
}

// Both x values share one type and both y values share the other, so a rectangle can mix types
// between axes but not within one.
void TDrawIF::FillRect(int x1, const TMeter &y1, int x2, const TMeter &y2)
{
    fillRectDevice({ deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2) });
}

void TDrawIF::FillRect(const TMeter &x1, int y1, const TMeter &x2, int y2)
{
    fillRectDevice({ deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2) });
}

void TDrawIF::FillRect(const TMeter &x1, const TMeter &y1, const TMeter &x2, const TMeter &y2)
{
    fillRectDevice({ deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2) });
}

// Any path still open is stroked first, then a new one starts at the converted point. Nothing
// shows until LineTo or BezierTo adds to it and the path is stroked.
void TDrawIF::MoveTo(int x, int y) { moveToDevice(deviceX(x), deviceY(y)); }

void TDrawIF::MoveTo(int x, const TMeter &y) { moveToDevice(deviceX(x), deviceY(y)); }

void TDrawIF::MoveTo(const TMeter &x, int y) { moveToDevice(deviceX(x), deviceY(y)); }

void TDrawIF::MoveTo(const TMeter &x, const TMeter &y) { moveToDevice(deviceX(x), deviceY(y)); }

// Continues the path opened by MoveTo. Straight after a shape such as Rectangle no path is open,
// so the first LineTo only marks the start and the second one draws.
void TDrawIF::LineTo(int x, int y) { lineToDevice(deviceX(x), deviceY(y)); }

void TDrawIF::LineTo(int x, const TMeter &y) { lineToDevice(deviceX(x), deviceY(y)); }

void TDrawIF::LineTo(const TMeter &x, int y) { lineToDevice(deviceX(x), deviceY(y)); }

void TDrawIF::LineTo(const TMeter &x, const TMeter &y) { lineToDevice(deviceX(x), deviceY(y)); }

// Start and length are converted separately and added afterwards in back-end units: a start that
// converts to 300 and a length that converts to 50 end the line at 350.
void TDrawIF::HLine(int x, int y, int length) { hLineDevice(deviceX(x), deviceY(y), deviceLength(length)); }

void TDrawIF::HLine(int x, const TMeter &y, int length) { hLineDevice(deviceX(x), deviceY(y), deviceLength(length)); }

// The length of a horizontal line has the type of x, the axis it runs along, whatever the type of
// y.
void TDrawIF::HLine(const TMeter &x, int y, const TMeter &length)
{
    hLineDevice(deviceX(x), deviceY(y), deviceLength(length));
}

void TDrawIF::HLine(const TMeter &x, const TMeter &y, const TMeter &length)
{
    hLineDevice(deviceX(x), deviceY(y), deviceLength(length));
}

// For vertical lines the length has the type of y instead, so the mixed forms pair their types the
// other way round from HLine.
void TDrawIF::VLine(int x, int y, int length) { vLineDevice(deviceX(x), deviceY(y), deviceLength(length)); }

void TDrawIF::VLine(int x, const TMeter &y, const TMeter &length)
{
    vLineDevice(deviceX(x), deviceY(y), deviceLength(length));
}

void TDrawIF::VLine(const TMeter &x, int y, int length) { vLineDevice(deviceX(x), deviceY(y), deviceLength(length)); }

void TDrawIF::VLine(const TMeter &x, const TMeter &y, const TMeter &length)
{
    vLineDevice(deviceX(x), deviceY(y), deviceLength(length));
}

// The three points extend the open path from its current position and leave it open for more. The
// call has no effect unless MoveTo or LineTo came before it with no separate shape in between.
void TDrawIF::BezierTo(int x1, int y1, int x2, int y2, int x3, int y3)
{
    bezierToDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), deviceX(x3), deviceY(y3));
}

void TDrawIF::BezierTo(int x1, const TMeter &y1, int x2, const TMeter &y2, int x3, const TMeter &y3)
{
    bezierToDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), deviceX(x3), deviceY(y3));
}

void TDrawIF::BezierTo(const TMeter &x1, int y1, const TMeter &x2, int y2, const TMeter &x3, int y3)
{
    bezierToDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), deviceX(x3), deviceY(y3));
}

// Each of the six values is converted by itself, so keep x and y alternating when editing the
// list; a swapped pair would raise no type error, since the results are plain numbers.
void TDrawIF::BezierTo(const TMeter &x1, const TMeter &y1, const TMeter &x2, const TMeter &y2, const TMeter &x3,
                       const TMeter &y3)
{
    bezierToDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), deviceX(x3), deviceY(y3));
}

// The eight values are four points, passed on in the order given without sorting or checking.
// Unlike BezierTo, an arc does not join the open path: it strokes that path and stands alone.
void TDrawIF::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    arcDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), deviceX(x3), deviceY(y3), deviceX(x4), deviceY(y4));
}

void TDrawIF::Arc(int x1, const TMeter &y1, int x2, const TMeter &y2, int x3, const TMeter &y3, int x4,
                  const TMeter &y4)
{
    arcDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), deviceX(x3), deviceY(y3), deviceX(x4), deviceY(y4));
}

void TDrawIF::Arc(const TMeter &x1, int y1, const TMeter &x2, int y2, const TMeter &x3, int y3, const TMeter &x4,
                  int y4)
{
    arcDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), deviceX(x3), deviceY(y3), deviceX(x4), deviceY(y4));
}

void TDrawIF::Arc(const TMeter &x1, const TMeter &y1, const TMeter &x2, const TMeter &y2, const TMeter &x3,
                  const TMeter &y3, const TMeter &x4, const TMeter &y4)
{
    arcDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), deviceX(x3), deviceY(y3), deviceX(x4), deviceY(y4));
}

// The centre is a position but the radius is a length, so r must not go through deviceX or
// deviceY.
void TDrawIF::Circle(int x, int y, int r, bool fill) { circleDevice(deviceX(x), deviceY(y), deviceLength(r), fill); }

// One radius serves both axes and cannot follow the type of either, so the two mixed forms take it
// as int; it is a TMeter only when both centre coordinates are.
void TDrawIF::Circle(int x, const TMeter &y, int r, bool fill)
{
    circleDevice(deviceX(x), deviceY(y), deviceLength(r), fill);
}

void TDrawIF::Circle(const TMeter &x, int y, int r, bool fill)
{
    circleDevice(deviceX(x), deviceY(y), deviceLength(r), fill);
}

void TDrawIF::Circle(const TMeter &x, const TMeter &y, const TMeter &r, bool fill)
{
    circleDevice(deviceX(x), deviceY(y), deviceLength(r), fill);
}

// The radii are converted apart from the centre, so moving the ellipse does not change the values
// sent for its size.
void TDrawIF::Ellipse(int cx, int cy, int rx, int ry, bool fill)
{
    ellipseDevice(deviceX(cx), deviceY(cy), deviceLength(rx), deviceLength(ry), fill);
}

// With two radii, each can take the type of its own axis: rx goes with cx and ry with cy, unlike
// the single radius of Circle.
void TDrawIF::Ellipse(int cx, const TMeter &cy, int rx, const TMeter &ry, bool fill)
{
    ellipseDevice(deviceX(cx), deviceY(cy), deviceLength(rx), deviceLength(ry), fill);
}

void TDrawIF::Ellipse(const TMeter &cx, int cy, const TMeter &rx, int ry, bool fill)
{
    ellipseDevice(deviceX(cx), deviceY(cy), deviceLength(rx), deviceLength(ry), fill);
}

void TDrawIF::Ellipse(const TMeter &cx, const TMeter &cy, const TMeter &rx, const TMeter &ry, bool fill)
{
    ellipseDevice(deviceX(cx), deviceY(cy), deviceLength(rx), deviceLength(ry), fill);
}

// Width and height are sizes, not a second corner, hence deviceLength for both.
void TDrawIF::Triangle(int x, int y, int w, int h, bool fill)
{
    triangleDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), fill);
}

// Both mixed forms keep w and h as int, even on the TMeter axis; sizes in TMeter need the form
// that takes TMeter throughout.
void TDrawIF::Triangle(int x, const TMeter &y, int w, int h, bool fill)
{
    triangleDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), fill);
}

void TDrawIF::Triangle(const TMeter &x, int y, int w, int h, bool fill)
{
    triangleDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), fill);
}

void TDrawIF::Triangle(const TMeter &x, const TMeter &y, const TMeter &w, const TMeter &h, bool fill)
{
    triangleDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), fill);
}

// Takes a size; callers that hold two opposite corners use RectangleByCorners, which works out the
// size itself.
void TDrawIF::Rectangle(int x, int y, int w, int h, bool fill)
{
    rectangleDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), fill);
}

void TDrawIF::Rectangle(int x, const TMeter &y, int w, int h, bool fill)
{
    rectangleDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), fill);
}

// Differs from the form above only in the type of h, and that alone decides which of the two a
// call reaches.
void TDrawIF::Rectangle(int x, const TMeter &y, int w, const TMeter &h, bool fill)
{
    rectangleDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), fill);
}

void TDrawIF::Rectangle(const TMeter &x, int y, int w, int h, bool fill)
{
    rectangleDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), fill);
}

// The same choice on the other axis: with x as TMeter and y as int, w may be either type while h
// stays int.
void TDrawIF::Rectangle(const TMeter &x, int y, const TMeter &w, int h, bool fill)
{
    rectangleDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), fill);
}

void TDrawIF::Rectangle(const TMeter &x, const TMeter &y, const TMeter &w, const TMeter &h, bool fill)
{
    rectangleDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), fill);
}

// The corners are converted first and subtracted afterwards, so the far edge is tied to the
// converted x2 and y2. If x1 converts to 100 and x2 to 250, the width sent is 150, with no
// separate conversion of a width.
void TDrawIF::RectangleByCorners(int x1, int y1, int x2, int y2, bool fill)
{
    rectangleByCornersDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), fill);
}

void TDrawIF::RectangleByCorners(int x1, const TMeter &y1, int x2, const TMeter &y2, bool fill)
{
    rectangleByCornersDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), fill);
}

void TDrawIF::RectangleByCorners(const TMeter &x1, int y1, const TMeter &x2, int y2, bool fill)
{
    rectangleByCornersDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), fill);
}

void TDrawIF::RectangleByCorners(const TMeter &x1, const TMeter &y1, const TMeter &x2, const TMeter &y2, bool fill)
{
    rectangleByCornersDevice(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), fill);
}

// Only the position is converted. The align value is a setting and no length, so scaling it would
// change its meaning.
void TDrawIF::TextOut(int x, int y, int align, const QString &text)
{
    textOutDevice(deviceX(x), deviceY(y), align, text);
}

void TDrawIF::TextOut(int x, const TMeter &y, int align, const QString &text)
{
    textOutDevice(deviceX(x), deviceY(y), align, text);
}

void TDrawIF::TextOut(const TMeter &x, int y, int align, const QString &text)
{
    textOutDevice(deviceX(x), deviceY(y), align, text);
}

void TDrawIF::TextOut(const TMeter &x, const TMeter &y, int align, const QString &text)
{
    textOutDevice(deviceX(x), deviceY(y), align, text);
}

// The width available to the text is a length along x, so it is converted like other lengths and
// takes the type of x in each form.
void TDrawIF::TextOutFit(int x, int y, int width, int align, const QString &text)
{
    textOutFitDevice(deviceX(x), deviceY(y), deviceLength(width), align, text);
}

void TDrawIF::TextOutFit(int x, const TMeter &y, int width, int align, const QString &text)
{
    textOutFitDevice(deviceX(x), deviceY(y), deviceLength(width), align, text);
}

void TDrawIF::TextOutFit(const TMeter &x, int y, const TMeter &width, int align, const QString &text)
{
    textOutFitDevice(deviceX(x), deviceY(y), deviceLength(width), align, text);
}

void TDrawIF::TextOutFit(const TMeter &x, const TMeter &y, const TMeter &width, int align, const QString &text)
{
    textOutFitDevice(deviceX(x), deviceY(y), deviceLength(width), align, text);
}

// Takes the same arguments as TextOutFit but ends in a different back-end operation, so the two
// cannot be swapped. No height is passed.
void TDrawIF::TextBox(int x, int y, int width, int align, const QString &text)
{
    textBoxDevice(deviceX(x), deviceY(y), deviceLength(width), align, text);
}

void TDrawIF::TextBox(int x, const TMeter &y, int width, int align, const QString &text)
{
    textBoxDevice(deviceX(x), deviceY(y), deviceLength(width), align, text);
}

void TDrawIF::TextBox(const TMeter &x, int y, const TMeter &width, int align, const QString &text)
{
    textBoxDevice(deviceX(x), deviceY(y), deviceLength(width), align, text);
}

void TDrawIF::TextBox(const TMeter &x, const TMeter &y, const TMeter &width, int align, const QString &text)
{
    textBoxDevice(deviceX(x), deviceY(y), deviceLength(width), align, text);
}

// The target size w and h is converted, but pixelWidth and pixelHeight go on as given. The image
// is passed as a plain pointer and is not copied or released here.
void TDrawIF::DrawPicture(int x, int y, int w, int h, const QImage *graphic, int pixelWidth, int pixelHeight,
                          const QString &fileName)
{
    drawPictureDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), graphic, pixelWidth, pixelHeight,
                      fileName);
}

// As in Ellipse, each size follows its axis: w has the type of x and h the type of y.
void TDrawIF::DrawPicture(int x, const TMeter &y, int w, const TMeter &h, const QImage *graphic, int pixelWidth,
                          int pixelHeight, const QString &fileName)
{
    drawPictureDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), graphic, pixelWidth, pixelHeight,
                      fileName);
}

void TDrawIF::DrawPicture(const TMeter &x, int y, const TMeter &w, int h, const QImage *graphic, int pixelWidth,
                          int pixelHeight, const QString &fileName)
{
    drawPictureDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), graphic, pixelWidth, pixelHeight,
                      fileName);
}

void TDrawIF::DrawPicture(const TMeter &x, const TMeter &y, const TMeter &w, const TMeter &h, const QImage *graphic,
                          int pixelWidth, int pixelHeight, const QString &fileName)
{
    drawPictureDevice(deviceX(x), deviceY(y), deviceLength(w), deviceLength(h), graphic, pixelWidth, pixelHeight,
                      fileName);
}

} // namespace zandrel
