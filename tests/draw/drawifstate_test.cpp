/*
 * Drives the drawing facade through its setters and checks both sides of it: what its getters
 * answer and what reaches the back-end. The facade keeps font, pen and fill values as the caller
 * gave them, and converts sizes only on the way down, by 100 for target 3 at scale 100 and by 1
 * for a page target. Layers and the back-end flag are held by the back-end alone. The fixture's
 * calls() hands out the records made since it was last asked, so the order of the comparisons
 * matters.
 */
#include "facadetest.h"

#include <gtest/gtest.h>

using grundora::test::fontArguments;
using zandrel::TDrawIF;
using zandrel::TFontSet;

using DrawFacadeState = FacadeTest;

TEST_F(DrawFacadeState, FontPointsReachTheBackendAsWholeDeviceUnits)
{
    auto page = facade(2, 100);
    page->SetFontPoint(10.5);
    // The scale of 100 plays no part on a page target; the back-end gets 10.5 cut to 10 while the
    // facade still answers 10.5.
    EXPECT_EQ(calls(), QStringList{"SetFontPoint(10)"});
    EXPECT_EQ(page->GetFontPoint(), 10.5);
    // A height is in hundredths of a millimetre: 10.5 x 2540 / 72 = 370.4, cut to 370.
    EXPECT_EQ(page->GetFontHeight(), 370);

    auto dxf = facade(3, 100);
    dxf->SetFontPoint(10.5);
    // Multiplied before it is cut: 10.5 x 100 = 1050, so the half point survives here.
    EXPECT_EQ(calls(), QStringList{"SetFontPoint(1050)"});
    EXPECT_EQ(dxf->GetFontHeight(), 370);
}

TEST_F(DrawFacadeState, HeightsAreMultipliedOnTheWayWhileTheFacadeKeepsItsOwn)
{
    auto dxf = facade(3, 100);
    dxf->SetFontHeight(352);
    EXPECT_EQ(dxf->GetFontHeight(), 352);
    EXPECT_EQ(dxf->GetFontPoint(), 10.0);

    TFontSet font;
    font.SetPoint(10.5);
    dxf->SetFont(font);
    EXPECT_EQ(dxf->GetFontHeight(), 370);
    EXPECT_EQ(dxf->GetFontPoint(), 10.5);
    TFontSet sent = font;
    // The expected copy is built as the facade builds it, 370 x 100, with SetHeight also renewing
    // the point size.
    sent.SetHeight(37000);
    EXPECT_EQ(calls(), (QStringList{"SetFontHeight(35200)", "SetFont(" + fontArguments(sent) + ")"}));

    // On a page target the copy's point size still follows from its height.
    auto page = facade(2, 100);
    page->SetFont(TFontSet());
    TFontSet pageSent;
    // A default TFontSet pairs height 310 with 10.5 points. The copy sent down takes its size from
    // the height, 310 x 72 / 2540 = 8.79, rounded to 8.8, but the facade's own font keeps 10.5.
    pageSent.SetHeight(310);
    EXPECT_EQ(calls(), QStringList{"SetFont(" + fontArguments(pageSent) + ")"});
    EXPECT_EQ(pageSent.point.AsDouble(), 8.8);
    EXPECT_EQ(page->GetFontPoint(), 10.5);
}

TEST_F(DrawFacadeState, FontFieldsAreKeptAndPassedOn)
{
    auto draw = facade(2, 1);
    draw->SetFontAngle(90);
    draw->SetStandardFont(3);
    EXPECT_EQ(draw->GetStandardFont(), 3);
    EXPECT_EQ(draw->GetFontAngle(), 90) << "the standard font leaves the angle";
    // The second argument replaces the standard font number along with the face.
    draw->SetFontFace(QStringLiteral("@ＭＳ ゴシック"), 4);
    EXPECT_EQ(draw->GetStandardFont(), 4);
    draw->SetFontWidthRatio(80);
    draw->SetFontColor(0x0000FF);
    draw->SetFontStyle(true, false, true);
    EXPECT_EQ(draw->GetFontWidthRatio(), 80);
    EXPECT_EQ(draw->GetFontColor(), 0x0000FF);
    // Each flag starts as the opposite of the expected value, so a getter that left one unwritten
    // would fail.
    bool bold = false, italic = true, underline = false;
    draw->GetFontStyle(bold, italic, underline);
    EXPECT_TRUE(bold && !italic && underline);
    EXPECT_EQ(calls(), (QStringList{"SetFontAngle(90)", "SetStandardFont(3)", "SetFontFace(\"@ＭＳ ゴシック\", 4)",
                                    "SetFontWidthRatio(80)", "SetFontColor(0x0000FF)",
                                    "SetFontStyle(true, false, true)"}));
}

TEST_F(DrawFacadeState, PenAndFillAreKeptAndDefaultsRestored)
{
    auto draw = facade(2, 1);
    draw->SetPenWidth(4);
    draw->SetPenColor(0x00FF00);
    draw->SetPenStyle(2, 100);
    EXPECT_EQ(draw->GetPenWidth(), 4);
    EXPECT_EQ(draw->GetPenColor(), 0x00FF00);
    EXPECT_EQ(draw->GetPenStyle(), 2);

    zandrel::TPenSet pen;
    pen.widthIndex = 9;
    pen.color = 0x123456;
    pen.style = 3;
    // Setting a default makes no back-end call; the list below goes straight from SetPenStyle to
    // SetFillColor.
    draw->SetDefaultPen(pen);
    draw->SetDefaultFillColor(0x0000FF);
    EXPECT_EQ(draw->GetPenWidth(), 4) << "a default is not current";
    draw->SetFillColor(0xABCDEF);
    EXPECT_EQ(draw->GetFillColor(), 0xABCDEF);
    draw->RestoreDefaultPenAndFill();
    EXPECT_EQ(draw->GetPenWidth(), 9);
    EXPECT_EQ(draw->GetPenStyle(), 3);
    EXPECT_EQ(draw->GetFillColor(), 0x0000FF);

    TFontSet font;
    font.angle = 45;
    draw->SetDefaultFont(font);
    // Sends pen and fill once more and then the font, which is why that pair stands twice in the
    // list.
    draw->RestoreDefaults();
    EXPECT_EQ(draw->GetFontAngle(), 45);
    TFontSet sent = font;
    // The height does not change at scale 1, but SetHeight works the point size out again, as the
    // facade does for the copy it sends.
    sent.SetHeight(font.height);
    EXPECT_EQ(calls(), (QStringList{"SetPenWidth(4)", "SetPenColor(0x00FF00)", "SetPenStyle(2, 100)",
                                    "SetFillColor(0xABCDEF)", "SetPen(9, 0x123456, 3, 100)", "SetFillColor(0x0000FF)",
                                    "SetPen(9, 0x123456, 3, 100)", "SetFillColor(0x0000FF)",
                                    "SetFont(" + fontArguments(sent) + ")"}));
}

TEST_F(DrawFacadeState, LayersGoToTheBackendUnconverted)
{
    auto draw = facade(3, 100);
    EXPECT_EQ(draw->GetCurrentLayer(), nullptr);
    draw->AddLayer({QStringLiteral("柱状図"), 5, 0x0000FF});
    draw->SelectLayer(QStringLiteral("柱状図"));
    ASSERT_NE(draw->GetCurrentLayer(), nullptr);
    EXPECT_EQ(draw->GetCurrentLayer()->penWidthIndex, 5);
    // The same pointer, not an equal layer: the facade keeps no copy, so the pointer is only good
    // while the back-end holds that layer.
    EXPECT_EQ(draw->GetCurrentLayer(), backends.current()->GetCurrentLayer());
    draw->ClearLayers();
    EXPECT_EQ(draw->GetCurrentLayer(), nullptr);
}

TEST_F(DrawFacadeState, TheBackendFlagLivesInTheBackend)
{
    auto draw = facade(2, 1);
    EXPECT_FALSE(draw->GetBackendFlag());
    draw->SetBackendFlag(true);
    EXPECT_TRUE(draw->GetBackendFlag());
    EXPECT_TRUE(backends.current()->GetBackendFlag());
    // Changing the target replaces the back-end, and the flag goes with the old one.
    draw->SetTarget(1, 0);
    EXPECT_FALSE(draw->GetBackendFlag()) << "a new back-end starts without it";
}

TEST_F(DrawFacadeState, PrinterOperationsAndSavingAreForwardedUnchanged)
{
    auto draw = facade(4, 100);
    // A non-zero origin shows that SetPageOrigin and the clip region are not shifted by it.
    // Setting it makes no record of its own.
    draw->SetOrigin(10, 10);
    draw->UpdatePrinterScale();
    draw->BeginDocument();
    draw->SetPageOrigin(100, 200);
    const zandrel::draw::TClipRegion region = draw->CreateClipRegion(1, 2, 3, 4);
    draw->SelectClipRegion(region);
    draw->ClearClipRegion();
    draw->SetPrinterFlag(true);
    draw->NewPage();
    draw->FitToPrintableArea(0, 0, 42000, 29700);
    draw->ResetPrinterScale();
    draw->EndDocument();
    EXPECT_FALSE(region.has_value());
    EXPECT_EQ(draw->GetPrinterScale(), 0.0);
    // Starting at -1 proves that the zeros were written by the call.
    int width = -1, height = -1;
    draw->GetPageSizePixels(width, height);
    EXPECT_EQ(QSize(width, height), QSize(0, 0));
    draw->GetPrintableSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(0, 0));
    EXPECT_TRUE(draw->SaveToFile(QStringLiteral("chart.dxf")));
    EXPECT_EQ(calls(),
              (QStringList{"UpdatePrinterScale()", "BeginDocument()", "SetPageOrigin(100, 200)",
                           "CreateClipRegion(1, 2, 3, 4)", "SelectClipRegion(no region)", "ClearClipRegion()",
                           "SetPrinterFlag(true)", "NewPage()", "FitToPrintableArea(0, 0, 42000, 29700)",
                           "ResetPrinterScale()", "EndDocument()", "GetPrinterScale()", "GetPageSizePixels()",
                           "GetPrintableSize()", "SaveToFile(\"chart.dxf\")"}));
}

TEST_F(DrawFacadeState, NoPictureWithoutAPictureBackend)
{
    auto draw = facade(2, 1);
    EXPECT_EQ(draw->GetMetafile(), nullptr);
    EXPECT_EQ(draw->GetBitmap(), nullptr);
    // Target number 2 is not enough to copy: with no picture to offer, the call ends without
    // reaching the back-end.
    draw->CopyToClipboard(true, 96);
    EXPECT_TRUE(calls().isEmpty());
}
