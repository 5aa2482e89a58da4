/*
 * Checks a PNG's first 24 bytes in file order, each read guarded by a length test before it.
 */
#include "PngHeader.h"

#include "PictureFaults.h"

#include <cstring>

namespace orvex {

namespace {

constexpr std::uint32_t kIhdrLength = 13;
// The height's four bytes start at 20, so the header must reach 24.
constexpr std::size_t kHeaderEnd = kPngHeightAt + 4;

}  // namespace

PictureStatus CheckPngHeader(ByteView file)
{
    if (!file.Contains(0, sizeof kPngSignature) ||
        std::memcmp(file.At(0), kPngSignature, sizeof kPngSignature) != 0)
        return Refused(PictureFault::NotPng);
    if (!file.Contains(0, kHeaderEnd))
        return Refused(PictureFault::TruncatedHeader);
    if (ReadBe32(file.At(kPngIhdrAt)) != kIhdrLength || std::memcmp(file.At(kPngIhdrAt + 4), "IHDR", 4) != 0)
        return Refused(PictureFault::Png, "the PNG file does not begin with its IHDR chunk");
    // A side of 0 passes here and is left to the decoder.
    return CheckPictureSize(ReadBe32(file.At(kPngWidthAt)), ReadBe32(file.At(kPngHeightAt)));
}

}  // namespace orvex
