#include "draw/drawprinter.h"

#include "draw/fontset.h"
#include "draw/gdishapes.h"
#include "draw/penset.h"
#include "draw/printerhelper.h"
#include "draw/saturatedint.h"
#include "draw/textplacement.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cstdint>

namespace zandrel::draw {

TDrawPrinter::TDrawPrinter() : TDrawPrinter(CurrentPrinter()) {}

TDrawPrinter::TDrawPrinter(QPrinter &printer) : mPrinter(printer) {}

TDrawPrinter::~TDrawPrinter()
{
    EndDocument();
}

int TDrawPrinter::X(long double x) const
{
    return truncatedInt(mScaleX * (x + mOriginX));
}

int TDrawPrinter::Y(long double y) const
{
    return truncatedInt(mScaleY * (y + mOriginY));
}

// The pens made for earlier pages stay: the printer keeps its pen for the whole job.
void TDrawPrinter::BeginDraw()
{
    beginCanvasDrawing(false);
}

void TDrawPrinter::EndDraw()
{
    endCanvasDrawing(false);
}

void TDrawPrinter::FillRect(const TRect &rect)
{
    TDrawGdi::FillRect(TRect{X(rect.left), Y(rect.top), X(rect.right), Y(rect.bottom)});
}

void TDrawPrinter::MoveTo(int x, int y)
{
    TDrawGdi::MoveTo(X(x), Y(y));
}

void TDrawPrinter::LineTo(int x, int y)
{
    TDrawGdi::LineTo(X(x), Y(y));
}

void TDrawPrinter::BezierTo(const std::array<QPoint, 3> &points)
{
    std::array<QPoint, 3> device;
    std::transform(points.begin(), points.end(), device.begin(),
                   [this](QPoint point) { return QPoint(X(point.x()), Y(point.y())); });
    TDrawGdi::BezierTo(device);
}

void TDrawPrinter::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    TDrawGdi::Arc(X(x1), Y(y1), X(x2), Y(y2), X(x3), Y(y3), X(x4), Y(y4));
}

// Always an ellipse of the scaled box: on paper even a small marker is round at the printer's resolution.
void TDrawPrinter::Circle(int x, int y, int r, bool fill)
{
    const long double cx = x;
    const long double cy = y;
    drawEllipseBox(boxOf(X(cx - r), Y(cy - r), X(cx + r), Y(cy + r)), fill);
}

void TDrawPrinter::Ellipse(int cx, int cy, int rx, int ry, bool fill)
{
    const long double x = cx;
    const long double y = cy;
    drawEllipseBox(boxOf(X(x - rx), Y(y - ry), X(x + rx), Y(y + ry)), fill);
}

void TDrawPrinter::Triangle(int x, int y, int w, int h, bool fill)
{
    const long double left = x;
    const long double base = y;
    QPolygon points;
    points << QPoint(X(left), Y(base)) << QPoint(X(left + w / 2), Y(base - h)) << QPoint(X(left + w), Y(base))
           << QPoint(X(left), Y(base));
    drawPolygonPoints(points, fill);
}

void TDrawPrinter::Rectangle(int x, int y, int w, int h, bool fill)
{
    const long double left = x;
    const long double top = y;
    drawRectangleBox(boxOf(X(left), Y(top), X(left + w), Y(top + h)), fill);
}

// Measured in the printer's pixels, returned in 0.01 mm.
int TDrawPrinter::TextWidth(const QString &text)
{
    return truncatedInt(MeasureText(text).width() / static_cast<long double>(mScaleX));
}

void TDrawPrinter::TextExtent(const QString &text, int &width, int &height)
{
    const QSize extent = MeasureText(text);
    width = truncatedInt(extent.width() / static_cast<long double>(mScaleX));
    height = truncatedInt(extent.height() / static_cast<long double>(mScaleY));
}

int TDrawPrinter::FitWidthRatio(int width, const QString &text)
{
    const int deviceWidth = truncatedInt(width * static_cast<long double>(mScaleX));
    const int measured = MeasureText(text).width();
    return deviceWidth < measured ? fittedWidthRatio(deviceWidth, measured) : mFont.widthRatio;
}

void TDrawPrinter::TextOut(int x, int y, int align, const QString &text)
{
    const QSize extent = MeasureTextForAngle(text);
    const TextAnchor anchor =
        printerTextAnchor(QPoint(X(x), Y(y)), align, mFont.angle, extent.width(), extent.height());
    drawText(anchor.point, anchor.textAlign, text);
}

void TDrawPrinter::TextOutFit(int x, int y, int width, int align, const QString &text)
{
    const int measured = MeasureText(text).width();
    const int deviceWidth = truncatedInt(width * static_cast<long double>(mScaleX));
    if (deviceWidth < measured)
        drawNarrowed(fittedWidthRatio(deviceWidth, measured), [&] { TextOut(x, y, align, text); });
    else
        TextOut(x, y, align, text);
}

// Down a column (2700) the box is as wide as the wrapped text is high and as long as the width.
void TDrawPrinter::TextBox(int x, int y, int width, int align, const QString &text)
{
    if (!canvas())
        return;
    const int deviceWidth = truncatedInt(width * static_cast<long double>(mScaleX));
    const int wrappedHeight = MeasureTextBox(text, deviceWidth);
    const bool column = mFont.angle == 2700;
    const TextBoxPlacement box =
        column ? textBoxPlacement(QPoint(X(x), Y(y)), align, -wrappedHeight, deviceWidth)
               : textBoxPlacement(QPoint(X(x), Y(y)), align, deviceWidth, wrappedHeight);
    drawTextBox(QRectF(box.corner, QSizeF(box.boxWidth, box.boxHeight)), box.flags, column ? 2700 : 0, text);
}

// The picture goes where the chart puts it on the sheet, like every other shape.
void TDrawPrinter::DrawPicture(int x, int y, int w, int h, const QImage *graphic, int pixelWidth, int pixelHeight,
                               const QString &fileName)
{
    const long double left = x;
    const long double top = y;
    const int right = X(left + w);
    const int bottom = Y(top + h);
    const int deviceLeft = X(left);
    const int deviceTop = Y(top);
    TDrawGdi::DrawPicture(deviceLeft, deviceTop, right - deviceLeft, bottom - deviceTop, graphic, pixelWidth,
                          pixelHeight, fileName);
}

// The canvas's own pen takes the scaled weight; a dashed pen in use keeps its width until it is chosen again.
void TDrawPrinter::SetPenWidth(int widthIndex)
{
    mCanvasPenWidth = truncatedInt(static_cast<long double>(LineWeight(widthIndex)) * mScaleY);
    mPenWidth = mCanvasPenWidth;
    if (!mGeometricPenCurrent)
        selectCanvasPen();
}

void TDrawPrinter::SetPen(const TPenSet &pen, int n)
{
    SetPenWidth(pen.widthIndex);
    setPenColorAndStyle(pen, n);
}

void TDrawPrinter::SetFontHeight(int height)
{
    TGdiFontRecord changed = mFont;
    changed.height = truncatedInt(height * static_cast<long double>(mScaleY));
    SelectFont(changed);
}

void TDrawPrinter::SetFont(const TFontSet &font)
{
    TFontSet scaled = font;
    scaled.SetHeight(truncatedInt(font.height * static_cast<long double>(mScaleY)));
    TDrawGdi::SetFont(scaled);
}

void TDrawPrinter::UpdatePrinterScale()
{
    int pageWidth = 0;
    int pageHeight = 0;
    PageSizePixels(mPrinter, pageWidth, pageHeight);
    const TPrinterScale scale = ComputePrinterScale(ReadDeviceMode(mPrinter), pageWidth, pageHeight);
    mFullScaleX = mScaleX = scale.x;
    mFullScaleY = mScaleY = scale.y;
}

// The margins are the unprintable border of the sheet; drawing starts at the printable area's corner, so the
// origin moves back by the left and top margins and a chart measured from the sheet's corner lands on the
// sheet. A job that cannot be opened (no output file, printer gone) leaves no painter and draws nothing.
void TDrawPrinter::BeginDocument()
{
    EndDocument();
    if (!openCanvas(&mPrinter, {}))
        return;
    UpdatePrinterScale();
    const QRect paper = mPrinter.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = mPrinter.pageRect(QPrinter::DevicePixel).toRect();
    const auto inHundredths = [](int pixels, int dpi) {
        return dpi > 0 ? int(std::uint32_t(std::max(pixels, 0)) * 2540u / std::uint32_t(dpi)) : 0;
    };
    const int dpiX = mPrinter.logicalDpiX();
    const int dpiY = mPrinter.logicalDpiY();
    const int offsetX = page.left() - paper.left();
    const int offsetY = page.top() - paper.top();
    mLeftMargin = inHundredths(offsetX, dpiX);
    mRightMargin = inHundredths(paper.width() - offsetX - page.width(), dpiX);
    mPrintableWidth = inHundredths(page.width(), dpiX);
    mTopMargin = inHundredths(offsetY, dpiY);
    mBottomMargin = inHundredths(paper.height() - offsetY - page.height(), dpiY);
    mPrintableHeight = inHundredths(page.height(), dpiY);
    ResetPrinterScale();
}

void TDrawPrinter::EndDocument()
{
    closeCanvas();
}

void TDrawPrinter::SetPageOrigin(int x, int y)
{
    mOriginX = saturatedInt(std::int64_t(x) - mLeftMargin);
    mOriginY = saturatedInt(std::int64_t(y) - mTopMargin);
}

TClipRegion TDrawPrinter::CreateClipRegion(int x1, int y1, int x2, int y2)
{
    return QRegion(boxOf(X(x1), Y(y1), X(x2), Y(y2)).toRect());
}

void TDrawPrinter::SelectClipRegion(const TClipRegion &region)
{
    if (!canvas())
        return;
    if (region)
        canvas()->setClipRegion(*region);
    else
        canvas()->setClipping(false);
}

void TDrawPrinter::ClearClipRegion()
{
    if (canvas())
        canvas()->setClipping(false);
}

double TDrawPrinter::GetPrinterScale()
{
    return mScaleY;
}

void TDrawPrinter::GetPageSizePixels(int &width, int &height)
{
    PageSizePixels(mPrinter, width, height);
}

void TDrawPrinter::SetPrinterFlag(bool flag)
{
    mFlag = flag;
}

void TDrawPrinter::NewPage()
{
    if (canvas())
        mPrinter.newPage();
}

void TDrawPrinter::GetPrintableSize(int &width, int &height)
{
    width = mPrintableWidth;
    height = mPrintableHeight;
}

// A chart that starts inside a margin is moved to the printable area's edge; one larger than the printable area
// is scaled down to fit it with a little room (0.995).
void TDrawPrinter::FitToPrintableArea(int x1, int y1, int x2, int y2)
{
    if (mLeftMargin > x1)
        mOriginX = saturatedInt(-std::int64_t(x1));
    if (mTopMargin > y1)
        mOriginY = saturatedInt(-std::int64_t(y1));
    const double w = static_cast<double>(x2) - x1;
    const double h = static_cast<double>(y2) - y1;
    if (w > mPrintableWidth || h > mPrintableHeight) {
        const double f = std::min(0.995 * mPrintableWidth / w, 0.995 * mPrintableHeight / h);
        mScaleX = f * mFullScaleX;
        mScaleY = f * mFullScaleY;
    }
}

void TDrawPrinter::ResetPrinterScale()
{
    mScaleX = mFullScaleX;
    mScaleY = mFullScaleY;
    mOriginX = -mLeftMargin;
    mOriginY = -mTopMargin;
}

} // namespace zandrel::draw
