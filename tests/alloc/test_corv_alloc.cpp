#include "corv_alloc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <dlfcn.h>

namespace {

std::atomic<long> heapBlocks{0}, heapFrees{0};

template <class F>
F real(const char* symbol)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, symbol));
}

} // namespace

// This test program stands in front of the shared heap's entry points to count what passes
// through them; each count calls the library's own definition. The library's allocator and
// delete reach these through the dynamic linker like any other caller.
void* CorvAlloc::operator new(std::size_t size)
{
    static const auto next = real<void* (*)(std::size_t)>("_ZN9CorvAllocnwEm");
    ++heapBlocks;
    return next(size);
}

extern "C" void CorvFree(void* block)
{
    static const auto next = real<void (*)(void*)>("CorvFree");
    if (block)
        ++heapFrees;
    next(block);
}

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
    const long blocks = heapBlocks, frees = heapFrees;
    {
        Corv_vector<int> a{1, 2, 3}, b;
        EXPECT_EQ(heapBlocks - blocks, 1) << "the storage of a comes from the shared heap";
        EXPECT_TRUE(a.get_allocator() == b.get_allocator());
        b = std::move(a);
        a.swap(b);
        EXPECT_EQ(a.size(), 3u);
        a.reserve(100);
        EXPECT_EQ(heapBlocks - blocks, 2);
        EXPECT_EQ(heapFrees - frees, 1) << "the smaller block went back to it";
    }
    EXPECT_EQ(heapFrees - frees, 2) << "and so did the last";
}
