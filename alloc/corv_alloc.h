// One heap for everything that crosses a deliverable boundary: container storage
// and the blocks a database hands to its caller. Shared objects themselves use
// their own deliverable's new/delete.
#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

#if defined(CORV_ALLOC_BUILD)
#define CORV_ALLOC_API __attribute__((visibility("default")))
#else
#define CORV_ALLOC_API
#endif

extern "C" {
/// A block of at least size bytes; failure throws std::bad_alloc, never returns null.
CORV_ALLOC_API void* CorvMalloc(std::size_t size);
/// Releases a block of CorvMalloc or CorvAlloc::operator new; null does nothing.
CORV_ALLOC_API void CorvFree(void* block);
/// Grows a block: smaller newSize returns null and leaves the block alone; equal returns it.
CORV_ALLOC_API void* CorvRealloc(void* block, std::size_t newSize, std::size_t oldSize);
}

/// Base whose allocation operators route through the shared heap.
class CORV_ALLOC_API CorvAlloc {
public:
    static void* operator new(std::size_t size);
    static void* operator new[](std::size_t size);
    static void operator delete(void* block) noexcept;
    static void operator delete[](void* block) noexcept;
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void* operator new[](std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}
    static void operator delete[](void*, void*) noexcept {}

    CorvAlloc& operator=(const CorvAlloc&) { return *this; }

protected:
    CorvAlloc() = default;
    CorvAlloc(const CorvAlloc&) = default;
    ~CorvAlloc() = default;
};

/// Stateless allocator over the shared heap; all instances compare equal.
template <class T>
struct Corv_allocator {
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using propagate_on_container_move_assignment = std::true_type;
    using is_always_equal = std::true_type;

    Corv_allocator() noexcept = default;
    template <class U>
    Corv_allocator(const Corv_allocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(CorvAlloc::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept { CorvAlloc::operator delete(p); }

    template <class U>
    bool operator==(const Corv_allocator<U>&) const noexcept { return true; }
    template <class U>
    bool operator!=(const Corv_allocator<U>&) const noexcept { return false; }
};

/// The array type of every exported signature.
template <class T, class A = Corv_allocator<T>>
using Corv_vector = std::vector<T, A>;
