#include "draw/displaylist.h"

#include "draw/displaydata_p.h"
#include "draw/smallshapes.h"

#include <QPainter>

#include <numeric>

namespace zandrel::draw {

namespace {

// What the painter holds while the records play, so that a run of records with the same pen or brush sets it once.
class TPlayer
{
public:
    TPlayer(QPainter &painter, const TDisplayData &data, PlayedOnto onto)
        : mPainter(painter), mData(data), mOnto(onto), mBase(painter.worldTransform())
    {
    }

    void play(const TDisplayRecord &record);

private:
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
    void playText(const TDisplayRecord &record);

    QPainter &mPainter;
    const TDisplayData &mData;
    PlayedOnto mOnto;
    QTransform mBase;
    std::int32_t mPen = -2;
    // The font of the last text drawn and whether it was drawn at its natural width.
    std::int32_t mFont = -1;
    bool mFontNatural = false;
    bool mBrushOn = true;
    QRgb mBrushColor = 1;
};

void TPlayer::play(const TDisplayRecord &record)
{
    using Kind = TDisplayRecord::Kind;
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
    if (mOnto == PlayedOnto::Pixels && paintThinSegment(mPainter, path, pen)) {
        mBrushOn = true;
        mBrushColor = 1;
        mPen = -2;
        return;
    }
    mPainter.strokePath(path, pen);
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

void TDisplayList::play(QPainter &painter, const QRectF &area, PlayedOnto onto) const
{
    if (!d || d->records.empty())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    TPlayer player(painter, *d, onto);
    if (area.isNull()) {
        for (const TDisplayRecord &record : d->records)
            player.play(record);
    } else {
        for (const std::uint32_t i : recordsIn(area))
            player.play(d->records[i]);
    }
    painter.restore();
}

// Two device pixels around the exposed part: a cosmetic pen or smoothing reaches that far beyond a record's box.
void TDisplayList::playExposed(QPainter &painter, const QRect &exposed) const
{
    bool invertible = false;
    const QTransform toPage = painter.worldTransform().inverted(&invertible);
    if (!invertible)
        return;
    play(painter, toPage.mapRect(QRectF(exposed).adjusted(-2, -2, 2, 2)));
}

} // namespace zandrel::draw
