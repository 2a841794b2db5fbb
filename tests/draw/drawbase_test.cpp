/*
 * Checks what drawing back-ends inherit from TDrawBase, using DrawRecorder as a concrete one, and
 * how TFontRecord takes over a QFont. The layer tests follow one list and the current layer chosen
 * from it by name. The CopyAnsiPart tests cut CP932 text into pieces of limited byte length: each
 * call returns the position where the next one starts, so a caller loops until it reaches the end
 * of the text.
 */
#include "draw/drawbase.h"
#include "draw/fontrecord.h"
#include "drawrecorder.h"
#include "foundation/encodings/iconvcodec.h"
#include "testenvironment.h"

#include <QFile>
#include <QFont>
#include <gtest/gtest.h>

using zandrel::draw::TCadLayer;
using zandrel::draw::TDrawBase;

TEST(DrawBase, ANewBackendHasScale100AndNoLayers)
{
    const grundora::test::DrawRecorder backend;
    EXPECT_EQ(backend.GetScale(), 100);
    EXPECT_TRUE(backend.GetLayers().empty());
    EXPECT_EQ(backend.GetCurrentLayer(), nullptr);
    EXPECT_FALSE(backend.GetBackendFlag());
}

TEST(DrawBase, LayersAreSelectedByTheirExactNameFirstMatchFirst)
{
    grundora::test::DrawRecorder backend;
    backend.AddLayer({QStringLiteral("A"), 3, 0x0000FF});
    EXPECT_EQ(backend.GetCurrentLayer(), nullptr) << "adding selects nothing";
    backend.SelectLayer(QStringLiteral("A"));
    ASSERT_NE(backend.GetCurrentLayer(), nullptr);
    EXPECT_EQ(backend.GetCurrentLayer()->penWidthIndex, 3);
    EXPECT_EQ(backend.GetCurrentLayer()->color, 0x0000FF);

    // A name without a match keeps the current layer instead of clearing it, so A is still
    // selected after both failed attempts.
    backend.SelectLayer(QStringLiteral("a"));
    EXPECT_EQ(backend.GetCurrentLayer()->name, QStringLiteral("A")) << "another case selects nothing";
    backend.SelectLayer(QStringLiteral("Ａ"));
    EXPECT_EQ(backend.GetCurrentLayer()->name, QStringLiteral("A")) << "another width selects nothing";

    backend.AddLayer({QStringLiteral("B"), 1, 0});
    backend.AddLayer({QStringLiteral("B"), 7, 0xFF0000});
    // The second round starts with the first B already current and must not move on to the other
    // B, which has the same name.
    for (int i = 0; i < 2; ++i) {
        backend.SelectLayer(QStringLiteral("B"));
        EXPECT_EQ(backend.GetCurrentLayer(), backend.GetLayers()[1].get());
    }
    EXPECT_EQ(backend.GetLayers().size(), 3u);

    // The current layer has to be dropped together with the list, or the pointer would refer to a
    // layer that is gone.
    backend.ClearLayers();
    EXPECT_TRUE(backend.GetLayers().empty());
    EXPECT_EQ(backend.GetCurrentLayer(), nullptr);
}

// The caller may change or discard its layer after adding it; the new name given here must not
// reach the back-end.
TEST(DrawBase, AddedLayersAreCopies)
{
    grundora::test::DrawRecorder backend;
    TCadLayer layer{QStringLiteral("L"), 2, 0};
    backend.AddLayer(layer);
    layer.name = QStringLiteral("changed");
    backend.SelectLayer(QStringLiteral("L"));
    ASSERT_NE(backend.GetCurrentLayer(), nullptr);
    EXPECT_EQ(backend.GetCurrentLayer()->name, QStringLiteral("L"));
}

// What every back-end but the printer and the DXF writer inherits.
TEST(DrawBase, PrinterOperationsAndSavingDoNothingInTheBase)
{
    grundora::test::DrawRecorder backend;
    EXPECT_EQ(backend.GetPrinterScale(), 0.0);
    // Starting at -1 shows that the call really writes 0 and does not just leave the arguments
    // alone.
    int width = -1;
    int height = -1;
    backend.GetPageSizePixels(width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    width = height = -1;
    backend.GetPrintableSize(width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_FALSE(backend.CreateClipRegion(0, 0, 100, 100).has_value());
    // The base reports success although it writes nothing, so true does not mean that a file
    // exists.
    EXPECT_TRUE(backend.SaveToFile(grundora::test::homeDir() + QStringLiteral("/never.dxf")));
    EXPECT_FALSE(QFile::exists(grundora::test::homeDir() + QStringLiteral("/never.dxf")));
}

TEST(FontRecord, ANewRecordAndOneLoadedFromADeviceFont)
{
    TFontRecord record;
    EXPECT_EQ(record.face, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(record.height, 250);
    EXPECT_EQ(record.widthRatio, 100);
    EXPECT_EQ(record.angle, 0);

    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(10);
    font.setBold(true);
    font.setUnderline(true);
    // Set away from their defaults to show that AssignFont puts them back to 100 and 0; a QFont
    // loaded this way brings no ratio or angle of its own.
    record.widthRatio = 50;
    record.angle = 900;
    record.AssignFont(font, 0x00FF00);
    // The height matches points * 2540 / 72 with the fraction cut off: 10 points give 352.78 and
    // so 352, and 9 points further down give 317.5 and so 317.
    EXPECT_EQ(record.height, 352);
    EXPECT_EQ(record.face, QStringLiteral("IPAGothic"));
    EXPECT_EQ(record.color, 0x00FF00);
    EXPECT_EQ(record.widthRatio, 100);
    EXPECT_EQ(record.angle, 0);
    EXPECT_TRUE(record.bold);
    EXPECT_FALSE(record.italic);
    EXPECT_TRUE(record.underline);

    font.setPointSizeF(9);
    record.AssignFont(font, 0);
    EXPECT_EQ(record.height, 317);
}

namespace {

// Takes unsigned char because values such as 0x88 would be a narrowing error in a list of signed
// char.
QByteArray bytes(std::initializer_list<unsigned char> list)
{
    QByteArray result;
    for (unsigned char b : list)
        result.append(char(b));
    return result;
}

} // namespace

// 亜 is 88 9F: its trail byte lies in the lead-byte range too.
TEST(CopyAnsiPart, PiecesEndBeforeACharacterThatWouldBeSplit)
{
    // position and length count bytes, and next is the expected return value. A position past the
    // end comes back as the size of the text, 6 for a start at 9, so a loop over the pieces still
    // ends.
    struct Case
    {
        const char *name;
        QByteArray text;
        int position;
        int length;
        QByteArray piece;
        int next;
    };
    // Six bytes, with characters starting at 0, 1, 2 and 4. Three bytes from 0 would end on the
    // lead byte 88, so the piece is "ab" and the next one starts at 2.
    const QByteArray ab亜亜 = bytes({0x61, 0x62, 0x88, 0x9F, 0x88, 0x9F});
    const Case cases[] = {
        {"a lead byte last goes to the next piece", ab亜亜, 0, 3, "ab", 2},
        {"one double-byte character", ab亜亜, 2, 3, bytes({0x88, 0x9F}), 4},
        {"the rest at the end", ab亜亜, 4, 3, bytes({0x88, 0x9F}), 6},
        {"exactly to the end", ab亜亜, 2, 4, bytes({0x88, 0x9F, 0x88, 0x9F}), 6},
        {"at the end", ab亜亜, 6, 3, "", 6},
        {"past the end", ab亜亜, 9, 3, "", 6},
        {"a trail byte in the lead range ends the piece", bytes({0x61, 0x88, 0x9F, 0x62}), 0, 3,
         bytes({0x61, 0x88, 0x9F}), 3},
        {"a run of them", bytes({0x88, 0x9F, 0x88, 0x9F, 0x88, 0x9F, 0x61}), 0, 5, bytes({0x88, 0x9F, 0x88, 0x9F}), 4},
        {"half-width katakana are single bytes", bytes({0xB1, 0xB2, 0xB3, 0x61}), 0, 3, bytes({0xB1, 0xB2, 0xB3}), 3},
        {"a negative length copies nothing", "abc", 1, -2, "", 1},
        {"an empty text", "", 0, 250, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Old content has to be replaced even when the piece is empty.
        QByteArray piece = "old";
        EXPECT_EQ(TDrawBase::CopyAnsiPart(piece, c.text, c.position, c.length), c.next);
        EXPECT_EQ(piece, c.piece);
    }
}

// Pieces of 250 bytes as the DXF writer cuts them, over a text whose characters mix one and two bytes (表 is
// 95 5C, its trail byte a backslash); every piece decodes on its own and together they give the text back.
TEST(CopyAnsiPart, CuttingAMixedTextNeverSplitsACharacter)
{
    // The pattern repeats every four steps as a, 表, ｱ, 亜ｱ, which is 7 bytes, so 400 steps make 700
    // bytes. With a length of 250 the first cut falls at 249, because the 亜 there would reach 251.
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringView(u"a亜ｱ表").mid(i * 7 % 4, 1 + i % 2);
    zandrel::IconvEncoder encoder("CP932");
    QByteArray encoded;
    encoder.encode(text, encoded);
    ASSERT_EQ(encoder.invalidCount(), 0);

    // 2 is the shortest length that still holds a double-byte character.
    for (int length : {250, 7, 2}) {
        SCOPED_TRACE(length);
        QString joined;
        int position = 0;
        int pieces = 0;
        while (position < encoded.size()) {
            QByteArray piece;
            const int next = TDrawBase::CopyAnsiPart(piece, encoded, position, length);
            // A piece that takes nothing would keep this loop running for ever, so the test stops
            // here.
            ASSERT_GT(next, position);
            ASSERT_LE(piece.size(), length);
            // A new decoder for each piece: one kept across pieces could join a split character
            // again and hide the error. finish brings out a lead byte left waiting at the end.
            zandrel::IconvDecoder decoder("CP932");
            QString decoded;
            decoder.decode(piece, decoded);
            decoder.finish(decoded);
            ASSERT_EQ(decoder.invalidCount(), 0) << "piece at " << position;
            joined += decoded;
            position = next;
            ++pieces;
        }
        EXPECT_EQ(joined, text);
        EXPECT_GE(pieces, int(encoded.size()) / length);
    }
}

// 250 is even, so 125 characters fit exactly: four pieces take 1000 of the 1200 bytes and leave
// 200.
TEST(CopyAnsiPart, SixHundredDoubleByteCharactersMakeFourFullPiecesAndOneOf200)
{
    zandrel::IconvEncoder encoder("CP932");
    QByteArray encoded;
    encoder.encode(QString(600, u'亜'), encoded);
    QList<qsizetype> sizes;
    for (int position = 0; position < encoded.size();) {
        QByteArray piece;
        position = TDrawBase::CopyAnsiPart(piece, encoded, position, 250);
        sizes << piece.size();
    }
    EXPECT_EQ(sizes, (QList<qsizetype>{250, 250, 250, 250, 200}));
}
