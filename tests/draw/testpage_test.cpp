#include "draw/backendfactory.h"
#include "draw/displaylist.h"
#include "draw/drawif.h"
#include "draw/metafileexport.h"
#include "draw/printerhelper.h"

#include "drawtestsupport.h"

#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

namespace zandrel {
namespace {

// One A5 landscape page with what a chart uses: Japanese text across and down a column, dashed pens and a filled
// outline with a curve, drawn the same way on every page target; the printed page is clipped above its bottom
// strip. The files it writes are for looking at.
void drawTestPage(TDrawIF &facade)
{
    facade.SetPageSize(21000, 14800);
    facade.BeginDraw();
    facade.SetFont(grundora::test::fontOf(QStringLiteral("ＭＳ ゴシック"), 700));
    facade.TextOut(1000, 800, 1 | 8, QStringLiteral("柱状図 ボーリング No.1 (横書き)"));
    facade.SetFont(grundora::test::fontOf(QStringLiteral("ＭＳ 明朝"), 500));
    facade.TextOut(1000, 1800, 1 | 8, QStringLiteral("標準貫入試験 N値 12.5 — 粘土質シルト"));

    facade.SetFont(grundora::test::fontOf(QStringLiteral("@ＭＳ 明朝"), 600));
    facade.TextOut(19500, 1000, 4 | 8, QStringLiteral("縦書きの土質名 GL-3.5m"));

    const int styles[] = {PenSolid, PenDash, PenDot, PenDashDot};
    for (int i = 0; i < 4; ++i) {
        facade.SetPenStyle(styles[i], 100);
        facade.SetPenWidth(3 + i);
        facade.HLine(1000, 3200 + i * 600, 8000);
    }
    facade.SetPenStyle(PenSolid, 100);

    facade.SetPenWidth(5);
    facade.SetPenColor(0x800000);
    facade.SetFillColor(0x80C0FF);
    facade.MoveTo(1000, 13500);
    facade.LineTo(1000, 6500);
    facade.BezierTo(3000, 5500, 6000, 8500, 9000, 6500);
    facade.LineTo(9000, 13500);
    facade.FlushPath(true, true, true);

    facade.SetPenColor(0x008000);
    facade.SetPenWidth(4);
    facade.Rectangle(10000, 6500, 7000, 7000, false);
    facade.SetFillColor(0xFFE0C0);
    for (int i = 0; i < 6; ++i)
        facade.Circle(10500 + i * 1300, 9000 + (i % 2) * 1500, 40 + i * 300, i % 2 == 0);
    facade.SetFont(grundora::test::fontOf(QStringLiteral("ＭＳ ゴシック"), 450));
    facade.SetFontColor(0x0000C0);
    facade.TextOut(13500, 13000, 2 | 32, QStringLiteral("中央・下揃え"));
    facade.EndDraw();
}

TEST(TestPage, RendersToAPictureAndAnImage)
{
    TDrawIF facade(draw::TargetMetafile, 0);
    drawTestPage(facade);
    const draw::TDisplayList *picture = facade.GetMetafile();
    ASSERT_NE(picture, nullptr);
    const QImage image = draw::metafileToImage(*picture, 150);
    ASSERT_EQ(image.size(), QSize(1240, 874));
    EXPECT_TRUE(image.save(grundora::test::outputFolder() + QStringLiteral("/testpage.png")));
    // Ink in the title line, the vertical column, the dashed lines and the filled outline.
    EXPECT_FALSE(grundora::test::inkBounds(image, QRect(59, 47, 500, 40)).isNull());
    EXPECT_FALSE(grundora::test::inkBounds(image, QRect(1100, 59, 40, 300)).isNull());
    EXPECT_FALSE(grundora::test::inkBounds(image, QRect(59, 180, 470, 120)).isNull());
    EXPECT_TRUE(grundora::test::isColor(image, 300, 650, QColor(0xFF, 0xC0, 0x80)));
}

TEST(TestPage, PrintsToAPdfClippedAboveTheBottomStrip)
{
    TDrawIF facade(draw::TargetPrinter, 0);
    QPrinter &printer = draw::CurrentPrinter();
    const QString path = grundora::test::outputFolder() + QStringLiteral("/testpage.pdf");
    QFile::remove(path);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    draw::SetPrinterPaper(11, false); // A5 landscape
    facade.UpdatePrinterScale();
    facade.BeginDocument();
    const draw::TClipRegion region = facade.CreateClipRegion(0, 0, 21000, 11500);
    facade.SelectClipRegion(region);
    drawTestPage(facade);
    facade.ClearClipRegion();
    facade.EndDocument();
    printer.setOutputFileName(QString());
    draw::SetPrinterPaper(9, true);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

} // namespace
} // namespace zandrel
