/*
 * Records pen, fill colour and font as the caller gave them and forwards each change to the
 * back-end, so the getters for them answer from the record without asking it. Font sizes are
 * recorded in the caller's units and sent multiplied. Pen changes stroke the pending path first.
 * Defaults are only stored until a Restore call applies them through the normal setters. Printer,
 * page and clip calls go straight through, with no unit conversion.
 */
#include "draw/drawif.h"

#include "draw/saturatedint.h"

// The pen, fill colour and font the facade keeps, and what it only passes on.
namespace zandrel {

// The open path is stroked before the change, so lines already added are drawn with the pen they
// were issued under.
void TDrawIF::SetPenWidth(int widthIndex)
{
    strokePendingPath();
    mPen.widthIndex = widthIndex;
    backend().SetPenWidth(widthIndex);
}

void TDrawIF::SetPenColor(TColor color)
{
    strokePendingPath();
    mPen.color = color;
    backend().SetPenColor(color);
}

void TDrawIF::SetPenStyle(int style, int n)
{
    strokePendingPath();
    // Only the style is recorded; n goes to the back-end and cannot be read back.
    mPen.style = style;
    backend().SetPenStyle(style, n);
}

void TDrawIF::SetPen(const TPenSet &pen, int n)
{
    strokePendingPath();
    mPen = pen;
    backend().SetPen(pen, n);
}

// Leaves the current pen alone; the new default shows only after RestoreDefaultPen.
void TDrawIF::SetDefaultPen(const TPenSet &pen)
{
    mDefaultPen = pen;
}

void TDrawIF::RestoreDefaultPen()
{
    // Going through SetPen strokes the pending path with the old pen and keeps mPen in step.
    SetPen(mDefaultPen, 100);
}

int TDrawIF::GetPenWidth() const
{
    return mPen.widthIndex;
}

TColor TDrawIF::GetPenColor() const
{
    return mPen.color;
}

int TDrawIF::GetPenStyle() const
{
    return mPen.style;
}

// Does not stroke the pending path, so FlushPath can still fill that path after a colour change.
void TDrawIF::SetFillColor(TColor color)
{
    mFillColor = color;
    backend().SetFillColor(color);
}

void TDrawIF::SetDefaultFillColor(TColor color)
{
    mDefaultFillColor = color;
}

void TDrawIF::RestoreDefaultFillColor()
{
    SetFillColor(mDefaultFillColor);
}

TColor TDrawIF::GetFillColor() const
{
    return mFillColor;
}

void TDrawIF::SetStandardFont(int number)
{
    // The recorded face stays as it was; only SetFontFace and SetFont replace it.
    mFont.standardFont = number;
    backend().SetStandardFont(number);
}

void TDrawIF::SetFontFace(const QString &face, int number)
{
    mFont.face = face;
    mFont.standardFont = number;
    backend().SetFontFace(face, number);
}

void TDrawIF::SetFontHeight(int height)
{
    // The record gets the caller's height and the back-end the converted one.
    mFont.SetHeight(height);
    backend().SetFontHeight(deviceLength(height));
}

void TDrawIF::SetFontPoint(double points)
{
    mFont.SetPoint(points);
    // Multiplied before the conversion to int, so 10.5 points at multiplier 10 become 105, not
    // 100.
    backend().SetFontPoint(draw::truncatedInt(static_cast<long double>(points) * mMultiplier));
}

void TDrawIF::SetFontWidthRatio(int ratio)
{
    mFont.widthRatio = ratio;
    backend().SetFontWidthRatio(ratio);
}

void TDrawIF::SetFontColor(TColor color)
{
    mFont.color = color;
    backend().SetFontColor(color);
}

void TDrawIF::SetFontStyle(bool bold, bool italic, bool underline)
{
    mFont.bold = bold;
    mFont.italic = italic;
    mFont.underline = underline;
    backend().SetFontStyle(bold, italic, underline);
}

void TDrawIF::SetFontAngle(int degrees)
{
    mFont.angle = degrees;
    backend().SetFontAngle(degrees);
}

// The copy's point size follows from the multiplied height.
void TDrawIF::SetFont(const TFontSet &font)
{
    mFont = font;
    // A copy is scaled so that mFont keeps the caller's height; scaling mFont itself would
    // multiply it again on each save and restore through the getters.
    TFontSet device = font;
    device.SetHeight(deviceLength(font.height));
    backend().SetFont(device);
}

void TDrawIF::SetDefaultFont(const TFontSet &font)
{
    mDefaultFont = font;
}

void TDrawIF::RestoreDefaultFont()
{
    SetFont(mDefaultFont);
}

int TDrawIF::GetStandardFont() const
{
    return mFont.standardFont;
}

// The height in the caller's units, not the converted one the back-end received.
int TDrawIF::GetFontHeight() const
{
    return mFont.height;
}

double TDrawIF::GetFontPoint() const
{
    return mFont.point.AsDouble();
}

int TDrawIF::GetFontWidthRatio() const
{
    return mFont.widthRatio;
}

TColor TDrawIF::GetFontColor() const
{
    return mFont.color;
}

void TDrawIF::GetFontStyle(bool &bold, bool &italic, bool &underline) const
{
    bold = mFont.bold;
    italic = mFont.italic;
    underline = mFont.underline;
}

int TDrawIF::GetFontAngle() const
{
    return mFont.angle;
}

// The font stays as it is; RestoreDefaults resets that too.
void TDrawIF::RestoreDefaultPenAndFill()
{
    RestoreDefaultPen();
    RestoreDefaultFillColor();
}

void TDrawIF::RestoreDefaults()
{
    RestoreDefaultPen();
    RestoreDefaultFillColor();
    RestoreDefaultFont();
}

void TDrawIF::SetBackendFlag(bool flag)
{
    backend().SetBackendFlag(flag);
}

bool TDrawIF::GetBackendFlag() const
{
    return backend().GetBackendFlag();
}

bool TDrawIF::SaveToFile(const QString &fileName)
{
    return backend().SaveToFile(fileName);
}

std::vector<draw::TUnmappedText> TDrawIF::UnmappedTexts() const
{
    return backend().unmappedTexts();
}

void TDrawIF::UpdatePrinterScale()
{
    backend().UpdatePrinterScale();
}

void TDrawIF::BeginDocument()
{
    backend().BeginDocument();
}

void TDrawIF::EndDocument()
{
    backend().EndDocument();
}

// x and y are passed on without deviceX or deviceY, so they are not scaled like drawing
// coordinates.
void TDrawIF::SetPageOrigin(int x, int y)
{
    backend().SetPageOrigin(x, y);
}

// The corners go on unconverted, and the region takes effect only through SelectClipRegion.
draw::TClipRegion TDrawIF::CreateClipRegion(int x1, int y1, int x2, int y2)
{
    return backend().CreateClipRegion(x1, y1, x2, y2);
}

void TDrawIF::SelectClipRegion(const draw::TClipRegion &region)
{
    backend().SelectClipRegion(region);
}

void TDrawIF::ClearClipRegion()
{
    backend().ClearClipRegion();
}

double TDrawIF::GetPrinterScale()
{
    return backend().GetPrinterScale();
}

// Sizes come back as the back-end gives them, not divided by mMultiplier as in TextExtent.
void TDrawIF::GetPageSizePixels(int &width, int &height)
{
    backend().GetPageSizePixels(width, height);
}

void TDrawIF::SetPrinterFlag(bool flag)
{
    backend().SetPrinterFlag(flag);
}

void TDrawIF::NewPage()
{
    backend().NewPage();
}

void TDrawIF::GetPrintableSize(int &width, int &height)
{
    backend().GetPrintableSize(width, height);
}

void TDrawIF::FitToPrintableArea(int x1, int y1, int x2, int y2)
{
    backend().FitToPrintableArea(x1, y1, x2, y2);
}

void TDrawIF::ResetPrinterScale()
{
    backend().ResetPrinterScale();
}

} // namespace zandrel
