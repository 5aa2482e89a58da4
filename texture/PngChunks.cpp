#include "PngChunks.h"

#include "PictureFaults.h"
#include "PngHeader.h"
#include "PngStreamCheck.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace orvex {

namespace {

constexpr std::size_t kFirstChunkAt = kPngIhdrAt;
constexpr std::size_t kChunkHeader = 8;   // length and type
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC
constexpr std::size_t kIhdrDepthAt = kPngHeightAt + 4;
constexpr std::size_t kIhdrColourAt = kIhdrDepthAt + 1;
constexpr std::size_t kIhdrCompressionAt = kIhdrColourAt + 1;
constexpr std::size_t kIhdrFilterAt = kIhdrCompressionAt + 1;
constexpr std::size_t kIhdrInterlaceAt = kIhdrFilterAt + 1;
constexpr std::uint8_t kPaletteColour = 3;

// The CRC covers the type and the data; the file holds the whole chunk.
bool CrcMatches(ByteView file, std::size_t chunk, std::size_t length)
{
    const uLong crc = crc32(crc32(0, nullptr, 0), file.At(chunk + 4), static_cast<uInt>(length + 4));
    return crc == ReadBe32(file.At(chunk + 8 + length));
}

bool IsType(ByteView file, std::size_t chunk, const char* type)
{
    return std::memcmp(file.At(chunk + 4), type, 4) == 0;
}

// Samples a pixel of the colour type holds at the depth; 0 for a type or
// a depth PNG does not have.
std::uint32_t SamplesPerPixel(std::uint8_t colour, std::uint8_t depth)
{
    const bool byteDepth = depth == 8 || depth == 16;
    const bool anyDepth = byteDepth || depth == 1 || depth == 2 || depth == 4;
    switch (colour) {
    case 0: return anyDepth ? 1 : 0;                 // grey
    case 2: return byteDepth ? 3 : 0;                // RGB
    case kPaletteColour: return anyDepth && depth < 16 ? 1 : 0;  // palette index
    case 4: return byteDepth ? 2 : 0;                // grey and alpha
    case 6: return byteDepth ? 4 : 0;                // RGBA
    default: return 0;
    }
}

// The rows the header describes; none for a header libpng refuses, which
// the codec refuses on its own.
std::optional<PngRows> RowsOf(ByteView file)
{
    const std::uint32_t width = ReadBe32(file.At(kPngWidthAt));
    const std::uint32_t height = ReadBe32(file.At(kPngHeightAt));
    const std::uint8_t depth = *file.At(kIhdrDepthAt);
    const std::uint32_t samples = SamplesPerPixel(*file.At(kIhdrColourAt), depth);
    const std::uint8_t interlace = *file.At(kIhdrInterlaceAt);
    if (width == 0 || height == 0 || samples == 0 || *file.At(kIhdrCompressionAt) != 0 ||
        *file.At(kIhdrFilterAt) != 0 || interlace > 1)
        return std::nullopt;
    return PngRows{width, height, samples * depth, interlace == 1, false};
}

}  // namespace

PictureStatus CheckPngChunks(ByteView file)
{
    // CheckPngHeader has read the sides only; a file cut before the rest
    // of the header is the codec's to refuse.
    if (!file.Contains(0, kIhdrInterlaceAt + 1))
        return {};
    bool palette = false;
    for (std::uint64_t chunk = kFirstChunkAt; file.Contains(chunk, kChunkHeader);) {
        const std::uint64_t length = ReadBe32(file.At(chunk));
        if (IsType(file, chunk, "IDAT")) {
            std::optional<PngRows> rows = RowsOf(file);
            if (!rows)
                return {};
            // The header is read again here, from bytes another program may
            // have changed since its size was checked: the rows' buffer is
            // made from what is read now.
            if (!IsWithinSizePolicy(rows->width, rows->height))
                return Refused(PictureFault::TooLarge);
            rows->paletteMissing = *file.At(kIhdrColourAt) == kPaletteColour && !palette;
            return CheckPngStream(file, chunk, *rows);
        }
        palette = palette || IsType(file, chunk, "PLTE");
        if (!file.Contains(chunk, length + kChunkFrame))
            break;
        if (!CrcMatches(file, chunk, length))
            return Refused(PictureFault::Png, std::string(reinterpret_cast<const char*>(file.At(chunk + 4)), 4) +
                                                  ": CRC error");
        chunk += length + kChunkFrame;
    }
    return {};
}

bool PngEndsEarly(ByteView file)
{
    std::uint64_t chunk = kFirstChunkAt;
    while (file.Contains(chunk, kChunkFrame)) {
        const std::uint64_t length = ReadBe32(file.At(chunk));
        if (!file.Contains(chunk, length + kChunkFrame))
            return true;
        if (IsType(file, chunk, "IEND"))
            return false;
        chunk += length + kChunkFrame;
    }
    return true;
}

}  // namespace orvex
