#include "platform/memoryshortage.h"

#include "platform/failurereasons.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
} // namespace

qint64 usableMemory()
{
    if (const qint64 standIn = gUsableMemoryStandIn.load(std::memory_order_relaxed); standIn >= 0)
        return standIn;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    qint64 usable = pages > 0 && pageSize > 0 ? qint64(pages) * qint64(pageSize) : 0;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const qint64 addressSpace = qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(INT64_MAX)));
        usable = usable > 0 ? std::min(usable, addressSpace) : addressSpace;
    }
    return usable;
}

bool addressSpaceLeft(std::size_t bytes)
{
    void *const space = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (space == MAP_FAILED)
        return false;
    ::munmap(space, bytes);
    return true;
}

TUsableMemoryScope::TUsableMemoryScope(qint64 bytes) : mPrevious(gUsableMemoryStandIn.exchange(bytes)) {}

TUsableMemoryScope::~TUsableMemoryScope()
{
    gUsableMemoryStandIn.store(mPrevious);
}

} // namespace platform
