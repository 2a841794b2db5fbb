#include "platform/memoryshortage.h"

#include "platform/failurereasons.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <new>

namespace platform {

QString memoryShortageText()
{
    return QString::fromUtf8(kMemoryShortageUtf8);
}

// Only std::bad_alloc is caught: any other exception is no shortage of memory and goes on to the catchers above.
bool failingOnMemoryShortage(const std::function<bool()> &work)
{
    try {
        return work();
    } catch (const std::bad_alloc &) {
        addFailureReason(memoryShortageText());
        return false;
    }
}

namespace {
// What a TUsableMemoryScope stands in; -1: the machine's own.
std::atomic<qint64> gUsableMemoryStandIn{-1};
std::atomic<qint64> gMemoryInUseStandIn{-1};
std::atomic<qint64> gLeastMemoryInUseStandIn{-1};
std::atomic<quint64> gMemoryQueries{0};

qint64 physicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * qint64(pageSize) : 0;
}

// The process's address-space limit; -1 without one.
qint64 addressSpaceLimit()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    // rlim_t is unsigned; without the cap a huge limit could turn negative and read as no limit at
    // all.
    return qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(INT64_MAX)));
}
} // namespace

qint64 usableMemory()
{
    if (const qint64 standIn = gUsableMemoryStandIn.load(std::memory_order_relaxed); standIn >= 0)
        return standIn;
    gMemoryQueries.fetch_add(1, std::memory_order_relaxed);
    qint64 usable = physicalMemory();
    // An unknown physical size is 0 and must not win the minimum, so the address-space limit then
    // stands alone.
    if (const qint64 addressSpace = addressSpaceLimit(); addressSpace >= 0)
        usable = usable > 0 ? std::min(usable, addressSpace) : addressSpace;
    return usable;
}

namespace {
// Starts at the largest value so that the first measurement replaces it; leastMemoryInUse() turns
// an untouched start into 0.
std::atomic<qint64> gLeastMemoryInUse{INT64_MAX};

qint64 measuredMemoryInUse();
} // namespace

qint64 memoryInUse()
{
    if (const qint64 standIn = gMemoryInUseStandIn.load(std::memory_order_relaxed); standIn >= 0)
        return standIn;
    gMemoryQueries.fetch_add(1, std::memory_order_relaxed);
    const qint64 inUse = measuredMemoryInUse();
    if (inUse > 0) {
        qint64 least = gLeastMemoryInUse.load(std::memory_order_relaxed);
        // A failed exchange reloads least with the value now stored, so the loop ends once this
        // figure is written or another thread has stored one as low.
        while (inUse < least && !gLeastMemoryInUse.compare_exchange_weak(least, inUse, std::memory_order_relaxed)) {
        }
    }
    return inUse;
}

qint64 leastMemoryInUse()
{
    if (const qint64 standIn = gLeastMemoryInUseStandIn.load(std::memory_order_relaxed); standIn >= 0)
        return standIn;
    const qint64 least = gLeastMemoryInUse.load(std::memory_order_relaxed);
    return least == INT64_MAX ? 0 : least;
}

quint64 memoryQueries()
{
    return gMemoryQueries.load(std::memory_order_relaxed);
}

namespace {
qint64 measuredMemoryInUse()
{
    // The first two numbers of statm: the pages of the address space and those resident.
    const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    // Zero-filled and read one byte short, so the text stays terminated for sscanf.
    char text[128] = {};
    const ssize_t read = ::read(file, text, sizeof text - 1);
    ::close(file);
    unsigned long long addressPages = 0;
    unsigned long long residentPages = 0;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (read <= 0 || pageSize <= 0 || std::sscanf(text, "%llu %llu", &addressPages, &residentPages) != 2)
        return 0;
    const qint64 physical = physicalMemory();
    const qint64 addressSpace = addressSpaceLimit();
    // The same choice usableMemory() makes, so that both figures can be compared. With 8 GiB of
    // memory, a 2 GiB limit selects the address pages, a 16 GiB limit the resident ones.
    const bool boundByAddressSpace = addressSpace >= 0 && (physical <= 0 || addressSpace < physical);
    return qint64(boundByAddressSpace ? addressPages : residentPages) * qint64(pageSize);
}
} // namespace

bool addressSpaceLeft(std::size_t bytes)
{
    // PROT_NONE and MAP_NORESERVE claim address space without committing memory. A length of 0
    // makes mmap fail and so gives false.
    void *const space = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (space == MAP_FAILED)
        return false;
    ::munmap(space, bytes);
    return true;
}

TUsableMemoryScope::TUsableMemoryScope(qint64 bytes, qint64 inUse, qint64 leastInUse)
    : mPrevious(gUsableMemoryStandIn.exchange(bytes))
    , mPreviousInUse(gMemoryInUseStandIn.exchange(inUse))
    , mPreviousLeastInUse(gLeastMemoryInUseStandIn.exchange(leastInUse >= 0 ? leastInUse : inUse))
{
}

TUsableMemoryScope::~TUsableMemoryScope()
{
    gUsableMemoryStandIn.store(mPrevious);
    gMemoryInUseStandIn.store(mPreviousInUse);
    gLeastMemoryInUseStandIn.store(mPreviousLeastInUse);
}

} // namespace platform
