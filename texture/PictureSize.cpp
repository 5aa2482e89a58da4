/*
 * Gets a BMP's or TGA's size from its header layout alone, then holds it to the size policy before
 * the caller sees it.
 */
#include "PictureReaders.h"

#include "BmpLayout.h"
#include "PictureFaults.h"
#include "TgaLayout.h"

namespace orvex {

namespace {

bool ReadLayoutSize(ByteView file, PictureFormat format, std::int64_t& width, std::int64_t& height)
{
    if (format == PictureFormat::Bmp) {
        BmpLayout layout;
        if (ReadBmpLayout(file, layout) != PictureFault::NoFault)
            return false;
        width = layout.width;
        height = layout.height;
        return true;
    }
    if (format == PictureFormat::Tga) {
        TgaLayout layout;
        if (ReadTgaLayout(file, PictureAlpha::FromFile, layout) != PictureFault::NoFault)
            return false;
        width = layout.width;
        height = layout.height;
        return true;
    }
    return false;
}

}  // namespace

bool ReadPictureSize(const std::uint8_t* data, std::size_t size, PictureFormat format, int& width,
                     int& height)
{
    // Kept in 64-bit locals so that the caller's width and height stay untouched until each check
    // has passed.
    std::int64_t w = 0;
    std::int64_t h = 0;
    // The sign tests must come before the policy check, which has only upper bounds: -1 x -1 would
    // pass it as one pixel.
    if (!ReadLayoutSize(ByteView(data, size), format, w, h) || w <= 0 || h <= 0 ||
        !CheckPictureSize(w, h).Ok())
        return false;
    // Neither cast can lose a value, as both sides are now 1 to 65535.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace orvex
