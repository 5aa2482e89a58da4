// Damaged and hostile PNG data is refused whichever decoder the system has,
// libpng or the Windows Imaging Component behind our own walk of the
// chunks, and no picture is made. The reasons our own code gives are the
// same on both; a codec's own refusal names its cause through libpng only.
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

// A 2 x 2 grey picture whose stream is the given one.
Bytes GreyWithStream(const Bytes& stream)
{
    return PngFile({PngChunk("IHDR", PngHeaderData(2, 2, 8, PngColour::Grey)), PngChunk("IDAT", stream),
                    PngChunk("IEND", {})});
}

struct RefusalCase {
    const char* label;
    std::function<Bytes()> file;
    const char* reason;  // empty where only libpng names the cause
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
    if (*GetParam().reason)
        EXPECT_EQ(status.reason, GetParam().reason);
    else
        EXPECT_EQ(status.fault, PictureFault::Png) << status.reason;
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
        RefusalCase{"StreamOfGarbage", [] { return GreyWithStream(Bytes(64, 0x5A)); }, ""},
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
