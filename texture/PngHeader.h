// The size a PNG file claims, checked before any decoder sees the file.
#pragma once

#include "ByteView.h"
#include "PictureReaders.h"

#include <cstdint>

namespace orvex {

// Reads the signature and the IHDR chunk that must follow it, and refuses
// a file without them or a picture outside the size policy, so that no
// decoder allocates for a size the policy refuses. Everything else in the
// header is the decoder's to judge.
PictureStatus CheckPngHeader(ByteView file);

inline constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Where the IHDR chunk stands (its length), and its width and height.
inline constexpr std::size_t kPngIhdrAt = sizeof kPngSignature;
inline constexpr std::size_t kPngWidthAt = kPngIhdrAt + 8;
inline constexpr std::size_t kPngHeightAt = kPngWidthAt + 4;

}  // namespace orvex
