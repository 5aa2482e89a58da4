#include "Bombs.h"

#include "JpegSource.h"
#include "ScanHeavyJpeg.h"
#include "PngWriter.h"
#include "TgaWriter.h"

#include <zlib.h>

#include <string>

namespace {

constexpr std::uint8_t kEndOfLine[] = {0, 0};
constexpr std::uint8_t kEndOfBitmap[] = {0, 1};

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

// A PNG whose header claims the size, with a stream of a kilobyte that
// inflates to 1 MiB of zeros: real data, far too short for the picture.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height, PngColour colour)
{
    return PngFile({PngChunk("IHDR", PngHeaderData(width, height, 8, colour)),
                    PngChunk("IDAT", ZlibZeros(std::uint64_t{1} << 20)),
                    PngChunk("IEND", {})});
}

// A TGA whose header claims the size and whose data is one packet.
Bytes TgaClaiming(TgaType type, int width, int height)
{
    return EncodeRawTga(type, width, height, 24, {0x80 | 127, 1, 2, 3});
}

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

// A 2 x 2 RGBA picture with the given chunk before its pixels.
Bytes PngWithChunk(const char* type, const Bytes& data)
{
    const Bytes rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15, 16};
    return PngFile({PngChunk("IHDR", PngHeaderData(2, 2, 8, PngColour::Rgba)),
                    PngChunk(type, data), PngChunk("IDAT", Zlib(rows)), PngChunk("IEND", {})});
}

// Keyword, its terminator and compression method 0, then the stream.
Bytes CompressedChunkData(const char* keyword, const Bytes& stream)
{
    Bytes data(keyword, keyword + std::char_traits<char>::length(keyword));
    data.push_back(0);
    data.push_back(0);
    data.insert(data.end(), stream.begin(), stream.end());
    return data;
}

Bytes PngOfZeros(std::uint32_t width, std::uint32_t height, std::uint64_t streamBytes)
{
    return PngFile({PngChunk("IHDR", PngHeaderData(width, height, 8, PngColour::Grey)),
                    PngChunk("IDAT", ZlibZeros(streamBytes)), PngChunk("IEND", {})});
}

// A grey picture of zeros whose stream is stored, not compressed.
Bytes PngOfStoredZeros(std::uint32_t width, std::uint32_t height)
{
    z_stream stream{};
    deflateInit(&stream, Z_NO_COMPRESSION);
    const Bytes zeros(std::size_t(width + 1) * height, 0);
    Bytes out(deflateBound(&stream, static_cast<uLong>(zeros.size())));
    stream.next_in = const_cast<Bytef*>(zeros.data());
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return PngFile({PngChunk("IHDR", PngHeaderData(width, height, 8, PngColour::Grey)),
                    PngChunk("IDAT", out), PngChunk("IEND", {})});
}

// A 2 x 2 grey picture whose stream begins with stored blocks of no
// bytes, 5 bytes each, that inflate to nothing.
Bytes PngOfEmptyBlocks(std::uint64_t blocks)
{
    Bytes stream = {0x78, 0x01};
    for (std::uint64_t i = 0; i < blocks; ++i)
        stream.insert(stream.end(), {0x00, 0x00, 0x00, 0xFF, 0xFF});
    const Bytes rows = {0, 10, 20, 0, 30, 40};
    stream.insert(stream.end(), {0x01, 0x06, 0x00, 0xF9, 0xFF});
    stream.insert(stream.end(), rows.begin(), rows.end());
    const std::uint32_t adler = static_cast<std::uint32_t>(adler32(adler32(0, nullptr, 0), rows.data(), static_cast<uInt>(rows.size())));
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.push_back(adler >> shift & 0xFF);
    return PngFile({PngChunk("IHDR", PngHeaderData(2, 2, 8, PngColour::Grey)),
                    PngChunk("IDAT", stream), PngChunk("IEND", {})});
}

}  // namespace

const std::vector<CostlyFile>& CostlyFiles()
{
    static const std::vector<CostlyFile> files = [] {
        const Bytes zeros = ZlibZeros(256 * kMiB);
        // A text of as many bytes, stored: what skipping the chunk must cost.
        const Bytes plain2x2 = PngWithChunk("tEXt", CompressedChunkData("Comment", Bytes(zeros.size(), 'z')));
        const std::uint64_t zeros4096 = std::uint64_t{4096} * 4097;
        return std::vector<CostlyFile>{
            {"costly-ztxt-256mib.png", PngWithChunk("zTXt", CompressedChunkData("Comment", zeros)), plain2x2},
            {"costly-iccp-256mib.png", PngWithChunk("iCCP", CompressedChunkData("Profile", zeros)), plain2x2},
            {"costly-idat-64mib-for-1x1.png", PngOfZeros(1, 1, 64 * kMiB), PngOfZeros(1, 1, 2)},
            // Its reference is the same stream stored without compression.
            {"costly-zeros-4096.png", PngOfZeros(4096, 4096, zeros4096), PngOfStoredZeros(4096, 4096)},
            {"costly-empty-blocks-for-2x2.png", PngOfEmptyBlocks(std::uint64_t{1} << 20), PngOfEmptyBlocks(0)},
            {"costly-few-empty-blocks.png", PngOfEmptyBlocks(100), PngOfEmptyBlocks(0)},
        };
    }();
    return files;
}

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
        JpegBomb("bomb-arith-wide.jpg", JpegKind::Arithmetic, 40000, 10000),
        JpegBomb("bomb-arith-progressive-tall.jpg", JpegKind::ArithmeticProgressive, 10000, 16384),
        {"bomb-too-wide.png", PngClaiming(65536, 1, PngColour::Rgba)},
        // The fewest pixels past the policy that two sides can make.
        {"bomb-too-many-pixels.png", PngClaiming(6452, 41605, PngColour::Grey)},
        {"bomb-1gib-grey.png", PngClaiming(32768, 32768, PngColour::Grey)},
        {"bomb-too-many-pixels.tga", TgaClaiming(TgaType::RleDirect, 65535, 65535)},
        {"bomb-rle-ends-early.tga", TgaClaiming(TgaType::RleDirect, 16384, 16384)},
        {"bomb-plain-missing.tga", TgaClaiming(TgaType::Direct, 16384, 16384)},
        {"bomb-rle-past-end.tga", TgaClaiming(TgaType::RleDirect, 8, 8)},
    };
}

std::vector<TestBomb> TestTimeBombs(bool large)
{
    std::vector<TestBomb> bombs = {{"bomb-scans-2048.jpg", ScanHeavyJpeg(2048, 2048)}};
    if (large)
        bombs.push_back({"bomb-scans-16384x16000.jpg", ScanHeavyJpeg(16384, 16000)});
    return bombs;
}
