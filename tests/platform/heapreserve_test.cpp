#include "platform/heapreserve.h"

#include "platform/heapsettings.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// A reserve's pages are touched in as many steps as its slices, then no more.
TEST(HeapReserve, TouchesItsPagesASliceAStep)
{
    platform::THeapReserve reserve(std::size_t(1) << 20);
    int steps = 0;
    while (reserve.touchNext(std::size_t(256) << 10))
        ++steps;
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(reserve.touchNext(std::size_t(256) << 10));
}

// Memory handed back by a reserve stays faulted in: blocks taken afterwards fault next to no page. Only the C
// library's own heap keeps it so (a sanitizer's allocator holds freed memory in quarantine instead).
TEST(HeapReserve, BlocksTakenAfterItFaultNoPage)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator keeps no heap of the C library's";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer's allocator keeps no heap of the C library's";
#endif
#endif
    platform::settleHeap();
    constexpr std::size_t reserved = std::size_t(16) << 20;
    {
        platform::THeapReserve reserve(reserved);
        while (reserve.touchNext(std::size_t(2) << 20)) {
        }
    }
    const long before = minorFaults();
    // Small blocks, as a paint takes them, half the reserve in all.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t taken = 0; taken < reserved / 2; taken += 2000) {
        blocks.emplace_back(new char[2000]);
        std::memset(blocks.back().get(), 1, 2000);
    }
    // Without the reserve: one fault a page, some two thousand.
    EXPECT_LT(minorFaults() - before, 200);
}

} // namespace
