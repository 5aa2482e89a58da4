// libFuzzer target: our own PNG decoder held to libpng's answers on the
// same bytes, with the size policy that users get. A file our decoder
// takes libpng takes too, with the very same pixels; a file it leaves
// goes to libpng in the reader, so every other answer is libpng's own.
// Each input is tried as it is, and mended: every chunk's CRC and the
// stream's Adler-32 made right, so that the mutations reach the stream
// and the rows instead of stopping at a checksum.
#include "PictureReaders.h"
#include "PngHeader.h"
#include "PngOwnDecoder.h"
#include "PngReader.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace orvex;

namespace {

constexpr std::size_t kFirstChunk = 8;
constexpr std::size_t kMostInflated = 8 << 20;

bool SamePixels(const Picture& a, const Picture& b)
{
    return a.width == b.width && a.height == b.height &&
           std::memcmp(a.pixels.get(), b.pixels.get(), std::size_t(a.width) * a.height * 4) == 0;
}

void HoldToLibpng(ByteView file, PictureAlpha alpha)
{
    Picture ours;
    if (!DecodePngOurselves(file, alpha, ours))
        return;
    Picture libpng;
    if (!DecodePngWithLibpng(file, alpha, libpng).Ok() || !SamePixels(ours, libpng))
        std::abort();
}

void PutBe32(std::uint8_t* p, std::uint32_t value)
{
    p[0] = std::uint8_t(value >> 24);
    p[1] = std::uint8_t(value >> 16);
    p[2] = std::uint8_t(value >> 8);
    p[3] = std::uint8_t(value);
}

// Where each byte of the joined IDAT data stands in the file.
std::vector<std::size_t> StreamPlaces(const std::vector<std::uint8_t>& file)
{
    std::vector<std::size_t> places;
    for (std::size_t at = kFirstChunk; at + 12 <= file.size();) {
        const std::size_t length = ReadBe32(&file[at]);
        if (length > file.size() - at - 12)
            break;
        if (std::memcmp(&file[at + 4], "IDAT", 4) == 0)
            for (std::size_t i = 0; i < length; ++i)
                places.push_back(at + 8 + i);
        at += length + 12;
    }
    return places;
}

// The Adler-32 after the stream made that of what the stream inflates to.
void MendAdler(std::vector<std::uint8_t>& file)
{
    const std::vector<std::size_t> places = StreamPlaces(file);
    if (places.size() < 6)
        return;
    std::vector<std::uint8_t> stream(places.size());
    for (std::size_t i = 0; i < places.size(); ++i)
        stream[i] = file[places[i]];
    std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[kMostInflated]);
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK)
        return;
    z.next_in = stream.data() + 2;
    z.avail_in = static_cast<uInt>(stream.size() - 2);
    z.next_out = out.get();
    z.avail_out = static_cast<uInt>(kMostInflated);
    const int code = inflate(&z, Z_FINISH);
    const std::size_t used = stream.size() - z.avail_in;
    const uLong adler = adler32(adler32(0, nullptr, 0), out.get(), static_cast<uInt>(z.total_out));
    inflateEnd(&z);
    if (code != Z_STREAM_END || used + 4 > stream.size())
        return;
    std::uint8_t bytes[4];
    PutBe32(bytes, static_cast<std::uint32_t>(adler));
    for (std::size_t i = 0; i < 4; ++i)
        file[places[used + i]] = bytes[i];
}

void MendCrcs(std::vector<std::uint8_t>& file)
{
    for (std::size_t at = kFirstChunk; at + 12 <= file.size();) {
        const std::size_t length = ReadBe32(&file[at]);
        if (length > file.size() - at - 12)
            break;
        const uLong crc = crc32(crc32(0, nullptr, 0), &file[at + 4], static_cast<uInt>(length + 4));
        PutBe32(&file[at + 8 + length], static_cast<std::uint32_t>(crc));
        at += length + 12;
    }
}

void HoldBothAlphas(ByteView file)
{
    if (!CheckPngHeader(file).Ok())
        return;
    HoldToLibpng(file, PictureAlpha::FromFile);
    HoldToLibpng(file, PictureAlpha::Opaque);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HoldBothAlphas(ByteView(data, size));
    std::vector<std::uint8_t> mended(data, data + size);
    MendAdler(mended);
    MendCrcs(mended);
    HoldBothAlphas(ByteView(mended.data(), mended.size()));
    return 0;
}
