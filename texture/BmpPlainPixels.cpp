/*
 * Decodes uncompressed BMP rows into RGBA words. PlainPixelsPresent tells by arithmetic alone
 * whether the file holds them. DecodePlainPixels prepares one RowDecoder, then takes the rows in
 * file order, checks the range of each and writes it to its place in the picture. The decoder
 * picks the method by bit count: palette lookup, direct conversion or masked channels. A fault in
 * a later row leaves the earlier ones already written.
 */
#include "BmpPlainPixels.h"

#include <cstddef>
#include <vector>

namespace orvex {

namespace {

// The bytes that hold pixels, without padding; a partly used last byte counts whole. Three pixels
// take 1 byte at 1 bit and 9 bytes at 24 bits.
std::uint64_t RowBytes(const BmpLayout& layout)
{
    return (static_cast<std::uint64_t>(layout.width) * layout.bitsPerPixel + 7) / 8;
}

// The distance between row starts, rounded up to 4 bytes: three pixels at 24 bits are 72 bits,
// which gives 12 bytes.
std::uint64_t RowStride(const BmpLayout& layout)
{
    return (static_cast<std::uint64_t>(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
}

// One colour channel of a bit-field pixel, widened or narrowed to 8 bits.
// Channels of up to 16 bits, all the common ones, take their values from a
// table made once a picture: a rounding division for every channel of
// every pixel made such pictures six times slower to decode.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    // The channel's largest value once shifted down, such as 31 for five bits; zero marks a
    // channel whose mask is empty.
    std::uint64_t maximum = 0;
    std::vector<std::uint8_t> table;  // by the channel's bits, when made

    std::uint32_t Scale(std::uint64_t bits) const
    {
        if (maximum == 0)
            return 0;
        // Adding half the divisor rounds to nearest: of five bits, 16 gives (4080 + 15) / 31 =
        // 132, and 31 gives 255. The 64-bit type matters for wide masks, whose values times 255 do
        // not fit 32 bits.
        return static_cast<std::uint32_t>((bits * 255 + maximum / 2) / maximum);
    }

    std::uint32_t Value(std::uint32_t pixel) const
    {
        // The masked and shifted value never exceeds maximum, so it always falls inside a table of
        // maximum + 1 entries.
        const std::uint32_t bits = (pixel & mask) >> shift;
        return table.empty() ? Scale(bits) : table[bits];
    }
};

constexpr std::uint64_t kLargestTabledChannel = 0xFFFF;

void MakeTable(Channel& channel)
{
    // Wider channels keep an empty table, which makes Value compute each pixel; a table therefore
    // has at most 65536 entries.
    if (channel.maximum > kLargestTabledChannel)
        return;
    channel.table.resize(channel.maximum + 1);
    for (std::uint64_t bits = 0; bits <= channel.maximum; ++bits)
        channel.table[bits] = static_cast<std::uint8_t>(channel.Scale(bits));
}

// The index of the lowest set bit of a mask that is not zero, in plain C++
// for every compiler; it runs once a channel.
int LowestSetBit(std::uint32_t mask)
{
    int bit = 0;
    // A zero mask would keep this loop running for ever, so MakeChannel returns before calling it.
    while (!(mask & 1u)) {
        mask >>= 1;
        ++bit;
    }
    return bit;
}

bool MakeChannel(std::uint32_t mask, Channel& channel)
{
    // Starting afresh drops the table and mask of any earlier picture.
    channel = Channel{};
    if (mask == 0)
        return true;
    channel.mask = mask;
    channel.shift = LowestSetBit(mask);
    channel.maximum = mask >> channel.shift;
    // A single run of bits shifts down to one less than a power of two, which shares no bit with
    // its successor. 0xF800 gives 31, and 31 & 32 is 0; 0x0500 gives 5, and 5 & 6 is 4, so it is
    // refused.
    if ((channel.maximum & (channel.maximum + 1)) != 0)
        return false;
    MakeTable(channel);
    return true;
}

template <int Bits>
bool DecodeIndexedRow(const std::uint8_t* src, int width, const BmpLayout& layout,
                      std::uint32_t* out)
{
    constexpr int kPerByte = 8 / Bits;
    constexpr unsigned kMask = (1u << Bits) - 1;
    const std::size_t entries = layout.palette.size();
    for (int x = 0; x < width; ++x) {
        // The leftmost pixel sits in the highest bits of its byte: with 4 bits, x = 0 shifts by 4
        // and x = 1 by 0.
        const int shift = 8 - Bits * (x % kPerByte + 1);
        const unsigned index = (src[x / kPerByte] >> shift) & kMask;
        // The palette may be shorter than the pixels can index, when the header gives a smaller
        // colour count.
        if (index >= entries)
            return false;
        out[x] = layout.palette[index];
    }
    return true;
}

template <int Bytes>
void DecodeMaskedRow(const std::uint8_t* src, int width, const Channel (&channels)[3],
                     std::uint32_t* out)
{
    for (int x = 0; x < width; ++x, src += Bytes) {
        const std::uint32_t pixel = Bytes == 2 ? ReadLe16(src) : ReadLe32(src);
        out[x] = PackRgba(channels[0].Value(pixel), channels[1].Value(pixel),
                          channels[2].Value(pixel));
    }
}

// These masks, whether defaults or read from the file, match what the direct conversion produces,
// so such rows can skip the channel tables.
bool IsBgrxLayout(const BmpLayout& layout)
{
    return layout.bitsPerPixel == 32 && layout.masks[0] == 0xFF0000 &&
           layout.masks[1] == 0x00FF00 && layout.masks[2] == 0x0000FF;
}

// Prepare must return true before Decode is called. The decoder keeps a pointer to the layout,
// which has to outlive it.
class RowDecoder {
public:
    explicit RowDecoder(const DirectRowConversions& direct) : direct_(direct) {}

    bool Prepare(const BmpLayout& layout)
    {
        layout_ = &layout;
        for (int channel = 0; channel < 3; ++channel)
            if (!MakeChannel(layout.masks[channel], channels_[channel]))
                return false;
        return true;
    }

    // False means a palette index out of range; rows of 16 bits and more cannot fail here.
    bool Decode(const std::uint8_t* src, int width, std::uint32_t* out) const
    {
        switch (layout_->bitsPerPixel) {
        case 1:
            return DecodeIndexedRow<1>(src, width, *layout_, out);
        case 4:
            return DecodeIndexedRow<4>(src, width, *layout_, out);
        case 8:
            return DecodeIndexedRow<8>(src, width, *layout_, out);
        case 16:
            DecodeMaskedRow<2>(src, width, channels_, out);
            return true;
        case 24:
            direct_.bgr(src, width, out);
            return true;
        default:
            if (IsBgrxLayout(*layout_))
                direct_.bgrx(src, width, out);
            else
                DecodeMaskedRow<4>(src, width, channels_, out);
            return true;
        }
    }

private:
    DirectRowConversions direct_;
    const BmpLayout* layout_ = nullptr;
    Channel channels_[3];
};

}  // namespace

bool PlainPixelsPresent(ByteView file, const BmpLayout& layout)
{
    // With no rows, height - 1 would turn into a huge unsigned number below.
    if (layout.height == 0)
        return true;
    // Only the last row is counted without padding: 3 by 2 pixels at 24 bits need 12 + 9 = 21
    // bytes.
    const std::uint64_t needed =
        RowStride(layout) * static_cast<std::uint64_t>(layout.height - 1) + RowBytes(layout);
    return file.Contains(layout.pixelOffset, needed);
}

PictureFault DecodePlainPixels(ByteView file, const BmpLayout& layout, Picture& picture)
{
    return DecodePlainPixels(file, layout, FastestRowConversions(), picture);
}

PictureFault DecodePlainPixels(ByteView file, const BmpLayout& layout,
                               const DirectRowConversions& direct, Picture& picture)
{
    RowDecoder decoder(direct);
    if (!decoder.Prepare(layout))
        return PictureFault::BadBitFields;
    const std::uint64_t stride = RowStride(layout);
    const std::uint64_t rowBytes = RowBytes(layout);
    const int width = picture.width;
    for (int row = 0; row < picture.height; ++row) {
        // Each row checked as it is read: the decode trusts nothing read
        // before it, nor that PlainPixelsPresent was asked.
        const std::uint64_t at = layout.pixelOffset + stride * row;
        // Asking for rowBytes rather than the stride accepts a last row without its padding.
        if (!file.Contains(at, rowBytes))
            return PictureFault::TruncatedPixels;
        // Rows are stored bottom first unless topDown is set: with a height of 5, stored row 0
        // becomes picture row 4.
        const int outRow = layout.topDown ? row : picture.height - 1 - row;
        if (!decoder.Decode(file.At(at), width, picture.pixels.get() + std::size_t(outRow) * width))
            return PictureFault::PaletteIndexOutOfRange;
    }
    return PictureFault::NoFault;
}

}  // namespace orvex
