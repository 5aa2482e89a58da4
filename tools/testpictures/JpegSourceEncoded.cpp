/*
 * Encodes the test JPEGs on the spot, so the file names go unused.
 */
#include "JpegSource.h"

Bytes TestJpeg(const std::string&, const Image& image, JpegKind kind)
{
    return EncodeJpeg(image, kind);
}

Bytes TestJpegClaiming(const std::string&, JpegKind kind, std::uint16_t width,
                       std::uint16_t height)
{
    Bytes bytes = EncodeJpeg(SmoothImage(), kind);
    // After the two marker bytes come two of length and one of precision, which puts height at 5
    // and width at 7. Kinds without arithmetic coding keep their real size.
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC9 || bytes[i + 1] == 0xCA)) {
            SetBe16(bytes, i + 5, height);
            SetBe16(bytes, i + 7, width);
            break;
        }
    return bytes;
}
