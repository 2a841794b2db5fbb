#include "draw/displaylist.h"

#include "draw/displaydata_p.h"
#include "draw/segmentcut.h"
#include "draw/shapeimages.h"
#include "draw/smallshapes.h"

#include <QPainter>

#include <cmath>
#include <numeric>

namespace zandrel::draw {

namespace {

// Shapes up to this size on the device are painted through images; larger ones seldom recur.
constexpr qreal LargestImageSide = 1024;
constexpr qreal LargestImageArea = 16384;
// Outlines and paths of more points than this are painted as they come.
constexpr qsizetype MostImagePoints = 64;
// Where a shape's anchor falls within a device pixel is rounded to this part of a pixel: an eighth of a pixel at
// most off, which moves a smoothed edge's shade by an eighth.
constexpr int PixelPhases = 8;
// Pixels kept around a shape's box in its image: smoothing reaches beyond the outline.
constexpr int ImageMargin = 2;

// What the painter holds while the records play, so that a run of records with the same pen or brush sets it once.
class TPlayer
{
public:
    // Records meeting area (page units; null for the whole drawing) are played, long lines cut to it.
    TPlayer(QPainter &painter, const TDisplayData &data, PlayedOnto onto, const QRectF &area, TShapeImages *images)
        : mPainter(painter), mData(data), mOnto(onto), mArea(area), mBase(painter.worldTransform()),
          mDevice(painter.deviceTransform())
    {
        bool invertible = false;
        const QTransform fromDevice = mDevice.inverted(&invertible);
        if (images && onto == PlayedOnto::Pixels && invertible && mDevice.type() <= QTransform::TxScale &&
            mDevice.m11() > 0 && mDevice.m22() > 0) {
            mImages = images;
            mImages->useScale(mDevice.m11(), mDevice.m22());
            mPixelSpace = fromDevice * mBase;
        }
    }
    ~TPlayer() { toPageSpace(); }

    void play(const TDisplayRecord &record, std::uint32_t index);

private:
    // The painter in device pixels for copying images, or back in page units.
    void toDeviceSpace()
    {
        if (mInDevice)
            return;
        mPainter.setWorldTransform(mPixelSpace);
        mInDevice = true;
    }
    void toPageSpace()
    {
        if (!mInDevice)
            return;
        mPainter.setWorldTransform(mBase);
        mInDevice = false;
    }
    bool paintThroughImage(const TDisplayRecord &record, std::uint32_t index);
    bool shapeKey(const TDisplayRecord &record, QPointF &anchor);
    void appendPen(std::int32_t style);
    QImage paintedImage(const TDisplayRecord &record, std::uint32_t index, QPointF anchor, QPointF phase,
                        QPoint &offset) const;
    bool fillsOnly(const TDisplayRecord &record) const;
    bool paintTextThroughImage(const TDisplayRecord &record, std::uint32_t index);
    void appendFont(std::int32_t style);
    QImage blankImage(int width, int height) const;
    void selectPen(std::int32_t index)
    {
        if (index == mPen)
            return;
        mPainter.setPen(index >= 0 ? mData.pens[std::size_t(index)] : QPen(Qt::NoPen));
        mPen = index;
    }
    void selectBrush(bool fill, QRgb color)
    {
        if (fill == mBrushOn && (!fill || color == mBrushColor))
            return;
        mPainter.setBrush(fill ? QBrush(QColor::fromRgba(color)) : QBrush(Qt::NoBrush));
        mBrushOn = fill;
        mBrushColor = color;
    }
    void playShape(const TDisplayRecord &record);
    void playPath(const TDisplayRecord &record);
    void strokePath(const QPainterPath &path, const QPen &pen);
    void strokeSegmentWithin(const QLineF &segment, const QPen &pen);
    void playText(const TDisplayRecord &record);

    QPainter &mPainter;
    const TDisplayData &mData;
    PlayedOnto mOnto;
    QRectF mArea;
    QTransform mBase;
    // Page units to device pixels (the device's pixel ratio and a widget's place in its window included), and the
    // world transform under which a painter unit is a device pixel.
    QTransform mDevice;
    QTransform mPixelSpace;
    TShapeImages *mImages = nullptr;
    bool mInDevice = false;
    // The key of the record at hand (shapeKey), kept to spare an allocation per record.
    std::vector<double> mKey;
    // The key of each font of the drawing, made when a text in it first comes.
    std::vector<std::vector<double>> mFontKeys;
    std::int32_t mPen = -2;
    // The font of the last text drawn and whether it was drawn at its natural width.
    std::int32_t mFont = -1;
    bool mFontNatural = false;
    bool mBrushOn = true;
    QRgb mBrushColor = 1;
};

void TPlayer::play(const TDisplayRecord &record, std::uint32_t index)
{
    using Kind = TDisplayRecord::Kind;
    if (mImages && paintThroughImage(record, index))
        return;
    toPageSpace();
    switch (record.kind) {
    case Kind::Fill:
        mPainter.fillRect(record.box, QColor::fromRgba(record.color));
        break;
    case Kind::EdgedFill:
        // The thinnest pen in the fill colour: adjoining fills meet without a gap at any scale.
        mPainter.setPen(QPen(QColor::fromRgba(record.color), 0, Qt::SolidLine, Qt::SquareCap));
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

void TPlayer::playShape(const TDisplayRecord &record)
{
    const QPen &pen = mData.pens[std::size_t(record.style)];
    if (record.kind == TDisplayRecord::Kind::Polygon) {
        const QPolygon &polygon = std::get<QPolygon>(record.shape);
        if (mOnto == PlayedOnto::Pixels &&
            paintSmallOutlinedPolygon(mPainter, polygon, pen, record.fill, QColor::fromRgba(record.color))) {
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

void TPlayer::playPath(const TDisplayRecord &record)
{
    const QPainterPath &path = std::get<QPainterPath>(record.shape);
    if (record.fill) {
        QPainterPath area = path;
        area.setFillRule(Qt::OddEvenFill);
        mPainter.fillPath(area, QColor::fromRgba(record.color));
    }
    if (!record.stroke)
        return;
    const QPen &pen = mData.pens[std::size_t(record.style)];
    if (mOnto == PlayedOnto::Pixels && !mArea.isNull() && path.elementCount() == 2 && path.elementAt(1).isLineTo() &&
        pen.widthF() > 0 && !pen.isCosmetic()) {
        strokeSegmentWithin(QLineF(path.elementAt(0), path.elementAt(1)), pen);
        return;
    }
    strokePath(path, pen);
}

void TPlayer::strokePath(const QPainterPath &path, const QPen &pen)
{
    if (mOnto == PlayedOnto::Pixels && paintThinSegment(mPainter, path, pen)) {
        mBrushOn = true;
        mBrushColor = 1;
        mPen = -2;
        return;
    }
    mPainter.strokePath(path, pen);
}

// The part of a segment within the area, its cut ends beyond the area by more than the pen reaches; a dashed
// pen's pattern starts where the whole segment's would be at the cut.
void TPlayer::strokeSegmentWithin(const QLineF &segment, const QPen &pen)
{
    QPainterPath whole(segment.p1());
    whole.lineTo(segment.p2());
    const QList<qreal> pattern = pen.dashPattern();
    const qreal period = std::accumulate(pattern.begin(), pattern.end(), qreal(0));
    // Qt dashes a pen at most a device pixel wide with its thin-line stroker, which clips the line itself and sets
    // the dashes on whole pixels counted from where the line starts: such a line is left whole. A wider pen's
    // pattern counts in pen widths along the line.
    const qreal deviceScale = std::sqrt(std::max(mDevice.m11() * mDevice.m11() + mDevice.m21() * mDevice.m21(),
                                                 mDevice.m12() * mDevice.m12() + mDevice.m22() * mDevice.m22()));
    const bool dashed = pen.style() != Qt::SolidLine;
    if (dashed && (!(period > 0) || pen.widthF() * deviceScale <= 1)) {
        strokePath(whole, pen);
        return;
    }
    const qreal reach = pen.widthF();
    const std::optional<QLineF> part = segmentPartWithin(segment, mArea.adjusted(-reach, -reach, reach, reach));
    if (!part)
        return;
    QPainterPath cut(part->p1());
    cut.lineTo(part->p2());
    const qreal skipped = QLineF(segment.p1(), part->p1()).length();
    if (!dashed || skipped == 0) {
        strokePath(cut, pen);
        return;
    }
    QPen shifted = pen;
    shifted.setDashOffset(std::fmod(pen.dashOffset() + skipped / pen.widthF(), period));
    mPainter.strokePath(cut, shifted);
}

void TPlayer::playText(const TDisplayRecord &record)
{
    const TextRun &run = std::get<TextRun>(record.shape);
    const QFont &font = mData.fonts[std::size_t(record.style)];
    mPainter.setPen(QColor::fromRgba(record.color));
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
        scaled.scale(ratio / 100.0, 1);
        scaled.translate(-run.start.x(), 0);
        mPainter.setWorldTransform(scaled * run.frame * mBase);
    } else {
        mPainter.setWorldTransform(run.frame * mBase);
    }
    mPainter.drawText(run.start, run.text);
    mPainter.setWorldTransform(mBase);
}


// The shape's key, after the three places kept for where it falls within a pixel (two) and whether that is
// rounded (the third): kind, colours, pen and outline from the anchor (its
// first point, or its box's corner). False for what is never painted through an image.
bool TPlayer::shapeKey(const TDisplayRecord &record, QPointF &anchor)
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

void TPlayer::appendPen(std::int32_t style)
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
QImage TPlayer::paintedImage(const TDisplayRecord &record, std::uint32_t index, QPointF anchor, QPointF phase,
                             QPoint &offset) const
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
    TPlayer(painter, mData, mOnto, {}, nullptr).play(record, index);
    return image;
}

// The key of the text's font, worked out once a play for each font of the drawing.
void TPlayer::appendFont(std::int32_t style)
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
bool TPlayer::paintTextThroughImage(const TDisplayRecord &record, std::uint32_t index)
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
        painter.setWorldTransform(mDevice * QTransform::fromTranslate(-pixel.x() - offset.x(), -pixel.y() - offset.y()));
        TPlayer(painter, mData, mOnto, {}, nullptr).play(record, index);
        painter.end();
        mImages->keep(*place, std::move(image), offset);
    }
    toDeviceSpace();
    mPainter.drawImage(pixel + place->offset, place->image);
    return true;
}

// A transparent image for a shape, at the resolution of the device played onto, so that fonts given in points
// come out the same size.
QImage TPlayer::blankImage(int width, int height) const
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (const QPaintDevice *device = mPainter.device()) {
        image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    }
    return image;
}

// Whether the record is painted by filling areas alone: such a shape moved by part of a pixel shades its edges a
// little differently, no more. Qt's thin-line stroker (pens at most a device pixel wide) sets lines and dashes on
// the pixel grid, so such shapes are copied only where they fall at exactly the same place within a pixel.
bool TPlayer::fillsOnly(const TDisplayRecord &record) const
{
    using Kind = TDisplayRecord::Kind;
    const auto thin = [this](std::int32_t style) {
        if (style < 0)
            return false;
        const QPen &pen = mData.pens[std::size_t(style)];
        if (pen.style() == Qt::NoPen)
            return false;
        return pen.isCosmetic() || pen.widthF() * std::max(mDevice.m11(), mDevice.m22()) <= 1;
    };
    switch (record.kind) {
    case Kind::Polygon:
        return !thin(record.style) ||
               fillsSmallOutlinedPolygon(mDevice, std::get<QPolygon>(record.shape), mData.pens[std::size_t(record.style)],
                                         record.fill, QColor::fromRgba(record.color));
    case Kind::Path:
        return !record.stroke || !thin(record.style) ||
               fillsThinSegment(mDevice, std::get<QPainterPath>(record.shape), mData.pens[std::size_t(record.style)]);
    case Kind::Ellipse:
    case Kind::Rectangle: return !thin(record.style);
    case Kind::EdgedFill:
    case Kind::Fill:
    case Kind::Image:
    case Kind::Text: return false;
    }
    return false;
}

// A small shape is copied from its image, made the second time the same shape comes at the same phase; false
// leaves the record to be painted as it is.
bool TPlayer::paintThroughImage(const TDisplayRecord &record, std::uint32_t index)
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
    if (fillsOnly(record)) {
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

} // namespace

TDisplayList::TDisplayList() = default;

TDisplayList::TDisplayList(std::shared_ptr<const TDisplayData> data) : d(std::move(data)) {}

QRect TDisplayList::frame() const
{
    return d ? d->frame : QRect();
}

std::size_t TDisplayList::size() const
{
    return d ? d->records.size() : 0;
}

std::span<const QRectF> TDisplayList::boxes() const
{
    return d ? std::span<const QRectF>(d->boxes) : std::span<const QRectF>();
}

std::vector<std::uint32_t> TDisplayList::recordsIn(const QRectF &area) const
{
    std::vector<std::uint32_t> found;
    if (d)
        d->index.find(area, found);
    return found;
}

void TDisplayList::play(QPainter &painter, const QRectF &area, PlayedOnto onto, TShapeImages *images) const
{
    if (!d || d->records.empty())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    TPlayer player(painter, *d, onto, area, images);
    if (area.isNull()) {
        for (std::uint32_t i = 0; i < d->records.size(); ++i)
            player.play(d->records[i], i);
    } else {
        for (const std::uint32_t i : recordsIn(area))
            player.play(d->records[i], i);
    }
    painter.restore();
}

// Two device pixels around the exposed part: a cosmetic pen or smoothing reaches that far beyond a record's box.
void TDisplayList::playExposed(QPainter &painter, const QRect &exposed, TShapeImages *images) const
{
    bool invertible = false;
    const QTransform toPage = painter.worldTransform().inverted(&invertible);
    if (!invertible)
        return;
    play(painter, toPage.mapRect(QRectF(exposed).adjusted(-2, -2, 2, 2)), PlayedOnto::Pixels, images);
}

} // namespace zandrel::draw
