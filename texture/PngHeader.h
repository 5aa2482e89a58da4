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

// A decoder reads the picture's stream in pieces of this size.
constexpr std::uint64_t kPngStreamPiece = 8192;

// The most file bytes the picture's stream may take for rows of
// fileRowBytes each (filter bytes aside): twice its rows, filter bytes
// and interlacing included, and the pieces a decoder reads ahead. No
// encoder writes more, as even data stored uncompressed takes only a few
// bytes beyond itself; more is a stream of blocks that inflate to nothing,
// which would cost time for as long as the file goes on.
constexpr std::uint64_t PngStreamAllowance(std::uint64_t fileRowBytes, std::uint64_t rows)
{
    return 4 * kPngStreamPiece + 2 * (fileRowBytes + 8) * rows;
}

}  // namespace orvex
