#include "Picture.h"

#include <new>

namespace orvex {

bool AllocatePicture(Picture& picture, std::int64_t width, std::int64_t height,
                     std::int64_t maxPixels)
{
    if (width < 0 || height < 0 || width > INT32_MAX || height > INT32_MAX)
        return false;
    const std::int64_t count = width * height;
    if (!PixelCountAllowed(count, maxPixels))
        return false;
    picture.pixels.reset(new (std::nothrow) std::uint32_t[count]);
    if (!picture.pixels)
        return false;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    return true;
}

}  // namespace orvex
