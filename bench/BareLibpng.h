// libpng's classic API as its manual shows it, for the benches' references:
// the picture's rows read into a fresh buffer of 4 bytes a pixel.
#pragma once

#include <png.h>

#include <cstddef>
#include <memory>
#include <vector>

// After png_read_info, and png_read_update_info once any transform is set.
inline std::unique_ptr<png_byte[]> ReadRowsIntoFreshBuffer(png_structp png, png_infop info)
{
    const std::size_t width = png_get_image_width(png, info);
    const std::size_t height = png_get_image_height(png, info);
    std::unique_ptr<png_byte[]> pixels(new png_byte[width * height * 4]);
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < height; ++y)
        rows[y] = pixels.get() + y * width * 4;
    png_read_image(png, rows.data());
    return pixels;
}
