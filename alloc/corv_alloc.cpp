/*
 * The C functions and the class operators here all end in global scalar new and delete, so
 * CorvFree can release blocks from either.
 */
#include "corv_alloc.h"

#include <cstring>

extern "C" {

void* CorvMalloc(std::size_t size)
{
    return ::operator new(size);
}

void CorvFree(void* block)
{
    ::operator delete(block);
}

void* CorvRealloc(void* block, std::size_t newSize, std::size_t oldSize)
{
    if (newSize < oldSize)
        return nullptr;
    if (newSize == oldSize)
        return block;
    // If this throws, the old block is still intact and still the caller's.
    void* grown = ::operator new(newSize);
    if (block && oldSize)
        std::memcpy(grown, block, oldSize);
    ::operator delete(block);
    return grown;
}
}

void* CorvAlloc::operator new(std::size_t size)
{
    return ::operator new(size);
}

void* CorvAlloc::operator new[](std::size_t size)
{
    // Scalar form, to match the delete inside CorvFree.
    return ::operator new(size);
}

void CorvAlloc::operator delete(void* block) noexcept
{
    CorvFree(block);
}

void CorvAlloc::operator delete[](void* block) noexcept
{
    CorvFree(block);
}
