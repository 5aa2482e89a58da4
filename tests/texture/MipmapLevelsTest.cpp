// The box filter of LoadGLTexture's lower levels, on pictures small enough
// to work out by hand: rounding, channels that must not carry into one
// another, odd sides and sides of one pixel.
#include "Image.h"
#include "MipmapLevels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace orvex;

namespace {

std::vector<std::uint32_t> LevelPixels(const LowerLevels& levels, int level)
{
    const LevelSize size = levels.SizeOf(level);
    const std::uint32_t* pixels = levels.PixelsOf(level);
    return std::vector<std::uint32_t>(pixels, pixels + std::size_t(size.width) * size.height);
}

struct FilterCase {
    const char* label;
    int width;
    int height;
    std::vector<std::uint32_t> picture;  // top row first
    std::vector<std::uint32_t> below;    // level 1
};

void PrintTo(const FilterCase& c, std::ostream* out)
{
    *out << c.label;
}

class BoxFilterTest : public ::testing::TestWithParam<FilterCase> {};

constexpr std::uint32_t kWhite = Rgba(255, 255, 255, 255);

// Each channel's sum of four: 1, 2, 3 and 1019, so a quarter, a half, three
// quarters and 254.75.
const FilterCase kRounding{"quarters round to nearest, halves up", 2, 2,
                           {Rgba(0, 0, 0, 255), Rgba(0, 0, 1, 255), Rgba(0, 1, 1, 255),
                            Rgba(1, 1, 1, 254)},
                           {Rgba(0, 1, 1, 255)}};
// Sums of 1020 beside sums of 0, both ways round.
const FilterCase kNoCarry{"full channels carry into no other", 4, 2,
                          {Rgba(255, 0, 255, 0), Rgba(255, 0, 255, 0), Rgba(0, 255, 0, 255),
                           Rgba(0, 255, 0, 255), Rgba(255, 0, 255, 0), Rgba(255, 0, 255, 0),
                           Rgba(0, 255, 0, 255), Rgba(0, 255, 0, 255)},
                          {Rgba(255, 0, 255, 0), Rgba(0, 255, 0, 255)}};
const FilterCase kOddWidth{"an odd width leaves its last column out", 3, 2,
                           {Rgba(10, 20, 30, 40), Rgba(12, 20, 30, 40), kWhite,
                            Rgba(10, 22, 30, 40), Rgba(10, 20, 34, 44), kWhite},
                           {Rgba(11, 21, 31, 41)}};
const FilterCase kOddHeight{"an odd height leaves its last row out", 2, 3,
                            {Rgba(10, 20, 30, 40), Rgba(12, 20, 30, 40), Rgba(10, 22, 30, 40),
                             Rgba(10, 20, 34, 44), kWhite, kWhite},
                            {Rgba(11, 21, 31, 41)}};
// 10 and 13 meet at 11.5, 0 and 255 at 127.5.
const FilterCase kOneWide{"one pixel wide averages rows in pairs", 1, 4,
                          {Rgba(10, 0, 7, 1), Rgba(13, 255, 7, 2), Rgba(0, 0, 0, 0),
                           Rgba(255, 255, 255, 255)},
                          {Rgba(12, 128, 7, 2), Rgba(128, 128, 128, 128)}};
const FilterCase kOneHigh{"one pixel high averages columns in pairs", 4, 1,
                          {Rgba(10, 0, 7, 1), Rgba(13, 255, 7, 2), Rgba(0, 0, 0, 0),
                           Rgba(255, 255, 255, 255)},
                          {Rgba(12, 128, 7, 2), Rgba(128, 128, 128, 128)}};

TEST_P(BoxFilterTest, EachPixelIsTheRoundedMeanOfTheFourAboveIt)
{
    const FilterCase& c = GetParam();
    LowerLevels levels(c.width, c.height);
    ASSERT_TRUE(levels.MakeFrom(c.picture.data()));
    ASSERT_GE(levels.Count(), 1);
    EXPECT_EQ(LevelPixels(levels, 1), c.below);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BoxFilterTest,
                         ::testing::Values(kRounding, kNoCarry, kOddWidth, kOddHeight, kOneWide,
                                           kOneHigh));

struct ChainCase {
    int width;
    int height;
    std::vector<std::pair<int, int>> sizes;  // of levels 1, 2, ...
};

void PrintTo(const ChainCase& c, std::ostream* out)
{
    *out << c.width << "x" << c.height;
}

class LevelChainTest : public ::testing::TestWithParam<ChainCase> {};

// Sides halve rounded down, the shorter one stays at 1, the last level is
// 1 x 1, and a single pixel has no level below it.
TEST_P(LevelChainTest, SidesHalveDownToOnePixel)
{
    const ChainCase& c = GetParam();
    const LowerLevels levels(c.width, c.height);
    std::vector<std::pair<int, int>> sizes;
    for (int level = 1; level <= levels.Count(); ++level)
        sizes.emplace_back(levels.SizeOf(level).width, levels.SizeOf(level).height);
    EXPECT_EQ(sizes, c.sizes);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LevelChainTest,
    ::testing::Values(ChainCase{1, 1, {}}, ChainCase{5, 3, {{2, 1}, {1, 1}}},
                      ChainCase{7, 1, {{3, 1}, {1, 1}}}, ChainCase{1, 6, {{1, 3}, {1, 1}}},
                      ChainCase{8, 2, {{4, 1}, {2, 1}, {1, 1}}}));

// Level 2 is filtered from level 1's rounded pixels, as GL defines the
// levels: red 1, 1, 0, 0 there gives 1, where the mean of the sixteen
// picture pixels, a quarter, would give 0.
TEST(LowerLevelsTest, EachLevelComesFromTheOneAboveIt)
{
    const std::uint32_t half = Rgba(1, 0, 0, 255);  // with a 0 beside it: a block's sum of 2
    const std::uint32_t none = Rgba(0, 0, 0, 255);
    const std::vector<std::uint32_t> picture = {
        half, half, half, half,  //
        none, none, none, none,  //
        none, none, none, none,  //
        none, none, none, none,  //
    };
    LowerLevels levels(4, 4);
    ASSERT_TRUE(levels.MakeFrom(picture.data()));
    ASSERT_EQ(levels.Count(), 2);
    EXPECT_EQ(LevelPixels(levels, 1), (std::vector<std::uint32_t>{half, half, none, none}));
    EXPECT_EQ(LevelPixels(levels, 2), std::vector<std::uint32_t>{half});
}

}  // namespace
