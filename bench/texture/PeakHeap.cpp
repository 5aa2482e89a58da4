/*
 * Replaces the process's malloc family with versions that call glibc's own allocator and keep a
 * running total and its highest value in two atomics. Blocks are counted on the way out and taken
 * off before release, by usable size.
 */
#include "PeakHeap.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <malloc.h>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

void* Counted(void* block)
{
    if (block) {
        // The usable size may exceed the size asked for, but it can be read again at free, so both
        // sides match.
        const std::size_t now = inUse += malloc_usable_size(block);
        std::size_t high = peak.load();
        // A failed exchange reloads high, so the loop ends once another thread has stored a peak
        // at least this large.
        while (now > high && !peak.compare_exchange_weak(high, now)) {
        }
    }
    return block;
}

void Uncount(void* block)
{
    if (block)
        inUse -= malloc_usable_size(block);
}

}  // namespace

std::size_t HeapInUse() { return inUse.load(); }
std::size_t HeapPeak() { return peak.load(); }
void ResetHeapPeak() { peak.store(inUse.load()); }

// Every allocation of the process, libjpeg's and stb_image's included,
// passes through these; operator new ends in malloc.
extern "C" {

void* malloc(std::size_t size) { return Counted(__libc_malloc(size)); }

void* calloc(std::size_t count, std::size_t size) { return Counted(__libc_calloc(count, size)); }

void* realloc(void* block, std::size_t size)
{
    // Read first, because realloc may release the block.
    const std::size_t before = block ? malloc_usable_size(block) : 0;
    void* moved = __libc_realloc(block, size);
    if (!moved && size != 0)
        return nullptr;  // the old block is still there, and still counted
    // Subtracting first makes growth from 100 to 200 bytes count as 200, not 300.
    inUse -= before;
    return Counted(moved);
}

void free(void* block)
{
    Uncount(block);
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    return Counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    return Counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size)
{
    void* p = Counted(__libc_memalign(alignment, size));
    if (!p)
        return ENOMEM;
    *block = p;
    return 0;
}
}
