/*
 * Replaces the global operator new and delete with malloc and free, and keeps one atomic total
 * that grows by each block's malloc_usable_size and shrinks by the same measure when the block is
 * freed.
 */
#include "tests/bed/soak/HeapInUse.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

std::atomic<std::size_t> inUse{0};

} // namespace

std::size_t zardavi::soak::heapInUse()
{
    return inUse.load();
}

// The plain forms; the array forms and the sized deletes come to these.
void* operator new(std::size_t size)
{
    // malloc(0) may return null, which would pass for a failed allocation here.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p)
        throw std::bad_alloc();
    inUse += malloc_usable_size(p);
    return p;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p)
        inUse += malloc_usable_size(p);
    return p;
}

void operator delete(void* p) noexcept
{
    if (!p)
        return;
    inUse -= malloc_usable_size(p);
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    operator delete(p);
}
