#include "util/core/AllocatorTuning.h"

// Any header of the C library defines __GLIBC__: tested before one is
// included, it is never set, and the settings below would silently not apply.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // 64 MB kept at the top of a heap before it is trimmed, and a fixed
    // threshold for mapping large blocks (setting the first would otherwise
    // leave the second to grow with every large free).
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}
