#include "draw/displaylist.h"

#include "draw/displaydata_p.h"
#include "draw/displayplayer_p.h"

#include <QPainter>

namespace zandrel::draw {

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
    {
        // The player hands the painter back in page units before the painter's state is restored.
        TDisplayPlayer player(painter, *d, onto, area, images);
        if (area.isNull()) {
            for (std::uint32_t i = 0; i < d->records.size(); ++i)
                player.play(d->records[i], i);
        } else {
            for (const std::uint32_t i : recordsIn(area))
                player.play(d->records[i], i);
        }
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
