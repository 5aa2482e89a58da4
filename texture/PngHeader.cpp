#include "PngHeader.h"

#include "PictureFaults.h"

#include <cstring>

namespace orvex {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kIhdrAt = 8;
constexpr std::uint32_t kIhdrLength = 13;
constexpr std::size_t kWidthAt = kIhdrAt + 8;
constexpr std::size_t kHeightAt = kWidthAt + 4;
constexpr std::size_t kHeaderEnd = kHeightAt + 4;

std::uint32_t ReadBe32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

}  // namespace

PictureStatus CheckPngHeader(ByteView file)
{
    if (!file.Contains(0, sizeof kSignature) ||
        std::memcmp(file.At(0), kSignature, sizeof kSignature) != 0)
        return Refused(PictureFault::NotPng);
    if (!file.Contains(0, kHeaderEnd))
        return Refused(PictureFault::TruncatedHeader);
    if (ReadBe32(file.At(kIhdrAt)) != kIhdrLength || std::memcmp(file.At(kIhdrAt + 4), "IHDR", 4) != 0)
        return Refused(PictureFault::Png, "the PNG file does not begin with its IHDR chunk");
    return CheckPictureSize(ReadBe32(file.At(kWidthAt)), ReadBe32(file.At(kHeightAt)));
}

}  // namespace orvex
