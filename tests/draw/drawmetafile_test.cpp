#include "controlimage.h"
#include "draw/backendfactory.h"
#include "draw/displaylist.h"
#include "draw/drawdisp.h"
#include "draw/drawif.h"
#include "draw/drawmetafile.h"
#include "draw/metafileexport.h"

#include "drawtestsupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>

using grundora::test::compareOpaqueImages;
using grundora::test::ImageDifference;

namespace zandrel::draw {
namespace {

using grundora::test::beginLikeFacade;
using grundora::test::strokeLine;
using grundora::test::isColor;
using grundora::test::isDark;
using grundora::test::isWhite;

// The drawing played into a white image of the given size, its frame stretched over it.
QImage replay(const TDisplayList &drawing, QSize size)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect frame = drawing.frame();
    painter.scale(double(size.width()) / frame.width(), double(size.height()) / frame.height());
    drawing.play(painter);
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
    const TDisplayList *picture = facade.GetMetafile();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->frame(), QRect(0, 0, 21000, 29700));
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
    const std::shared_ptr<TDisplayList> kept = metafile.metafile();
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
    EXPECT_TRUE(metafile.metafile()->frame().isEmpty());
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

// Lines, rules, dots, filled shapes and text upright, turned, down a column, narrowed and widened, spread over a
// page of 21000 x 14800.
void drawMixedPage(TDrawIF &facade)
{
    facade.SetPageSize(21000, 14800);
    facade.BeginDraw();
    facade.SetFont(grundora::test::fontOf(QStringLiteral("ＭＳ ゴシック"), 600));
    facade.TextOut(1000, 800, 1 | 8, QStringLiteral("柱状図 No.1 (横書き)"));
    facade.TextOutFit(1000, 1800, 3000, 1 | 8, QStringLiteral("幅に合わせて詰めた土質名の文字列"));
    facade.SetFontWidthRatio(160);
    facade.TextOut(1000, 2800, 1 | 8, QStringLiteral("広げた文字 N=12"));
    facade.SetFontWidthRatio(100);
    facade.SetFont(grundora::test::fontOf(QStringLiteral("@ＭＳ 明朝"), 500));
    facade.TextOut(20000, 800, 4 | 8, QStringLiteral("縦書き GL-3.5m"));
    facade.SetFont(grundora::test::fontOf(QStringLiteral("ＭＳ 明朝"), 500));
    facade.SetFontAngle(90);
    facade.TextOut(16000, 9000, 1 | 8, QStringLiteral("回した見出し"));
    facade.SetFontAngle(0);
    for (int i = 0; i < 40; ++i) {
        facade.SetPenWidth(1 + i % 4);
        facade.HLine(1000, 4000 + i * 100, 1000 + (i % 5) * 150); // gauge ticks
    }
    facade.SetPenWidth(3);
    facade.SetFillColor(0x000000);
    for (int i = 0; i < 200; ++i)
        facade.Circle(4000 + (i % 20) * 300, 4000 + (i / 20) * 300, 20 + i % 30, true); // hatch dots
    facade.SetPenColor(0x800000);
    facade.SetFillColor(0x80C0FF);
    facade.MoveTo(1000, 13500);
    facade.LineTo(1000, 9000);
    facade.BezierTo(3000, 8000, 6000, 11000, 9000, 9000);
    facade.LineTo(9000, 13500);
    facade.FlushPath(true, true, true);
    facade.SetFillColor(0xFFE0C0);
    facade.Rectangle(10000, 9000, 5000, 4000, true);
    facade.Triangle(12000, 12500, 1000, 800, false);
    facade.EndDraw();
}


// The region of the page a strip of the view shows paints, with only the records it meets, what the whole page
// shows there.
TEST(MetafilePlaying, APartPaintsWhatTheWholePageShowsThere)
{
    TDrawIF facade(TargetMetafile, 0);
    drawMixedPage(facade);
    const TDisplayList &drawing = *facade.GetMetafile();
    const QSize view(793, 559);
    const auto played = [&](const QRect &exposed) {
        QImage image(view, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setClipRect(exposed);
        painter.scale(double(view.width()) / drawing.frame().width(), double(view.height()) / drawing.frame().height());
        drawing.playExposed(painter, exposed);
        return image;
    };
    const QImage whole = played(QRect(QPoint(0, 0), view));
    const QRect strips[] = {{0, 0, 793, 50}, {0, 140, 793, 50}, {150, 150, 40, 40}, {0, 330, 793, 50},
                            {600, 0, 193, 559}};
    for (const QRect &strip : strips) {
        SCOPED_TRACE(testing::Message() << strip.x() << ", " << strip.y() << ", " << strip.width());
        const QImage part = played(strip);
        EXPECT_EQ(part.copy(strip), whole.copy(strip));
    }
    EXPECT_FALSE(grundora::test::inkBounds(whole, QRect(0, 140, 793, 50)).isNull());
}

// The clipboard's SVG, rendered, shows what its image shows: the drawing inside the view box, texts included
// where they are narrowed, widened, turned or set down a column.
TEST(MetafileClipboard, TheSvgShowsWhatTheImageShows)
{
    TDrawIF facade(TargetMetafile, 0);
    drawMixedPage(facade);
    QGuiApplication::clipboard()->clear();
    facade.CopyToClipboard(true, 96);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_EQ(image.size(), QSize(793, 559));
    // The document names each font by a list of families; Qt's SVG reader takes such a value as one family name,
    // so here it is told that name stands for the list's first family. (Readers that follow the list are shown
    // by the chart's SVG drawn with librsvg.)
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    static const QRegularExpression family(QStringLiteral("font-family=\"(([^\",]+),[^\"]*)\""));
    for (QRegularExpressionMatchIterator it = family.globalMatch(QString::fromUtf8(svg)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QFont::insertSubstitution(match.captured(1), match.captured(2));
    }
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 21000, 14800));
    QImage rendered(image.size(), QImage::Format_RGB32);
    rendered.fill(Qt::white);
    QPainter painter(&rendered);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
    painter.end();
    const ImageDifference difference = compareOpaqueImages(rendered, image, 48);
    // The SVG reader lays out and smooths glyphs on its own: their edges differ, some 1500 pixels of the page's
    // texts; a drawing out of place or missing differs in far more.
    EXPECT_LE(difference.beyondTolerance, 2000) << "largest channel difference " << difference.largest << ", "
                                                << difference.beyondTolerance << " pixels beyond the tolerance";
    EXPECT_FALSE(grundora::test::inkBounds(rendered, QRect(30, 20, 150, 30)).isNull());
}

// A caller may hand a text that stands on its own buffer and reuse the buffer for the next text: the drawing keeps
// what was drawn.
TEST(MetafileTarget, KeepsTextsWhoseBufferIsReused)
{
    const auto drawn = [](bool reuseBuffer) {
        TDrawIF facade(TargetMetafile, 0);
        facade.SetPageSize(6000, 2000);
        facade.BeginDraw();
        facade.SetFont(grundora::test::fontOf(QStringLiteral("ＭＳ ゴシック"), 600));
        QString buffer = QStringLiteral("液性限界");
        if (reuseBuffer) {
            facade.TextOut(200, 200, 1 | 8, QString::fromRawData(buffer.constData(), buffer.size()));
            buffer.replace(0, 4, QStringLiteral("透水係数"));
        } else {
            facade.TextOut(200, 200, 1 | 8, QStringLiteral("液性限界"));
        }
        facade.EndDraw();
        return replay(*facade.GetMetafile(), QSize(600, 200));
    };
    EXPECT_EQ(drawn(true), drawn(false));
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
