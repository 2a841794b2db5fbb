// The canvas back-end's fonts and text: making and selecting fonts, measuring, placing and drawing text.
#include "draw/drawgdi.h"

#include "draw/fontset.h"
#include "draw/gditext.h"
#include "draw/measuringfonts.h"
#include "draw/qtcolor.h"
#include "draw/saturatedint.h"
#include "draw/textplacement.h"

#include <QFontMetricsF>
#include <QPainter>

namespace zandrel::draw {

// Without a painter no font is made and nothing changes. A record other than the current one hands its fields
// and its font to the current record.
bool TDrawGdi::SelectFont(TGdiFontRecord &record)
{
    if (!mCanvas || !record.CreateFont())
        return false;
    mCanvas->setFont(*record.handle);
    if (&record != &mFont) {
        mFont = record;
        mFont.handle = std::move(record.handle);
        record.handle.reset();
    }
    return true;
}

QFont TDrawGdi::currentQtFont() const
{
    return mFont.handle ? *mFont.handle : makeFont(mFont, mFont.widthRatio);
}

QSize TDrawGdi::MeasureText(const QString &text) const
{
    if (mCanvas)
        return textCellExtent(mCanvas->font(), mCanvas->device(), text);
    const QFontMetricsF metrics = measuringMetrics(mFont, mFont.widthRatio);
    return QSize(qRound(metrics.horizontalAdvance(text)), qRound(metrics.height()));
}

QSize TDrawGdi::MeasureTextForAngle(const QString &text) const
{
    const QSize extent = MeasureText(text);
    if (mFont.angle == 900 || mFont.angle == 2700)
        return QSize(-extent.height(), extent.width());
    return extent;
}

int TDrawGdi::MeasureTextBox(const QString &text, int width) const
{
    if (mCanvas)
        return wrappedTextHeight(mCanvas->font(), mCanvas->device(), text, width);
    return wrappedTextHeight(currentQtFont(), nullptr, text, width);
}

int TDrawGdi::TextWidth(const QString &text)
{
    return MeasureText(text).width();
}

void TDrawGdi::TextExtent(const QString &text, int &width, int &height)
{
    const QSize extent = MeasureText(text);
    width = extent.width();
    height = extent.height();
}

int TDrawGdi::FitWidthRatio(int width, const QString &text)
{
    const int measured = MeasureText(text).width();
    return measured > width ? fittedWidthRatio(width, measured) : mFont.widthRatio;
}

// Text is drawn in the text colour (set only by SetFontColor), with the pen put back afterwards.
void TDrawGdi::drawText(QPoint point, int textAlign, const QString &text)
{
    if (!mCanvas)
        return;
    mCanvas->setPen(toQColor(mTextColor));
    drawAlignedText(*mCanvas, point, textAlign, mFont.angle, mVerticalText, text);
    mCanvas->setPen(mActivePen);
}

void TDrawGdi::TextOut(int x, int y, int align, const QString &text)
{
    const QSize extent = MeasureTextForAngle(text);
    const TextAnchor anchor =
        canvasTextAnchor(QPoint(x, y), align, mFont.angle, mVerticalText, extent.width(), extent.height());
    drawText(anchor.point, anchor.textAlign, text);
}

void TDrawGdi::drawNarrowed(int ratio, const std::function<void()> &draw)
{
    if (!mCanvas)
        return;
    const QFont selected = mCanvas->font();
    mCanvas->setFont(makeFont(mFont, ratio));
    draw();
    mCanvas->setFont(selected);
}

void TDrawGdi::TextOutFit(int x, int y, int width, int align, const QString &text)
{
    const int measured = MeasureText(text).width();
    if (measured <= width) {
        TextOut(x, y, align, text);
        return;
    }
    drawNarrowed(fittedWidthRatio(width, measured), [&] { TextOut(x, y, align, text); });
}

// Upright text wraps into lines of the box width. Turned to 900 or 2700 the wrapped lines become columns: the
// box is as wide as the wrapped text is high (negated, so that "right" moves it the other way as a column's
// edge does) and as long as the width.
void TDrawGdi::TextBox(int x, int y, int width, int align, const QString &text)
{
    if (!mCanvas)
        return;
    const int wrappedHeight = MeasureTextBox(text, width);
    const bool turned = mFont.angle == 900 || mFont.angle == 2700;
    const TextBoxPlacement box = turned ? textBoxPlacement(QPoint(x, y), align, -wrappedHeight, width)
                                        : textBoxPlacement(QPoint(x, y), align, width, wrappedHeight);
    drawTextBox(QRectF(box.corner, QSizeF(box.boxWidth, box.boxHeight)), box.flags, turned ? mFont.angle : 0, text);
}

void TDrawGdi::drawTextBox(const QRectF &box, int boxFlags, int angleTenths, const QString &text)
{
    if (!mCanvas)
        return;
    mCanvas->setPen(toQColor(mTextColor));
    drawWrappedText(*mCanvas, box, boxFlags, angleTenths, mVerticalText, text);
    mCanvas->setPen(mActivePen);
}

void TDrawGdi::SetStandardFont(int number)
{
    const QString face = StandardFontFace(number);
    if (face.isEmpty())
        return;
    mFont.face = face;
    mFont.angle = number >= StandardFontVerticalMincho ? 2700 : 0;
    SelectFont(mFont);
    mVerticalText = mFont.angle == 2700;
}

// An empty face names nothing to make: the standard font of the number is used, as for a font value without a
// face.
void TDrawGdi::SetFontFace(const QString &face, int number)
{
    if (face.isEmpty()) {
        SetStandardFont(number);
        return;
    }
    const bool vertical = IsVerticalFace(face);
    mFont.face = face;
    mFont.angle = vertical ? 2700 : 0;
    mVerticalText = vertical;
    if (!SelectFont(mFont))
        SetStandardFont(number);
}

void TDrawGdi::SetFontHeight(int height)
{
    TGdiFontRecord changed = mFont;
    changed.height = height;
    if (!SelectFont(changed) && !mCanvas)
        mFont.height = height;
}

void TDrawGdi::SetFontPoint(int points)
{
    SetFontHeight(PointsToHeight(points));
}

void TDrawGdi::SetFontWidthRatio(int ratio)
{
    TGdiFontRecord changed = mFont;
    changed.widthRatio = ratio;
    SelectFont(changed);
}

void TDrawGdi::SetFontColor(TColor color)
{
    mTextColor = color;
}

void TDrawGdi::SetFontStyle(bool bold, bool italic, bool underline)
{
    TGdiFontRecord changed = mFont;
    changed.bold = bold;
    changed.italic = italic;
    changed.underline = underline;
    SelectFont(changed);
}

void TDrawGdi::SetFontAngle(int degrees)
{
    TGdiFontRecord changed = mFont;
    changed.angle = saturatedInt(std::int64_t(degrees) * 10);
    SelectFont(changed);
}

// The face or the standard font number decides the direction: the value's own angle stays only when it has
// neither. The text colour is left to SetFontColor.
void TDrawGdi::SetFont(const TFontSet &font)
{
    TGdiFontRecord changed = mFont;
    changed.takeFontValues(font);
    SelectFont(changed);
    if (!font.face.isEmpty())
        SetFontFace(font.face, font.standardFont);
    else if (font.standardFont != 0)
        SetStandardFont(font.standardFont);
    else
        mVerticalText = false;
}

} // namespace zandrel::draw
