#include "draw/displayrecorder.h"

#include "draw/displaydata_p.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>

#include <algorithm>

namespace zandrel::draw {

namespace {

// The index cuts the page into bands this high (page units, 5 mm): a screenful at 100 % meets some fifty.
constexpr int IndexBandHeight = 500;
// However far a drawing reaches, its index stays small.
constexpr int MaximumBands = 4096;

// How far a pen paints beyond the line it follows: half its width, and the corner of a square end reaches a
// little further. A cosmetic pen is a device pixel wide at any scale; the player looks that much further.
qreal penReach(const QPen &pen)
{
    if (pen.style() == Qt::NoPen || pen.isCosmetic())
        return 0;
    return pen.widthF();
}

QRectF grown(const QRectF &box, qreal by)
{
    return box.normalized().adjusted(-by, -by, by, by);
}

// The box a text run covers: its advance and cell in its own frame, with room for italic slant and underline.
QRectF runBox(const TextRun &run)
{
    const qreal height = run.ascent + run.descent;
    const qreal room = height / 4;
    const QRectF local(run.start.x() - room, run.start.y() - run.ascent - room, run.advance + 2 * room,
                       height + 2 * room);
    return run.frame.mapRect(local);
}

} // namespace

TDisplayRecorder::TDisplayRecorder() : mData(std::make_unique<TDisplayData>()) {}

TDisplayRecorder::~TDisplayRecorder() = default;

void TDisplayRecorder::clear()
{
    mData = std::make_unique<TDisplayData>();
}

std::int32_t TDisplayRecorder::penIndex(const QPen &pen)
{
    if (mData->pens.empty() || !(mData->pens.back() == pen))
        mData->pens.push_back(pen);
    return std::int32_t(mData->pens.size() - 1);
}

std::int32_t TDisplayRecorder::fontIndex(const QFont &font)
{
    if (mData->fonts.empty() || !(mData->fonts.back() == font))
        mData->fonts.push_back(font);
    return std::int32_t(mData->fonts.size() - 1);
}

void TDisplayRecorder::addFill(const QRectF &box, const QColor &color, bool edged)
{
    TDisplayRecord &record = mData->records.emplace_back();
    record.kind = edged ? TDisplayRecord::Kind::EdgedFill : TDisplayRecord::Kind::Fill;
    record.color = color.rgba();
    record.box = box;
    mData->boxes.push_back(box.normalized());
}

void TDisplayRecorder::addPath(const QPainterPath &path, const std::optional<QColor> &fill, const QPen *pen)
{
    TDisplayRecord &record = mData->records.emplace_back();
    record.kind = TDisplayRecord::Kind::Path;
    record.fill = fill.has_value();
    record.stroke = pen != nullptr;
    if (fill)
        record.color = fill->rgba();
    if (pen)
        record.style = penIndex(*pen);
    record.shape = path;
    mData->boxes.push_back(grown(path.controlPointRect(), pen ? penReach(*pen) : 0));
}

void TDisplayRecorder::addEllipse(const QRectF &box, const QPen &pen, const std::optional<QColor> &fill)
{
    TDisplayRecord &record = mData->records.emplace_back();
    record.kind = TDisplayRecord::Kind::Ellipse;
    record.fill = fill.has_value();
    record.color = fill ? fill->rgba() : 0;
    record.style = penIndex(pen);
    record.box = box;
    mData->boxes.push_back(grown(box, penReach(pen)));
}

void TDisplayRecorder::addRectangle(const QRectF &box, const QPen &pen, const std::optional<QColor> &fill)
{
    addEllipse(box, pen, fill);
    mData->records.back().kind = TDisplayRecord::Kind::Rectangle;
}

void TDisplayRecorder::addPolygon(const QPolygon &polygon, const QPen &pen, const std::optional<QColor> &fill)
{
    TDisplayRecord &record = mData->records.emplace_back();
    record.kind = TDisplayRecord::Kind::Polygon;
    record.fill = fill.has_value();
    record.color = fill ? fill->rgba() : 0;
    record.style = penIndex(pen);
    record.shape = polygon;
    mData->boxes.push_back(grown(QRectF(polygon.boundingRect()), penReach(pen) + 1));
}

void TDisplayRecorder::addImage(const QRectF &box, const QImage &image)
{
    if (image.isNull())
        return;
    TDisplayRecord &record = mData->records.emplace_back();
    record.kind = TDisplayRecord::Kind::Image;
    record.box = box;
    record.shape = image;
    mData->boxes.push_back(box.normalized());
}

void TDisplayRecorder::addText(const QList<TextRun> &runs, const QFont &font, const QColor &color)
{
    for (const TextRun &run : runs) {
        if (run.text.isEmpty())
            continue;
        TDisplayRecord &record = mData->records.emplace_back();
        record.kind = TDisplayRecord::Kind::Text;
        record.color = color.rgba();
        record.style = fontIndex(font);
        // A caller's text may stand on a buffer it reuses (QString::fromRawData): the record keeps a copy of its own.
        TextRun kept = run;
        kept.text = QString(run.text.constData(), run.text.size());
        record.shape = std::move(kept);
        mData->boxes.push_back(runBox(run));
    }
}

TDisplayList TDisplayRecorder::finish(const QRect &frame)
{
    std::unique_ptr<TDisplayData> data = std::move(mData);
    mData = std::make_unique<TDisplayData>();
    data->frame = frame;
    // Records may reach beyond the page; the bands cover the page and the boxes of everything drawn.
    QRectF covered = QRectF(frame);
    for (const QRectF &box : data->boxes)
        covered |= box;
    const int rows = int(std::clamp<qreal>(covered.height() / IndexBandHeight, 1, MaximumBands));
    data->index = TRecordIndex(data->boxes, covered, rows, 1);
    return TDisplayList(std::shared_ptr<const TDisplayData>(std::move(data)));
}

} // namespace zandrel::draw
