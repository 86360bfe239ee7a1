#include "util/core/AllocatorTuning.h"
#include "util/core/SanitizedAllocator.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The settings reach the C library's allocator: a large block below the fixed
// mapping threshold comes from the heap (the library's own starting threshold
// would map it on its own), and once freed it stays there for reuse instead
// of being handed back.
TEST(AllocatorTuning, LargeBlocksStayInTheHeapForReuse)
{
#if !defined(__GLIBC__) || defined(MT_SANITIZED_ALLOCATOR)
    GTEST_SKIP() << "the C library's allocator is not the one in use";
#else
    keepFreedMemoryForReuse();
    // Called through a volatile pointer, so that the pair is not optimised away.
    void* (*volatile allocate)(size_t) = std::malloc;
    const size_t size = 20u * 1024 * 1024;
    const size_t mappedBefore = mallinfo2().hblkhd;
    auto* block = static_cast<char*>(allocate(size));
    ASSERT_NE(block, nullptr);
    block[0] = 1;
    block[size - 1] = 1;
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
    std::free(block);
    EXPECT_GE(mallinfo2().keepcost, size);
#endif
}
