#include "draw/shapeimages.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zandrel::draw {

namespace {

// Keys of shapes seen once are kept up to this many; beyond, everything starts afresh, so that a long session of
// edits, each drawing some new shapes, does not grow the table without end.
constexpr std::size_t MaximumKeys = 1 << 16;

std::uint64_t hashOf(std::span<const double> key)
{
    // FNV-1a over the numbers' bits, with +0 and -0 taken as one.
    std::uint64_t hash = 14695981039346656037ull;
    for (const double value : key) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);
        hash = (hash ^ bits) * 1099511628211ull;
        hash ^= hash >> 29;
    }
    return hash;
}

bool sameKey(std::span<const double> a, const std::vector<double> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace

TShapeImages::TShapeImages(std::int64_t pixelBudget) : mBudget(pixelBudget) {}

void TShapeImages::useScale(qreal sx, qreal sy)
{
    if (sx == mScaleX && sy == mScaleY)
        return;
    clear();
    mScaleX = sx;
    mScaleY = sy;
}

void TShapeImages::clear()
{
    mEntries.clear();
    mPixels = 0;
    mImages = 0;
}

// A place stays valid until the next call: a full table is cleared here.
TShapeImage *TShapeImages::find(std::span<const double> key)
{
    const std::uint64_t hash = hashOf(key);
    const auto found = mEntries.find(hash);
    if (found == mEntries.end()) {
        if (mEntries.size() >= MaximumKeys)
            clear();
        mEntries.emplace(hash, Entry{std::vector<double>(key.begin(), key.end()), {}, false});
        return nullptr;
    }
    Entry &entry = found->second;
    if (!sameKey(key, entry.key))
        return nullptr;
    if (!entry.repeated) {
        entry.repeated = true;
        if (mPixels >= mBudget)
            entry.repeated = false;
    }
    return entry.repeated ? &entry.shape : nullptr;
}

void TShapeImages::keep(TShapeImage &place, QImage image, QPoint offset)
{
    if (!place.image.isNull())
        mPixels -= std::int64_t(place.image.width()) * place.image.height();
    else
        ++mImages;
    mPixels += std::int64_t(image.width()) * image.height();
    place.image = std::move(image);
    place.offset = offset;
}

} // namespace zandrel::draw
