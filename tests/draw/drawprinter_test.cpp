/*
 * Drives the printer back-end on real PDF printers and checks how coordinates in 0.01 mm become
 * device pixels. A document changes the geometry: before BeginDocument the printable size is the
 * whole sheet, afterwards it is the sheet less its margins, and the origin moves left by the left
 * margin. Tests that need a pen and a font open a drawing with beginLikeFacade inside the document
 * and close the two in reverse order. The last cases print two pages through the facade and run a
 * whole job that never opens.
 */
#include "draw/backendfactory.h"
#include "draw/drawif.h"
#include "draw/drawprinter.h"
#include "draw/printerhelper.h"

#include "drawtestsupport.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zandrel::draw {
namespace {

using grundora::test::beginLikeFacade;
using grundora::test::fontOf;

// Pages of a PDF file: its page objects.
int pdfPageCount(const QString &path)
{
    QFile file(path);
    // -1 tells a file that cannot be opened from one without page objects, which gives 0.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The [^s] leaves out the page tree's own /Type /Pages node, which would otherwise add to the
    // count.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

// An A4 portrait PDF printer at 1200 dpi with 5 mm left and right margins and none at the top and bottom.
class PdfPrinter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = grundora::test::outputFolder() + QStringLiteral("/printer-%1.pdf")
                                                    .arg(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A PDF left by an earlier run must not pass for this run's output.
        QFile::remove(path);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(5, 0, 5, 0), QPageLayout::Millimeter);
    }

    // The fixture owns the printer, and each back-end is a local of its test body, so the printer
    // outlives the back-end that refers to it.
    QPrinter printer{QPrinter::HighResolution};
    QString path;
};

TEST_F(PdfPrinter, BeforeADocumentTheSheetIsA4At1200Dpi)
{
    TDrawPrinter backend(printer);
    int width = 0;
    int height = 0;
    backend.GetPrintableSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(21000, 29700));
    // 1200 dots over the 2540 hundredths of a millimetre in an inch: pixels per coordinate unit.
    EXPECT_DOUBLE_EQ(backend.GetPrinterScale(), 0.47244094488188976);
    backend.UpdatePrinterScale();
    EXPECT_DOUBLE_EQ(backend.GetPrinterScale(), 1200 / 2540.0);
}

TEST_F(PdfPrinter, TheDocumentTakesMarginsPrintableSizeAndOrigin)
{
    TDrawPrinter backend(printer);
    backend.BeginDocument();
    int width = 0;
    int height = 0;
    backend.GetPrintableSize(width, height);
    // 21000 less 500 on each side. 5 mm is 236.2 pixels at this resolution, so a margin held in
    // whole pixels cannot give exactly 500, hence the tolerances.
    EXPECT_NEAR(width, 20000, 20);
    EXPECT_NEAR(height, 29700, 20);
    EXPECT_NEAR(backend.leftMargin(), 500, 10);
    EXPECT_EQ(backend.topMargin(), 0);
    EXPECT_EQ(backend.origin(), QPoint(-backend.leftMargin(), 0));
    // A point at the left margin prints at the printable area's left edge.
    EXPECT_EQ(backend.X(backend.leftMargin()), 0);
    int pixelsWide = 0;
    int pixelsHigh = 0;
    backend.GetPageSizePixels(pixelsWide, pixelsHigh);
    // 20000 x 0.47244 is 9448.8 pixels: this size too leaves out the margins.
    EXPECT_NEAR(pixelsWide, 9449, 10);
    // The margin still comes off a page origin set by the caller: x becomes about 1000 - 500 =
    // 500, while y stays 2000 because the top margin is 0.
    backend.SetPageOrigin(1000, 2000);
    EXPECT_EQ(backend.origin(), QPoint(1000 - backend.leftMargin(), 2000));
    backend.EndDocument();
}

TEST_F(PdfPrinter, FittingScalesALargeDrawingIntoThePrintableArea)
{
    TDrawPrinter backend(printer);
    backend.BeginDocument();
    const double full = backend.GetPrinterScale();
    int width = 0;
    int height = 0;
    backend.GetPrintableSize(width, height);
    // The width decides here: 0.995 x 20000 / 42000 is about 0.474, while the height alone would
    // allow 0.995. The smaller factor applies to both directions.
    backend.FitToPrintableArea(0, 0, 42000, 29700);
    const double f = 0.995 * width / 42000;
    EXPECT_DOUBLE_EQ(backend.scaleX(), f * full);
    EXPECT_DOUBLE_EQ(backend.GetPrinterScale(), f * full);
    // The drawing starts inside the left margin, so it is moved to the printable area's edge.
    EXPECT_EQ(backend.origin().x(), 0);
    // Resetting must undo the moved origin as well as the scale, or later pages would print
    // shifted by the margin.
    backend.ResetPrinterScale();
    EXPECT_DOUBLE_EQ(backend.GetPrinterScale(), full);
    EXPECT_EQ(backend.origin().x(), -backend.leftMargin());
    // This drawing already fits, so it is neither enlarged nor moved.
    backend.FitToPrintableArea(1000, 0, 15000, 20000);
    EXPECT_DOUBLE_EQ(backend.GetPrinterScale(), full);
    EXPECT_EQ(backend.origin().x(), -backend.leftMargin());
    backend.EndDocument();
}

TEST_F(PdfPrinter, PenWidthsAndFontHeightsScaleByTheYScale)
{
    TDrawPrinter backend(printer);
    backend.BeginDocument();
    beginLikeFacade(backend);
    backend.SetPenWidth(1);
    EXPECT_EQ(backend.penWidth(), 6); // trunc(13 x 1200 / 2540)
    backend.SetFont(fontOf(QStringLiteral("ＭＳ 明朝"), 352));
    EXPECT_EQ(backend.currentFont().height, 166);
    // 10 points are 352 units high, so this gives the same 166 pixels (352 x 0.47244 = 166.3,
    // truncated) as the height set above.
    backend.SetFontPoint(10);
    EXPECT_EQ(backend.currentFont().height, 166);
    // 2.0 mm of text measured in pixels comes back in 0.01 mm.
    backend.SetFont(fontOf(QStringLiteral("ＭＳ ゴシック"), 200));
    EXPECT_NEAR(backend.TextWidth(QStringLiteral("あい")), 400, 3);
    backend.EndDraw();
    backend.EndDocument();
}

TEST_F(PdfPrinter, ADashedPenKeepsItsWidthUntilChosenAgain)
{
    TDrawPrinter backend(printer);
    backend.BeginDocument();
    beginLikeFacade(backend);
    backend.SetPenStyle(PenDash, 100);
    const int dashedWidth = backend.activePen().width();
    // The new width index is remembered but the active dashed pen is left alone; the colour change
    // below makes the pen anew and only then takes up index 9, which weighs 200.
    backend.SetPenWidth(9);
    EXPECT_EQ(backend.activePen().width(), dashedWidth);
    backend.SetPenColor(0x0000FF);
    EXPECT_EQ(backend.activePen().width(), 94); // trunc(200 x 1200 / 2540)
    backend.EndDraw();
    backend.EndDocument();
}

TEST_F(PdfPrinter, ABezierEndsWhereALineToTheSamePointEnds)
{
    TDrawPrinter backend(printer);
    backend.MoveTo(1000, 1000);
    backend.BezierTo({QPoint(1500, 500), QPoint(2500, 500), QPoint(3001, 1003)});
    backend.LineTo(3001, 1003);
    const std::vector<QPoint> &points = backend.pendingPath().Points();
    // The start point, three curve points and the line's end. 3001 x 0.47244 is 1417.8, not a
    // whole pixel, so curve and line meet only if both convert coordinates by the same rounding.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[3], points[4]);
    EXPECT_EQ(points[4], QPoint(backend.X(3001), backend.Y(1003)));
}

TEST_F(PdfPrinter, ClipRegionsAreMadeInDevicePixels)
{
    TDrawPrinter backend(printer);
    backend.BeginDocument();
    const TClipRegion region = backend.CreateClipRegion(1000, 1000, 3000, 2000);
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(region->boundingRect().topLeft(), QPoint(backend.X(1000), backend.Y(1000)));
    backend.SelectClipRegion(region);
    backend.ClearClipRegion();
    backend.EndDocument();
}

TEST_F(PdfPrinter, TwoPagesGiveATwoPagePdf)
{
    TDrawIF facade(TargetPrinter, 0);
    // The facade's printer is the program's one; this test prints through it into its own file.
    QPrinter &current = CurrentPrinter();
    current.setOutputFormat(QPrinter::PdfFormat);
    current.setOutputFileName(path);
    facade.UpdatePrinterScale();
    facade.BeginDocument();
    facade.BeginDraw();
    facade.SetFont(fontOf(QStringLiteral("ＭＳ 明朝"), 1000));
    facade.TextOut(2000, 2000, 0, QStringLiteral("一頁目"));
    facade.Circle(5000, 5000, 30, true);
    facade.EndDraw();
    // The drawing on the first page is ended before the page changes, and the second page begins
    // its own.
    facade.NewPage();
    facade.BeginDraw();
    facade.TextOut(2000, 2000, 0, QStringLiteral("二頁目"));
    facade.EndDraw();
    facade.EndDocument();
    // The printer is shared by the whole program: with the name left in place, later jobs would
    // print into this test's file.
    current.setOutputFileName(QString());
    // Counted after EndDocument, since a PDF is complete only once its job has ended.
    EXPECT_EQ(pdfPageCount(path), 2);
}

// A job that cannot open (a PDF printer without a file) draws nothing and does not fail later calls.
TEST(PrinterWithoutJob, DrawsNothingWhenTheDocumentCannotOpen)
{
    QPrinter printer(QPrinter::HighResolution);
    // In this order: an empty file name turns the printer to the default queue, where there is one.
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::PdfFormat);
    TDrawPrinter backend(printer);
    backend.BeginDocument();
    beginLikeFacade(backend);
    backend.MoveTo(0, 0);
    backend.LineTo(100, 100);
    backend.StrokePath(false, true, true);
    backend.TextOut(0, 0, 0, QStringLiteral("あ"));
    backend.TextBox(0, 0, 100, 0, QStringLiteral("あ"));
    // The region is optional and is handed on unchecked, so selecting must cope with whatever
    // creating one gives without a job.
    backend.SelectClipRegion(backend.CreateClipRegion(0, 0, 10, 10));
    backend.NewPage();
    backend.EndDraw();
    backend.EndDocument();
    // The size is still the full sheet: margins are taken over only when a document really opens.
    int width = 0;
    int height = 0;
    backend.GetPrintableSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(21000, 29700));
}

} // namespace
} // namespace zandrel::draw
