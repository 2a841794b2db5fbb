#include "platform/heapsettings.h"

#include <sys/resource.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

bool addressSpaceLimited()
{
    struct rlimit limit {};
    return ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

} // namespace

void settleHeap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(kHeapMapThreshold));
    mallopt(M_TRIM_THRESHOLD, int(kHeapTrimThreshold));
    if (addressSpaceLimited())
        mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace platform
