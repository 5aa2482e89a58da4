#include "PngChunks.h"

#include "PictureFaults.h"
#include "PngHeader.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace orvex {

namespace {

constexpr std::size_t kFirstChunkAt = kPngIhdrAt;
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC
constexpr std::size_t kIhdrDepthAt = kPngHeightAt + 4;
constexpr std::size_t kIhdrColourAt = kIhdrDepthAt + 1;

// The CRC-32 of PNG (and zlib), a byte at a time from a table.
struct CrcTable {
    std::uint32_t entries[256];
    constexpr CrcTable() : entries()
    {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
    }
};
constexpr CrcTable kCrcTable;

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = kCrcTable.entries[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The CRC covers the type and the data; the file holds the whole chunk.
bool CrcMatches(ByteView file, std::size_t chunk, std::size_t length)
{
    return Crc32(file.At(chunk + 4), length + 4) == ReadBe32(file.At(chunk + 8 + length));
}

bool IsType(ByteView file, std::size_t chunk, const char* type)
{
    return std::memcmp(file.At(chunk + 4), type, 4) == 0;
}

// Samples a pixel of the colour type holds; 0 for a type PNG does not
// have, which the codec refuses on its own.
std::uint64_t SamplesPerPixel(std::uint8_t colour)
{
    switch (colour) {
    case 0: return 1;  // grey
    case 2: return 3;  // RGB
    case 3: return 1;  // palette index
    case 4: return 2;  // grey and alpha
    case 6: return 4;  // RGBA
    default: return 0;
    }
}

// The bytes of one row of the file's picture, its filter byte aside.
std::uint64_t FileRowBytes(ByteView file)
{
    const std::uint64_t width = ReadBe32(file.At(kPngWidthAt));
    const std::uint64_t bits = *file.At(kIhdrDepthAt) * SamplesPerPixel(*file.At(kIhdrColourAt));
    return (width * bits + 7) / 8;
}

}  // namespace

PictureStatus CheckPngChunks(ByteView file)
{
    // CheckPngHeader has read the sides only; a file cut before the depth
    // and colour type is the codec's to refuse.
    if (!file.Contains(0, kIhdrColourAt + 1))
        return {};
    const std::uint64_t allowance =
        PngStreamAllowance(FileRowBytes(file), ReadBe32(file.At(kPngHeightAt)));
    std::uint64_t stream = 0;
    for (std::uint64_t chunk = kFirstChunkAt; file.Contains(chunk, kChunkFrame);) {
        const std::uint64_t length = ReadBe32(file.At(chunk));
        const bool idat = IsType(file, chunk, "IDAT");
        if ((stream > 0 && !idat) || !file.Contains(chunk, length + kChunkFrame))
            break;
        if (!CrcMatches(file, chunk, length))
            return Refused(PictureFault::Png, std::string(reinterpret_cast<const char*>(file.At(chunk + 4)), 4) +
                                                  ": CRC error");
        if (idat) {
            stream += length + kChunkFrame;
            if (stream > allowance)
                return Refused(PictureFault::Png, "the picture's stream holds more data than the picture");
        }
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
