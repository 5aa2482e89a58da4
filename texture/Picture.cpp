#include "Picture.h"

#include "PictureFaults.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#include <cstddef>
#include <new>

namespace orvex {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// A large picture is written once from end to end right after it is made;
// on 2 MiB pages that costs a few hundred page faults instead of tens of
// thousands. The advice covers only the whole huge pages inside the block,
// which stays one new[] block that its owner releases with delete[]. Where
// the system offers no huge pages the advice is ignored.
void PreferHugePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#endif
}

}  // namespace

std::uint32_t* NewPixels(std::size_t count)
{
    std::uint32_t* pixels = new (std::nothrow) std::uint32_t[count];
    if (pixels)
        PreferHugePages(pixels, count * sizeof(std::uint32_t));
    return pixels;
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
