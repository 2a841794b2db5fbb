#pragma once

#include "draw/drawbase.h"
#include "draw/gdifontrecord.h"
#include "draw/pathstock.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <functional>
#include <memory>
#include <optional>


namespace zandrel::draw {

// The canvas back-end: the back-end operations on a QPainter that a derived back-end supplies for one drawing
// (a bitmap, a recorded picture or the printer). Units are the painter's own. Without a painter every drawing
// operation does nothing; measuring works without one.
class TDrawGdi : public TDrawBase
{
public:
    ~TDrawGdi() override;

    void SetPageSize(int width, int height) override;
    void SetLimits(int x1, int y1, int x2, int y2) override;
    void BeginDraw() override;
    void EndDraw() override;
    void FillRect(const TRect &rect) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void BezierTo(const std::array<QPoint, 3> &points) override;
    void StrokePath(bool close, bool fill, bool draw) override;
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
    void SetPenColor(TColor color) override;
    void SetPenStyle(int style, int n) override;
    void SetPen(const TPenSet &pen, int n) override;
    void SetFillColor(TColor color) override;
    void SetStandardFont(int number) override;
    void SetFontFace(const QString &face, int number) override;
    void SetFontHeight(int height) override;
    void SetFontPoint(int points) override;
    void SetFontWidthRatio(int ratio) override;
    void SetFontColor(TColor color) override;
    void SetFontStyle(bool bold, bool italic, bool underline) override;
    void SetFontAngle(int degrees) override;
    void SetFont(const TFontSet &font) override;

    // Read by tests and the derived back-ends.
    TColor fillColor() const { return mFillColor; }
    int penWidth() const { return mPenWidth; }
    int penStyle() const { return mPenStyle; }
    TColor penColor() const { return mPenColor; }
    TColor textColor() const { return mTextColor; }
    bool verticalText() const { return mVerticalText; }
    const TGdiFontRecord &currentFont() const { return mFont; }
    // The pen the painter draws outlines with (also between drawings).
    const QPen &activePen() const { return mActivePen; }
    const TPathStock &pendingPath() const { return mPath; }

protected:
    TDrawGdi();

    // The painter of the drawing being made, or none.
    QPainter *canvas() const { return mCanvas; }
    // Opens a painter on the device as the canvas; false (and no canvas) when the device cannot be painted on.
    bool openCanvas(QPaintDevice *device, QPainter::RenderHints hints);
    // Ends the painter and forgets the canvas; nothing without one.
    void closeCanvas();

    // The shared steps of opening and closing a drawing: brush clear, the font loaded from the painter; with
    // resetPens the pen goes back to the painter's own solid pen.
    void beginCanvasDrawing(bool resetPens);
    void endCanvasDrawing(bool resetPens);

    // The painting steps below paint on the canvas; a back-end that records the drawing instead overrides them.
    // Shapes given in device units, outlined with the pen and filled when fill.
    void drawFilled(bool fill, const std::function<void(QPainter &)> &draw);
    virtual void drawEllipseBox(const QRectF &box, bool fill);
    virtual void drawPolygonPoints(const QPolygon &points, bool fill);
    virtual void drawRectangleBox(const QRectF &box, bool fill);
    // A path's interior filled (odd-even) with the fill colour when fill, then its outline stroked with the pen
    // when draw.
    virtual void paintPath(const QPainterPath &outline, bool fill, bool draw);
    // Brush on (solid, fill colour) and off.
    void SolidBrush();
    void ClearBrush();
    // Makes the record's font and puts it into the painter; false without a painter.
    bool SelectFont(TGdiFontRecord &record);
    // The font measured without a painter: the current record's font.
    QFont currentQtFont() const;
    // Width and height of the text in the selected font; without a painter in the current record's font.
    QSize MeasureText(const QString &text) const;
    // As MeasureText, turned to (-height, width) at 900 and 2700.
    QSize MeasureTextForAngle(const QString &text) const;
    // Height of the text wrapped into the width.
    int MeasureTextBox(const QString &text, int width) const;
    // Draw the text in the text colour and the font at hand: one line at the point with the reference flags, or
    // wrapped into a box (turned at 900 and 2700).
    virtual void drawText(QPoint point, int textAlign, const QString &text);
    virtual void drawTextBox(const QRectF &box, int boxFlags, int angleTenths, const QString &text);
    // Narrows the painter's font to the ratio for one drawing call; the current record keeps its ratio.
    void drawNarrowed(int ratio, const std::function<void()> &draw);
    // Puts the canvas's own solid pen (round ends) into the painter, or a geometric pen with square ends in the
    // current style, width and colour.
    void selectCanvasPen();
    void SelectPen();
    // The colour and style steps of SetPen, after its width step.
    void setPenColorAndStyle(const TPenSet &pen, int n);

    TColor mFillColor = 0;
    int mPageWidth = 0;
    int mPageHeight = 0;
    TGdiFontRecord mFont;
    std::optional<QFont> mSavedFont;
    int mPenStyle = 1;
    int mPenWidth = 1;
    TColor mPenColor = 0;
    TColor mTextColor = 0;
    bool mVerticalText = false;
    TPathStock mPath;
    // The canvas's own solid pen, and whether a geometric pen stands in for it.
    int mCanvasPenWidth = 1;
    TColor mCanvasPenColor = 0;
    bool mGeometricPenCurrent = false;
    QPen mActivePen;

private:
    QPainterPath pathOutline();

    std::unique_ptr<QPainter> mPainter;
    QPainter *mCanvas = nullptr;
};

} // namespace zandrel::draw
