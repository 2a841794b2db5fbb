/*
 * Paints display records one by one, remembering the pen, brush, font and transform last set so
 * that a repeat changes nothing on the painter. With images in use a record is first offered to
 * the image path; what that declines is painted directly in page units, by kind. Code that sets a
 * pen or brush past selectPen and selectBrush must mark the remembered one stale, or later records
 * are drawn with the wrong one.
 */
#include "draw/displayplayer_p.h"

#include "draw/segmentcut.h"
#include "draw/shapeimages.h"
#include "draw/smallshapes.h"

#include <cmath>
#include <numeric>

namespace zandrel::draw {

TDisplayPlayer::TDisplayPlayer(QPainter &painter, const TDisplayData &data, PlayedOnto onto, const QRectF &area,
                               TShapeImages *images)
    : mPainter(painter), mData(data), mOnto(onto), mArea(area), mBase(painter.worldTransform()),
      mDevice(painter.deviceTransform())
{
    bool invertible = false;
    const QTransform fromDevice = mDevice.inverted(&invertible);
    // One image serves a shape wherever it recurs, so only scaling and moving are allowed: a
    // turned, mirrored or flattened page is painted directly.
    if (images && onto == PlayedOnto::Pixels && invertible && mDevice.type() <= QTransform::TxScale &&
        mDevice.m11() > 0 && mDevice.m22() > 0) {
        mImages = images;
        mImages->useScale(mDevice.m11(), mDevice.m22());
        // Undoing the whole device transform and then applying the base world transform leaves,
        // after the painter's remaining steps to the device, one unit per device pixel.
        mPixelSpace = fromDevice * mBase;
        mStrokedByQt = true;
    }
}

TDisplayPlayer::~TDisplayPlayer()
{
    toPageSpace();
}

void TDisplayPlayer::play(const TDisplayRecord &record, std::uint32_t index)
{
    using Kind = TDisplayRecord::Kind;
    if (mImages && paintThroughImage(record, index))
        return;
    // A record before this one may have left the painter in device pixels for copying an image.
    toPageSpace();
    switch (record.kind) {
    case Kind::Fill:
        mPainter.fillRect(record.box, QColor::fromRgba(record.color));
        break;
    case Kind::EdgedFill:
        // The thinnest pen in the fill colour: adjoining fills meet without a gap at any scale.
        mPainter.setPen(QPen(QColor::fromRgba(record.color), 0, Qt::SolidLine, Qt::SquareCap));
        // This pen is not in the drawing's table; -2 matches no index, nor -1 for no pen, so the
        // next selectPen sets its pen.
        mPen = -2;
        selectBrush(true, record.color);
        mPainter.drawRect(record.box);
        break;
    case Kind::Path: playPath(record); break;
    case Kind::Ellipse:
    case Kind::Polygon:
    case Kind::Rectangle: playShape(record); break;
    case Kind::Image: mPainter.drawImage(record.box, std::get<QImage>(record.shape)); break;
    case Kind::Text: playText(record); break;
    }
}

void TDisplayPlayer::playShape(const TDisplayRecord &record)
{
    const QPen &pen = mData.pens[std::size_t(record.style)];
    if (record.kind == TDisplayRecord::Kind::Polygon) {
        const QPolygon &polygon = std::get<QPolygon>(record.shape);
        if (fillsOutlines() &&
            paintSmallOutlinedPolygon(mPainter, polygon, pen, record.fill, QColor::fromRgba(record.color))) {
            // The helper may have changed pen and brush. Brush on with the fully transparent
            // colour 1 makes the next selectBrush set again, for no fill as for any other colour.
            mBrushOn = true;
            mBrushColor = 1;
            mPen = -2;
            return;
        }
        selectPen(record.style);
        selectBrush(record.fill, record.color);
        mPainter.drawPolygon(polygon, Qt::OddEvenFill);
        return;
    }
    selectPen(record.style);
    selectBrush(record.fill, record.color);
    if (record.kind == TDisplayRecord::Kind::Ellipse)
        mPainter.drawEllipse(record.box);
    else
        mPainter.drawRect(record.box);
}

void TDisplayPlayer::playPath(const TDisplayRecord &record)
{
    const QPainterPath &path = std::get<QPainterPath>(record.shape);
    if (record.fill) {
        QPainterPath area = path;
        // fillPath goes by the path's own rule; it is set on a copy because the record is shared
        // and constant.
        area.setFillRule(Qt::OddEvenFill);
        mPainter.fillPath(area, QColor::fromRgba(record.color));
    }
    if (!record.stroke)
        return;
    const QPen &pen = mData.pens[std::size_t(record.style)];
    // Only a lone straight segment with a pen of real width is cut to the area; other paths are
    // stroked whole.
    if (mOnto == PlayedOnto::Pixels && !mArea.isNull() && path.elementCount() == 2 && path.elementAt(1).isLineTo() &&
        pen.widthF() > 0 && !pen.isCosmetic()) {
        strokeSegmentWithin(QLineF(path.elementAt(0), path.elementAt(1)), pen);
        return;
    }
    strokePath(path, pen);
}

void TDisplayPlayer::strokePath(const QPainterPath &path, const QPen &pen)
{
    if (fillsOutlines() && paintThinSegment(mPainter, path, pen)) {
        mBrushOn = true;
        mBrushColor = 1;
        mPen = -2;
        return;
    }
    mPainter.strokePath(path, pen);
}

// The part of a segment within the area, its cut ends beyond the area by more than the pen reaches; a dashed
// pen's pattern goes on where the whole segment's would be at the cut.
void TDisplayPlayer::strokeSegmentWithin(const QLineF &segment, const QPen &pen)
{
    QPainterPath whole(segment.p1());
    whole.lineTo(segment.p2());
    const QList<qreal> pattern = pen.dashPattern();
    const qreal period = std::accumulate(pattern.begin(), pattern.end(), qreal(0));
    const bool dashed = pen.style() != Qt::SolidLine;
    // A pattern without length cannot be divided by below, so the line stays uncut.
    if (dashed && !(period > 0)) {
        strokePath(whole, pen);
        return;
    }
    const qreal reach = pen.widthF();
    // Widened by a full pen width, the area keeps the cut ends and their caps, half a width long,
    // out of sight.
    const std::optional<QLineF> part = segmentPartWithin(segment, mArea.adjusted(-reach, -reach, reach, reach));
    if (!part)
        return;
    QLineF kept = *part;
    const qreal skipped = QLineF(segment.p1(), part->p1()).length();
    QPen shifted = pen;
    if (dashed && skipped > 0) {
        // Qt dashes a pen at most a device pixel wide with its thin-line stroker, which counts the pattern in whole
        // device pixels from where the line starts: such a line keeps its start's place within a pixel, moved on
        // by whole patterns of whole pixels, along a row or a column of pixels only. A wider pen's pattern counts
        // in pen widths along the line and starts anywhere with its offset.
        const qreal deviceScale = std::sqrt(std::max(mDevice.m11() * mDevice.m11() + mDevice.m21() * mDevice.m21(),
                                                     mDevice.m12() * mDevice.m12() + mDevice.m22() * mDevice.m22()));
        if (pen.widthF() * deviceScale <= 1) {
            const bool upright = segment.dx() == 0 || segment.dy() == 0;
            const qreal pixelsPerUnit = std::abs(segment.dx() == 0 ? mDevice.m22() : mDevice.m11());
            if (!upright || period != std::floor(period) || mDevice.type() > QTransform::TxScale) {
                strokePath(whole, pen);
                return;
            }
            // At 0.1 pixel a unit, 1050 units skipped and a period of 20 give 105 pixels, 5 whole
            // patterns: the line starts 1000 units along, not 1050.
            const qreal patterns = std::floor(skipped * pixelsPerUnit / period);
            const QPointF along = (segment.p2() - segment.p1()) / segment.length();
            kept.setP1(segment.p1() + along * (patterns * period / pixelsPerUnit));
        } else {
            // With a pen 50 wide, 1030 units skipped are 20.6 pen widths; a period of 8 and no
            // offset leave 4.6.
            shifted.setDashOffset(std::fmod(pen.dashOffset() + skipped / pen.widthF(), period));
        }
    }
    QPainterPath cut(kept.p1());
    cut.lineTo(kept.p2());
    if (dashed)
        mPainter.strokePath(cut, shifted);
    else
        strokePath(cut, pen);
}

void TDisplayPlayer::playText(const TDisplayRecord &record)
{
    const TextRun &run = std::get<TextRun>(record.shape);
    const QFont &font = mData.fonts[std::size_t(record.style)];
    mPainter.setPen(QColor::fromRgba(record.color));
    // The text colour has replaced the table pen.
    mPen = -2;
    const int ratio = font.stretch();
    const bool natural = mOnto == PlayedOnto::Vectors && ratio != QFont::AnyStretch && ratio != 100;
    if (record.style != mFont || natural != mFontNatural) {
        QFont selected = font;
        if (natural)
            selected.setStretch(QFont::AnyStretch);
        mPainter.setFont(selected);
        mFont = record.style;
        mFontNatural = natural;
    }
    if (natural) {
        QTransform scaled;
        scaled.translate(run.start.x(), 0);
        // Scaled about the run's start, which stays put: at ratio 80 and start 500, a point at 600
        // comes to 580.
        scaled.scale(ratio / 100.0, 1);
        scaled.translate(-run.start.x(), 0);
        mPainter.setWorldTransform(scaled * run.frame * mBase);
    } else {
        mPainter.setWorldTransform(run.frame * mBase);
    }
    mPainter.drawText(run.start, run.text);
    // The next record expects plain page units, without this run's frame.
    mPainter.setWorldTransform(mBase);
}
} // namespace zandrel::draw
