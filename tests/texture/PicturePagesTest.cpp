// A new picture's buffer comes with its pages faulted in, so that the
// decoder writing it takes no page fault: mincore tells which pages of it
// are in memory before anything has written them.
#include "Picture.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

using namespace orvex;

namespace {

// Kernels before 5.14 cannot fault pages in ahead; there the decoder's
// writes do, and there is nothing to see here.
bool SystemFaultsPagesAhead()
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    void* block = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return false;
    const bool faulted = madvise(block, page, MADV_POPULATE_WRITE) == 0;
    munmap(block, page);
    return faulted;
}

// Of the whole pages inside the block, how many are not in memory.
std::size_t PagesNotInMemory(const void* block, std::size_t bytes)
{
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    std::vector<unsigned char> resident((end - first) / page);
    if (mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0)
        return resident.size();
    std::size_t missing = 0;
    for (const unsigned char flags : resident)
        missing += (flags & 1) ? 0 : 1;
    return missing;
}

}  // namespace

TEST(PicturePages, NewPictureComesWithItsPagesInMemory)
{
    if (!SystemFaultsPagesAhead())
        GTEST_SKIP() << "this kernel cannot fault pages in ahead (MADV_POPULATE_WRITE)";
    for (const int size : {1024, 4096}) {
        SCOPED_TRACE(size);
        Picture picture;
        ASSERT_TRUE(AllocatePicture(picture, size, size));
        EXPECT_EQ(PagesNotInMemory(picture.pixels.get(), std::size_t(size) * size * 4), 0u);
    }
}
