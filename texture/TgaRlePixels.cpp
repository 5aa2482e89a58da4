#include "TgaRlePixels.h"

#include "TgaPixels.h"

#include <algorithm>

namespace orvex {

namespace {

struct Packet {
    bool run;   // one pixel repeated, or count pixels stored
    int count;  // 1 to 128
};

Packet PacketOf(std::uint8_t header)
{
    return {(header & 0x80) != 0, (header & 0x7F) + 1};
}

// Walks the picture in stored order, a stretch of one stored row at a
// time, and places every stretch where the origin puts it.
class StoredOrder {
public:
    StoredOrder(const TgaLayout& layout, Picture& picture) : layout_(layout), picture_(picture) {}

    // The pixels left in the current stored row.
    int LeftInRow() const { return picture_.width - column_; }

    // The count words of the picture the next count stored pixels fill,
    // left to right; the caller stores them in stored order and calls
    // Place, which turns them round for a right-to-left origin.
    std::uint32_t* Next(int count) const
    {
        std::uint32_t* row = picture_.pixels.get() +
                             std::size_t(TgaPictureRow(layout_, storedRow_)) * picture_.width;
        return row + (layout_.rightToLeft ? picture_.width - column_ - count : column_);
    }

    void Place(std::uint32_t* words, int count)
    {
        if (layout_.rightToLeft)
            std::reverse(words, words + count);
        column_ += count;
        if (column_ == picture_.width) {
            column_ = 0;
            ++storedRow_;
        }
    }

private:
    const TgaLayout& layout_;
    Picture& picture_;
    std::int64_t storedRow_ = 0;
    int column_ = 0;
};

}  // namespace

PictureFault WalkTgaRlePixels(ByteView file, const TgaLayout& layout)
{
    const std::uint64_t pixelBytes = TgaPixelBytes(layout.bitsPerPixel);
    std::uint64_t left = static_cast<std::uint64_t>(layout.width) * layout.height;
    std::uint64_t at = layout.pixelOffset;
    while (left > 0) {
        if (!file.Contains(at, 1))
            return PictureFault::TruncatedPixels;
        const Packet packet = PacketOf(*file.At(at));
        if (std::uint64_t(packet.count) > left)
            return PictureFault::RleRunPastEnd;
        const std::uint64_t bytes = packet.run ? pixelBytes : pixelBytes * packet.count;
        if (!file.Contains(at + 1, bytes))
            return PictureFault::TruncatedPixels;
        at += 1 + bytes;
        left -= packet.count;
    }
    return PictureFault::NoFault;
}

PictureFault DecodeTgaRlePixels(ByteView file, const TgaLayout& layout, Picture& picture)
{
    const TgaPixelConverter converter(layout);
    const int pixelBytes = TgaPixelBytes(layout.bitsPerPixel);
    StoredOrder order(layout, picture);
    const std::uint8_t* src = file.At(layout.pixelOffset);
    std::uint64_t left = static_cast<std::uint64_t>(picture.width) * picture.height;
    while (left > 0) {
        const Packet packet = PacketOf(*src++);
        std::uint32_t word = 0;
        if (packet.run && !converter.Convert(src, 1, &word))
            return PictureFault::PaletteIndexOutOfRange;
        for (int count = packet.count; count > 0;) {
            const int stretch = std::min(count, order.LeftInRow());
            std::uint32_t* out = order.Next(stretch);
            if (packet.run)
                std::fill(out, out + stretch, word);
            else if (!converter.Convert(src, stretch, out))
                return PictureFault::PaletteIndexOutOfRange;
            else
                src += std::size_t(stretch) * pixelBytes;
            order.Place(out, stretch);
            count -= stretch;
        }
        if (packet.run)
            src += pixelBytes;
        left -= packet.count;
    }
    return PictureFault::NoFault;
}

}  // namespace orvex
