#include "foundation/xml/xmlnodearena.h"

#include <algorithm>

namespace zandrel {

namespace {
// Below the size from which the C library maps memory of its own, so that a block comes from (and goes back to)
// the ordinary heap.
constexpr std::size_t kBlockSize = 32 * 1024;
constexpr long kHoldsAhead = 256;
} // namespace

XmlNodeArena *XmlNodeArena::create()
{
    return new XmlNodeArena; // its last release() deletes it
}

// The quick path of take() lies in the header: most nodes cost a few additions.
void *XmlNodeArena::takeCounting(std::size_t bytes, std::size_t alignment)
{
    if (mNext == nullptr || paddingFor(alignment) + bytes > mLeft) {
        const std::size_t size = std::max(kBlockSize, bytes + alignment);
        mBlocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        mNext = mBlocks.back().get();
        mLeft = size;
    }
    // The count is never below the holds handed out, so a node released on another thread in the meantime cannot
    // free the blocks; counting ahead saves an atomic operation on nearly every node. Without the creator the
    // caller's node holds the arena, and nothing would give the holds counted ahead back.
    if (mCreatorGone) {
        mHolds.fetch_add(1, std::memory_order_relaxed);
        ++mHoldsAhead; // cut() takes it again
    } else if (mHoldsAhead == 0) {
        mHoldsAhead = kHoldsAhead;
        mHolds.fetch_add(kHoldsAhead, std::memory_order_relaxed);
    }
    return cut(paddingFor(alignment), bytes);
}

void XmlNodeArena::releaseCreator()
{
    const long ahead = mHoldsAhead;
    mHoldsAhead = 0;
    mCreatorGone = true;
    if (ahead > 0)
        mHolds.fetch_sub(ahead, std::memory_order_relaxed); // the creator's own hold keeps the count above zero
    release();
}

// The count may reach zero on any thread that releases a node; acquire-release orders the node's destruction before
// the blocks are freed.
void XmlNodeArena::release()
{
    if (mHolds.fetch_sub(1, std::memory_order_acq_rel) == 1)
        std::unique_ptr<XmlNodeArena>(this).reset();
}

} // namespace zandrel
