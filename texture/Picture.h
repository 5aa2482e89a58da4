// The decoded picture a reader hands back: RGBA words, top row first.
#pragma once

#include "PictureFaults.h"
#include "PictureReaders.h"

#include <cstddef>
#include <cstdint>
#include <utility>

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

// Gives a new picture of width x height, within the size policy, to
// decode(Picture&), which returns a fault; picture takes it only when
// decode found none.
template <class Decode>
PictureStatus DecodeIntoNewPicture(std::int64_t width, std::int64_t height, Picture& picture,
                                   Decode decode)
{
    Picture decoded;
    if (!AllocatePicture(decoded, width, height))
        return Refused(PictureFault::OutOfMemory);
    const PictureFault fault = decode(decoded);
    if (fault != PictureFault::NoFault)
        return Refused(fault);
    picture = std::move(decoded);
    return {};
}

// An uninitialised buffer of count words, released with delete[], or null
// when memory is short. Its pages are faulted in ahead where the system
// can, for the decoder that writes it next.
std::uint32_t* NewPixels(std::size_t count);

// The same buffer, its pages left for the caller to fault in, piece by
// piece with FaultInPixelPages, on a thread beside the one that writes it.
std::uint32_t* NewPixelsFaultedLater(std::size_t count);
void FaultInPixelPages(void* block, std::size_t bytes);

// The word whose bytes in memory are red, green, blue, alpha.
constexpr std::uint32_t PackRgba(std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                                 std::uint32_t alpha = 0xFF)
{
    return red | green << 8 | blue << 16 | alpha << 24;
}

}  // namespace orvex
