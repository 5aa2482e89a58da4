// The Windows PNG reader's own walk of the chunks and the stream, built
// natively too. It reads the header again when it reaches the stream, from
// bytes that another program may have changed since the header's size was
// checked: a size beyond the policy is refused there, before anything is
// made for the rows.
#include "PictureFaults.h"
#include "PngChunks.h"
#include "PngWriter.h"

#include <gtest/gtest.h>

using namespace orvex;

namespace {

struct ClaimedSize {
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
};

class PngWalkSize : public ::testing::TestWithParam<ClaimedSize> {};

TEST_P(PngWalkSize, BeyondThePolicyIsRefusedAsTooLarge)
{
    const ClaimedSize size = GetParam();
    const Bytes file = PngFile({PngChunk("IHDR", PngHeaderData(size.width, size.height, 8, PngColour::Rgba)),
                                PngChunk("IDAT", Zlib(Bytes(64, 0))), PngChunk("IEND", {})});
    const PictureStatus status = CheckPngChunks(ByteView(file.data(), file.size()));
    EXPECT_EQ(status.fault, PictureFault::TooLarge) << status.reason;
}

INSTANTIATE_TEST_SUITE_P(Claims, PngWalkSize,
                         ::testing::Values(ClaimedSize{"WideRow", 0x7FFFFFFFu, 1},
                                           ClaimedSize{"ManyPixels", 65535, 65535},
                                           ClaimedSize{"TallColumn", 1, 0x7FFFFFFFu}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
