#include "draw/backendfactory.h"
#include "draw/drawdisp.h"
#include "draw/drawif.h"
#include "draw/drawmetafile.h"
#include "draw/metafileexport.h"

#include "drawtestsupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace zandrel::draw {
namespace {

using grundora::test::beginLikeFacade;
using grundora::test::strokeLine;
using grundora::test::isColor;
using grundora::test::isDark;
using grundora::test::isWhite;

// The picture played into a white image of the given size, its frame stretched over it.
QImage replay(const QPicture &picture, QSize size)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect frame = picture.boundingRect();
    painter.scale(double(size.width()) / frame.width(), double(size.height()) / frame.height());
    painter.drawPicture(0, 0, picture);
    return image;
}

TEST(MetafileTarget, TheFrameIsThePageAndALineRunsCornerToCorner)
{
    TDrawIF facade(TargetMetafile, 0);
    facade.SetPageSize(21000, 29700);
    facade.BeginDraw();
    facade.SetPenWidth(9); // 2 mm: two pixels at the scale played back
    facade.MoveTo(0, 0);
    facade.LineTo(21000, 29700);
    facade.EndDraw();
    const QPicture *picture = facade.GetMetafile();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->boundingRect(), QRect(0, 0, 21000, 29700));
    EXPECT_EQ(facade.GetBitmap(), nullptr);
    const QImage image = replay(*picture, QSize(210, 297));
    EXPECT_TRUE(isDark(image, 1, 1));
    EXPECT_TRUE(isDark(image, 105, 148));
    EXPECT_TRUE(isDark(image, 208, 295));
    EXPECT_TRUE(isWhite(image, 200, 20));
    EXPECT_TRUE(isWhite(image, 10, 280));
}

TEST(MetafileTarget, TheSvgFormDeclaresTheFrameInMillimetres)
{
    TDrawMetafile metafile;
    metafile.SetPageSize(21000, 29700);
    beginLikeFacade(metafile);
    strokeLine(metafile, 0, 0, 21000, 29700);
    metafile.EndDraw();
    const QByteArray svg = metafileToSvg(*metafile.metafile());
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 21000, 29700));
    EXPECT_TRUE(svg.contains("width=\"210mm\""));
    EXPECT_TRUE(svg.contains("height=\"297mm\""));
}

// The picture's FillRect paints the edge in the fill colour too (with the thinnest pen, so that it tints the
// pixels beyond the right and bottom edge when played back), where the screen's leaves them out.
TEST(MetafileTarget, FillRectPaintsItsEdgeInTheFillColour)
{
    TDrawMetafile metafile;
    metafile.SetPageSize(300, 300);
    beginLikeFacade(metafile);
    metafile.SetFillColor(0x0000FF);
    metafile.FillRect(TRect{100, 100, 200, 200});
    metafile.SetFillColor(0x00FF00);
    metafile.FillRect(TRect{220, 100, 260, 200});
    metafile.EndDraw();
    const QImage image = replay(*metafile.metafile(), QSize(300, 300));
    const auto tinted = [&image](int x, int y, QColor color) {
        const QColor pixel = image.pixelColor(x, y);
        return pixel != QColor(Qt::white) && (color.red() == 255) == (pixel.red() > 220) &&
               (color.green() == 255) == (pixel.green() > 220) && (color.blue() == 255) == (pixel.blue() > 220);
    };
    EXPECT_TRUE(isColor(image, 150, 150, Qt::red));
    EXPECT_TRUE(tinted(200, 150, Qt::red));
    EXPECT_TRUE(tinted(150, 200, Qt::red));
    EXPECT_TRUE(isColor(image, 240, 150, Qt::green));
    EXPECT_TRUE(tinted(260, 150, Qt::green));
    EXPECT_TRUE(isWhite(image, 202, 150));
}

TEST(MetafileTarget, ASecondDrawingReplacesTheFirst)
{
    TDrawMetafile metafile;
    metafile.SetPageSize(300, 300);
    beginLikeFacade(metafile);
    strokeLine(metafile, 0, 150, 300, 150);
    metafile.EndDraw();
    const std::shared_ptr<QPicture> kept = metafile.metafile();
    beginLikeFacade(metafile);
    strokeLine(metafile, 150, 0, 150, 300);
    metafile.EndDraw();
    const QImage image = replay(*kept, QSize(300, 300));
    EXPECT_TRUE(isDark(image, 150, 50));
    EXPECT_TRUE(isWhite(image, 50, 150));
}

TEST(MetafileTarget, APageWithoutSizeGivesAnEmptyPicture)
{
    TDrawMetafile metafile;
    beginLikeFacade(metafile);
    metafile.EndDraw();
    EXPECT_TRUE(metafile.metafile()->boundingRect().isEmpty());
    EXPECT_TRUE(metafileToImage(*metafile.metafile(), 96).isNull());
}

TEST(MetafileImage, IsA24BitImageOfTheFrameAtTheResolution)
{
    TDrawMetafile metafile;
    metafile.SetPageSize(21000, 29700);
    beginLikeFacade(metafile);
    metafile.EndDraw();
    const QImage image = metafileToImage(*metafile.metafile(), 96);
    // trunc(96 / 2540 x 21000) and trunc(96 / 2540 x 29700).
    EXPECT_EQ(image.size(), QSize(793, 1122));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    EXPECT_TRUE(isWhite(image, 400, 500));
}

TEST(MetafileClipboard, OffersSvgAndA24BitImage)
{
    TDrawIF facade(TargetMetafile, 0);
    facade.SetPageSize(21000, 29700);
    facade.BeginDraw();
    facade.SetPenWidth(9);
    facade.MoveTo(0, 0);
    facade.LineTo(21000, 29700);
    facade.EndDraw();
    QGuiApplication::clipboard()->clear();
    facade.CopyToClipboard(true, 96);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(QSvgRenderer(data->data(QStringLiteral("image/svg+xml"))).isValid());
    ASSERT_TRUE(data->hasImage());
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_EQ(image.size(), QSize(793, 1122));
    EXPECT_TRUE(isDark(image, 396, 561));

    facade.CopyToClipboard(false, 96);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

TEST(MetafileClipboard, OtherTargetsCopyNothing)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    TDrawIF facade(TargetScreen, 0);
    facade.CopyToClipboard(true, 96);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

} // namespace
} // namespace zandrel::draw
