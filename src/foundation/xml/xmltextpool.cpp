#include "foundation/xml/xmltextpool.h"

#include <algorithm>
#include <cstring>

namespace zandrel {

namespace {
// Large enough that the per-block cost vanishes, small enough that a few texts kept after their document is gone
// do not keep much of it alive.
constexpr qsizetype kSmallestBlockUnits = 512;
constexpr qsizetype kLargestBlockUnits = 8192;
// A text longer than this gets a block of its own, so that no block is left mostly unused.
constexpr qsizetype kOwnBlockUnits = kLargestBlockUnits / 4;
} // namespace

// A small document's texts fit in one block of about their size, so that little of it stays unused.
XmlTextPool::XmlTextPool(qsizetype expectedUnits)
    : mBlockUnits(std::clamp(expectedUnits, kSmallestBlockUnits, kLargestBlockUnits))
{
}

// The string shares the block's data (one more reference on it) and points into it; a null follows its units, so
// that utf16() and the other calls that expect one find it. The block is never written where a string already
// points, and any change to a string copies it first, since the pool or another string also holds the block; a
// string left alone on its block may grow in place over units no one else sees.
QString XmlTextPool::make(QStringView text)
{
    const qsizetype size = text.size();
    if (size == 0 || size > kOwnBlockUnits)
        return text.toString();
    if (mBlock.isNull() || mUsed + size + 1 > mBlock.size()) {
        mBlock = QString(std::max(mBlockUnits, size + 1), Qt::Uninitialized);
        mUsed = 0;
    }
    QString::DataPointer slice = mBlock.data_ptr(); // a counted reference to the block
    char16_t *start = slice.data() + mUsed;
    std::memcpy(start, text.utf16(), size_t(size) * sizeof(char16_t));
    start[size] = u'\0';
    slice.ptr = start;
    slice.size = size;
    mUsed += size + 1;
    return QString(std::move(slice));
}

} // namespace zandrel
