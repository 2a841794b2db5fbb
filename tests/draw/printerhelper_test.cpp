/*
 * Checks the conversion between printer dots and hundredths of a millimetre, and the paper
 * settings of a QPrinter. The first tests feed plain device mode values to ComputePrinterScale and
 * PaperSizeOf and need no printer. The fixture sets paper by code on a PDF printer of its own and
 * reads the size back. The last tests work on the one printer that CurrentPrinter shares among its
 * callers.
 */
#include "draw/printerhelper.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

namespace zandrel::draw {
namespace {

TEST(PrinterScale, WithoutSheetExtentComesFromTheResolution)
{
    // The scale is dots per hundredth of a millimetre: an inch has 2540 of them, so 600 dots an
    // inch give 600 / 2540 = 0.236. Without a positive quality, 1200 is taken.
    const struct
    {
        const char *name;
        TPrinterDeviceMode mode;
        double x;
        // y follows the quality unless the mode claims its own y resolution; that flag without a
        // value leads to 1200, not back to the quality.
        double y;
    } cases[] = {
        {"nothing_named", {}, 1200 / 2540.0, 1200 / 2540.0},
        {"quality_alone", {.printQuality = 600}, 600 / 2540.0, 600 / 2540.0},
        {"own_y_resolution", {.printQuality = 600, .hasYResolution = true, .yResolution = 300}, 600 / 2540.0,
         300 / 2540.0},
        {"y_flag_without_value", {.printQuality = 600, .hasYResolution = true}, 600 / 2540.0, 1200 / 2540.0},
        {"negative_quality", {.printQuality = -3}, 1200 / 2540.0, 1200 / 2540.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TPrinterScale scale = ComputePrinterScale(c.mode, 4760, 6800);
        EXPECT_DOUBLE_EQ(scale.x, c.x);
        EXPECT_DOUBLE_EQ(scale.y, c.y);
    }
}

TEST(PrinterScale, WithSheetExtentMapsTheSheetOntoThePrintableArea)
{
    // The sheet is given in tenths of a millimetre, so 2100 becomes 21000 hundredths, and 4760
    // dots over that width give 0.227.
    TPrinterDeviceMode a4{.hasPaperExtent = true, .paperWidth = 2100, .paperLength = 2970};
    TPrinterScale scale = ComputePrinterScale(a4, 4760, 6800);
    EXPECT_DOUBLE_EQ(scale.x, 4760 / 21000.0);
    EXPECT_DOUBLE_EQ(scale.y, 6800 / 29700.0);
    // Landscape swaps the sides of the sheet but not those of the area, which the caller passes
    // already turned, 6800 wide.
    a4.landscape = true;
    scale = ComputePrinterScale(a4, 6800, 4760);
    EXPECT_DOUBLE_EQ(scale.x, 6800 / 29700.0);
    EXPECT_DOUBLE_EQ(scale.y, 4760 / 21000.0);
}

TEST(PrinterScale, ASheetWithoutExtentKeepsTheResolutionScale)
{
    // The flag alone brings no lengths to divide by, so the default of 1200 dots an inch applies.
    const TPrinterScale scale = ComputePrinterScale({.hasPaperExtent = true}, 4760, 6800);
    EXPECT_DOUBLE_EQ(scale.x, 1200 / 2540.0);
}

TEST(PaperSize, IsTheSheetInItsOrientationOrThePrintableAreaByResolution)
{
    TPrinterDeviceMode a4{.hasPaperExtent = true, .paperWidth = 2100, .paperLength = 2970};
    int width = 0;
    int height = 0;
    // The area of 0 x 0 shows that a sheet with its own extent does not depend on it.
    PaperSizeOf(a4, 0, 0, width, height);
    EXPECT_EQ(QSize(width, height), QSize(21000, 29700));
    a4.landscape = true;
    PaperSizeOf(a4, 0, 0, width, height);
    EXPECT_EQ(QSize(width, height), QSize(29700, 21000));
    // 4760 * 2540 / 600 = 20150.67 and 6800 * 2540 / 600 = 28786.67; the fractions are cut off,
    // not rounded.
    PaperSizeOf({.printQuality = 600}, 4760, 6800, width, height);
    EXPECT_EQ(QSize(width, height), QSize(20150, 28786));
}

class PdfPrinterPaper : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // PDF output needs no print queue, so the fixture does not depend on an installed printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        // With no margins the printable area is the whole sheet, which the expected sizes rely on.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }

    QSize paperSize()
    {
        int width = 0;
        int height = 0;
        GetPrinterPaperSize(printer, width, height);
        return QSize(width, height);
    }

    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PdfPrinterPaper, PaperCodesChooseTheSheetAndTheOrientation)
{
    // The last argument is true for portrait and false for landscape.
    SetPrinterPaper(printer, 8, true);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    // A standard sheet is known by its code, so its size is the printable area by resolution.
    EXPECT_NEAR(paperSize().width(), 29700, 10);
    // Qt keeps A3 as 842 x 1191 points; 1191 * 2540 / 72 = 42016 is outside a tolerance of 10 but
    // inside 20.
    EXPECT_NEAR(paperSize().height(), 42000, 20);
    SetPrinterPaper(printer, 9, false);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_NEAR(paperSize().width(), 29700, 10);
    EXPECT_NEAR(paperSize().height(), 21000, 10);
    // Code 12 means the JIS B4 sheet of 257 x 364 mm, not the ISO one of 250 x 353 mm.
    SetPrinterPaper(printer, 12, true);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::JisB4);
}

TEST_F(PdfPrinterPaper, AnUnknownCodeChangesOnlyTheOrientation)
{
    SetPrinterPaper(printer, 9, true);
    // The A4 set just before has to survive a code that names no sheet, while false still turns
    // it.
    SetPrinterPaper(printer, 999, false);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PdfPrinterPaper, ACustomSheetReportsItsOwnExtent)
{
    // ExactMatch keeps Qt from taking a standard sheet of nearly the same size, which would give
    // an id other than Custom.
    printer.setPageSize(QPageSize(QSizeF(300, 400), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    ASSERT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Custom);
    EXPECT_EQ(paperSize(), QSize(30000, 40000));
    printer.setPageOrientation(QPageLayout::Landscape);
    EXPECT_EQ(paperSize(), QSize(40000, 30000));
}

TEST(CurrentPrinter, IsOneHighResolutionPrinter)
{
    EXPECT_EQ(&CurrentPrinter(), &CurrentPrinter());
    EXPECT_EQ(CurrentPrinter().resolution(), 1200);
}

TEST(CurrentPrinter, StartsOnTheWholeA4PortraitSheet)
{
    const QPageLayout layout = CurrentPrinter().pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(CurrentPrinter().fullPage());
    EXPECT_EQ(layout.margins(), QMarginsF());
    // The page is the sheet: the paper size read back is A4 as Qt keeps it, in whole points (595 x 842 pt).
    int width = 0;
    int height = 0;
    GetPrinterPaperSize(width, height);
    // 595 points are 20990 hundredths of a millimetre and 842 points are 29704, both within 12 of
    // the nominal size.
    EXPECT_NEAR(width, 21000, 12);
    EXPECT_NEAR(height, 29700, 12);
}

// Writing a PDF and going back to the default queue (where there is one) hands the printer's settings to another
// engine and back, in an order that changes from run to run; the program's printer still prints on the whole sheet.
TEST(CurrentPrinter, KeepsTheWholeSheetAfterWritingAPdf)
{
    QPrinter &printer = CurrentPrinter();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("grundora-unused.pdf")));
        printer.setOutputFileName(QString());
        // Asked for again through CurrentPrinter, so the checks see what a caller gets after the
        // switch.
        const QPageLayout layout = CurrentPrinter().pageLayout();
        EXPECT_TRUE(CurrentPrinter().fullPage());
        EXPECT_EQ(layout.margins(), QMarginsF());
        EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
        int width = 0;
        int height = 0;
        GetPrinterPaperSize(width, height);
        EXPECT_NEAR(width, 21000, 12);
        EXPECT_NEAR(height, 29700, 12);
    }
}

} // namespace
} // namespace zandrel::draw
