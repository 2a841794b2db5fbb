#pragma once

#include "draw/drawbase.h"
#include "draw/dxflinelist.h"
#include "draw/fontrecord.h"
#include "draw/pathstock.h"

#include <QPoint>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace zandrel::draw {

// The back-end that writes the drawing as an ASCII DXF text: versions 12 (AC1009), 13 (AC1012) and 14 (AC1014),
// code page 932. BeginDraw writes the header, the tables and the blocks and opens ENTITIES; each drawing call
// appends its entities; EndDraw closes ENTITIES, writes the objects and "EOF" and sets $HANDSEED. The whole text
// stays in memory until SaveToFile.
//
// Coordinates arrive in 0.01 mm of the real object (the facade applies the drawing scale and hands down scale
// 1); each is multiplied by the back-end scale and written in metres with five decimals, y upwards. Entities
// inherit their layer's colour (62 "256") and line weight (no 370) where the pen or fill equals the layer's.
class TDrawDxf : public TDrawBase
{
public:
    // 12, 13 or 14 as the facade passes it; 15 and 18 write their own version texts, any other number the texts
    // of 13. Writes nothing yet.
    explicit TDrawDxf(int version);
    ~TDrawDxf() override;

    // The page the drawing stands on, from (0, 0): EndDraw shows it when no limits were set.
    void SetPageSize(int width, int height) override;
    // The header's limits and the active viewport's centre and height; also after EndDraw. Once set during a
    // drawing, EndDraw keeps them; otherwise EndDraw sets them to the page, or to the extents when no page was
    // given, and leaves them as they were when neither is known.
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
    void DrawPicture(int x, int y, int w, int h, const QImage *graphic, int pixelWidth, int pixelHeight,
                     const QString &fileName) override;

    // Text sizes are estimated from the characters: a DXF file carries no font metrics.
    int TextWidth(const QString &text) override;
    void TextExtent(const QString &text, int &width, int &height) override;
    int FitWidthRatio(int width, const QString &text) override;
    void TextOut(int x, int y, int align, const QString &text) override;
    void TextOutFit(int x, int y, int width, int align, const QString &text) override;
    void TextBox(int x, int y, int width, int align, const QString &text) override;

    void SetPenWidth(int widthIndex) override;
    void SetPenColor(TColor color) override;
    void SetPenStyle(int style, int n) override;
    void SetPen(const TPenSet &pen, int n) override;
    void SetFillColor(TColor color) override;
    // The text style of standard font 1-4 ("Mincho", "Gothic", "Mincho-Tate", "Gothic-Tate") with its angle.
    void SetStandardFont(int number) override;
    // The style by number alone: 1-4 as SetStandardFont, 5 Mincho and 6 Gothic, vertical for a face with "@".
    void SetFontFace(const QString &face, int number) override;
    void SetFontHeight(int height) override;
    // 29.6 units per point, truncated.
    void SetFontPoint(int points) override;
    void SetFontWidthRatio(int ratio) override;
    void SetFontColor(TColor color) override;
    void SetFontStyle(bool bold, bool italic, bool underline) override;
    void SetFontAngle(int degrees) override;
    void SetFont(const TFontSet &font) override;

    // Writes the text as it stands (before EndDraw without its end and with $HANDSEED "1884") in code page 932,
    // CR LF after every line. False, with any file already there left as it was, when the file cannot be
    // created, written or put in place.
    bool SaveToFile(const QString &fileName) override;

    // The code right-aligned in three characters: "  0", " 99", "100", "1071".
    static QString GroupCodeText(int code);
    // value x scale in metres with exactly five decimals: at scale 1, 1234567 gives "12.34567", -1 "-0.00001".
    QString CoordText(std::int64_t value) const;
    // At most ten decimals, trailing zeros dropped but one kept: 2.0 gives "2.0", 1/3 "0.3333333333".
    static QString RealText(double value);

    // The box of every entity drawn since BeginDraw, in back-end units with y downwards (left, top, right,
    // bottom); none before the first. EndDraw writes it as $EXTMIN and $EXTMAX.
    std::optional<TRect> extents() const;

    // The drawing's lines so far.
    const DxfLineList &lines() const { return mLines; }
    // Characters that code page 932 lacks and that were written as "?": those of the text boxes of this drawing
    // and those of the last SaveToFile.
    qsizetype unmappedCharacterCount() const { return mUnmappedInTexts + mUnmappedInSave; }
    // The texts behind that count, each with the characters it lost: the text boxes in drawing order, then the
    // other texts of the last SaveToFile (a text drawn twice is there twice).
    std::vector<TUnmappedText> unmappedTexts() const override;

private:
    struct Point64
    {
        std::int64_t x;
        std::int64_t y;
    };
    struct Box64
    {
        std::int64_t left;
        std::int64_t top;
        std::int64_t right;
        std::int64_t bottom;
    };
    struct TextExtentEstimate
    {
        int width;
        int height;
    };

    void WriteGroup(DxfLineList &list, int code, QStringView value);
    void WriteGroup(int code, QStringView value) { WriteGroup(mLines, code, value); }
    QString WriteHandle(DxfLineList &list, int code);
    QString WriteHandle(int code) { return WriteHandle(mLines, code); }
    void WritePoint(int k, std::int64_t x, std::int64_t y);
    void WriteLineWeight();
    // Group 6 with the line type of a dashed, dotted or dash-dot pen; nothing for a solid one, which the
    // layer's continuous line type draws.
    void WriteLineType();
    void WriteColor(DxfLineList &list, TColor color);
    void writeLayerColor(TColor color);
    void WritePenColor();
    void WriteFillColor();
    void WriteFontColor();
    // Returns the entity's handle.
    QString WriteEntityHead(QStringView type);
    QString nextHandleText() const;

    // The drawing's box grows to take in a point, a box, or the arc round the centre from angle start to end
    // (degrees, anticlockwise with y upwards).
    void extendExtents(std::int64_t x, std::int64_t y);
    void extendExtents(const Box64 &box);
    void extendExtentsByArc(QPoint centre, std::int64_t r, double start, double end);
    // A box given in the frame of a text at (x, y) turned by angle (tenths of a degree): u along the text, v
    // upwards across it (its top is the larger v).
    void extendExtentsByTurnedBox(std::int64_t x, std::int64_t y, const Box64 &box, int angle);
    // A text's box: its baseline from (x, y) at the font's angle, w long, h high above the baseline (below it
    // for a text placed by its top).
    void extendExtentsByText(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, bool placedByTop);
    // A text box's lines at its attachment point (1 top left to 9 bottom right), width wide.
    void extendExtentsByTextBox(std::int64_t x, std::int64_t y, std::int64_t width, int attachment,
                                const QString &text);
    // $EXTMIN and $EXTMAX; the limits and the view when the drawing set none.
    void finishExtents();

    void WriteHeader();
    void WriteClasses();
    void WriteTables();
    void WriteTablesV12();
    void writeLineTypes(bool shortForm);
    void writeLayers(bool shortForm);
    void writeTextStyles(const QString &tableHandle);
    void writeViewport();
    void WriteBlocks();
    void WriteObjects();

    void WritePolylineHead(bool closed);
    void WriteVertex(std::int64_t x, std::int64_t y);
    void writeSeqEnd();
    void writeSolid(const std::array<Point64, 4> &corners, void (TDrawDxf::*writeColor)());
    std::vector<QPoint> FlattenPath();
    void WritePathHatch(const std::vector<QPoint> &points);
    void writeHatchHead();
    void writeHatchTail(bool withPixelSize, std::int64_t seedX, std::int64_t seedY);
    void writeCircle(int x, int y, int r);
    void writeWideDisc(int x, int y, int r);
    static QString ArcAngle(QPoint centre, QPoint point);

    TextExtentEstimate EstimateTextExtent(const QString &text) const;
    int textHeight() const;
    bool isVerticalStyle() const;
    void writeTextValue(const QString &text);

    int mVersion;
    int mHandle = 0;
    qsizetype mHandSeedPosition = -1;
    qsizetype mExtentsPosition = -1;
    qsizetype mLimitsPosition = -1;
    qsizetype mViewportPosition = -1;
    std::optional<Box64> mExtents;
    bool mLimitsSet = false;
    int mPageWidth = 0;
    int mPageHeight = 0;
    int mPenWidth = 1;
    int mPenStyle = 1;
    int mPenStyleArgument = 100;
    TColor mPenColor = 0xFFFFFF;
    // The facade sets it right after BeginDraw; white until then.
    TColor mFillColor = 0xFFFFFF;
    TFontRecord mFont;
    int mStandardFont = 1;
    TPathStock mPath;
    DxfLineList mLines;
    // The image definitions of the pictures drawn, written into OBJECTS by EndDraw.
    DxfLineList mObjectLines;
    // Lines of mObjectLines that name the root dictionary, known only when OBJECTS is written.
    std::vector<qsizetype> mRootOwnerLines;
    qsizetype mUnmappedInTexts = 0;
    qsizetype mUnmappedInSave = 0;
    std::vector<TUnmappedText> mUnmappedTextBoxes;
    std::vector<TUnmappedText> mUnmappedSavedLines;
};

} // namespace zandrel::draw
