#pragma once

#include <QRect>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QPainter;

namespace zandrel::draw {

struct TDisplayData;
class TShapeImages;

// What a display list is played onto.
enum class PlayedOnto {
    // Pixels: small outlines with wide pens are filled as polygons (smallshapes.h), a narrowed or widened font
    // keeps its own stretch.
    Pixels,
    // A vector format (SVG): every outline is stroked as drawn, and a narrowed or widened font is drawn at its
    // natural width under a horizontal scale of the same ratio, since such output forgets a font's stretch.
    Vectors,
};

// A finished drawing of the metafile back-end: its drawing calls with their pens, brushes and fonts, in page
// units (0.01 mm), and the page as its frame. Each record knows the box it paints in, so that playing a part of
// the page skips the rest. Copies share the records; a list never changes once made.
class TDisplayList
{
public:
    TDisplayList();
    explicit TDisplayList(std::shared_ptr<const TDisplayData> data);

    // The page in page units; empty for a page without size.
    QRect frame() const;
    // How many records; 0 for an empty drawing.
    std::size_t size() const;
    bool isEmpty() const { return size() == 0; }

    // Paints the records that meet area (page units, before the painter's transform; a null area plays all) in
    // their order, with smoothing, in the painter's current transform; long lines are cut to area. With images,
    // onto pixels under a transform that only scales and moves, every shape is stroked as Qt strokes it and small
    // shapes that recur are copied from images made at the painter's scale: within a sixteenth of a device pixel
    // of their place, dashed thin lines and texts only where they fall exactly as they did.
    void play(QPainter &painter, const QRectF &area = {}, PlayedOnto onto = PlayedOnto::Pixels,
              TShapeImages *images = nullptr) const;
    // Paints the records meeting the region of the painter's device that rect covers (device pixels), one device
    // pixel and more around it included.
    void playExposed(QPainter &painter, const QRect &exposed, TShapeImages *images = nullptr) const;

    // The box each record paints in (page units), in record order.
    std::span<const QRectF> boxes() const;
    // The records meeting area (page units) in order, as play finds them.
    std::vector<std::uint32_t> recordsIn(const QRectF &area) const;

private:
    std::shared_ptr<const TDisplayData> d;
};

} // namespace zandrel::draw
