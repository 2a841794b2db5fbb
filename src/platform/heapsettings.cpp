#include "platform/heapsettings.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void settleHeap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(kHeapMapThreshold));
    mallopt(M_TRIM_THRESHOLD, int(kHeapTrimThreshold));
#endif
}

} // namespace platform
