#include "MipmapLevels.h"

#include <algorithm>
#include <new>

namespace orvex {

namespace {

// The rounded mean of four pixels, each channel on its own, halves rounded
// up. Red and blue, then green and alpha, are summed in the two 16-bit
// halves of a word, which hold four bytes and the rounding without a carry
// from one half into the other.
std::uint32_t MeanOfFour(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    constexpr std::uint32_t kAlternateBytes = 0x00FF00FFu;
    constexpr std::uint32_t kRounding = 0x00020002u;  // 2 in each half: a quarter rounds
    const std::uint32_t redBlue = (a & kAlternateBytes) + (b & kAlternateBytes) +
                                  (c & kAlternateBytes) + (d & kAlternateBytes) + kRounding;
    const std::uint32_t greenAlpha = (a >> 8 & kAlternateBytes) + (b >> 8 & kAlternateBytes) +
                                     (c >> 8 & kAlternateBytes) + (d >> 8 & kAlternateBytes) +
                                     kRounding;
    return (redBlue >> 2 & kAlternateBytes) | (greenAlpha << 6 & ~kAlternateBytes);
}

// Pixel (x, y) below comes from columns 2x, 2x + 1 and rows 2y, 2y + 1
// above; on a side of two or more pixels those are inside it, since the
// side below is half of it rounded down. The clamps cover a side of one.
void Halve(const std::uint32_t* above, LevelSize from, std::uint32_t* below, LevelSize to)
{
    for (int y = 0; y < to.height; ++y) {
        const std::uint32_t* top = above + std::size_t(2 * y) * from.width;
        const std::uint32_t* bottom =
            above + std::size_t(std::min(2 * y + 1, from.height - 1)) * from.width;
        std::uint32_t* out = below + std::size_t(y) * to.width;
        for (int x = 0; x < to.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(2 * x + 1, from.width - 1);
            out[x] = MeanOfFour(top[left], top[right], bottom[left], bottom[right]);
        }
    }
}

// The level below one of the given size: each side halved, rounded down,
// and at least 1, as GL counts mipmap levels.
LevelSize LevelBelow(LevelSize above)
{
    return {std::max(1, above.width / 2), std::max(1, above.height / 2)};
}

}  // namespace

LowerLevels::LowerLevels(int width, int height) : picture_{width, height}
{
    for (LevelSize size = picture_; size.width > 1 || size.height > 1;) {
        size = LevelBelow(size);
        sizes_.push_back(size);
        offsets_.push_back(words_);
        words_ += std::size_t(size.width) * size.height;
    }
}

bool LowerLevels::MakeFrom(const std::uint32_t* picture) noexcept
{
    pixels_.reset(new (std::nothrow) std::uint32_t[words_]);
    if (!pixels_)
        return false;
    const std::uint32_t* above = picture;
    LevelSize from = picture_;
    for (int level = 1; level <= Count(); ++level) {
        std::uint32_t* below = pixels_.get() + offsets_[std::size_t(level - 1)];
        Halve(above, from, below, SizeOf(level));
        above = below;
        from = SizeOf(level);
    }
    return true;
}

}  // namespace orvex
