#include "foundation/xml/xmlnodearena.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

#include <sanitizer/asan_interface.h> // its marks do nothing in a build without the address sanitizer

namespace zandrel {

namespace {
// Below the size from which the C library maps memory of its own, so that a block comes from (and goes back to)
// the ordinary heap.
constexpr std::size_t kBlockSize = 32 * 1024;
constexpr long kHoldsAhead = 256;

// The batch of this thread: whether one is open, the arena it counts for (null until the first release) and the
// holds it has gathered.
struct ReleaseBatch
{
    bool open = false;
    XmlNodeArena *arena = nullptr;
    long holds = 0;
};
constinit thread_local ReleaseBatch tBatch;

// The arena the child lists made on this thread come from; null: the general heap.
constinit thread_local XmlNodeArena *tChildListArena = nullptr;

// Before each child list: the arena it lies in, or null for the heap. Its size keeps the list aligned as the heap
// would.
constexpr std::size_t kListHeader = alignof(std::max_align_t);
} // namespace

namespace xmlnodearena_detail {
// The blocks of arenas that went, kept for the next ones. A document written, saved and dropped in turn (every
// boring of an export) would otherwise give its blocks back to the C library each time, which hands the top of
// its heap back to the system and takes it again, page by page, for the next document. Bounded, so that a large
// tree gone keeps no more than a small one's memory.
constexpr std::size_t kSpareBlocks = 64;

// A kept block is out of bounds to the address sanitizer until an arena takes it again, so that a node used after
// its arena went is still caught there.
void markSpare(std::byte *block, bool spare)
{
    if (spare)
        ASAN_POISON_MEMORY_REGION(block, kBlockSize);
    else
        ASAN_UNPOISON_MEMORY_REGION(block, kBlockSize);
}

class SpareBlocks
{
public:
    std::unique_ptr<std::byte[]> take()
    {
        {
            const std::lock_guard lock(mMutex);
            if (!mBlocks.empty()) {
                std::unique_ptr<std::byte[]> block = std::move(mBlocks.back());
                mBlocks.pop_back();
                markSpare(block.get(), false);
                return block;
            }
        }
        return std::make_unique_for_overwrite<std::byte[]>(kBlockSize);
    }
    // Keeps what fits and frees the rest (outside the lock).
    void giveBack(std::vector<std::unique_ptr<std::byte[]>> &blocks)
    {
        {
            const std::lock_guard lock(mMutex);
            if (mBlocks.capacity() < kSpareBlocks)
                mBlocks.reserve(kSpareBlocks);
            while (!blocks.empty() && mBlocks.size() < kSpareBlocks) {
                markSpare(blocks.back().get(), true);
                mBlocks.push_back(std::move(blocks.back()));
                blocks.pop_back();
            }
        }
        blocks.clear();
    }

private:
    std::mutex mMutex;
    std::vector<std::unique_ptr<std::byte[]>> mBlocks;
};

SpareBlocks &spareBlocks()
{
    // Never destroyed: an arena may go during the program's exit, after the function-local statics.
    static SpareBlocks *const spare = new SpareBlocks;
    return *spare;
}
} // namespace xmlnodearena_detail

XmlNodeArena *XmlNodeArena::create()
{
    return new XmlNodeArena; // its last release() deletes it
}

// The quick path of take() lies in the header: most nodes cost a few additions.
void *XmlNodeArena::takeCounting(std::size_t bytes, std::size_t alignment)
{
    if (mNext == nullptr || paddingFor(alignment) + bytes > mLeft) {
        if (bytes + alignment > kBlockSize) {
            const std::size_t size = bytes + alignment;
            mLargeBlocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
            mNext = mLargeBlocks.back().get();
            mLeft = size;
        } else {
            mBlocks.push_back(xmlnodearena_detail::spareBlocks().take());
            mNext = mBlocks.back().get();
            mLeft = kBlockSize;
        }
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

XmlNodeArena::~XmlNodeArena()
{
    xmlnodearena_detail::spareBlocks().giveBack(mBlocks);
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
    if (tBatch.open && (tBatch.arena == this || tBatch.arena == nullptr)) {
        // The gathered holds are still counted, so the arena cannot go before the batch gives them back.
        tBatch.arena = this;
        ++tBatch.holds;
        return;
    }
    releaseMany(1);
}

void XmlNodeArena::releaseMany(long holds)
{
    if (mHolds.fetch_sub(holds, std::memory_order_acq_rel) == holds)
        std::unique_ptr<XmlNodeArena>(this).reset();
}

XmlNodeReleaseBatch::XmlNodeReleaseBatch()
    : mOutermost(!tBatch.open)
{
    tBatch.open = true;
}

XmlNodeReleaseBatch::~XmlNodeReleaseBatch()
{
    if (!mOutermost)
        return;
    XmlNodeArena *const arena = tBatch.arena;
    const long holds = tBatch.holds;
    tBatch = ReleaseBatch();
    if (arena)
        arena->releaseMany(holds);
}

XmlChildListArenaScope::XmlChildListArenaScope(XmlNodeArena *arena)
    : mOuter(tChildListArena)
{
    tChildListArena = arena;
}

XmlChildListArenaScope::~XmlChildListArenaScope()
{
    tChildListArena = mOuter;
}

// A list in an arena holds it like a node: one hold, given back (in a batch, when one is open) when the list goes.
void *xmlchildlist::allocate(std::size_t bytes)
{
    XmlNodeArena *const arena = tChildListArena;
    auto *memory = static_cast<std::byte *>(arena ? arena->take(kListHeader + bytes, kListHeader)
                                                  : ::operator new(kListHeader + bytes));
    std::memcpy(memory, &arena, sizeof arena);
    return memory + kListHeader;
}

void xmlchildlist::deallocate(void *memory)
{
    std::byte *const start = static_cast<std::byte *>(memory) - kListHeader;
    XmlNodeArena *arena = nullptr;
    std::memcpy(&arena, start, sizeof arena);
    if (arena)
        arena->release();
    else
        ::operator delete(start);
}

} // namespace zandrel
