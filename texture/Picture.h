// The decoded picture a reader hands back: RGBA words, top row first.
#pragma once

#include "PictureReaders.h"

#include <cstddef>
#include <cstdint>

namespace orvex {

// GCC and Clang say the byte order; every system MSVC builds for is
// little-endian.
#ifdef __BYTE_ORDER__
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "pixel words are packed for little-endian memory order");
#endif

// Gives picture an uninitialised buffer of width x height words, a size
// already within the size policy. Fails when memory is short: the size
// comes from the file, so running out is a bad file, not a crash.
bool AllocatePicture(Picture& picture, std::int64_t width, std::int64_t height);

// An uninitialised buffer of count words, released with delete[], or null
// when memory is short. Large buffers go on huge pages where the system
// offers them.
std::uint32_t* NewPixels(std::size_t count);

// The word whose bytes in memory are red, green, blue, 255.
constexpr std::uint32_t PackRgba(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return red | green << 8 | blue << 16 | 0xFF000000u;
}

}  // namespace orvex
