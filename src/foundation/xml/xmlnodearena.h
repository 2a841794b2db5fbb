#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace zandrel {

// The memory of many nodes of one size (and of the child lists the parser fills), taken in large blocks: those of
// one parse, or those a writer makes in one document. Taking them from a block saves the general allocator's bookkeeping on every node and every release.
// The arena counts the allocations it has handed out (plus its creator's hold) and frees its blocks when the last
// one is given back, so a node may outlive its document, like any other shared node; one kept node keeps all the
// blocks. Memory given back is not used again before the blocks go. One thread at a time takes memory (the one
// building the document); nodes may be released on any thread.
class XmlNodeArena
{
public:
    // A new arena, held once by its creator (releaseCreator() gives that hold back).
    static XmlNodeArena *create();
    XmlNodeArena(const XmlNodeArena &) = delete;
    XmlNodeArena &operator=(const XmlNodeArena &) = delete;

    // Memory for one object (alignment a power of two); counted as a hold until release().
    void *take(std::size_t bytes, std::size_t alignment)
    {
        const std::size_t padding = paddingFor(alignment);
        if (padding + bytes > mLeft || mHoldsAhead == 0)
            return takeCounting(bytes, alignment);
        return cut(padding, bytes);
    }
    // Gives one hold back; inside an XmlNodeReleaseBatch on this thread, counted there and given back at its end.
    void release();
    // Gives back the creator's hold (and the holds it counted ahead for take()).
    void releaseCreator();

private:
    friend struct std::default_delete<XmlNodeArena>;
    XmlNodeArena() = default;
    ~XmlNodeArena();

    std::size_t paddingFor(std::size_t alignment) const
    {
        return (std::uintptr_t(0) - reinterpret_cast<std::uintptr_t>(mNext)) & (alignment - 1);
    }
    void *cut(std::size_t padding, std::size_t bytes)
    {
        void *result = mNext + padding;
        mNext += padding + bytes;
        mLeft -= padding + bytes;
        --mHoldsAhead;
        return result;
    }
    // take() when it needs a new block or has no hold counted ahead.
    void *takeCounting(std::size_t bytes, std::size_t alignment);
    void releaseMany(long holds);

    friend class XmlNodeReleaseBatch;

    std::atomic<long> mHolds{1};
    // take() counts its holds in batches while the creator holds the arena: this many are counted already and not
    // yet handed out. Once the creator is gone, a node that outlived it may still make children: each counts then.
    long mHoldsAhead = 0;
    bool mCreatorGone = false;
    std::vector<std::unique_ptr<std::byte[]>> mBlocks; // of the usual size
    std::vector<std::unique_ptr<std::byte[]>> mLargeBlocks; // each for one object larger than that
    std::byte *mNext = nullptr;
    std::size_t mLeft = 0;
};

// While one lives on a thread, the nodes released there give their holds back to their arena together when it ends,
// one atomic operation for a whole tree instead of one a node. Batches may nest (the outermost counts); holds of a
// second arena released inside one are given back at once.
class XmlNodeReleaseBatch
{
public:
    XmlNodeReleaseBatch();
    ~XmlNodeReleaseBatch();
    XmlNodeReleaseBatch(const XmlNodeReleaseBatch &) = delete;
    XmlNodeReleaseBatch &operator=(const XmlNodeReleaseBatch &) = delete;

private:
    bool mOutermost;
};

// The allocator that std::allocate_shared keeps beside each node: it takes from the arena and gives back to it.
template <typename T>
class XmlArenaAllocator
{
public:
    using value_type = T;

    explicit XmlArenaAllocator(XmlNodeArena *arena)
        : mArena(arena)
    {
    }
    template <typename U>
    XmlArenaAllocator(const XmlArenaAllocator<U> &other)
        : mArena(other.arena())
    {
    }

    T *allocate(std::size_t count) { return static_cast<T *>(mArena->take(count * sizeof(T), alignof(T))); }
    void deallocate(T *, std::size_t) { mArena->release(); }
    XmlNodeArena *arena() const { return mArena; }

    template <typename U>
    bool operator==(const XmlArenaAllocator<U> &other) const
    {
        return mArena == other.arena();
    }

private:
    XmlNodeArena *mArena;
};

// Where the child lists of nodes take their memory: from the arena of the innermost XmlChildListArenaScope on this
// thread, else from the general heap. A few bytes before each list name its arena (or none), so any list frees
// its memory to where it came from: lists of either kind swap, move and copy freely, and a copy made outside a
// scope comes from the heap. The parser fills each parent's list once, at its exact size, in its arena.
class XmlChildListArenaScope
{
public:
    explicit XmlChildListArenaScope(XmlNodeArena *arena);
    ~XmlChildListArenaScope();
    XmlChildListArenaScope(const XmlChildListArenaScope &) = delete;
    XmlChildListArenaScope &operator=(const XmlChildListArenaScope &) = delete;

private:
    XmlNodeArena *mOuter;
};

namespace xmlchildlist {
// Memory of bytes (aligned for any child pointer) with its origin noted before it; deallocate() gives it back there.
void *allocate(std::size_t bytes);
void deallocate(void *memory);
} // namespace xmlchildlist

template <typename T>
class XmlChildListAllocator
{
public:
    using value_type = T;
    using is_always_equal = std::true_type;

    XmlChildListAllocator() = default;
    template <typename U>
    XmlChildListAllocator(const XmlChildListAllocator<U> &)
    {
    }

    T *allocate(std::size_t count) { return static_cast<T *>(xmlchildlist::allocate(count * sizeof(T))); }
    void deallocate(T *memory, std::size_t) { xmlchildlist::deallocate(memory); }

    template <typename U>
    bool operator==(const XmlChildListAllocator<U> &) const
    {
        return true;
    }
};

} // namespace zandrel
