#include "controlimage.h"
#include "app/preview/previewview.h"

#include "draw/displayrecorder.h"
#include "draw/gdishapes.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>

using grundora::test::compareOpaqueImages;
using grundora::test::ImageDifference;

namespace {

using zandrel::draw::TDisplayList;

// Hatch dots, open markers, ticks and a dashed rule repeated down a page of 6000 x 4000 units.
TDisplayList hatchedPage()
{
    zandrel::draw::TDisplayRecorder recorder;
    const QPen thin(Qt::black, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen dashed(QColor(0, 0, 128), 13, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin);
    for (int i = 0; i < 300; ++i) {
        const int x = 150 + (i % 20) * 287;
        const int y = 150 + (i / 20) * 251;
        recorder.addPolygon(std::get<QPolygon>(zandrel::draw::circleMarker(x, y, 30)), thin, QColor(Qt::black));
        recorder.addPolygon(std::get<QPolygon>(zandrel::draw::circleMarker(x + 100, y + 60, 40)), thin, std::nullopt);
        QPainterPath tick(QPointF(x, y + 120));
        tick.lineTo(x + 150, y + 120);
        recorder.addPath(tick, std::nullopt, &thin);
    }
    QPainterPath rule(QPointF(100, 2000));
    rule.lineTo(5900, 2000);
    recorder.addPath(rule, std::nullopt, &dashed);
    return recorder.finish(QRect(0, 0, 6000, 4000));
}


// The page inside a window, away from its corner, painted again and again (its shapes copied from images from
// the second paint on): each time what Qt's own stroking of every shape shows, within the control pictures'
// tolerance, in the same place.
TEST(PreviewView, PaintsThePageInPlaceFromItsImagesAsQtStrokesIt)
{
    QWidget window;
    window.resize(300, 220);
    auto *view = new TPreviewView(&window);
    view->move(37, 23);
    const TDisplayList page = hatchedPage();
    const QSize size(227, 151);
    view->showPicture(page, size);

    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.scale(double(size.width()) / 6000, double(size.height()) / 4000);
        page.play(painter, {}, zandrel::draw::PlayedOnto::Vectors);
    }
    for (int paint = 0; paint < 3; ++paint) {
        SCOPED_TRACE(paint);
        const QImage shown = window.grab().toImage().copy(QRect(QPoint(37, 23), size));
        const ImageDifference difference = compareOpaqueImages(shown, expected, 48);
        EXPECT_EQ(difference.beyondTolerance, 0) << "largest channel difference " << difference.largest;
    }
}

} // namespace
