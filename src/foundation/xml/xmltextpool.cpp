#include "foundation/xml/xmltextpool.h"

#include <algorithm>
#include <cstring>

namespace zandrel {

namespace {
// Blocks grow from the first size to the last by doubling, so that a small document leaves little of its last
// block unused; the last is large enough that the per-block cost vanishes and small enough that a few texts kept
// after their document is gone do not keep much alive.
constexpr qsizetype kFirstBlockUnits = 512;
constexpr qsizetype kLastBlockUnits = 8192;
// A text longer than this gets a block of its own, so that no block is left mostly unused.
constexpr qsizetype kOwnBlockUnits = kLastBlockUnits / 4;
} // namespace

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
        const qsizetype units = mBlock.isNull() ? kFirstBlockUnits : std::min(2 * mBlock.size(), kLastBlockUnits);
        mBlock = QString(std::max(units, size + 1), Qt::Uninitialized);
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
