// Damaged and hostile JPEG data is refused with the same reasons whichever
// decoder the system has, libjpeg or the Windows Imaging Component behind
// our own check of the markers, and no picture is made.
#include "Catalogue.h"
#include "KnownPixels.h"
#include "PictureReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

using namespace orvex;

namespace {

Bytes Cut(const char* fileName, std::size_t size)
{
    Bytes bytes = CatalogueBytes(fileName);
    bytes.resize(std::min(size, bytes.size()));
    return bytes;
}

Bytes CutBy(const char* fileName, std::size_t missing)
{
    Bytes bytes = CatalogueBytes(fileName);
    bytes.resize(bytes.size() - std::min(missing, bytes.size()));
    return bytes;
}

// The frame header's height and width, big-endian after the SOFn marker.
Bytes Sized(const char* fileName, std::uint8_t frameMarker, std::uint16_t width,
            std::uint16_t height)
{
    Bytes bytes = CatalogueBytes(fileName);
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == frameMarker) {
            bytes[i + 5] = height >> 8;
            bytes[i + 6] = height & 0xFF;
            bytes[i + 7] = width >> 8;
            bytes[i + 8] = width & 0xFF;
            return bytes;
        }
    ADD_FAILURE() << "no frame header in " << fileName;
    return bytes;
}

// The offset of the first scan's data: after the SOS segment.
std::size_t ScanData(const Bytes& bytes)
{
    for (std::size_t i = 0; i + 3 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA)
            return i + 2 + (std::size_t(bytes[i + 2]) << 8 | bytes[i + 3]);
    ADD_FAILURE() << "no scan";
    return bytes.size();
}

// Bytes of the first scan's data from its middle on replaced by others.
Bytes ScanPatched(const char* fileName, std::vector<std::uint8_t> patch)
{
    Bytes bytes = CatalogueBytes(fileName);
    const std::size_t middle = (ScanData(bytes) + bytes.size()) / 2;
    std::copy(patch.begin(), patch.end(), bytes.begin() + std::ptrdiff_t(middle));
    return bytes;
}

// The first restart marker of the file given another number.
Bytes RestartRenumbered(std::uint8_t number)
{
    Bytes bytes = CatalogueBytes("smooth-restarts.jpg");
    for (std::size_t i = ScanData(bytes); i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xD0) {
            bytes[i + 1] = static_cast<std::uint8_t>(0xD0 + number);
            return bytes;
        }
    ADD_FAILURE() << "no restart marker";
    return bytes;
}

// The first Huffman table with two codes of one bit, which leave no room
// for the others: two of its three-bit codes move there, so that the table
// keeps its size.
Bytes OverfullHuffmanTable()
{
    Bytes bytes = CatalogueBytes("smooth.jpg");
    for (std::size_t i = 0; i + 21 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC4 && bytes[i + 7] >= 2) {
            bytes[i + 5] += 2;  // the counts follow the length and the table's class and slot
            bytes[i + 7] -= 2;
            return bytes;
        }
    ADD_FAILURE() << "no Huffman table with two three-bit codes";
    return bytes;
}

Bytes Inserted(const char* fileName, std::size_t at, std::vector<std::uint8_t> extra)
{
    Bytes bytes = CatalogueBytes(fileName);
    bytes.insert(bytes.begin() + std::ptrdiff_t(at), extra.begin(), extra.end());
    return bytes;
}

struct RefusalCase {
    const char* label;
    const char* reason;
    std::function<Bytes()> bytes;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.label;
}

class JpegRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(JpegRefusalTest, GivesTheReasonAndNoPicture)
{
    const RefusalCase& c = GetParam();
    const Bytes bytes = c.bytes();
    Picture picture;
    picture.width = -3;

    const PictureStatus status =
        DecodePicture(bytes.data(), bytes.size(), PictureFormat::Jpeg, picture);

    EXPECT_FALSE(status.Ok());
    EXPECT_EQ(status.reason, c.reason);
    EXPECT_EQ(picture.pixels, nullptr);
    EXPECT_EQ(picture.width, -3);
}

std::string CaseName(const ::testing::TestParamInfo<RefusalCase>& info)
{
    return info.param.label;
}

constexpr const char* kPremature = "Premature end of JPEG file";

INSTANTIATE_TEST_SUITE_P(
    Data, JpegRefusalTest,
    ::testing::Values(
        RefusalCase{"Empty", "Empty input file", [] { return Bytes{}; }},
        RefusalCase{"OneByte", kPremature, [] { return Cut("smooth.jpg", 1); }},
        RefusalCase{"Bmp", "Not a JPEG file: starts with 0x42 0x4d",
                    [] { return CatalogueBytes("quad-info40-24.bmp"); }},
        RefusalCase{"CutInHeader", kPremature, [] { return Cut("smooth.jpg", 100); }},
        RefusalCase{"CutInScan", kPremature, [] { return CutBy("smooth.jpg", 60); }},
        RefusalCase{"ProgressiveCutInScan", kPremature,
                    [] { return CutBy("smooth-progressive.jpeg", 60); }},
        RefusalCase{"GreyCutInScan", kPremature, [] { return CutBy("smooth-grey.jpe", 40); }},
        RefusalCase{"Huge", "picture too large (65000 × 65000)",
                    [] { return Sized("smooth.jpg", 0xC0, 65000, 65000); }},
        RefusalCase{"HugeAndCut", "picture too large (65000 × 65000)",
                    [] {
                        Bytes bytes = Sized("smooth.jpg", 0xC0, 65000, 65000);
                        bytes.resize(bytes.size() - 60);
                        return bytes;
                    }},
        RefusalCase{"BytesBeforeAMarker", "Corrupt JPEG data: 3 extraneous bytes before marker 0xe0",
                    [] { return Inserted("smooth.jpg", 2, {1, 2, 3}); }},
        // 64 one bits (each 0xFF stuffed with a zero): no Huffman code is all ones.
        RefusalCase{"GarbledScan", "Corrupt JPEG data: bad Huffman code",
                    [] {
                        std::vector<std::uint8_t> ones;
                        for (int i = 0; i < 8; ++i)
                            ones.insert(ones.end(), {0xFF, 0x00});
                        return ScanPatched("smooth.jpg", ones);
                    }},
        RefusalCase{"MarkerInsideTheScan", "Corrupt JPEG data: premature end of data segment",
                    [] { return ScanPatched("smooth.jpg", {0xFF, 0xC4}); }},
        RefusalCase{"OverfullHuffmanTable", "Bogus Huffman table definition",
                    [] { return OverfullHuffmanTable(); }},
        RefusalCase{"RestartOutOfOrder", "Corrupt JPEG data: found marker 0xd1 instead of RST0",
                    [] { return RestartRenumbered(1); }},
        RefusalCase{"ProgressiveBeyondWorkingMemory",
                    "picture too large (16000 × 16000) for the decoder's working memory",
                    [] { return Sized("smooth-progressive.jpeg", 0xC2, 16000, 16000); }}),
    CaseName);

}  // namespace
