#include "draw/displayplayer_p.h"

#include "draw/shapeimages.h"

#include <cmath>

// The records a display player copies from images: which qualify, their keys, and their images.
namespace zandrel::draw {

namespace {

// Shapes up to this size on the device are painted through images; larger ones seldom recur.
constexpr qreal LargestImageSide = 1024;
constexpr qreal LargestImageArea = 16384;
// Outlines and paths of more points than this are painted as they come.
constexpr qsizetype MostImagePoints = 64;
// Where a shape's anchor falls within a device pixel is rounded to this part of a pixel: a sixteenth of a pixel
// at most off, which changes a smoothed edge's shade by about as much (a quarter was seen to shade a few pixels
// of a hatch dot beyond the control pictures' tolerance).
constexpr int PixelPhases = 8;
// Pixels kept around a shape's box in its image: smoothing reaches beyond the outline.
constexpr int ImageMargin = 2;

} // namespace

// The shape's key after the three places kept for where it falls within a pixel (two) and whether that is rounded
// (the third): kind, colours, pen and outline from the anchor (its first point, or its box's corner). False for
// what is never painted through an image.
bool TDisplayPlayer::shapeKey(const TDisplayRecord &record, QPointF &anchor)
{
    using Kind = TDisplayRecord::Kind;
    mKey.assign({0, 0, 0, double(record.kind), double(record.fill), double(record.stroke), double(record.color)});
    switch (record.kind) {
    case Kind::Polygon: {
        const QPolygon &polygon = std::get<QPolygon>(record.shape);
        if (polygon.isEmpty() || polygon.size() > MostImagePoints)
            return false;
        appendPen(record.style);
        anchor = polygon.front();
        for (const QPoint &point : polygon) {
            mKey.push_back(point.x() - anchor.x());
            mKey.push_back(point.y() - anchor.y());
        }
        return true;
    }
    case Kind::Path: {
        const QPainterPath &path = std::get<QPainterPath>(record.shape);
        const int count = path.elementCount();
        if (count == 0 || count > MostImagePoints)
            return false;
        if (record.stroke)
            appendPen(record.style);
        anchor = path.elementAt(0);
        for (int i = 0; i < count; ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            mKey.push_back(double(element.type));
            mKey.push_back(element.x - anchor.x());
            mKey.push_back(element.y - anchor.y());
        }
        return true;
    }
    case Kind::Ellipse:
    case Kind::Rectangle:
        appendPen(record.style);
        [[fallthrough]];
    case Kind::EdgedFill:
        anchor = record.box.topLeft();
        mKey.push_back(record.box.width());
        mKey.push_back(record.box.height());
        return true;
    case Kind::Fill:
    case Kind::Image:
    case Kind::Text: return false;
    }
    return false;
}

void TDisplayPlayer::appendPen(std::int32_t style)
{
    if (style < 0) {
        mKey.push_back(-1);
        return;
    }
    const QPen &pen = mData.pens[std::size_t(style)];
    mKey.insert(mKey.end(), {double(pen.style()), double(pen.color().rgba()), pen.widthF(), double(pen.capStyle()),
                             double(pen.joinStyle()), double(pen.isCosmetic()), pen.miterLimit(), pen.dashOffset(),
                             double(pen.brush().style())});
    if (pen.style() == Qt::CustomDashLine)
        for (const qreal dash : pen.dashPattern())
            mKey.push_back(dash);
}

// The record painted into an image of its own with its anchor phase (parts of a pixel) right of and below the
// image pixel at -offset, everything else as it would be painted on the device.
QImage TDisplayPlayer::paintedImage(const TDisplayRecord &record, std::uint32_t index, QPointF anchor,
                                    QPointF phase, QPoint &offset) const
{
    const QRectF &box = mData.boxes[index];
    const qreal left = (box.left() - anchor.x()) * mDevice.m11();
    const qreal top = (box.top() - anchor.y()) * mDevice.m22();
    offset = QPoint(int(std::floor(left)) - ImageMargin, int(std::floor(top)) - ImageMargin);
    const int width = int(std::ceil(left + box.width() * mDevice.m11())) + 1 + ImageMargin - offset.x();
    const int height = int(std::ceil(top + box.height() * mDevice.m22())) + 1 + ImageMargin - offset.y();
    QImage image = blankImage(width, height);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QTransform placed;
    placed.translate(phase.x() - offset.x(), phase.y() - offset.y());
    placed.scale(mDevice.m11(), mDevice.m22());
    placed.translate(-anchor.x(), -anchor.y());
    painter.setWorldTransform(placed);
    {
        TDisplayPlayer inner(painter, mData, mOnto, {}, nullptr);
        inner.mStrokedByQt = true;
        inner.play(record, index);
    }
    painter.end();
    return image;
}

// The key of the text's font, worked out once a play for each font of the drawing.
void TDisplayPlayer::appendFont(std::int32_t style)
{
    if (mFontKeys.size() < mData.fonts.size())
        mFontKeys.resize(mData.fonts.size());
    std::vector<double> &fontKey = mFontKeys[std::size_t(style)];
    if (fontKey.empty()) {
        const QString key = mData.fonts[std::size_t(style)].key();
        fontKey.push_back(double(key.size()));
        for (const QChar c : key)
            fontKey.push_back(c.unicode());
    }
    mKey.insert(mKey.end(), fontKey.begin(), fontKey.end());
}

// A text is copied from its image only where the same text falls at exactly the same place within a device pixel:
// glyphs are set on the device's pixel grid, so that only there would it paint the same pixels. That pays on every
// paint after the first of the same view, and after an edit that leaves the text where it was.
bool TDisplayPlayer::paintTextThroughImage(const TDisplayRecord &record, std::uint32_t index)
{
    const TextRun &run = std::get<TextRun>(record.shape);
    const QPointF device = (run.frame * mDevice).map(run.start);
    if (!(std::abs(device.x()) < 1e9 && std::abs(device.y()) < 1e9) || run.text.size() > MostImagePoints)
        return false;
    const QPoint pixel(int(std::floor(device.x())), int(std::floor(device.y())));
    mKey.assign({device.x() - pixel.x(), device.y() - pixel.y(), double(record.kind), double(record.color),
                 run.frame.m11(), run.frame.m12(), run.frame.m21(), run.frame.m22()});
    appendFont(record.style);
    for (const QChar c : run.text)
        mKey.push_back(c.unicode());
    TShapeImage *place = mImages->find(mKey);
    if (!place)
        return false;
    if (place->image.isNull()) {
        const QRectF box = mDevice.mapRect(mData.boxes[index]).translated(-pixel);
        const QPoint offset(int(std::floor(box.left())) - ImageMargin, int(std::floor(box.top())) - ImageMargin);
        QImage image = blankImage(int(std::ceil(box.right())) + ImageMargin - offset.x(),
                                  int(std::ceil(box.bottom())) + ImageMargin - offset.y());
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setWorldTransform(mDevice *
                                  QTransform::fromTranslate(-pixel.x() - offset.x(), -pixel.y() - offset.y()));
        TDisplayPlayer inner(painter, mData, mOnto, {}, nullptr);
        inner.mStrokedByQt = true;
        inner.play(record, index);
        painter.end();
        mImages->keep(*place, std::move(image), offset);
    }
    toDeviceSpace();
    mPainter.drawImage(pixel + place->offset, place->image);
    return true;
}

// A transparent image for a shape, at the resolution of the device played onto, so that fonts given in points
// come out the same size.
QImage TDisplayPlayer::blankImage(int width, int height) const
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (const QPaintDevice *device = mPainter.device()) {
        image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    }
    return image;
}

// Whether a copy of the shape may stand where it falls within a sixteenth of a pixel of its place: a smoothed
// edge moved that little shades a pixel a little differently, no more. Qt's thin-line stroker (pens at most a device
// pixel wide) sets dashes on whole pixels, and glyphs are set on the pixel grid: those are copied only where they
// fall at exactly the same place within a pixel.
bool TDisplayPlayer::roundsPlace(const TDisplayRecord &record) const
{
    if (record.kind == TDisplayRecord::Kind::Text)
        return false;
    if (record.style < 0 || record.kind == TDisplayRecord::Kind::EdgedFill)
        return true;
    const QPen &pen = mData.pens[std::size_t(record.style)];
    const bool dashed = pen.style() != Qt::NoPen && pen.style() != Qt::SolidLine;
    const bool thin = pen.isCosmetic() || pen.widthF() * std::max(mDevice.m11(), mDevice.m22()) <= 1;
    return !(dashed && thin);
}

// A small shape is copied from its image, made the second time the same shape comes at the same place within a
// pixel; false leaves the record to be painted as it is.
bool TDisplayPlayer::paintThroughImage(const TDisplayRecord &record, std::uint32_t index)
{
    const QRectF &box = mData.boxes[index];
    const qreal width = box.width() * mDevice.m11();
    const qreal height = box.height() * mDevice.m22();
    if (!(width <= LargestImageSide && height <= LargestImageSide && width * height <= LargestImageArea))
        return false;
    if (record.kind == TDisplayRecord::Kind::Text)
        return paintTextThroughImage(record, index);
    QPointF anchor;
    if (!shapeKey(record, anchor))
        return false;
    const QPointF device = mDevice.map(anchor);
    if (!(std::abs(device.x()) < 1e8 && std::abs(device.y()) < 1e8))
        return false;
    QPoint pixel(int(std::floor(device.x())), int(std::floor(device.y())));
    QPointF phase = device - pixel;
    if (roundsPlace(record)) {
        const QPointF steps(std::round(device.x() * PixelPhases), std::round(device.y() * PixelPhases));
        pixel = QPoint(int(std::floor(steps.x() / PixelPhases)), int(std::floor(steps.y() / PixelPhases)));
        phase = steps / PixelPhases - pixel;
        mKey[2] = 1;
    }
    mKey[0] = phase.x();
    mKey[1] = phase.y();
    TShapeImage *place = mImages->find(mKey);
    if (!place)
        return false;
    if (place->image.isNull()) {
        QPoint offset;
        QImage image = paintedImage(record, index, anchor, phase, offset);
        mImages->keep(*place, std::move(image), offset);
    }
    toDeviceSpace();
    mPainter.drawImage(pixel + place->offset, place->image);
    return true;
}

} // namespace zandrel::draw
