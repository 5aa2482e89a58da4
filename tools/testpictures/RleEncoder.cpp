/*
 * Turns palette indices into run-length code, last row first. EncodeRow cuts a row into runs and
 * absolute stretches by asking RunLength at each position. Neither crosses a row's end, so
 * EncodeRle can close each row with an escape.
 */
#include "RleEncoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

int RunLength(const std::uint8_t* row, int x, int width)
{
    int n = 1;
    while (x + n < width && n < 255 && row[x + n] == row[x])
        ++n;
    return n;
}

void PutRun(Bytes& out, int count, std::uint8_t index, int bits)
{
    out.push_back(static_cast<std::uint8_t>(count));
    // RLE4 repeats the index in both halves: 5 becomes 0x55.
    out.push_back(bits == 8 ? index : static_cast<std::uint8_t>(index << 4 | index));
}

// Absolute mode needs at least 3 pixels; shorter stretches go as runs.
void PutAbsolute(Bytes& out, const std::uint8_t* pixels, int count, int bits)
{
    // After a zero byte, 0 to 2 are escapes, not counts.
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(count));
    const std::size_t start = out.size();
    if (bits == 8) {
        out.insert(out.end(), pixels, pixels + count);
    } else {
        for (int i = 0; i < count; i += 2)
            out.push_back(static_cast<std::uint8_t>(pixels[i] << 4 |
                                                    (i + 1 < count ? pixels[i + 1] : 0)));
    }
    // Absolute data fills whole 16-bit words: five 4-bit pixels take three bytes and one of
    // padding.
    if ((out.size() - start) % 2 != 0)
        out.push_back(0);
}

void EncodeRow(Bytes& out, const std::uint8_t* row, int width, int bits)
{
    int x = 0;
    while (x < width) {
        const int run = RunLength(row, x, width);
        if (run >= 2) {
            PutRun(out, run, row[x], bits);
            x += run;
            continue;
        }
        int end = x + 1;
        // Stops where a run begins: 1 2 3 3 gives two single runs, then a run of 3s.
        while (end < width && end - x < 255 && RunLength(row, end, width) < 2)
            ++end;
        if (end - x >= 3)
            PutAbsolute(out, row + x, end - x, bits);
        else
            for (int i = x; i < end; ++i)
                PutRun(out, 1, row[i], bits);
        x = end;
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeRle(const Indices& indices, int width, int height, int bits)
{
    Bytes out;
    for (int y = height - 1; y >= 0; --y) {
        EncodeRow(out, indices.data() + std::size_t(y) * width, width, bits);
        out.push_back(0);
        // The last row gets end-of-bitmap instead of end-of-line.
        out.push_back(y == 0 ? 1 : 0);
    }
    return out;
}
