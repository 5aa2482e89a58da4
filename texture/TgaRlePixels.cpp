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

// Follows the packets, each checked against the file and the pixels left
// as it is read, and hands each to sink.Put(packet, its stored pixels),
// which refuses a colour map index outside the map. The walk and the
// decode both follow the packets through here: the decode reads the file
// again, and another program may have changed it since the walk.
template <class Sink>
PictureFault FollowPackets(ByteView file, const TgaLayout& layout, Sink& sink)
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
        if (!sink.Put(packet, file.At(at + 1)))
            return PictureFault::PaletteIndexOutOfRange;
        at += 1 + bytes;
        left -= packet.count;
    }
    return PictureFault::NoFault;
}

// The walk before the picture exists writes nothing; colour map indices
// are the decode's to refuse.
struct PacketsOnly {
    bool Put(const Packet&, const std::uint8_t*) const { return true; }
};

// Places the pixels of each packet, which FollowPackets has bounded by
// the file and by the pixels left. The converter lives apart: handing its
// address to the conversions would otherwise make the decoder's place in
// the picture live in memory instead of in registers.
class PacketDecoder {
public:
    PacketDecoder(const TgaPixelConverter& converter, const TgaLayout& layout, Picture& picture)
        : converter_(converter), pixelBytes_(TgaPixelBytes(layout.bitsPerPixel)), order_(layout, picture)
    {
    }

    bool Put(const Packet& packet, const std::uint8_t* src)
    {
        std::uint32_t word = 0;
        if (packet.run && !converter_.Convert(src, 1, &word))
            return false;
        for (int count = packet.count; count > 0;) {
            const int stretch = std::min(count, order_.LeftInRow());
            std::uint32_t* out = order_.Next(stretch);
            if (packet.run)
                std::fill(out, out + stretch, word);
            else if (!converter_.Convert(src, stretch, out))
                return false;
            else
                src += std::size_t(stretch) * pixelBytes_;
            order_.Place(out, stretch);
            count -= stretch;
        }
        return true;
    }

private:
    const TgaPixelConverter& converter_;
    const int pixelBytes_;
    StoredOrder order_;
};

}  // namespace

PictureFault WalkTgaRlePixels(ByteView file, const TgaLayout& layout)
{
    PacketsOnly walk;
    return FollowPackets(file, layout, walk);
}

PictureFault DecodeTgaRlePixels(ByteView file, const TgaLayout& layout, Picture& picture)
{
    const TgaPixelConverter converter(layout);
    PacketDecoder decoder(converter, layout, picture);
    return FollowPackets(file, layout, decoder);
}

}  // namespace orvex
