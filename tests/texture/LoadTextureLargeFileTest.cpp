// Files far larger than their pictures: a picture followed by gigabytes of
// padding loads as the picture alone, and a huge file of nothing is refused,
// both without the memory of the whole file.
#include "TextureTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr off_t kGiB = off_t{1} << 30;
constexpr long kAllowedGrowthKiB = 64 * 1024;

// The process's peak resident size in KiB since the last ResetPeakResident,
// or since its start where the system does not let the peak be reset.
long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct LargeFileCase {
    const char* label;
    const char* fileName;
    const char* picture;  // the generated file at the front, or null for none
};

void PrintTo(const LargeFileCase& c, std::ostream* out)
{
    *out << c.label;
}

class LargeFileTest : public ScratchFolderTest,
                      public ::testing::WithParamInterface<LargeFileCase> {};

// The padding is a hole in a sparse file: it takes no disk, and reading it
// all would take 4 GiB of memory and seconds.
TEST_P(LargeFileTest, CostsOnlyWhatThePictureNeeds)
{
    const LargeFileCase& c = GetParam();
    const Bytes front = c.picture ? GeneratedBytes(c.picture) : Bytes{};
    ASSERT_TRUE(WriteBytes(c.fileName, front));
    ASSERT_EQ(truncate(c.fileName, off_t(front.size()) + 4 * kGiB), 0);
    const LoadResult alone = c.picture ? LoadRecorded(GeneratedPath(c.picture)) : LoadResult{};

    ResetPeakResident();
    const long before = PeakResidentKiB();
    const LoadResult padded = LoadRecorded(c.fileName);
    const long growth = PeakResidentKiB() - before;

    EXPECT_LT(growth, kAllowedGrowthKiB);
    if (!c.picture) {
        EXPECT_EQ(padded.pixels, nullptr);
        EXPECT_EQ(padded.messages.size(), 1u);
        return;
    }
    ASSERT_NE(padded.pixels, nullptr);
    ASSERT_EQ(padded.width, alone.width);
    ASSERT_EQ(padded.height, alone.height);
    const std::size_t count = std::size_t(alone.width) * alone.height;
    EXPECT_TRUE(std::equal(alone.pixels.get(), alone.pixels.get() + count, padded.pixels.get()));
}

std::string CaseName(const ::testing::TestParamInfo<LargeFileCase>& info)
{
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(
    Files, LargeFileTest,
    ::testing::Values(LargeFileCase{"BmpFollowedByPadding", "t.bmp", "colours-info40-24.bmp"},
                      LargeFileCase{"PaletteBmpFollowedByPadding", "t.bmp", "sixteen-4.bmp"},
                      LargeFileCase{"RleBmpFollowedByPadding", "t.bmp", "rle8-escapes.bmp"},
                      LargeFileCase{"JpegFollowedByPadding", "t.jpg", "smooth.jpg"},
                      LargeFileCase{"SparseNothingUnderBmpName", "t.bmp", nullptr},
                      LargeFileCase{"SparseNothingUnderJpegName", "t.jpg", nullptr}),
    CaseName);

}  // namespace
