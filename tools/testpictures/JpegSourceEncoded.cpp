#include "JpegSource.h"

namespace {

void SetBe16(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    bytes.at(at) = value >> 8 & 0xFF;
    bytes.at(at + 1) = value & 0xFF;
}

}  // namespace

Bytes TestJpeg(const std::string&, const Image& image, JpegKind kind)
{
    return EncodeJpeg(image, kind);
}

Bytes TestJpegClaiming(const std::string&, JpegKind kind, std::uint16_t width,
                       std::uint16_t height)
{
    Bytes bytes = EncodeJpeg(SmoothImage(), kind);
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC9 || bytes[i + 1] == 0xCA)) {
            SetBe16(bytes, i + 5, height);
            SetBe16(bytes, i + 7, width);
            break;
        }
    return bytes;
}
