#include "platform/heapreserve.h"

#include <algorithm>

namespace platform {

namespace {

// The smallest page there is: touching every such step reaches every page, whatever their size.
constexpr std::size_t PageStep = 4096;

} // namespace

// Not value-initialised: the block's pages stay untouched until touchNext.
THeapReserve::THeapReserve(std::size_t bytes) : mBlock(new unsigned char[bytes]), mSize(bytes) {}

THeapReserve::~THeapReserve() = default;

bool THeapReserve::touchNext(std::size_t bytes)
{
    if (mTouched >= mSize)
        return false;
    const std::size_t end = std::min(mSize, mTouched + std::max(bytes, PageStep));
    // Volatile: stores into a block freed unread could otherwise be left out.
    volatile unsigned char *block = mBlock.get();
    for (std::size_t at = mTouched; at < end; at += PageStep)
        block[at] = 0;
    mTouched = end;
    return true;
}

} // namespace platform
