/// @file
/// The decoded picture a reader hands back: RGBA words, top row first.
#pragma once

#include <cstdint>
#include <memory>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "pixel words are packed for little-endian memory order");

/// A decoded picture.
struct Picture {
    std::unique_ptr<std::uint32_t[]> pixels;  ///< width x height RGBA words (see PackRgba), top row first.
    int width = 0;                            ///< Pixels per row.
    int height = 0;                           ///< Rows.
};

/// The largest picture whose buffer, 4 x width x height bytes, still fits a
/// signed 32-bit size.
constexpr std::int64_t kMaxTexturePixels = INT32_MAX / 4;

/// True when count pixels are within maxPixels and within the texture limit.
constexpr bool PixelCountAllowed(std::int64_t count, std::int64_t maxPixels)
{
    return count <= maxPixels && count <= kMaxTexturePixels;
}

/// Gives picture an uninitialised buffer of width x height words. Fails for
/// a negative size, for more than maxPixels pixels and when memory is short:
/// the size comes from the file, so running out is a bad file, not a crash.
bool AllocatePicture(Picture& picture, std::int64_t width, std::int64_t height,
                     std::int64_t maxPixels);

/// The word whose bytes in memory are red, green, blue, 255.
constexpr std::uint32_t PackRgba(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return red | green << 8 | blue << 16 | 0xFF000000u;
}

}  // namespace orvex
#pragma GCC visibility pop
