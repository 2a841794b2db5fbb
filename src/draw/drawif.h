#pragma once

#include "draw/cadlayer.h"
#include "draw/drawbase.h"
#include "draw/fontset.h"
#include "draw/penset.h"
#include "foundation/values/meter.h"
#include "platform/color.h"
#include "platform/rect.h"

#include <QString>

#include <cstdint>
#include <memory>

class QImage;

namespace zandrel::draw {
class TDisplayList;
} // namespace zandrel::draw

namespace zandrel {

// The one drawing facade: every chart draws through it. It owns one back-end at a time, chosen by target
// (draw::TargetScreen, TargetMetafile, TargetDxf, TargetPrinter), and converts model units into back-end units on
// the way. Model units are integers in 0.01 mm of the page and TMeter lengths of the real object (0.00001 m);
// with m the integer multiplier, s the scale and (ox, oy) the device origin, an integer x becomes x * m + ox and
// a TMeter r becomes r / s + ox in unit mode 0 and r + ox otherwise (lengths alike without the origin). Unit
// mode 0 (the page targets) keeps integers as page units and hands the scale to the back-end; the DXF unit mode
// multiplies integers by the scale. Conversions saturate at the int range.
//
// The facade keeps the current and default pen, fill colour and font, and the pending path: a path begun with
// MoveTo (or LineTo when none is pending) is stroked open by the next MoveTo, line, shape, text, picture, pen
// setter or EndDraw, or ended by the caller with FlushPath. Fill colour, font, measuring, origin and clip calls
// leave it pending. Every operation but SetTarget needs a back-end.
class TDrawIF
{
public:
    // Scale 1, origin 0, then SetTarget(target, -1). unitMode holds until that target sets its own.
    TDrawIF(int target, int unitMode);
    virtual ~TDrawIF();
    TDrawIF(const TDrawIF &) = delete;
    TDrawIF &operator=(const TDrawIF &) = delete;

    // A new mode re-applies the current scale; the same mode does nothing.
    virtual void SetUnitMode(int mode);
    virtual int GetUnitMode() const;
    // m, what integer model units are multiplied by on the way to the back-end: 1 in unit mode 0, the scale in
    // the other unit mode.
    int GetMultiplier() const { return mMultiplier; }
    // The drawing scale 1:s; below 1 it is refused and everything stays as it was.
    virtual void SetScale(int scale);
    // The same target as now: true, nothing reset, dxfVersion ignored. Another target 1-4: a new back-end (DXF
    // version 12, 13 or 14, else 13), the unit mode of the target (1 for DXF, else 0), the pending path dropped,
    // pen, fill and font reset to the defaults; scale, origin and clip rectangle stay. False, with nothing
    // changed, for any other target or when no back-end can be made for it.
    virtual bool SetTarget(int target, int dxfVersion);
    // 0 while there is no back-end.
    virtual int GetTarget() const;

    // Scaled integer v * s (+ base).
    virtual TMeter ToMeter(int v) const;
    virtual TMeter ToMeter(const TMeter &base, int v) const;
    // (base +) the scaled integer / s, truncated toward zero.
    virtual int FromMeter(const TMeter &m) const;
    virtual int FromMeter(int base, const TMeter &m) const;

    // Sizes times the multiplier; no origin added.
    virtual void SetPageSize(int width, int height);
    virtual void SetLimits(int x1, int y1, int x2, int y2);
    // Opens a drawing and hands the default pen, fill colour and font to the back-end.
    virtual void BeginDraw();
    // Strokes a pending path, then closes the drawing.
    virtual void EndDraw();

    // The back-end's layers, unconverted.
    virtual void AddLayer(const draw::TCadLayer &layer);
    virtual void SelectLayer(const QString &name);
    virtual void ClearLayers();
    // None until a layer is selected.
    virtual const draw::TCadLayer *GetCurrentLayer() const;

    // The origin is kept as integer and as length, both worked out with the scale in force now; SetScale only
    // chooses between them again, so a caller that changes the scale sets the origin again.
    virtual void SetOrigin(int x, int y);
    virtual void SetOrigin(int x, const TMeter &y);
    virtual void SetOrigin(const TMeter &x, int y);
    virtual void SetOrigin(const TMeter &x, const TMeter &y);
    virtual void SetOriginX(int x);
    virtual void SetOriginX(const TMeter &x);
    virtual void SetOriginY(int y);
    virtual void SetOriginY(const TMeter &y);
    // The integer forms in unit mode 0, the lengths' scaled integers otherwise.
    virtual void GetDeviceOrigin(int &x, int &y) const;
    virtual void GetOrigin(int &x, TMeter &y) const;
    virtual void GetOrigin(TMeter &x, int &y) const;
    virtual void GetOrigin(TMeter &x, TMeter &y) const;
    virtual void GetOriginX(int &x) const;
    virtual void GetOriginX(TMeter &x) const;
    virtual void GetOriginY(int &y) const;
    virtual void GetOriginY(TMeter &y) const;

    // Stored in device units, read back as given; it cuts nothing off.
    virtual void SetClipRect(const TRect &rect);
    virtual void GetClipRect(TRect &rect) const;

    // Filled with the fill colour, no outline.
    virtual void FillRect(const TRect &rect);
    virtual void FillRect(int x1, const TMeter &y1, int x2, const TMeter &y2);
    virtual void FillRect(const TMeter &x1, int y1, const TMeter &x2, int y2);
    virtual void FillRect(const TMeter &x1, const TMeter &y1, const TMeter &x2, const TMeter &y2);
    // Strokes a pending path and starts a new one.
    virtual void MoveTo(int x, int y);
    virtual void MoveTo(int x, const TMeter &y);
    virtual void MoveTo(const TMeter &x, int y);
    virtual void MoveTo(const TMeter &x, const TMeter &y);
    // Extends the pending path; without one the point starts a path.
    virtual void LineTo(int x, int y);
    virtual void LineTo(int x, const TMeter &y);
    virtual void LineTo(const TMeter &x, int y);
    virtual void LineTo(const TMeter &x, const TMeter &y);
    // Lines stroked at once, from (x, y) to (x + length, y) or (x, y + length).
    virtual void HLine(int x, int y, int length);
    virtual void HLine(int x, const TMeter &y, int length);
    virtual void HLine(const TMeter &x, int y, const TMeter &length);
    virtual void HLine(const TMeter &x, const TMeter &y, const TMeter &length);
    virtual void VLine(int x, int y, int length);
    virtual void VLine(int x, const TMeter &y, const TMeter &length);
    virtual void VLine(const TMeter &x, int y, int length);
    virtual void VLine(const TMeter &x, const TMeter &y, const TMeter &length);
    // Control point 1, control point 2, end point; nothing without a pending path.
    virtual void BezierTo(int x1, int y1, int x2, int y2, int x3, int y3);
    virtual void BezierTo(int x1, const TMeter &y1, int x2, const TMeter &y2, int x3, const TMeter &y3);
    virtual void BezierTo(const TMeter &x1, int y1, const TMeter &x2, int y2, const TMeter &x3, int y3);
    virtual void BezierTo(const TMeter &x1, const TMeter &y1, const TMeter &x2, const TMeter &y2, const TMeter &x3,
                          const TMeter &y3);
    // Shapes: x and y are coordinates, the rest lengths.
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    virtual void Arc(int x1, const TMeter &y1, int x2, const TMeter &y2, int x3, const TMeter &y3, int x4,
                     const TMeter &y4);
    virtual void Arc(const TMeter &x1, int y1, const TMeter &x2, int y2, const TMeter &x3, int y3, const TMeter &x4,
                     int y4);
    virtual void Arc(const TMeter &x1, const TMeter &y1, const TMeter &x2, const TMeter &y2, const TMeter &x3,
                     const TMeter &y3, const TMeter &x4, const TMeter &y4);
    virtual void Circle(int x, int y, int r, bool fill);
    virtual void Circle(int x, const TMeter &y, int r, bool fill);
    virtual void Circle(const TMeter &x, int y, int r, bool fill);
    virtual void Circle(const TMeter &x, const TMeter &y, const TMeter &r, bool fill);
    virtual void Ellipse(int cx, int cy, int rx, int ry, bool fill);
    virtual void Ellipse(int cx, const TMeter &cy, int rx, const TMeter &ry, bool fill);
    virtual void Ellipse(const TMeter &cx, int cy, const TMeter &rx, int ry, bool fill);
    virtual void Ellipse(const TMeter &cx, const TMeter &cy, const TMeter &rx, const TMeter &ry, bool fill);
    // Base on the line y from x to x + w, apex h above it.
    virtual void Triangle(int x, int y, int w, int h, bool fill);
    virtual void Triangle(int x, const TMeter &y, int w, int h, bool fill);
    virtual void Triangle(const TMeter &x, int y, int w, int h, bool fill);
    virtual void Triangle(const TMeter &x, const TMeter &y, const TMeter &w, const TMeter &h, bool fill);
    virtual void Rectangle(int x, int y, int w, int h, bool fill);
    virtual void Rectangle(int x, const TMeter &y, int w, int h, bool fill);
    virtual void Rectangle(int x, const TMeter &y, int w, const TMeter &h, bool fill);
    virtual void Rectangle(const TMeter &x, int y, int w, int h, bool fill);
    virtual void Rectangle(const TMeter &x, int y, const TMeter &w, int h, bool fill);
    virtual void Rectangle(const TMeter &x, const TMeter &y, const TMeter &w, const TMeter &h, bool fill);
    // The back-end's Rectangle with width and height taken after conversion (corners in any order).
    virtual void RectangleByCorners(int x1, int y1, int x2, int y2, bool fill);
    virtual void RectangleByCorners(int x1, const TMeter &y1, int x2, const TMeter &y2, bool fill);
    virtual void RectangleByCorners(const TMeter &x1, int y1, const TMeter &x2, int y2, bool fill);
    virtual void RectangleByCorners(const TMeter &x1, const TMeter &y1, const TMeter &x2, const TMeter &y2,
                                    bool fill);

    // Measured in the current font, divided by the multiplier; 0 for an empty text.
    virtual int TextWidth(const QString &text);
    virtual void TextExtent(const QString &text, int &width, int &height);
    // Texts go out only when not empty. align: 1 left, 2 centre, 4 right, plus 8 top, 16 middle, 32 bottom.
    virtual void TextOut(int x, int y, int align, const QString &text);
    virtual void TextOut(int x, const TMeter &y, int align, const QString &text);
    virtual void TextOut(const TMeter &x, int y, int align, const QString &text);
    virtual void TextOut(const TMeter &x, const TMeter &y, int align, const QString &text);
    // The ratio in percent at which text fits width (not converted); 100 for a width below 1.
    virtual int FitWidthRatio(int width, const QString &text);
    // A text wider than width drawn narrowed to fit.
    virtual void TextOutFit(int x, int y, int width, int align, const QString &text);
    virtual void TextOutFit(int x, const TMeter &y, int width, int align, const QString &text);
    virtual void TextOutFit(const TMeter &x, int y, const TMeter &width, int align, const QString &text);
    virtual void TextOutFit(const TMeter &x, const TMeter &y, const TMeter &width, int align, const QString &text);
    // Wrapped into lines no wider than width.
    virtual void TextBox(int x, int y, int width, int align, const QString &text);
    virtual void TextBox(int x, const TMeter &y, int width, int align, const QString &text);
    virtual void TextBox(const TMeter &x, int y, const TMeter &width, int align, const QString &text);
    virtual void TextBox(const TMeter &x, const TMeter &y, const TMeter &width, int align, const QString &text);
    // The graphic, pixel size and file name pass unchanged.
    virtual void DrawPicture(int x, int y, int w, int h, const QImage *graphic, int pixelWidth, int pixelHeight,
                             const QString &fileName);
    virtual void DrawPicture(int x, const TMeter &y, int w, const TMeter &h, const QImage *graphic, int pixelWidth,
                             int pixelHeight, const QString &fileName);
    virtual void DrawPicture(const TMeter &x, int y, const TMeter &w, int h, const QImage *graphic, int pixelWidth,
                             int pixelHeight, const QString &fileName);
    virtual void DrawPicture(const TMeter &x, const TMeter &y, const TMeter &w, const TMeter &h,
                             const QImage *graphic, int pixelWidth, int pixelHeight, const QString &fileName);

    // Pen setters stroke a pending path first, so that it keeps the pen it was begun with. n is 100.
    virtual void SetPenWidth(int widthIndex);
    virtual void SetPenColor(TColor color);
    virtual void SetPenStyle(int style, int n);
    virtual void SetPen(const TPenSet &pen, int n);
    // The default only; nothing goes to the back-end.
    virtual void SetDefaultPen(const TPenSet &pen);
    virtual void RestoreDefaultPen();
    virtual int GetPenWidth() const;
    virtual TColor GetPenColor() const;
    virtual int GetPenStyle() const;

    virtual void SetFillColor(TColor color);
    virtual void SetDefaultFillColor(TColor color);
    virtual void RestoreDefaultFillColor();
    virtual TColor GetFillColor() const;

    // Keeps the current face and angle (the back-end changes its own).
    virtual void SetStandardFont(int number);
    virtual void SetFontFace(const QString &face, int number);
    // The back-end receives height times the multiplier.
    virtual void SetFontHeight(int height);
    // The back-end receives trunc(points times the multiplier): 10.5 pt reaches a page back-end as 10.
    virtual void SetFontPoint(double points);
    virtual void SetFontWidthRatio(int ratio);
    virtual void SetFontColor(TColor color);
    virtual void SetFontStyle(bool bold, bool italic, bool underline);
    virtual void SetFontAngle(int degrees);
    // The back-end receives a copy with SetHeight(height times the multiplier).
    virtual void SetFont(const TFontSet &font);
    virtual void SetDefaultFont(const TFontSet &font);
    virtual void RestoreDefaultFont();
    virtual int GetStandardFont() const;
    virtual int GetFontHeight() const;
    virtual double GetFontPoint() const;
    virtual int GetFontWidthRatio() const;
    virtual TColor GetFontColor() const;
    virtual void GetFontStyle(bool &bold, bool &italic, bool &underline) const;
    virtual int GetFontAngle() const;

    virtual void RestoreDefaultPenAndFill();
    // Pen, fill colour and font, in that order.
    virtual void RestoreDefaults();

    virtual void SetBackendFlag(bool flag);
    virtual bool GetBackendFlag() const;

    // The recorded drawing of the metafile target and the image of the screen target, owned by the back-end and
    // valid until the target changes; none on other targets.
    virtual draw::TDisplayList *GetMetafile();
    // Puts the metafile (and with alsoBitmap an image of it at dpi) on the clipboard; nothing without one.
    virtual void CopyToClipboard(bool alsoBitmap, int dpi);
    virtual QImage *GetBitmap();
    // Only the DXF target writes a file; the others return true.
    virtual bool SaveToFile(const QString &fileName);
    // The texts the DXF target wrote with "?" for characters code page 932 lacks; none on the other targets.
    std::vector<draw::TUnmappedText> UnmappedTexts() const;

    // Forwarded unchanged; only the printer target does anything.
    virtual void UpdatePrinterScale();
    virtual void BeginDocument();
    virtual void EndDocument();
    virtual void SetPageOrigin(int x, int y);
    virtual draw::TClipRegion CreateClipRegion(int x1, int y1, int x2, int y2);
    virtual void SelectClipRegion(const draw::TClipRegion &region);
    virtual void ClearClipRegion();
    virtual double GetPrinterScale();
    virtual void GetPageSizePixels(int &width, int &height);
    virtual void SetPrinterFlag(bool flag);
    virtual void NewPage();
    virtual void GetPrintableSize(int &width, int &height);
    virtual void FitToPrintableArea(int x1, int y1, int x2, int y2);
    virtual void ResetPrinterScale();

    // Ends a pending path as the caller chooses (close, fill with the fill colour, draw with the pen); nothing
    // without one.
    void FlushPath(bool close, bool fill, bool draw);

private:
    draw::TDrawBase &backend() const;
    void resetPenFillAndFont();

    // Model units to back-end units.
    int deviceX(int x) const;
    int deviceX(const TMeter &x) const;
    int deviceY(int y) const;
    int deviceY(const TMeter &y) const;
    int deviceLength(int length) const;
    int deviceLength(const TMeter &length) const;
    std::int64_t wideLength(int length) const;
    std::int64_t wideLength(const TMeter &length) const;
    void chooseDeviceOrigin();
    void setOriginAxis(int &origin, TMeter &originLength, int v);
    void setOriginAxis(int &origin, TMeter &originLength, const TMeter &m);

    // The drawing operations in back-end units.
    void strokePendingPath();
    void fillRectDevice(const TRect &rect);
    void moveToDevice(int x, int y);
    void lineToDevice(int x, int y);
    void lineDevice(int x1, int y1, int x2, int y2);
    void hLineDevice(int x, int y, int length);
    void vLineDevice(int x, int y, int length);
    void bezierToDevice(int x1, int y1, int x2, int y2, int x3, int y3);
    void arcDevice(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void circleDevice(int x, int y, int r, bool fill);
    void ellipseDevice(int cx, int cy, int rx, int ry, bool fill);
    void triangleDevice(int x, int y, int w, int h, bool fill);
    void rectangleDevice(int x, int y, int w, int h, bool fill);
    void rectangleByCornersDevice(int x1, int y1, int x2, int y2, bool fill);
    void textOutDevice(int x, int y, int align, const QString &text);
    void textOutFitDevice(int x, int y, int width, int align, const QString &text);
    void textBoxDevice(int x, int y, int width, int align, const QString &text);
    void drawPictureDevice(int x, int y, int w, int h, const QImage *graphic, int pixelWidth, int pixelHeight,
                           const QString &fileName);

    int mTarget = 0;
    int mUnitMode;
    std::unique_ptr<draw::TDrawBase> mBackend;
    int mScale = 1;
    int mBackendScale = 1;
    int mMultiplier = 1;
    int mDeviceOriginX = 0;
    int mOriginX = 0;
    TMeter mOriginXLength{0};
    int mDeviceOriginY = 0;
    int mOriginY = 0;
    TMeter mOriginYLength{0};
    bool mPathPending = false;
    TRect mClipRect;
    TColor mFillColor = ColorWhite;
    TPenSet mPen;
    TFontSet mFont;
    TColor mDefaultFillColor = ColorWhite;
    TPenSet mDefaultPen;
    TFontSet mDefaultFont;
};

} // namespace zandrel
