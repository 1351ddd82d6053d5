#include "corv_alloc.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CorvAlloc, FreeOfNullDoesNothing)
{
    CorvFree(nullptr);
}

TEST(CorvAlloc, ReallocRefusesToShrinkKeepsEqualAndCopiesWhenGrowing)
{
    char* p = static_cast<char*>(CorvMalloc(10));
    std::memcpy(p, "0123456789", 10);
    EXPECT_EQ(CorvRealloc(p, 10, 10), p);
    EXPECT_EQ(CorvRealloc(p, 5, 10), nullptr);
    EXPECT_EQ(std::memcmp(p, "0123456789", 10), 0) << "a refused shrink leaves the block intact";
    char* q = static_cast<char*>(CorvRealloc(p, 20, 10));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(std::memcmp(q, "0123456789", 10), 0);
    CorvFree(q);
}

TEST(CorvAlloc, ZeroSizedBlocksAreDistinctAndFreeable)
{
    void* a = CorvAlloc::operator new(0);
    void* b = CorvAlloc::operator new(0);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(a, b);
    CorvAlloc::operator delete(a);
    CorvFree(b);
}

TEST(CorvAlloc, SizesAboveFourGigabytesAreNotTruncated)
{
    // A 32-bit size would wrap 4 GiB + 16 to 16 bytes and hand out a tiny block.
    const std::size_t huge = (std::size_t(1) << 32) + 16;
    Corv_allocator<char> alloc;
    try {
        char* p = alloc.allocate(huge);
        p[huge - 1] = 1; // the whole block is ours
        alloc.deallocate(p, huge);
    } catch (const std::bad_alloc&) {
        SUCCEED() << "a refusal is reported as std::bad_alloc";
    }
}

TEST(CorvAlloc, FailureIsStandardBadAlloc)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer aborts on impossible sizes instead of throwing";
#endif
    Corv_allocator<double> alloc;
    EXPECT_THROW(alloc.allocate(std::size_t(-1) / 4), std::bad_alloc);
    EXPECT_THROW(CorvMalloc(std::size_t(-1) / 2), std::bad_alloc);
}

TEST(CorvAlloc, VectorsUseTheSharedHeapAndCompareEqualAllocators)
{
    Corv_vector<int> a{1, 2, 3}, b;
    EXPECT_TRUE(a.get_allocator() == b.get_allocator());
    b = std::move(a);
    a.swap(b);
    EXPECT_EQ(a.size(), 3u);
}
