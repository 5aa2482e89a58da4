// An inflater's input from bytes in memory, for the tests, fuzz targets
// and benchmarks of our inflater: handed out in pieces of the given sizes
// in turn (as much as fits when none are given), and faulting once it has
// given faultAfter bytes; and progress that never stops the inflater.
#pragma once

#include "Inflater.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

class BytesInflateSource : public orvex::InflateSource {
public:
    BytesInflateSource(const std::uint8_t* data, std::size_t size, std::vector<std::size_t> pieces = {},
                       std::size_t faultAfter = SIZE_MAX)
        : data_(data), size_(size), pieces_(std::move(pieces)), faultAfter_(faultAfter)
    {
    }

    bool Read(std::uint8_t* to, std::size_t room, std::size_t& got) override
    {
        if (at_ >= faultAfter_)
            return false;
        const std::size_t piece = pieces_.empty() ? room : pieces_[turn_++ % pieces_.size()];
        got = std::min({room, piece, size_ - at_});
        if (got > 0)
            std::memcpy(to, data_ + at_, got);
        at_ += got;
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::vector<std::size_t> pieces_;
    std::size_t faultAfter_;
    std::size_t at_ = 0;
    std::size_t turn_ = 0;
};

class UntoldProgress : public orvex::InflateProgress {
public:
    bool Reached(std::uint64_t) override { return true; }
};
