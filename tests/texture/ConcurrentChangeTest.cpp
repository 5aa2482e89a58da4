// Every reader decodes a file whose bytes a second thread keeps changing
// while it reads them, as another program writing into a mapped file in
// place does. The picture may come out wrong or be refused; no reader may
// read or write outside the file and the picture (the sanitizer build
// tells), and a picture it returns has a size within the size policy and
// the pixels of that size. Only that is asserted, so the outcome does not
// depend on how the two threads meet.
#include "Catalogue.h"
#include "CatalogueParams.h"
#include "ChangingBytes.h"
#include "PictureReaders.h"
#include "PngWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

using namespace orvex;

namespace {

constexpr int kSeeds = 24;
constexpr int kDecodesPerSeed = 4;

// A PNG header that claims the largest sides, with its CRC right, so that
// a reader taking the sides from a second read of it sees a valid chunk
// outside the size policy.
std::vector<ByteChange> LargestPngHeader(const Bytes& file)
{
    constexpr std::size_t kIhdrAt = 8;
    constexpr std::size_t kDataAt = kIhdrAt + 8;
    constexpr std::size_t kDataSize = 13;
    if (file.size() < kDataAt + kDataSize + 4)
        return {};
    Bytes data(file.begin() + kDataAt, file.begin() + kDataAt + kDataSize);
    for (std::size_t i = 0; i < 8; ++i)
        data[i] = i % 4 < 2 ? 0x00 : 0xFF;
    const Bytes chunk = PngChunk("IHDR", data);
    std::vector<ByteChange> changes;
    for (std::size_t i = 0; i < chunk.size(); ++i)
        changes.push_back({kIhdrAt + i, chunk[i]});
    return changes;
}

class ConcurrentChangeTest : public ::testing::TestWithParam<TestPicture> {
protected:
    void DecodeWhileChanging(const std::vector<ByteChange>& changes)
    {
        const TestPicture& c = GetParam();
        Bytes shared = c.bytes;
        const PictureFormat format = PictureFormatOfName(c.fileName);
        const ChangingBytes writer(shared.data(), changes);
        for (int i = 0; i < kDecodesPerSeed; ++i) {
            Picture picture;
            const PictureAlpha alpha = i % 2 ? PictureAlpha::FromFile : PictureAlpha::Opaque;
            const PictureStatus status =
                DecodePicture(shared.data(), shared.size(), format, picture, alpha);
            if (status.Ok()) {
                EXPECT_TRUE(WithinThePolicy(picture))
                    << picture.width << " x " << picture.height << " from " << c.fileName;
            }
        }
    }
};

TEST_P(ConcurrentChangeTest, NeverLeavesTheFileOrThePicture)
{
    const TestPicture& c = GetParam();
    ASSERT_FALSE(c.bytes.empty()) << "no bytes for " << c.fileName;
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::hash<std::string>()(c.fileName)));
    for (int seed = 0; seed < kSeeds; ++seed)
        DecodeWhileChanging(RandomByteChanges(c.bytes.size(), random));
    if (PictureFormatOfName(c.fileName) == PictureFormat::Png)
        DecodeWhileChanging(LargestPngHeader(c.bytes));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ConcurrentChangeTest, ::testing::ValuesIn(TestPictures()),
                         PictureName);

}  // namespace
