#pragma once

#include "draw/cadlayer.h"
#include "platform/color.h"
#include "platform/rect.h"

#include <QByteArray>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QImage;

namespace zandrel {
class TFontSet;
class TPenSet;
} // namespace zandrel

namespace zandrel::draw {

// A clipping region made by a printer back-end; none from every other back-end. Selecting none removes the
// clipping.
using TClipRegion = std::optional<QRegion>;

// A text a back-end wrote with "?" for the characters its file's code page lacks, and those characters.
struct TUnmappedText
{
    QString text;
    QStringList characters;
};

// The back-end of the drawing facade (TDrawIF), which owns exactly one at a time and is its only caller.
// Coordinates and lengths arrive converted into back-end units: 0.01 mm of the page on the page targets, 0.01 mm
// of the real object on the DXF target; x grows to the right and y downwards. Pens are width indexes, fonts
// TFontSet values or their parts, colours TColor values.
//
// The facade opens a path with MoveTo, extends it with LineTo and BezierTo and always ends it with StrokePath
// before any other drawing call, pen change or EndDraw. Right after BeginDraw it sends SetPen, SetFillColor and
// SetFont, so a back-end's own starting pen, fill and font are never drawn with.
class TDrawBase
{
public:
    TDrawBase() = default;
    virtual ~TDrawBase();
    TDrawBase(const TDrawBase &) = delete;
    TDrawBase &operator=(const TDrawBase &) = delete;

    // 100 until the facade hands its scale down (the drawing scale on the page targets, 1 for DXF). Only the
    // DXF writer multiplies by it.
    void SetScale(int scale) { mScale = scale; }
    int GetScale() const { return mScale; }

    // Kept for the facade's SetBackendFlag and GetBackendFlag; no back-end reads it. False at first.
    void SetBackendFlag(bool flag) { mBackendFlag = flag; }
    bool GetBackendFlag() const { return mBackendFlag; }

    // Appends a copy of the layer; the current layer stays. A name may be added twice.
    void AddLayer(const TCadLayer &layer);
    // The first layer whose name equals name exactly becomes current; with no match the current layer stays.
    void SelectLayer(const QString &name);
    // No layers and no current layer afterwards.
    void ClearLayers();
    // The layers in the order they were added.
    const std::vector<std::shared_ptr<TCadLayer>> &GetLayers() const { return mLayers; }
    // None until a layer is selected.
    const TCadLayer *GetCurrentLayer() const { return mCurrentLayer; }

    // Copies at most length bytes of a code page 932 text from the byte position into destination and returns
    // the position just behind the piece; a piece that would end inside a double-byte character stops before it.
    // Pieces are cut from 0 or from a position this returned. At or past the end: what is left (nothing past the
    // end), returning the text's length.
    static int CopyAnsiPart(QByteArray &destination, const QByteArray &text, int position, int length);

    virtual void SetPageSize(int width, int height) = 0;
    virtual void SetLimits(int x1, int y1, int x2, int y2) = 0;
    virtual void BeginDraw() = 0;
    virtual void EndDraw() = 0;
    // Filled with the fill colour, no outline.
    virtual void FillRect(const TRect &rect) = 0;
    // Drops an unfinished path and starts a new one at the point.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // One cubic segment: control point 1, control point 2, end point.
    virtual void BezierTo(const std::array<QPoint, 3> &points) = 0;
    // Ends the path: close joins the last point to the first, fill fills with the fill colour, draw strokes with
    // the pen; a path of fewer than two points draws nothing. Does nothing here.
    virtual void StrokePath(bool close, bool fill, bool draw);
    // The arc of the ellipse inscribed in (x1, y1)-(x2, y2) from the ray through (x3, y3) to the ray through
    // (x4, y4).
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void Circle(int x, int y, int r, bool fill) = 0;
    virtual void Ellipse(int cx, int cy, int rx, int ry, bool fill) = 0;
    // (x, y), (x + w/2, y - h), (x + w, y); w/2 truncated toward zero.
    virtual void Triangle(int x, int y, int w, int h, bool fill) = 0;
    // From (x, y) to (x + w, y + h).
    virtual void Rectangle(int x, int y, int w, int h, bool fill) = 0;
    // In the current font, back-end units.
    virtual int TextWidth(const QString &text) = 0;
    virtual void TextExtent(const QString &text, int &width, int &height) = 0;
    // The width ratio (percent) at which a text wider than width fits it; else the font's own ratio.
    virtual int FitWidthRatio(int width, const QString &text) = 0;
    // align: bits 0-2 horizontal (1 left, 2 centre, 4 right), bits 3-5 vertical (8 top, 16 middle, 32 bottom).
    virtual void TextOut(int x, int y, int align, const QString &text) = 0;
    // As TextOut, a text wider than width drawn narrowed to fit; the font's ratio stays.
    virtual void TextOutFit(int x, int y, int width, int align, const QString &text) = 0;
    // Wrapped at word boundaries into lines no wider than width; the block placed by align.
    virtual void TextBox(int x, int y, int width, int align, const QString &text) = 0;
    // The graphic (may be none) stretched into (x, y)-(x + w, y + h); the DXF writer refers to the file and uses
    // the pixel size instead. Does nothing here.
    virtual void DrawPicture(int x, int y, int w, int h, const QImage *graphic, int pixelWidth, int pixelHeight,
                             const QString &fileName);
    virtual void SetPenWidth(int widthIndex) = 0;
    virtual void SetPenColor(TColor color) = 0;
    // n is 100 at every call and nobody reads it.
    virtual void SetPenStyle(int style, int n) = 0;
    virtual void SetPen(const TPenSet &pen, int n) = 0;
    virtual void SetFillColor(TColor color) = 0;
    virtual void SetStandardFont(int number) = 0;
    virtual void SetFontFace(const QString &face, int number) = 0;
    virtual void SetFontHeight(int height) = 0;
    // Whole points; each back-end converts with its own factor.
    virtual void SetFontPoint(int points) = 0;
    virtual void SetFontWidthRatio(int ratio) = 0;
    virtual void SetFontColor(TColor color) = 0;
    virtual void SetFontStyle(bool bold, bool italic, bool underline) = 0;
    // Whole degrees, counter-clockwise.
    virtual void SetFontAngle(int degrees) = 0;
    virtual void SetFont(const TFontSet &font) = 0;

    // The printer operations: only the printer back-end does anything; here they do nothing, give 0.0, (0, 0)
    // and no region.
    virtual void UpdatePrinterScale();
    virtual void BeginDocument();
    virtual void EndDocument();
    virtual void SetPageOrigin(int x, int y);
    virtual TClipRegion CreateClipRegion(int x1, int y1, int x2, int y2);
    virtual void SelectClipRegion(const TClipRegion &region);
    virtual void ClearClipRegion();
    virtual double GetPrinterScale();
    virtual void GetPageSizePixels(int &width, int &height);
    virtual void SetPrinterFlag(bool flag);
    virtual void NewPage();
    virtual void GetPrintableSize(int &width, int &height);
    virtual void FitToPrintableArea(int x1, int y1, int x2, int y2);
    virtual void ResetPrinterScale();
    // Writes what was drawn; true on success. Only the DXF writer writes: here true without writing.
    virtual bool SaveToFile(const QString &fileName);
    // The texts of the drawing and of the last SaveToFile that lost characters to the code page; none here.
    virtual std::vector<TUnmappedText> unmappedTexts() const { return {}; }

private:
    bool mBackendFlag = false;
    int mScale = 100;
    std::vector<std::shared_ptr<TCadLayer>> mLayers;
    TCadLayer *mCurrentLayer = nullptr;
};

} // namespace zandrel::draw
