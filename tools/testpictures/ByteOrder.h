// The bytes of a generated file, and the numbers written into them in the
// byte order of each format: little-endian for BMP and TGA, big-endian for
// PNG and JPEG. Put appends; Set writes over bytes already there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline void PutLe16(Bytes& bytes, std::uint32_t value)
{
    bytes.push_back(value & 0xFF);
    bytes.push_back(value >> 8 & 0xFF);
}

inline void PutLe32(Bytes& bytes, std::uint32_t value)
{
    PutLe16(bytes, value & 0xFFFF);
    PutLe16(bytes, value >> 16);
}

inline void PutBe16(Bytes& bytes, std::uint32_t value)
{
    bytes.push_back(value >> 8 & 0xFF);
    bytes.push_back(value & 0xFF);
}

inline void PutBe32(Bytes& bytes, std::uint32_t value)
{
    PutBe16(bytes, value >> 16);
    PutBe16(bytes, value & 0xFFFF);
}

inline void SetLe32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + i) = value >> (8 * i) & 0xFF;
}

inline void SetBe16(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    bytes.at(at) = value >> 8 & 0xFF;
    bytes.at(at + 1) = value & 0xFF;
}
