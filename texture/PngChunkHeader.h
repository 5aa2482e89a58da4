// A PNG chunk's header read once from the file, and its CRC, for our own
// decoder's walk of the chunks.
#pragma once

#include "ByteView.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace orvex {

constexpr std::uint64_t kPngChunkFrame = 12;  // length, type and CRC
constexpr std::uint64_t kPngLargestChunk = 0x7FFFFFFF;

struct PngChunkHeader {
    std::uint64_t at;
    std::uint64_t length;
    char type[4];
};

inline bool IsPngChunkLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The header at at of a chunk the file holds whole, with a type of
// letters and a length libpng takes; nothing otherwise. Later reads go by
// this copy, never by the file's bytes again.
inline std::optional<PngChunkHeader> ReadPngChunkHeader(ByteView file, std::uint64_t at)
{
    std::uint8_t bytes[8];
    if (!file.Contains(at, sizeof bytes))
        return std::nullopt;
    std::memcpy(bytes, file.At(at), sizeof bytes);
    PngChunkHeader header{at, ReadBe32(bytes), {}};
    std::memcpy(header.type, bytes + 4, 4);
    for (char c : header.type)
        if (!IsPngChunkLetter(c))
            return std::nullopt;
    if (header.length > kPngLargestChunk || !file.Contains(at, header.length + kPngChunkFrame))
        return std::nullopt;
    return header;
}

inline bool IsPngChunk(const PngChunkHeader& chunk, const char* type)
{
    return std::memcmp(chunk.type, type, 4) == 0;
}

// The CRC of the chunk's type and of data, its data as read, against the
// one the file stores after it.
inline bool PngChunkCrcMatches(ByteView file, const PngChunkHeader& chunk, const std::uint8_t* data)
{
    const std::uint32_t crc =
        libdeflate_crc32(libdeflate_crc32(0, chunk.type, 4), data, static_cast<std::size_t>(chunk.length));
    std::uint8_t stored[4];
    std::memcpy(stored, file.At(static_cast<std::size_t>(chunk.at + 8 + chunk.length)), 4);
    return crc == ReadBe32(stored);
}

}  // namespace orvex
