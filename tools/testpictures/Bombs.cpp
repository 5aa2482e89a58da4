#include "Bombs.h"

#include "JpegSource.h"

namespace {

constexpr std::uint8_t kEndOfLine[] = {0, 0};
constexpr std::uint8_t kEndOfBitmap[] = {0, 1};

void SetLe32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + i) = value >> (8 * i) & 0xFF;
}

// A BMP of a few real pixels whose info header claims another size.
Bytes BmpClaiming(std::uint32_t width, std::uint32_t height)
{
    BmpVariant variant;
    Bytes bytes = EncodeBmp(QuadImage(), variant);
    SetLe32(bytes, 18, width);
    SetLe32(bytes, 22, height);
    return bytes;
}

TestBomb JpegBomb(const char* fileName, JpegKind kind, std::uint16_t width, std::uint16_t height)
{
    return {fileName, TestJpegClaiming(fileName, kind, width, height)};
}

void Append(Bytes& data, const std::uint8_t (&code)[2])
{
    data.insert(data.end(), code, code + 2);
}

// Delta escapes straight down to the last row of a picture of height rows.
Bytes DownToLastRow(int height)
{
    Bytes data;
    for (int left = height - 1; left > 0; left -= 255) {
        const int step = left < 255 ? left : 255;
        data.insert(data.end(), {0, 2, 0, static_cast<std::uint8_t>(step)});
    }
    return data;
}

Bytes Rle(int width, int height, int bits, Bytes data)
{
    return EncodeRawRleBmp(width, height, bits, {Rgb(10, 20, 30), Rgb(200, 0, 0)}, data);
}

Bytes RleEndingEarly(int width, int height, int bits)
{
    Bytes data = {4, 0x01};
    Append(data, kEndOfLine);
    Append(data, kEndOfBitmap);
    return Rle(width, height, bits, data);
}

// The stream stops in the last row, without an end of bitmap.
Bytes RleBrokenAtTheEnd(int size)
{
    Bytes data = DownToLastRow(size);
    data.insert(data.end(), {3, 1});
    return Rle(size, size, 8, data);
}

// The last row uses a colour beyond the two of the palette.
Bytes RleBadColourAtTheEnd(int size)
{
    Bytes data = DownToLastRow(size);
    data.insert(data.end(), {2, 0x15});
    Append(data, kEndOfBitmap);
    return Rle(size, size, 4, data);
}

}  // namespace

std::vector<TestBomb> TestBombs()
{
    return {
        {"bomb-rle8-ends-early.bmp", RleEndingEarly(60000, 60000, 8)},
        {"bomb-rle4-ends-early.bmp", RleEndingEarly(65535, 65535, 4)},
        {"bomb-rle4-wide.bmp", RleEndingEarly(33554433, 15, 4)},
        {"bomb-rle8-broken.bmp", RleBrokenAtTheEnd(16384)},
        {"bomb-rle4-bad-colour.bmp", RleBadColourAtTheEnd(16384)},
        {"bomb-too-wide.bmp", BmpClaiming(65536, 1)},
        {"bomb-too-tall-empty.bmp", BmpClaiming(0, 65536)},
        {"bomb-too-many-pixels.bmp", BmpClaiming(16385, 16384)},
        JpegBomb("bomb-arith.jpg", JpegKind::Arithmetic, 20000, 20000),
        JpegBomb("bomb-arith-progressive.jpg", JpegKind::ArithmeticProgressive, 16384, 16384),
    };
}
