/*
 * Pins the parts of a DXF drawing that surround its entities: the format of codes and numbers, the
 * sections and header variables each version number brings, and the lines that are filled in after
 * they were first written. The tests of whole drawings run TDrawDxf from BeginDraw onwards and
 * then read the result as a flat list in which group codes and values alternate. Values are
 * therefore found at fixed offsets from a variable or record name, so a line added to the header
 * or the viewport record shifts them. The fixture comparison goes through drawDxfCase instead.
 */
#include "draw/drawdxf.h"
#include "draw/drawif.h"
#include "dxftestsupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using grundora::test::DxfCase;
using grundora::test::dxfLines;
using zandrel::TDrawIF;
using zandrel::draw::TDrawDxf;

namespace {

// Codes are padded on the left to three characters and longer ones are not cut: 1071 keeps its
// four digits. The tests below that look for code lines, such as " 41", rely on this padding.
TEST(DrawDxfFrame, GroupCodesAreRightAlignedInThreeCharacters)
{
    const std::pair<int, const char *> rows[] = {{0, "  0"},   {9, "  9"},   {10, " 10"},    {99, " 99"},
                                                 {100, "100"}, {370, "370"}, {1071, "1071"}, {1200, "1200"}};
    for (const auto &[code, text] : rows)
        EXPECT_EQ(TDrawDxf::GroupCodeText(code), QString::fromLatin1(text)) << code;
}

// The text is value * scale / 100000, so 1 at scale 100 is 100 / 100000 = 0.00100.
TEST(DrawDxfFrame, CoordinatesAreMetresWithFiveDecimals)
{
    struct Row
    {
        int scale;
        // 64 bits wide: the smallest int at scale 100 is -214748364800 before the division, and
        // 4294967294 does not fit an int even at scale 1.
        std::int64_t value;
        const char *text;
    };
    // The values just below zero guard the sign: -250 has the whole part 0, which carries no minus
    // of its own.
    const Row rows[] = {
        {1, 0, "0.00000"},        {1, 12345, "0.12345"},       {1, 1234567, "12.34567"},
        {1, -250, "-0.00250"},    {1, 100000, "1.00000"},      {1, -1, "-0.00001"},
        {1, 99999, "0.99999"},    {1, -100000, "-1.00000"},    {100, 1, "0.00100"},
        {100, -2147483647 - 1, "-2147483.64800"}, {1, 4294967294, "42949.67294"},
    };
    for (const Row &row : rows) {
        TDrawDxf dxf(13);
        dxf.SetScale(row.scale);
        EXPECT_EQ(dxf.CoordText(row.value), QString::fromLatin1(row.text)) << row.value << " at " << row.scale;
    }
    EXPECT_EQ(TDrawDxf(13).CoordText(1), QStringLiteral("0.00100")) << "a new back-end has scale 100";
}

// Trailing zeros go, but one decimal stays (2.0). A value that rounds to nothing at ten decimals
// is "0.0", without a minus even for -1e-12.
TEST(DrawDxfFrame, RealNumbersKeepAtMostTenDecimals)
{
    const std::pair<double, const char *> rows[] = {
        {2.0, "2.0"},   {0.5, "0.5"},   {1e-12, "0.0"},          {1.0 / 3, "0.3333333333"},
        {1.5, "1.5"},   {-0.25, "-0.25"}, {-1e-12, "0.0"},       {12345.6789, "12345.6789"},
    };
    for (const auto &[value, text] : rows)
        EXPECT_EQ(TDrawDxf::RealText(value), QString::fromLatin1(text)) << value;
}

// A fixture that cannot be opened reads as empty, so a missing file shows up as a failed
// comparison.
QByteArray fixture(const QString &name)
{
    QFile file(QDir(QStringLiteral(GRUNDORA_TEST_DATA_DIR)).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The constant sections (header, classes, full and short tables, blocks, objects) of an empty drawing, byte for
// byte. GRUNDORA_REGENERATE_FIXTURES=1 writes the fixtures anew instead; read the difference before keeping it.
TEST(DrawDxfFrame, EmptyDrawingsMatchTheirFixtures)
{
    for (const int version : {12, 13, 14}) {
        const QString name = QStringLiteral("empty_v%1").arg(version);
        SCOPED_TRACE(name.toStdString());
        const QByteArray written = grundora::test::drawDxfCase({"", version, [](TDrawIF &) {}, {}, {}});
        const QString fixtureName = name + QStringLiteral(".dxf");
        // An unset or non-numeric variable reads as 0, so an ordinary run compares and leaves the
        // fixtures alone.
        if (qEnvironmentVariableIntValue("GRUNDORA_REGENERATE_FIXTURES") == 1) {
            QFile out(QDir(QStringLiteral(GRUNDORA_TEST_DATA_DIR)).filePath(fixtureName));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(written);
            // Skips the comparison, which would only set the text against itself; leaving the
            // block also closes the file.
            continue;
        }
        EXPECT_EQ(written, fixture(fixtureName));
    }
}

TEST(DrawDxfFrame, VersionsChooseTheirTextsAndSections)
{
    struct Row
    {
        int version;
        const char *acadVersion;
        const char *codePage;
        // Also decides whether $MEASUREMENT and $INSUNITS are expected.
        bool handSeed;
        bool classes;
        // Stands for the OBJECTS section too: the two come and go together.
        bool blocks;
    };
    // 16 and 11 show that the version text and the sections are chosen separately: both are given
    // AC1012, yet 16 has the sections of 14 and later, while 11 has none of the optional ones.
    const Row rows[] = {
        {12, "AC1009", "ANSI_932", false, false, false},  {13, "AC1012", "ANSI_932", true, false, true},
        {14, "AC1014", "ANSI_932", true, true, true},   {15, "AC1015", "ANSI_932", true, true, true},
        {18, "AC1018", "ANSI_932", true, true, true},   {16, "AC1012", "ANSI_932", true, true, true},
        {11, "AC1012", "ANSI_932", false, false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.version);
        TDrawDxf dxf(row.version);
        dxf.BeginDraw();
        dxf.EndDraw();
        const QStringList lines = dxfLines(dxf);
        // Lines count from 0 with codes on even and values on odd positions, so 6 and 7 are one
        // pair, and so are 10 and 11.
        EXPECT_EQ(lines.mid(6, 2), QStringList({QStringLiteral("  1"), QString::fromLatin1(row.acadVersion)}));
        EXPECT_EQ(lines.mid(10, 2), QStringList({QStringLiteral("  3"), QString::fromLatin1(row.codePage)}));
        EXPECT_EQ(lines.contains(QStringLiteral("$HANDSEED")), row.handSeed);
        EXPECT_EQ(lines.contains(QStringLiteral("$MEASUREMENT")), row.handSeed);
        // Metric, coordinates in metres.
        const qsizetype units = lines.indexOf(QStringLiteral("$INSUNITS"));
        EXPECT_EQ(units >= 0, row.handSeed);
        // Without this guard a missing variable, at index -1, would have the first two lines of
        // the drawing compared instead.
        if (units >= 0) {
            EXPECT_EQ(lines.mid(units + 1, 2), QStringList({QStringLiteral(" 70"), QStringLiteral("6")}));
        }
        EXPECT_EQ(lines.contains(QStringLiteral("CLASSES")), row.classes);
        EXPECT_EQ(lines.contains(QStringLiteral("BLOCKS")), row.blocks);
        EXPECT_EQ(lines.contains(QStringLiteral("OBJECTS")), row.blocks);
        EXPECT_EQ(lines.contains(QStringLiteral("AcDbSymbolTableRecord")), row.version != 12)
            << "100 dropped only at 12";
        EXPECT_EQ(lines.last(), QStringLiteral("EOF"));
    }
}

// Handles run on through tables, blocks, entities and objects; $HANDSEED is 16 above the last one, and reads
// "1884" until EndDraw.
TEST(DrawDxfFrame, TheHandleSeedFollowsTheLastHandle)
{
    TDrawDxf dxf(13);
    dxf.SetScale(1);
    dxf.BeginDraw();
    // The position of the value; the variable's name stands two lines earlier, with the group code
    // between them.
    const qsizetype seed = 15;
    EXPECT_EQ(dxf.lines().at(seed - 2), QStringLiteral("$HANDSEED"));
    EXPECT_EQ(dxf.lines().at(seed), QStringLiteral("1884"));
    // Each fill writes one SOLID and takes one handle: 0xA1 + 199 = 0x168 for the last.
    for (int i = 0; i < 200; ++i)
        dxf.FillRect(TRect{0, 0, 1, 1});
    // Saving in the middle of a drawing writes the lines as they stand and finishes nothing, so
    // the file must still show the provisional seed.
    const QString saved = grundora::test::dxfOutputPath(QStringLiteral("before_end_draw"));
    ASSERT_TRUE(dxf.SaveToFile(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList before = dxfLines(file.readAll());
    EXPECT_EQ(before[seed], QStringLiteral("1884"));
    // Version 13 has no CLASSES, so the three closed sections are HEADER, TABLES and BLOCKS.
    EXPECT_EQ(before.count(QStringLiteral("ENDSEC")), 3) << "ENTITIES still open";
    EXPECT_FALSE(before.contains(QStringLiteral("OBJECTS")));
    EXPECT_NE(before.last(), QStringLiteral("EOF"));

    dxf.EndDraw();
    // Entities A1 to 168, objects 169 to 170: the seed is 0x170 + 16.
    EXPECT_EQ(dxf.lines().at(seed), QStringLiteral("180"));
}

TEST(DrawDxfFrame, LimitsSetTheHeaderAndTheActiveViewport)
{
    TDrawDxf dxf(13);
    dxf.SetScale(1);
    dxf.SetLimits(0, 0, 100, 100); // nothing written yet: nothing to set
    dxf.BeginDraw();
    dxf.EndDraw();
    const qsizetype limits = dxfLines(dxf).indexOf(QStringLiteral("$LIMMIN")) + 2;
    // The record's name comes eight lines after its type, so stepping back lands on "VPORT", which
    // the next line confirms.
    const qsizetype viewport = dxfLines(dxf).indexOf(QStringLiteral("*ACTIVE")) - 8;
    ASSERT_EQ(dxf.lines().at(viewport), QStringLiteral("VPORT"));
    // Reads $LIMMIN x and y, $LIMMAX x and y, then the view's centre x, centre y and height. The
    // positions are taken once and reused after each SetLimits, which works only because the
    // values are replaced in place.
    auto values = [&] {
        QStringList v;
        for (qsizetype at : {limits, limits + 2, limits + 6, limits + 8, viewport + 20, viewport + 22, viewport + 48})
            v.append(dxf.lines().at(at));
        return v.join(QLatin1Char(' '));
    };
    // The header's defaults: the call made before BeginDraw left no trace.
    EXPECT_EQ(values(), QStringLiteral("0.0 -100.0 100.0 0.0 -0.115032717754 -18.832381270578 50.52980390625"));
    // The code after the height, which pins offset 48 to the value just ahead of group 41.
    EXPECT_EQ(dxf.lines().at(viewport + 49), QStringLiteral(" 41"));

    // Taller than wide: the view height is 1.1 times the height.
    dxf.SetLimits(0, 29700, 21000, 0);
    // The first point is the lower left with y downwards, so 29700 becomes -0.29700. The centre is
    // (10500, -14850) and the height 29700 * 1.1 = 32670.
    EXPECT_EQ(values(), QStringLiteral("0.00000 -0.29700 0.21000 0.00000 0.10500 -0.14850 0.32670"));
    // Wider than tall, after EndDraw too, with the halves truncated toward zero.
    dxf.SetLimits(-3, 0, 40000, -1001);
    // The width is 40000 + 3 = 40003, and 40003 * 1.1 = 44003.3 gives 0.44003. The centre x is
    // 39997 / 2 = 19998.5, cut to 19998; y is -1001 / 2, cut to -500 and written as 0.00500.
    EXPECT_EQ(values(), QStringLiteral("-0.00003 0.00000 0.40000 0.01001 0.19998 0.00500 0.44003"));
}

TEST(DrawDxfFrame, Version12HasLimitsButNoViewportToSet)
{
    TDrawDxf dxf(12);
    dxf.SetScale(1);
    dxf.BeginDraw();
    // An unchanged count shows that SetLimits replaced header lines and added no viewport.
    const qsizetype count = dxf.lines().count();
    dxf.SetLimits(0, 29700, 21000, 0);
    EXPECT_EQ(dxf.lines().count(), count);
    const QStringList lines = dxfLines(dxf);
    // Four lines past the name is the y of the point: code, x, code, y.
    EXPECT_EQ(lines[lines.indexOf(QStringLiteral("$LIMMIN")) + 4], QStringLiteral("-0.29700"));
    EXPECT_FALSE(lines.contains(QStringLiteral("VPORT")));
}

// BeginDraw starts again from nothing: the same drawing twice gives the same text, the layers added meanwhile
// dropped.
TEST(DrawDxfFrame, EveryDrawingStartsAfresh)
{
    TDrawDxf dxf(13);
    auto draw = [&] {
        dxf.BeginDraw();
        dxf.MoveTo(0, 0);
        dxf.DrawPicture(0, 0, 10, 10, nullptr, 1, 1, QStringLiteral("p.png"));
        dxf.EndDraw();
        return dxfLines(dxf);
    };
    const QStringList first = draw();
    dxf.AddLayer({QStringLiteral("extra"), 2, 0});
    dxf.SelectLayer(QStringLiteral("extra"));
    // The added layer was also the selected one, so equal texts show that both the layer list and
    // the selection are reset.
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(first.count(QStringLiteral("IMAGEDEF")), 1) << "the picture of the first drawing is not kept";
}

} // namespace
