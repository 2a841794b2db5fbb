#include "draw/drawdxf.h"
#include "draw/drawif.h"
#include "draw/fontset.h"
#include "dxftestsupport.h"
#include "foundation/encodings/iconvcodec.h"

#include <gtest/gtest.h>

using grundora::test::DxfCase;
using zandrel::TDrawIF;
using zandrel::draw::TDrawDxf;

// The facade's default font is standard font 1 at height 352: the Mincho style, whose text height is
// trunc(352 x 0.85) = 299. "AB" then measures trunc(1.5 x (149 + 149)) = 447 at width ratio 100.
namespace grundora::test {

std::vector<DxfCase> textCases()
{
    return {
        {"text_default_font", 13, [](TDrawIF &d) { d.TextOut(1000, 2000, 0, QStringLiteral("AB")); },
         uR"(  0|TEXT
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
 62|  0
100|AcDbText
 10|0.01000
 20|-0.02000
 30|0.00000
 40|0.00299
  1|AB
 50|0.0
  7|Mincho
100|AcDbText)"_qs,
         u"TEXT"_qs},

        // Vertical: always aligned top (73 3, no 72), both points at the shifted place: middle left moves the
        // text half a height right and half its width up the screen.
        {"text_vertical_mincho", 13,
         [](TDrawIF &d) {
             d.SetStandardFont(zandrel::StandardFontVerticalMincho);
             d.TextOut(1000, 2000, 17, QStringLiteral("AB"));
         },
         uR"(  0|TEXT
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
 62|  0
100|AcDbText
 10|0.01149
 20|-0.01824
 30|0.00000
 40|0.00299
  1|AB
 50|270.0
  7|Mincho-Tate
 11|0.01149
 21|-0.01824
 31|0.00000
100|AcDbText
 73|3)"_qs,
         u"TEXT"_qs},

        // Bottom centre, then top centre (the first point a text height below on the screen), then middle right.
        {"text_alignments", 14,
         [](TDrawIF &d) {
             d.TextOut(1000, 2000, 34, QStringLiteral("AB"));
             d.TextOut(1000, 2000, 10, QStringLiteral("AB"));
             d.TextOut(1000, 2000, 20, QStringLiteral("AB"));
         },
         uR"(  0|TEXT
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
 62|  0
100|AcDbText
 10|0.00824
 20|-0.02000
 30|0.00000
 40|0.00299
  1|AB
 50|0.0
  7|Mincho
 72|1
 11|0.01000
 21|-0.02000
 31|0.00000
100|AcDbText
 73|1
  0|TEXT
  5|A2
100|AcDbEntity
  8|S-BGD-BRG
 62|  0
100|AcDbText
 10|0.00824
 20|-0.02299
 30|0.00000
 40|0.00299
  1|AB
 50|0.0
  7|Mincho
 72|1
 11|0.01000
 21|-0.02000
 31|0.00000
100|AcDbText
 73|3
  0|TEXT
  5|A3
100|AcDbEntity
  8|S-BGD-BRG
 62|  0
100|AcDbText
 10|0.00648
 20|-0.02149
 30|0.00000
 40|0.00299
  1|AB
 50|0.0
  7|Mincho
 72|2
 11|0.01000
 21|-0.02000
 31|0.00000
100|AcDbText
 73|2)"_qs,
         u"TEXT TEXT TEXT"_qs},

        // Version 12: no subclass markers. Width ratio 80, an angle of -90 degrees, the layer's colour.
        {"text_ratio_angle_colour", 12,
         [](TDrawIF &d) {
             d.SetFontWidthRatio(80);
             d.SetFontAngle(-90);
             d.SetFontColor(0xFFFFFF);
             d.TextOut(0, 0, 0, QStringLiteral("a\r\nb\rc\nd"));
         },
         uR"(  0|TEXT
  5|8C
  8|S-BGD-BRG
 62|256
 10|0.00000
 20|0.00000
 30|0.00000
 40|0.00299
  1|abcd
 41|0.80
 50|270.0
  7|Mincho)"_qs,
         u"TEXT"_qs},

        // A line break in a text would end its value line early: the breaks are dropped, the lines stay paired.
        {"text_line_breaks", 13, [](TDrawIF &d) { d.TextOut(0, 0, 0, QStringLiteral("1\r\n  0\r\nEOF")); },
         uR"(  0|TEXT
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
 62|  0
100|AcDbText
 10|0.00000
 20|0.00000
 30|0.00000
 40|0.00299
  1|1  0EOF
 50|0.0
  7|Mincho
100|AcDbText)"_qs,
         u"TEXT"_qs},

        // Too wide for 200: drawn at trunc(200 x 100 / 447) = 44 percent for that one text only.
        {"text_fitted", 13,
         [](TDrawIF &d) {
             d.SetStandardFont(zandrel::StandardFontGothic);
             d.SetFontHeight(299);
             d.TextOutFit(0, 0, 200, 0, QStringLiteral("AB"));
             d.TextOutFit(0, 0, 447, 0, QStringLiteral("AB"));
         },
         uR"(  0|TEXT
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
 62|  0
100|AcDbText
 10|0.00000
 20|0.00000
 30|0.00000
 40|0.00299
  1|AB
 41|0.66
 50|0.0
  7|Gothic
100|AcDbText
  0|TEXT
  5|A2
100|AcDbEntity
  8|S-BGD-BRG
 62|  0
100|AcDbText
 10|0.00000
 20|0.00000
 30|0.00000
 40|0.00299
  1|AB
 50|0.0
  7|Gothic
100|AcDbText)"_qs,
         u"TEXT TEXT"_qs},

        // Line breaks become paragraph codes; the box carries no colour.
        {"text_box", 13, [](TDrawIF &d) { d.TextBox(1000, 2000, 5000, 18, QStringLiteral("a\r\nb\nc")); },
         uR"(  0|MTEXT
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbMText
 10|0.01000
 20|-0.02000
 30|0.00000
 40|0.00299
 41|0.05000
 71|5
 72|1
  1|a\Pb\Pc
  7|Mincho
1001|ACAD
1000|MTEXTBEGIN
1070|44
1040|0.8
1000|MTEXTEND)"_qs,
         u"MTEXT"_qs},

        {"text_box_vertical_gothic", 14,
         [](TDrawIF &d) {
             d.SetFontFace(QStringLiteral("@ＭＳ ゴシック"), 6);
             d.TextBox(0, 0, 1000, 9, QStringLiteral("縦書き"));
         },
         uR"(  0|MTEXT
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
100|AcDbMText
 10|0.00000
 20|0.00000
 30|0.00000
 40|0.00352
 41|0.01000
 71|1
 72|1
  1|縦書き
 50|270.0
  7|Gothic-Tate
1001|ACAD
1000|MTEXTBEGIN
1070|44
1040|0.8
1000|MTEXTEND)"_qs,
         u"MTEXT"_qs},

        // At 1:100 the facade hands heights down times 100: the default font's text height 29920, and the same
        // height in a Gothic style 35200.
        {"text_heights_at_1_to_100", 13,
         [](TDrawIF &d) {
             d.SetScale(100);
             d.RestoreDefaultFont();
             d.TextOut(0, 0, 0, QStringLiteral("M"));
             d.SetStandardFont(zandrel::StandardFontGothic);
             d.TextOut(0, 0, 0, QStringLiteral("G"));
         },
         uR"(  0|TEXT
  5|A1
100|AcDbEntity
  8|S-BGD-BRG
 62|  0
100|AcDbText
 10|0.00000
 20|0.00000
 30|0.00000
 40|0.29920
  1|M
 50|0.0
  7|Mincho
100|AcDbText
  0|TEXT
  5|A2
100|AcDbEntity
  8|S-BGD-BRG
 62|  0
100|AcDbText
 10|0.00000
 20|0.00000
 30|0.00000
 40|0.35200
  1|G
 50|0.0
  7|Gothic
100|AcDbText)"_qs,
         u"TEXT TEXT"_qs},
    };
}

} // namespace grundora::test

namespace {

TEST(DrawDxfText, EachCaseWritesItsTexts)
{
    grundora::test::expectEntities(grundora::test::textCases());
}

// A back-end after BeginDraw: Gothic style, height 250 (the font record's own), ratio 100.
class DxfTextBackend : public ::testing::Test
{
protected:
    DxfTextBackend() { dxf.BeginDraw(); }

    // The text style and angle the next text is written with.
    QString style()
    {
        dxf.TextOut(0, 0, 0, QStringLiteral("x"));
        return lastValue(QStringLiteral("  7")) + QLatin1Char(' ') + lastValue(QStringLiteral(" 50"));
    }

    QString lastValue(const QString &code) const
    {
        const zandrel::draw::DxfLineList &lines = dxf.lines();
        for (qsizetype i = lines.count() - 2; i >= 0; --i) {
            if (lines.at(i) == code)
                return lines.at(i + 1);
        }
        return {};
    }

    TDrawDxf dxf{13};
};

// Widths are the glyphs' advances in the face the style stands for, at the font's height: the standard faces
// give a half-width character half the height and a full-width one the whole height. Mincho texts are written
// 0.85 of the height high.
TEST_F(DxfTextBackend, TextsMeasureTheirGlyphs)
{
    struct Row
    {
        int standardFont;
        int height;
        const char16_t *text;
        int width;
        int textHeight;
    };
    const Row rows[] = {
        {2, 999, u"A", 499, 999},         // 499.5
        {2, 999, u"亜", 999, 999},
        {2, 999, u"\u3000", 999, 999},    // the ideographic space is full width
        {2, 999, u"ｱ", 499, 999},         // half-width katakana are half width
        {4, 999, u"AB", 999, 999},        // vertical Gothic measures as Gothic
        {1, 1001, u"A", 500, 850},        // Mincho: trunc(1001 x 0.85) = 850 high
        {3, 1000, u"亜", 1000, 850},
        {7, 1001, u"A", 500, 850},        // a number without a style measures as Mincho
        {2, 1000, u"Cc", 1000, 1000},     // the standard faces are fixed-pitch
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        dxf.SetStandardFont(row.standardFont);
        dxf.SetFontHeight(row.height);
        int width = 0;
        int height = 0;
        dxf.TextExtent(QString::fromUtf16(row.text), width, height);
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.textHeight);
        EXPECT_EQ(dxf.TextWidth(QString::fromUtf16(row.text)), row.width);
    }
    dxf.SetStandardFont(2);
    dxf.SetFontHeight(1000);
    dxf.SetFontWidthRatio(80);
    EXPECT_EQ(dxf.TextWidth(QStringLiteral("亜")), 800) << "narrowed by the width ratio";
}

TEST_F(DxfTextBackend, FitWidthRatioNarrowsOnlyATooWideText)
{
    dxf.SetFontHeight(1000); // Gothic: "亜" measures 1000
    EXPECT_EQ(dxf.FitWidthRatio(500, QStringLiteral("亜")), 50);
    EXPECT_EQ(dxf.FitWidthRatio(1000, QStringLiteral("亜")), 100);
    dxf.SetFontWidthRatio(90);
    EXPECT_EQ(dxf.FitWidthRatio(800, QStringLiteral("A")), 90) << "450 fits 800: the current ratio";
    dxf.SetFontHeight(0);
    EXPECT_EQ(dxf.FitWidthRatio(-5, QStringLiteral("A")), 90) << "a text of no width is never narrowed";
}

TEST_F(DxfTextBackend, SetFontPointUsesItsOwnFactor)
{
    dxf.SetFontPoint(10);
    EXPECT_EQ(dxf.TextWidth(QStringLiteral("亜")), 296); // height 296
}

TEST_F(DxfTextBackend, StylesFollowTheStandardFontNumber)
{
    EXPECT_EQ(style(), QStringLiteral("Gothic 0.0")) << "BeginDraw chooses Gothic";
    dxf.SetStandardFont(3);
    EXPECT_EQ(style(), QStringLiteral("Mincho-Tate 270.0"));
    dxf.SetStandardFont(9);
    EXPECT_EQ(style(), QStringLiteral("Mincho-Tate 270.0")) << "a number without a style keeps style and angle";

    dxf.SetFontFace(QStringLiteral("@ＭＳ ゴシック"), 6);
    EXPECT_EQ(style(), QStringLiteral("Gothic-Tate 270.0"));
    dxf.SetFontFace(QStringLiteral("ＭＳ ゴシック"), 6);
    EXPECT_EQ(style(), QStringLiteral("Gothic 0.0"));
    dxf.SetFontFace(QStringLiteral("@ＭＳ 明朝"), 5);
    EXPECT_EQ(style(), QStringLiteral("Mincho-Tate 270.0"));
    dxf.SetFontFace(QString(), 5);
    EXPECT_EQ(style(), QStringLiteral("Mincho 0.0"));
    dxf.SetFontFace(QStringLiteral("@ＭＳ 明朝"), 2);
    EXPECT_EQ(style(), QStringLiteral("Gothic 0.0")) << "numbers 1-4 ignore the face";
    dxf.SetFontFace(QStringLiteral("@ＭＳ 明朝"), 7);
    EXPECT_EQ(style(), QStringLiteral("Gothic 0.0")) << "other numbers change nothing";
}

TEST_F(DxfTextBackend, SetFontChoosesAStyleOnlyForANumberedFont)
{
    zandrel::TFontSet font;
    font.standardFont = 0;
    font.face = QStringLiteral("@ＭＳ 明朝");
    font.angle = 90;
    dxf.SetFont(font);
    EXPECT_EQ(style(), QStringLiteral("Gothic 90.0")) << "number 0 keeps the style, takes the angle";

    font.standardFont = 2;
    font.face.clear();
    dxf.SetFont(font);
    EXPECT_EQ(style(), QStringLiteral("Gothic 0.0")) << "choosing the style resets the angle";

    font.standardFont = 6;
    font.face = QStringLiteral("@ＭＳ ゴシック");
    dxf.SetFont(font);
    EXPECT_EQ(style(), QStringLiteral("Gothic-Tate 270.0"));
}

// Groups 3 and a last group 1, each at most 250 bytes of code page 932, split only between characters.
TEST(DrawDxfTextBox, LongTextsAreCutIntoPiecesOf250Bytes)
{
    struct Row
    {
        const char *name;
        QString text;
        QStringList expected; // "code length-in-bytes"
    };
    const QString kanji600 = QString(600, QChar(0x4E9C)); // 亜 = 88 9F: its trail byte is a lead byte too
    const Row rows[] = {
        {"single_bytes", QString(600, QLatin1Char('x')), {"  3 250", "  3 250", "  1 100"}},
        {"double_bytes", kanji600, {"  3 250", "  3 250", "  3 250", "  3 250", "  1 200"}},
        {"character_across_250", QLatin1Char('a') + QString(150, QChar(0x4E9C)), {"  3 249", "  1 52"}},
        {"paragraph_code_across_250", QString(249, QLatin1Char('a')) + QStringLiteral("\nb"), {"  3 249", "  1 3"}},
        {"exactly_250", QString(250, QLatin1Char('a')), {"  1 250"}},
        {"empty", QString(), {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TDrawDxf dxf(13);
        dxf.BeginDraw();
        const qsizetype first = dxf.lines().count();
        dxf.TextBox(0, 0, 100, 0, row.text);
        QStringList pieces;
        QString joined;
        for (qsizetype i = first; i + 1 < dxf.lines().count(); i += 2) {
            const QString code = dxf.lines().at(i);
            if (code != QStringLiteral("  3") && code != QStringLiteral("  1"))
                continue;
            const QString value = dxf.lines().at(i + 1);
            zandrel::IconvEncoder encoder("CP932");
            QByteArray bytes;
            encoder.encode(value, bytes);
            pieces.append(code + QLatin1Char(' ') + QString::number(bytes.size()));
            joined += value;
        }
        EXPECT_EQ(pieces, row.expected);
        QString expectedText = row.text;
        expectedText.replace(QLatin1Char('\n'), QStringLiteral("\\P"));
        EXPECT_EQ(joined, expectedText) << "nothing lost at the cuts";
    }
}

} // namespace
