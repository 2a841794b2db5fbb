#include "controlimage.h"
#include "draw/displaylist.h"
#include "draw/displayrecorder.h"
#include "draw/gdishapes.h"
#include "draw/gditext.h"
#include "draw/shapeimages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using grundora::test::compareOpaqueImages;
using grundora::test::ImageDifference;

namespace zandrel::draw {
namespace {

TEST(ShapeImages, AShapeGetsItsPlaceTheSecondTimeAndKeepsItsImage)
{
    TShapeImages images;
    images.useScale(0.5, 0.5);
    const std::vector<double> dot = {1, 2, 3, 4};
    const std::vector<double> other = {1, 2, 3, 5};
    EXPECT_EQ(images.find(dot), nullptr);
    TShapeImage *place = images.find(dot);
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->image.isNull());
    images.keep(*place, QImage(4, 3, QImage::Format_ARGB32_Premultiplied), QPoint(-2, -1));
    EXPECT_EQ(images.find(other), nullptr);
    place = images.find(dot);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->image.size(), QSize(4, 3));
    EXPECT_EQ(place->offset, QPoint(-2, -1));
    EXPECT_EQ(images.imageCount(), 1u);
    EXPECT_EQ(images.pixels(), 12);

    // The same scale keeps the images; another forgets them, and the shape is new again.
    images.useScale(0.5, 0.5);
    EXPECT_NE(images.find(dot), nullptr);
    images.useScale(0.5, 0.25);
    EXPECT_EQ(images.find(dot), nullptr);
    EXPECT_EQ(images.imageCount(), 0u);
    EXPECT_EQ(images.pixels(), 0);
}

TEST(ShapeImages, ASpentBudgetLeavesFurtherShapesToBePaintedAsTheyCome)
{
    TShapeImages images(100);
    const std::vector<double> first = {1};
    const std::vector<double> second = {2};
    images.find(first);
    images.find(second);
    TShapeImage *place = images.find(first);
    ASSERT_NE(place, nullptr);
    images.keep(*place, QImage(10, 10, QImage::Format_ARGB32_Premultiplied), QPoint());
    EXPECT_EQ(images.find(second), nullptr);
    EXPECT_EQ(images.find(second), nullptr);
    EXPECT_NE(images.find(first), nullptr);
}

// A page of the chart's recurring small shapes at a few hundred places: filled and open hatch dots, round and
// square markers, ticks, a polyline, short dashes, edged fills, texts, and a rule and a dashed column through
// everything.
TDisplayList recurringShapes()
{
    TDisplayRecorder recorder;
    const QPen thin(Qt::black, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen red(QColor(200, 0, 0), 25, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
    const QPen dashed(QColor(0, 0, 128), 13, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin);
    for (int i = 0; i < 400; ++i) {
        const int x = 300 + (i % 20) * 977;
        const int y = 300 + (i / 20) * 1013;
        recorder.addPolygon(std::get<QPolygon>(circleMarker(x, y, 30)), thin, QColor(Qt::black));
        recorder.addPolygon(std::get<QPolygon>(circleMarker(x + 250, y, 45)), thin, std::nullopt);
        recorder.addEllipse(QRectF(x + 400, y - 60, 120, 120), red, QColor(255, 224, 192));
        recorder.addRectangle(QRectF(x + 100, y + 200, 90, 90), thin, QColor(Qt::white));
        recorder.addFill(QRectF(x + 600, y + 100, 300, 170), QColor(128, 192, 255), true);
        QPainterPath tick(QPointF(x, y + 400));
        tick.lineTo(x + 180, y + 400);
        recorder.addPath(tick, std::nullopt, &thin);
        QPainterPath corner(QPointF(x + 300, y + 500));
        corner.lineTo(x + 300, y + 700);
        corner.lineTo(x + 500, y + 700);
        recorder.addPath(corner, std::nullopt, &red);
        QPainterPath dash(QPointF(x, y + 800));
        dash.lineTo(x + 900, y + 800);
        recorder.addPath(dash, std::nullopt, &dashed);
    }
    // Texts: along and turned, the same text at many places.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(300);
    const QFontMetricsF metrics(font);
    for (int i = 0; i < 40; ++i) {
        TextRun run;
        run.start = QPointF(200 + (i % 4) * 5013.3, 700 + (i / 4) * 2011.7);
        run.text = i % 3 == 0 ? QStringLiteral("N=12 砂質シルト") : QStringLiteral("GL-3.50m");
        run.advance = metrics.horizontalAdvance(run.text);
        run.ascent = metrics.ascent();
        run.descent = metrics.descent();
        if (i % 5 == 4) {
            run.frame.translate(run.start.x(), run.start.y());
            run.frame.rotate(-90);
            run.frame.translate(-run.start.x(), -run.start.y());
        }
        recorder.addText({run}, font, i % 2 ? QColor(Qt::black) : QColor(0, 0, 160));
    }
    QPainterPath rule(QPointF(0, 10100));
    rule.lineTo(21000, 10100);
    recorder.addPath(rule, std::nullopt, &red);
    // The dashed column starts inside every view: Qt's thin-line stroker counts a line's dashes from where it
    // enters the painted part, so one coming in from above shows its dashes where the view's edge puts them.
    QPainterPath column(QPointF(10400, 1500));
    column.lineTo(10400, 21000);
    recorder.addPath(column, std::nullopt, &dashed);
    return recorder.finish(QRect(0, 0, 21000, 21000));
}


struct ZoomCase
{
    const char *name;
    qreal scale;
    QPointF shift; // device pixels
    qreal pixelRatio;
};

// The preview's zooms on a 96-dpi screen (100 %: 0.0378 pixels a unit), a scroll by part of a pixel, a zoom
// where the dots are large, and a screen of two device pixels a pixel.
const ZoomCase zoomCases[] = {
    {"at_100_percent", 96.0 / 2540, QPointF(0, 0), 1},
    {"at_80_percent_scrolled", 0.8 * 96 / 2540, QPointF(0.3, -17.6), 1},
    {"at_50_percent", 0.5 * 96 / 2540, QPointF(0, 0), 1},
    {"at_300_percent", 3 * 96 / 2540.0, QPointF(-0.5, -400.25), 1},
    {"at_100_percent_on_a_double_density_screen", 96.0 / 2540, QPointF(0, 0), 2},
};

class ShapeImagesPlaying : public testing::TestWithParam<ZoomCase>
{
};

// Shapes copied from their images land within a sixteenth of a device pixel of their place: each pixel within the
// control pictures' tolerance of Qt stroking every shape anew, on the first paint (which makes the images) and on
// the next (which copies them all).
TEST_P(ShapeImagesPlaying, PaintsWhatPaintingEachShapeAnewPaints)
{
    const ZoomCase &c = GetParam();
    const TDisplayList drawing = recurringShapes();
    const QSize size(600, 500);
    const auto played = [&](TShapeImages *images) {
        QImage image(size * c.pixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(c.pixelRatio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(c.shift / c.pixelRatio);
        painter.scale(c.scale, c.scale);
        drawing.playExposed(painter, QRect(QPoint(0, 0), size), images);
        return image;
    };
    // Every shape stroked by Qt, as the preview painted before it kept images: played as for a vector format,
    // which neither fills outlines nor, with no narrowed font on this page, changes a text.
    QImage anew(size * c.pixelRatio, QImage::Format_RGB32);
    anew.setDevicePixelRatio(c.pixelRatio);
    anew.fill(Qt::white);
    {
        QPainter painter(&anew);
        painter.translate(c.shift / c.pixelRatio);
        painter.scale(c.scale, c.scale);
        drawing.play(painter, {}, PlayedOnto::Vectors);
    }
    TShapeImages images;
    const std::array<QImage, 2> copied = {played(&images), played(&images)};
    EXPECT_GT(images.imageCount(), 10u);
    for (const QImage &image : copied) {
        const ImageDifference difference = compareOpaqueImages(image, anew, 48);
        EXPECT_GT(difference.inked, 1000);
        EXPECT_EQ(difference.beyondTolerance, 0) << "largest channel difference " << difference.largest;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapeImagesPlaying, testing::ValuesIn(zoomCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A strip of the view cuts the long rules to itself, a dashed one keeping its dashes where they were: the strip
// shows what the whole view shows there.
TEST(ShapeImagesPlaying, AStripCutsLongRulesToItselfAndKeepsTheirDashes)
{
    const TDisplayList drawing = recurringShapes();
    const qreal scale = 96.0 / 2540;
    const QSize size(793, 793);
    const auto played = [&](const QRect &exposed) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setClipRect(exposed);
        painter.scale(scale, scale);
        drawing.playExposed(painter, exposed);
        return image;
    };
    QImage whole(size, QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        QPainter painter(&whole);
        painter.scale(scale, scale);
        drawing.play(painter);
    }
    const QRect strips[] = {{0, 360, 793, 50}, {0, 700, 793, 50}, {380, 0, 30, 793}, {0, 0, 793, 50}};
    for (const QRect &strip : strips) {
        SCOPED_TRACE(testing::Message() << strip.x() << ", " << strip.y() << ", " << strip.width());
        const ImageDifference difference = compareOpaqueImages(played(strip).copy(strip), whole.copy(strip), 4);
        EXPECT_GT(difference.inked, 100);
        EXPECT_EQ(difference.beyondTolerance, 0) << "largest channel difference " << difference.largest;
    }
}

} // namespace
} // namespace zandrel::draw
