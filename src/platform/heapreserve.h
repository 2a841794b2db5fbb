#pragma once

#include <cstddef>
#include <memory>

// Memory faulted in ahead of need. A new window's first paints take thousands of small blocks from heap pages the
// program has never touched, and each page is faulted in on its first touch while the user waits (on a virtual
// machine, tens of microseconds a page). A reserve takes one block from the heap, touches its pages a slice at a
// time (a short step each, run when the program is idle) and hands it back whole; the heap keeps freed memory at
// its top up to settleHeap's trim threshold, so the blocks that follow come from pages already in.
namespace platform {

// What the program reserves at start-up: below settleHeap's map threshold (so that it comes from the heap, not a
// mapping of its own) and its trim threshold (so that the heap keeps it once freed).
inline constexpr std::size_t kStartUpHeapReserve = std::size_t(24) << 20;

class THeapReserve
{
public:
    explicit THeapReserve(std::size_t bytes);
    ~THeapReserve();
    THeapReserve(const THeapReserve &) = delete;
    THeapReserve &operator=(const THeapReserve &) = delete;

    // Touches the pages of the next slice of at most bytes; false once every page has been touched.
    bool touchNext(std::size_t bytes);

private:
    std::unique_ptr<unsigned char[]> mBlock;
    std::size_t mSize = 0;
    std::size_t mTouched = 0;
};

} // namespace platform
