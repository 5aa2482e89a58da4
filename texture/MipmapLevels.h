// The levels below a picture in a mipmapped texture, made on the processor
// by a 2 x 2 box filter, the same on every GL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvex {

struct LevelSize {
    int width = 0;
    int height = 0;
};

// Every level below a picture down to 1 x 1, in one buffer. Each pixel of a
// level is the rounded mean, channel by channel and alpha included, of the
// 2 x 2 pixels above it; on a side of one pixel above, each pixel stands in
// for its missing neighbour. The last column or row of an odd side has no
// pixel below it.
class LowerLevels {
public:
    // The sizes of the levels below a picture of width x height, both at
    // least 1; no pixels yet.
    LowerLevels(int width, int height);

    // Fills the levels from the picture's width x height RGBA words, top row
    // first, which are only read. False when memory for them is short. Throws
    // nothing, so that it can run on a thread of its own.
    bool MakeFrom(const std::uint32_t* picture) noexcept;

    // How many levels there are below the picture: 0 for a single pixel.
    int Count() const { return static_cast<int>(sizes_.size()); }

    // The size and the pixels of GL's level number level, 1 to Count(); the
    // pixels once MakeFrom has made them.
    LevelSize SizeOf(int level) const { return sizes_[std::size_t(level - 1)]; }
    const std::uint32_t* PixelsOf(int level) const
    {
        return pixels_.get() + offsets_[std::size_t(level - 1)];
    }

private:
    LevelSize picture_;
    std::vector<LevelSize> sizes_;
    std::vector<std::size_t> offsets_;  // in words from the buffer's start
    std::size_t words_ = 0;
    std::unique_ptr<std::uint32_t[]> pixels_;
};

}  // namespace orvex
