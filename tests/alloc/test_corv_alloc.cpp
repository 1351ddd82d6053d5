#include "corv_alloc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <malloc.h>
#include <string>

namespace {

std::atomic<long> heapBlocks{0}, heapFrees{0};
std::atomic<std::size_t> lastBlockSize{0};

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
    lastBlockSize = size;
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
    char* held = static_cast<char*>(CorvMalloc(64));
    std::memset(held, 'x', 64);
    const struct mallinfo2 before = mallinfo2();
    CorvFree(nullptr);
    CorvAlloc::operator delete(nullptr);
    CorvAlloc::operator delete[](nullptr);
    const struct mallinfo2 after = mallinfo2();
    // The heap neither gave nor took a byte, and the block held stays ours and untouched.
    EXPECT_EQ(after.uordblks, before.uordblks);
    EXPECT_EQ(after.fordblks, before.fordblks);
    EXPECT_EQ(std::string(held, 64), std::string(64, 'x'));
    CorvFree(held);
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
    lastBlockSize = 0;
    try {
        char* p = alloc.allocate(huge);
        ASSERT_NE(p, nullptr);
        EXPECT_GE(malloc_usable_size(p), huge) << "the whole block is ours";
        p[huge - 1] = 1;
        alloc.deallocate(p, huge);
    } catch (const std::bad_alloc&) {
        // A refusal is reported as std::bad_alloc, of the size asked for.
    }
    EXPECT_EQ(lastBlockSize.load(), huge) << "the shared heap was asked for the whole size";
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
