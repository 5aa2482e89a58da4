// Statuses of refused pictures, for the readers.
#pragma once

#include "PictureReaders.h"

#include <cstdint>
#include <string>

namespace orvex {

// The status of a refusal, with the fault's own text or a detailed one.
PictureStatus Refused(PictureFault fault);
PictureStatus Refused(PictureFault fault, std::string reason);

// True when a picture of width x height, neither negative, is within the
// size policy. Each side is checked first, so the product cannot overflow.
constexpr bool IsWithinSizePolicy(std::int64_t width, std::int64_t height)
{
    return width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

// The text of a refusal for the size, "picture too large (W × H)".
std::string TooLargeText(std::int64_t width, std::int64_t height);

// NoFault when a picture of width x height is within the size policy;
// otherwise TooLarge, with the size in the text.
PictureStatus CheckPictureSize(std::int64_t width, std::int64_t height);

}  // namespace orvex
