// What the picture's stream of a PNG file may make a decoder read: the
// same bound for the libpng reader and for our own reading of the stream
// before the Windows codec, so that a file gets the same answer on both.
#pragma once

#include <cstdint>

namespace orvex {

// A decoder reads the picture's stream in pieces of this size, and in
// smaller ones for the last row, so that little is read ahead of its end.
constexpr std::uint64_t kPngStreamPiece = 8192;
constexpr std::uint64_t kPngLastRowPiece = 256;

// The reasons for the refusals of the stream that both readers make.
inline constexpr const char* kPngStreamTooLong = "the picture's stream holds more data than the picture";
inline constexpr const char* kPngEndsEarly = "the PNG file ends too early";

// The most bytes the picture's stream may hold for rows of fileRowBytes
// each (filter bytes aside): twice its rows, filter bytes and interlacing
// included, and the pieces a decoder reads ahead. No encoder writes more,
// as even data stored uncompressed takes only a few bytes beyond itself;
// more is a stream of blocks that inflate to nothing, which would cost
// time for as long as the file goes on. The stream is counted alone: the
// chunks' own framing is no data to inflate, and a legal file may split
// its stream into chunks of a byte each.
constexpr std::uint64_t PngStreamAllowance(std::uint64_t fileRowBytes, std::uint64_t rows)
{
    return 4 * kPngStreamPiece + 2 * (fileRowBytes + 8) * rows;
}

// The bytes of the stream a decoder may still read, taken piece by piece
// as it reads them.
class PngStreamBudget {
public:
    PngStreamBudget(std::uint64_t fileRowBytes, std::uint64_t rows)
        : left_(PngStreamAllowance(fileRowBytes, rows))
    {
    }

    // Once the last row is read a decoder inflates what is left of the
    // stream as long as it gives data. From before that row on, the stream
    // may hold only what the row can take: its data stored uncompressed
    // and the small pieces then read ahead. A longer rest is refused after
    // a moment's inflating instead of at the end of it.
    void NarrowToLastRow(std::uint64_t fileRowBytes)
    {
        const std::uint64_t lastRow = 4 * kPngLastRowPiece + 4 * (fileRowBytes + 1);
        if (lastRow < left_)
            left_ = lastRow;
    }

    // Takes count bytes of the stream; false, taking none, when fewer are left.
    bool Take(std::uint64_t count)
    {
        if (count > left_)
            return false;
        left_ -= count;
        return true;
    }

private:
    std::uint64_t left_;
};

}  // namespace orvex
