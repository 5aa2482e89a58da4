// Damaged and hostile PNG data is refused whichever decoder the system has,
// libpng or the Windows Imaging Component behind our own reading of the
// chunks and the stream, and no picture is made: the same file gets the
// same refusal with the same reason on both systems.
#include "Catalogue.h"
#include "KnownPixels.h"
#include "PictureReaders.h"
#include "PngWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace orvex;

namespace {

constexpr const char* kPng = "png-rgba-8-interlaced.png";
constexpr std::size_t kFirstChunk = 8;

std::uint32_t Be32(const Bytes& bytes, std::size_t at)
{
    return std::uint32_t(bytes.at(at)) << 24 | std::uint32_t(bytes.at(at + 1)) << 16 |
           std::uint32_t(bytes.at(at + 2)) << 8 | bytes.at(at + 3);
}

// Where the chunk of the type begins; the file's size when it has none.
std::size_t ChunkAt(const Bytes& bytes, const char* type)
{
    for (std::size_t at = kFirstChunk; at + 8 <= bytes.size(); at += Be32(bytes, at) + 12)
        if (std::equal(type, type + 4, bytes.begin() + at + 4))
            return at;
    ADD_FAILURE() << "no " << type << " chunk";
    return bytes.size();
}

Bytes CutAt(std::size_t size)
{
    Bytes bytes = CatalogueBytes(kPng);
    bytes.resize(std::min(size, bytes.size()));
    return bytes;
}

Bytes WithByteFlipped(std::size_t at)
{
    Bytes bytes = CatalogueBytes(kPng);
    bytes.at(at) ^= 0x01;
    return bytes;
}

// The rows of a 2 x 2 grey picture, each after its filter byte.
const Bytes kGreyRows = {0, 10, 20, 0, 30, 40};

Bytes Joined(Bytes bytes, const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

// A 2 x 2 grey picture whose stream is the given one.
Bytes GreyWithStream(const Bytes& stream)
{
    return PngFile({PngChunk("IHDR", PngHeaderData(2, 2, 8, PngColour::Grey)), PngChunk("IDAT", stream),
                    PngChunk("IEND", {})});
}

struct RefusalCase {
    const char* label;
    std::function<Bytes()> file;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.label;
}

class PngRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PngRefusalTest, IsRefusedWithoutAPicture)
{
    const Bytes bytes = GetParam().file();
    Picture picture;

    const PictureStatus status = DecodePicture(bytes.data(), bytes.size(), PictureFormat::Png, picture,
                                               PictureAlpha::FromFile);

    EXPECT_FALSE(status.Ok());
    EXPECT_EQ(picture.pixels, nullptr);
    EXPECT_EQ(status.fault, PictureFault::Png);
    EXPECT_EQ(status.reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, PngRefusalTest,
    ::testing::Values(
        RefusalCase{"CutInThePicturesStream",
                    [] { return CutAt(ChunkAt(CatalogueBytes(kPng), "IDAT") + 20); },
                    "the PNG file ends too early"},
        RefusalCase{"CutAfterTheSidesInTheHeaderChunk", [] { return CutAt(8 + 8 + 9); },
                    "the PNG file ends too early"},
        RefusalCase{"CutInAChunkHeaderAfterTheHeader", [] { return CutAt(8 + 25 + 4); },
                    "the PNG file ends too early"},
        RefusalCase{"HeaderCrcMismatch", [] { return WithByteFlipped(8 + 8 + 13); }, "IHDR: CRC error"},
        RefusalCase{"StreamCrcMismatch",
                    [] {
                        const Bytes bytes = CatalogueBytes(kPng);
                        const std::size_t idat = ChunkAt(bytes, "IDAT");
                        return WithByteFlipped(idat + 8 + Be32(bytes, idat));
                    },
                    "IDAT: CRC error"},
        RefusalCase{"PaletteMissing",
                    [] {
                        return PngFile({PngChunk("IHDR", PngHeaderData(2, 2, 8, PngColour::Palette)),
                                        PngChunk("IDAT", Zlib(kGreyRows)), PngChunk("IEND", {})});
                    },
                    "IDAT: Missing PLTE before IDAT"},
        RefusalCase{"StreamOfGarbage", [] { return GreyWithStream(Bytes(64, 0x5A)); },
                    "IDAT: incorrect header check"},
        RefusalCase{"WindowLargerThanAStreamMayHave",
                    [] {
                        Bytes stream = Zlib(kGreyRows);
                        stream.at(0) = 0x88;  // a window of 64 KiB; the check bits still hold
                        stream.at(1) = 0x1C;
                        return GreyWithStream(stream);
                    },
                    "IDAT: invalid window size (libpng)"},
        RefusalCase{"WrongAdler32",
                    [] {
                        Bytes stream = Zlib(kGreyRows);
                        stream.back() ^= 0x01;
                        return GreyWithStream(stream);
                    },
                    "IDAT: incorrect data check"},
        RefusalCase{"DistanceBeforeTheStreamsStart",
                    [] { return GreyWithStream(ZlibReachingBeforeItsStart(kGreyRows)); },
                    "IDAT: invalid distance too far back"},
        RefusalCase{"UnknownRowFilter", [] { return GreyWithStream(Zlib({0, 10, 20, 5, 30, 40})); },
                    "bad adaptive filter value"},
        RefusalCase{"StreamEndingBeforeTheLastRow", [] { return GreyWithStream(Zlib({0, 10, 20})); },
                    "Not enough image data"},
        RefusalCase{"DataPastTheLastRow", [] { return GreyWithStream(Zlib(Joined(kGreyRows, {0, 50, 60}))); },
                    "IDAT: Too much image data"},
        RefusalCase{"BytesAfterTheStreamsEnd", [] { return GreyWithStream(Joined(Zlib(kGreyRows), {1, 2, 3})); },
                    "IDAT: Extra compressed data"},
        RefusalCase{"MuchDataPastTheLastRow",
                    // 16 MiB of zeros, far more than the last row's allowance,
                    // though within the whole picture's.
                    [] { return GreyWithStream(ZlibZeros(std::uint64_t{16} << 20)); },
                    "the picture's stream holds more data than the picture"},
        RefusalCase{"StreamOfEmptyBlocksFarBeyondThePicture",
                    [] {
                        // Stored blocks of no data: five bytes each, inflating to nothing.
                        Bytes stream = {0x78, 0x01};
                        for (int i = 0; i < 20000; ++i)
                            stream.insert(stream.end(), {0x00, 0x00, 0x00, 0xFF, 0xFF});
                        return GreyWithStream(stream);
                    },
                    "the picture's stream holds more data than the picture"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.label; });

}  // namespace
