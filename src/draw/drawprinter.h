#pragma once

#include "draw/drawgdi.h"

class QPrinter;

namespace zandrel::draw {

// The printer back-end: chart geometry in 0.01 mm is turned into the printer's device pixels with its scale
// factors and page origin, X(x) = trunc(scale x (x + origin x)), and drawn by the canvas back-end; pen widths and
// font heights scale by the y scale. It adds the print job, pages, clipping and fitting to the printable area.
// Between jobs it measures and sizes nothing on the printer: A4 printable, 1200 dpi, no margins.
class TDrawPrinter : public TDrawGdi
{
public:
    // Prints on the program's current printer.
    TDrawPrinter();
    // Prints on the given printer, which must outlive the back-end.
    explicit TDrawPrinter(QPrinter &printer);
    ~TDrawPrinter() override;

    void BeginDraw() override;
    void EndDraw() override;
    void FillRect(const TRect &rect) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void BezierTo(const std::array<QPoint, 3> &points) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Circle(int x, int y, int r, bool fill) override;
    void Ellipse(int cx, int cy, int rx, int ry, bool fill) override;
    void Triangle(int x, int y, int w, int h, bool fill) override;
    void Rectangle(int x, int y, int w, int h, bool fill) override;
    int TextWidth(const QString &text) override;
    void TextExtent(const QString &text, int &width, int &height) override;
    int FitWidthRatio(int width, const QString &text) override;
    void TextOut(int x, int y, int align, const QString &text) override;
    void TextOutFit(int x, int y, int width, int align, const QString &text) override;
    void TextBox(int x, int y, int width, int align, const QString &text) override;
    void DrawPicture(int x, int y, int w, int h, const QImage *graphic, int pixelWidth, int pixelHeight,
                     const QString &fileName) override;
    void SetPenWidth(int widthIndex) override;
    void SetPen(const TPenSet &pen, int n) override;
    void SetFontHeight(int height) override;
    void SetFont(const TFontSet &font) override;

    void UpdatePrinterScale() override;
    void BeginDocument() override;
    void EndDocument() override;
    void SetPageOrigin(int x, int y) override;
    TClipRegion CreateClipRegion(int x1, int y1, int x2, int y2) override;
    void SelectClipRegion(const TClipRegion &region) override;
    void ClearClipRegion() override;
    double GetPrinterScale() override;
    void GetPageSizePixels(int &width, int &height) override;
    void SetPrinterFlag(bool flag) override;
    void NewPage() override;
    void GetPrintableSize(int &width, int &height) override;
    void FitToPrintableArea(int x1, int y1, int x2, int y2) override;
    void ResetPrinterScale() override;

    // Read by tests.
    double scaleX() const { return mScaleX; }
    double scaleY() const { return mScaleY; }
    QPoint origin() const { return QPoint(mOriginX, mOriginY); }
    int leftMargin() const { return mLeftMargin; }
    int topMargin() const { return mTopMargin; }
    bool printerFlag() const { return mFlag; }

    // Device pixels of a page coordinate.
    int X(long double x) const;
    int Y(long double y) const;

private:
    QPrinter &mPrinter;
    int mLeftMargin = 0;
    int mTopMargin = 0;
    int mRightMargin = 0;
    int mBottomMargin = 0;
    int mPrintableWidth = 21000;
    int mPrintableHeight = 29700;
    double mFullScaleX = 1200.0 / 2540.0;
    double mFullScaleY = 1200.0 / 2540.0;
    double mScaleX = 1200.0 / 2540.0;
    double mScaleY = 1200.0 / 2540.0;
    int mOriginX = 0;
    int mOriginY = 0;
    bool mFlag = false;
};

} // namespace zandrel::draw
