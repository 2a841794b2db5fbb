#pragma once

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

// Small shapes painted once into images at the current scale and copied wherever the same shape recurs: the hatch
// dots, markers and short strokes of a chart repeat by the thousand, and copying a few pixels costs far less than
// rasterising each outline anew. A shape is known by a key of numbers (what it is, its pen and colours, its outline
// from an anchor point, and where that anchor falls within a device pixel); the images hold for one scale only.
namespace zandrel::draw {

// One shape's image and where its top-left pixel lies from the device pixel of the shape's anchor.
struct TShapeImage
{
    QImage image;
    QPoint offset;
};

class TShapeImages
{
public:
    // At most this many pixels are kept in images; further shapes are painted as they come.
    static constexpr std::int64_t DefaultBudget = 4 * 1024 * 1024;

    explicit TShapeImages(std::int64_t pixelBudget = DefaultBudget);

    // Forgets every shape when (sx, sy) is not the scale the images were made at.
    void useScale(qreal sx, qreal sy);
    // Forgets every shape.
    void clear();

    // The place of the shape with key: null the first time the key comes (only counted: a shape seen once is not
    // worth an image), when the budget is spent or another key shares its hash. A place with a null image is the
    // caller's to fill through keep.
    TShapeImage *find(std::span<const double> key);
    // Stores image at place (from find), counting its pixels against the budget.
    void keep(TShapeImage &place, QImage image, QPoint offset);

    // How many images are kept, and their pixels.
    std::size_t imageCount() const { return mImages; }
    std::int64_t pixels() const { return mPixels; }

private:
    struct Entry
    {
        std::vector<double> key;
        TShapeImage shape;
        bool repeated = false;
    };

    std::int64_t mBudget;
    std::int64_t mPixels = 0;
    std::size_t mImages = 0;
    qreal mScaleX = 0;
    qreal mScaleY = 0;
    std::unordered_map<std::uint64_t, Entry> mEntries;
};

} // namespace zandrel::draw
