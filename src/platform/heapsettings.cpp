/*
 * Fixes glibc's heap thresholds for the process, adding a single-arena cap under an address-space
 * limit.
 */
#include "platform/heapsettings.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/resource.h>
#endif

namespace platform {

#if defined(__GLIBC__)
namespace {

bool addressSpaceLimited()
{
    struct rlimit limit {};
    // A failed query counts as unlimited.
    return ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

} // namespace
#endif

void settleHeap()
{
#if defined(__GLIBC__)
    // Setting either threshold stops glibc adjusting both, so each needs its value here.
    mallopt(M_MMAP_THRESHOLD, int(kHeapMapThreshold));
    mallopt(M_TRIM_THRESHOLD, int(kHeapTrimThreshold));
    if (addressSpaceLimited())
        mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace platform
