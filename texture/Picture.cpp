#include "Picture.h"

#include "PictureFaults.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#include <cstddef>
#include <new>

namespace orvex {

namespace {

constexpr std::uintptr_t kPage = 4096;

}  // namespace

// A picture is written once from end to end right after it is made. Its
// pages are faulted in here, by the kernel in one pass, rather than one
// trap at a time as the decoder first writes each. They stay the system's
// ordinary 4 KiB pages: advice for 2 MiB pages makes the kernel compact
// memory to find them, which on a busy machine costs from nothing to many
// times the decode itself. The advice covers only the whole pages inside
// the block, which stays one new[] block that its owner releases with
// delete[]. Where the system cannot fault pages in ahead, the decoder's
// writes still do. (Pieces of a block may be faulted in one at a time:
// only the whole pages inside each piece are.)
void FaultInPixelPages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kPage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#endif
}

std::uint32_t* NewPixels(std::size_t count)
{
    std::uint32_t* pixels = new (std::nothrow) std::uint32_t[count];
    if (pixels)
        FaultInPixelPages(pixels, count * sizeof(std::uint32_t));
    return pixels;
}

std::uint32_t* NewPixelsFaultedLater(std::size_t count)
{
    return new (std::nothrow) std::uint32_t[count];
}

bool AllocatePicture(Picture& picture, std::int64_t width, std::int64_t height)
{
    if (width < 0 || height < 0 || !CheckPictureSize(width, height).Ok())
        return false;
    picture.pixels.reset(NewPixels(std::size_t(width * height)));
    if (!picture.pixels)
        return false;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    return true;
}

}  // namespace orvex
