#include "draw/drawdxf.h"

#include "draw/fontrecord.h"
#include "draw/fontset.h"
#include "draw/measuringfonts.h"
#include "draw/penset.h"
#include "draw/saturatedint.h"
#include "foundation/encodings/cp932lacked.h"
#include "foundation/encodings/iconvcodec.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/numbertext.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

// Pen, fill and font state, text sizes estimated from the characters, and the TEXT and MTEXT entities.
namespace zandrel::draw {

namespace {

constexpr int kMTextPiece = 250;
constexpr double kUnitsPerPoint = 29.6;
// Glyphs are measured at one height and scaled: the drawing's heights (0.01 mm of the real object) would each
// make a font of their own.
constexpr int kMeasuringHeight = 1000;

bool isGothic(int standardFont)
{
    return standardFont == StandardFontGothic || standardFont == StandardFontVerticalGothic;
}

bool isVertical(int standardFont)
{
    return standardFont == StandardFontVerticalMincho || standardFont == StandardFontVerticalGothic;
}

// The MTEXT attachment point of an alignment code; top left for every code not listed.
int attachmentPoint(int align)
{
    switch (align) {
    case 10: return 2;
    case 12: return 3;
    case 17: return 4;
    case 18: return 5;
    case 20: return 6;
    case 33: return 7;
    case 34: return 8;
    case 36: return 9;
    default: return 1;
    }
}

// The text in code page 932 with each line break (CR LF, CR or LF) as the MTEXT paragraph code "\P";
// paragraphCodes receives the byte position of each inserted code.
QByteArray paragraphBytes(const QString &text, IconvEncoder &encoder, std::vector<qsizetype> &paragraphCodes)
{
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        encoder.encode(QStringView(text).mid(start, i - start), bytes);
        paragraphCodes.push_back(bytes.size());
        bytes.append("\\P");
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    encoder.encode(QStringView(text).mid(start), bytes);
    encoder.finish(bytes);
    return bytes;
}

} // namespace

void TDrawDxf::SetPenWidth(int widthIndex)
{
    mPenWidth = widthIndex;
}

void TDrawDxf::SetPenColor(TColor color)
{
    mPenColor = color;
}

void TDrawDxf::SetPenStyle(int style, int n)
{
    mPenStyle = style;
    mPenStyleArgument = n;
}

void TDrawDxf::SetPen(const TPenSet &pen, int n)
{
    mPenWidth = pen.widthIndex;
    mPenColor = pen.color;
    mPenStyle = pen.style;
    mPenStyleArgument = n;
}

void TDrawDxf::SetFillColor(TColor color)
{
    mFillColor = color;
}

void TDrawDxf::SetStandardFont(int number)
{
    static const QString styles[] = {QStringLiteral("Mincho"), QStringLiteral("Gothic"),
                                     QStringLiteral("Mincho-Tate"), QStringLiteral("Gothic-Tate")};
    mStandardFont = number;
    if (number < 1 || number > 4)
        return;
    mFont.face = styles[number - 1];
    mFont.angle = isVertical(number) ? 2700 : 0;
}

void TDrawDxf::SetFontFace(const QString &face, int number)
{
    const bool vertical = IsVerticalFace(face);
    if (number >= 1 && number <= 4)
        SetStandardFont(number);
    else if (number == 5)
        SetStandardFont(vertical ? StandardFontVerticalMincho : StandardFontMincho);
    else if (number == 6)
        SetStandardFont(vertical ? StandardFontVerticalGothic : StandardFontGothic);
}

void TDrawDxf::SetFontHeight(int height)
{
    mFont.height = height;
}

void TDrawDxf::SetFontPoint(int points)
{
    SetFontHeight(truncatedInt(points * kUnitsPerPoint));
}

void TDrawDxf::SetFontWidthRatio(int ratio)
{
    mFont.widthRatio = ratio;
}

void TDrawDxf::SetFontColor(TColor color)
{
    mFont.color = color;
}

void TDrawDxf::SetFontStyle(bool bold, bool italic, bool underline)
{
    mFont.bold = bold;
    mFont.italic = italic;
    mFont.underline = underline;
}

void TDrawDxf::SetFontAngle(int degrees)
{
    mFont.angle = saturatedInt(std::int64_t(degrees) * 10);
}

// Choosing a style sets its angle, so the font's own angle stays only where no style is chosen.
void TDrawDxf::SetFont(const TFontSet &font)
{
    mFont.takeFontValues(font);
    if (font.standardFont == 0)
        return;
    if (!font.face.isEmpty())
        SetFontFace(font.face, font.standardFont);
    else
        SetStandardFont(font.standardFont);
}

bool TDrawDxf::isVerticalStyle() const
{
    return isVertical(mStandardFont);
}

int TDrawDxf::textHeight() const
{
    return isGothic(mStandardFont) ? mFont.height : truncatedInt(mFont.height * 0.85);
}

// Widths are those of the glyphs of the face the style stands for, at the font's height and width ratio, so that
// texts placed one after another (sub- and superscripts) meet as they do on the page. Without the fonts of a GUI
// application a full-width character counts 1.5 text heights and a half-width one 0.75 at width ratio 100.
TDrawDxf::TextExtentEstimate TDrawDxf::EstimateTextExtent(const QString &text) const
{
    const int height = textHeight();
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        TFontRecord record;
        record.face = StandardFontFace(isGothic(mStandardFont) ? StandardFontGothic : StandardFontMincho);
        record.height = kMeasuringHeight;
        record.bold = mFont.bold;
        record.italic = mFont.italic;
        const double advance = measuringMetrics(record, 100).horizontalAdvance(text);
        return {truncatedInt(advance * mFont.height / kMeasuringHeight * mFont.widthRatio / 100.0), height};
    }
    const double full = height;
    const double half = height * 0.5;
    double sum = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == 0x3000)
            sum = std::trunc(sum + full);
        else if (unit <= 0x7F || (unit >= 0xFF66 && unit <= 0xFF9F))
            sum = std::trunc(sum + half);
        else
            sum += height;
    }
    return {truncatedInt(mFont.widthRatio * 0.015 * sum), height};
}

int TDrawDxf::TextWidth(const QString &text)
{
    return EstimateTextExtent(text).width;
}

void TDrawDxf::TextExtent(const QString &text, int &width, int &height)
{
    const TextExtentEstimate extent = EstimateTextExtent(text);
    width = extent.width;
    height = extent.height;
}

// A text of no estimated width needs no narrowing (and would divide by zero).
int TDrawDxf::FitWidthRatio(int width, const QString &text)
{
    const int estimate = EstimateTextExtent(text).width;
    if (estimate > width && estimate > 0)
        return int(std::int64_t(width) * 100 / estimate);
    return mFont.widthRatio;
}

void TDrawDxf::TextOutFit(int x, int y, int width, int align, const QString &text)
{
    const int estimate = EstimateTextExtent(text).width;
    if (estimate <= width || estimate <= 0) {
        TextOut(x, y, align, text);
        return;
    }
    const int ratio = mFont.widthRatio;
    mFont.widthRatio = int(std::int64_t(width) * 100 / estimate);
    TextOut(x, y, align, text);
    mFont.widthRatio = ratio;
}

void TDrawDxf::TextOut(int x, int y, int align, const QString &text)
{
    const QString line = RemoveLineBreaks(text);
    const TextExtentEstimate extent = EstimateTextExtent(line);
    const std::int64_t w = extent.width;
    const std::int64_t h = extent.height;
    const int horizontalBits = align & 0x07;
    const int verticalBits = align & 0x38;
    int justifyH = 0;
    int justifyV = 0;
    Point64 first{x, y};
    Point64 second{x, y};
    if (isVerticalStyle()) {
        justifyV = 3;
        if (horizontalBits == 1)
            first.x += h / 2;
        else if (horizontalBits == 2 || horizontalBits == 4)
            first.x -= h / 2;
        if (verticalBits == 32)
            first.y -= w;
        else if (verticalBits == 16)
            first.y -= w / 2;
        second = first;
    } else {
        if (horizontalBits == 4) {
            justifyH = 2;
            first.x -= w;
        } else if (horizontalBits == 2) {
            justifyH = 1;
            first.x -= w / 2;
        }
        if (verticalBits == 32) {
            justifyV = 1;
        } else if (verticalBits == 16) {
            justifyV = 2;
            first.y += h / 2;
        } else if (verticalBits == 8) {
            justifyV = 3;
            first.y += h;
        }
    }

    WriteEntityHead(u"TEXT");
    WriteFontColor();
    WriteGroup(100, u"AcDbText");
    WritePoint(0, first.x, first.y);
    WriteGroup(40, CoordText(h));
    WriteGroup(1, line);
    if (mFont.widthRatio != 100)
        WriteGroup(41, TFixFloat(2, mFont.widthRatio).ToString());
    WriteGroup(50, TFixFloat(1, mFont.angle < 0 ? mFont.angle + 3600 : mFont.angle).ToString());
    WriteGroup(7, mFont.face);
    if (justifyH > 0)
        WriteGroup(72, QString::number(justifyH));
    if (justifyH > 0 || justifyV > 0)
        WritePoint(1, second.x, second.y);
    WriteGroup(100, u"AcDbText");
    if (justifyV > 0)
        WriteGroup(73, QString::number(justifyV));
    extendExtentsByText(first.x, first.y, w, h, isVerticalStyle());
}

void TDrawDxf::TextBox(int x, int y, int width, int align, const QString &text)
{
    WriteEntityHead(u"MTEXT");
    WriteGroup(100, u"AcDbMText");
    WritePoint(0, x, y);
    WriteGroup(40, CoordText(textHeight()));
    WriteGroup(41, CoordText(width));
    WriteGroup(71, QString::number(attachmentPoint(align)));
    WriteGroup(72, u"1");
    writeTextValue(text);
    if (isVerticalStyle())
        WriteGroup(50, u"270.0");
    WriteGroup(7, mFont.face);
    WriteGroup(1001, u"ACAD");
    WriteGroup(1000, u"MTEXTBEGIN");
    WriteGroup(1070, u"44");
    WriteGroup(1040, u"0.8");
    WriteGroup(1000, u"MTEXTEND");
    extendExtentsByTextBox(x, y, width, attachmentPoint(align), text);
}

// Values of at most 250 bytes in code page 932: groups 3, then the last in group 1. A piece never ends inside a
// double-byte character or between the two characters of a paragraph code.
void TDrawDxf::writeTextValue(const QString &text)
{
    IconvEncoder encoder("CP932");
    std::vector<qsizetype> paragraphCodes;
    const QByteArray bytes = paragraphBytes(text, encoder, paragraphCodes);
    mUnmappedInTexts += encoder.invalidCount();
    if (encoder.invalidCount() > 0)
        mUnmappedTextBoxes.push_back({text, Cp932LackedCharacters(text)});
    const int size = int(bytes.size());
    int position = 0;
    while (position < size) {
        QByteArray piece;
        int next = CopyAnsiPart(piece, bytes, position, kMTextPiece);
        if (next < size && std::binary_search(paragraphCodes.begin(), paragraphCodes.end(), qsizetype(next - 1))) {
            --next;
            piece.chop(1);
        }
        IconvDecoder decoder("CP932");
        QString value;
        decoder.decode(piece, value);
        decoder.finish(value);
        WriteGroup(next < size ? 3 : 1, value);
        position = next;
    }
}

} // namespace zandrel::draw
