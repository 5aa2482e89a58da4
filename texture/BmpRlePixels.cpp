/*
 * Interprets a run-length stream as byte pairs, with one templated loop serving two kinds of
 * canvas. RleWalker only checks the palette indexes and moves its cursor, while RleCanvas also
 * writes pixels and fills what is skipped. The loop takes bytes from an RleStream, hands runs to
 * the canvas's Put and moves to its MoveTo, and stops at the first fault or once the cursor has
 * passed the last row. The canvas type is a template parameter, so a change to the loop or the
 * escapes affects the check and the decoding alike.
 */
#include "BmpRlePixels.h"

#include <algorithm>
#include <cstddef>

namespace orvex {

namespace {

// The meaning of the second byte when the first is zero; values from 3 up are instead the pixel
// count of an absolute run.
enum Escape : std::uint8_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

struct Position {
    std::int64_t x = 0;
    std::int64_t y = 0;  // in storage order
};

// The stream's place in the picture and the checks of every step. The
// walk before decoding and the decoding share them, so that both refuse
// exactly the same data.
class RleCursor {
public:
    explicit RleCursor(const BmpLayout& layout)
        : width_(layout.width), height_(layout.height), entries_(layout.palette.size())
    {
    }

    bool Finished() const { return at_.y >= height_; }
    const Position& At() const { return at_; }
    std::int64_t Width() const { return width_; }
    bool IsColour(unsigned index) const { return index < entries_; }

    // The pixels of a run of count that land in the row: runs that reach
    // past the right edge are cut there.
    unsigned Placed(unsigned count) const
    {
        // x never exceeds the width, so the difference is not negative: at x = 8 of 10, a run of 5
        // places 2 pixels, and at x = 10 none.
        return static_cast<unsigned>(std::min<std::int64_t>(count, width_ - at_.x));
    }

    // From the last row this gives y equal to the height, which is what Finished tests for.
    Position LineEnd() const { return {0, at_.y + 1}; }
    Position BitmapEnd() const { return {0, height_}; }

    // False when the delta leaves the picture.
    bool Delta(unsigned dx, unsigned dy, Position& target) const
    {
        // Both offsets are unsigned, so a delta never moves backwards; RleCanvas relies on this to
        // fill gaps in one forward pass.
        target = {at_.x + dx, at_.y + dy};
        // x may equal the width, where later runs place nothing, but y must stay on an existing
        // row.
        return target.x <= width_ && target.y < height_;
    }

    void Advance(unsigned count) { at_.x += count; }
    void MoveTo(const Position& target) { at_ = target; }

private:
    std::int64_t width_;
    std::int64_t height_;
    std::size_t entries_;
    Position at_;
};

// Follows the stream without writing, so that broken data is refused
// before the buffer exists; skipping rows costs nothing here.
class RleWalker {
public:
    explicit RleWalker(const BmpLayout& layout) : cursor_(layout) {}

    const RleCursor& Cursor() const { return cursor_; }

    // indexOf maps a pixel's place in the run to its palette index. Only pixels that land in the
    // row are checked, so a bad index beyond the right edge is not refused.
    template <class IndexOf>
    bool Put(unsigned count, IndexOf indexOf)
    {
        const unsigned placed = cursor_.Placed(count);
        for (unsigned i = 0; i < placed; ++i)
            if (!cursor_.IsColour(indexOf(i)))
                return false;
        cursor_.Advance(placed);
        return true;
    }

    void MoveTo(const Position& target) { cursor_.MoveTo(target); }

private:
    RleCursor cursor_;
};

// Writes the pixels in storage order, each exactly once: whatever is
// skipped is filled with the palette's first colour as the cursor passes.
class RleCanvas {
public:
    // The palette must have at least one entry, since the fill colour is read here.
    RleCanvas(const BmpLayout& layout, Picture& picture)
        : cursor_(layout), layout_(layout), picture_(picture), fill_(layout.palette[0])
    {
    }

    const RleCursor& Cursor() const { return cursor_; }

    template <class IndexOf>
    bool Put(unsigned count, IndexOf indexOf)
    {
        const unsigned placed = cursor_.Placed(count);
        // This needs a cursor on an existing row; DecodeRle tests Finished before each step, so
        // Put is never reached past the last one.
        std::uint32_t* out = Row(cursor_.At().y) + cursor_.At().x;
        for (unsigned i = 0; i < placed; ++i) {
            const unsigned index = indexOf(i);
            if (!cursor_.IsColour(index))
                return false;
            out[i] = layout_.palette[index];
        }
        cursor_.Advance(placed);
        return true;
    }

    // The target must not lie before the cursor. Going from (7, 2) to (3, 4) in a picture 10 wide
    // fills row 2 from 7 to 10, all of row 3, and row 4 up to 3.
    void MoveTo(const Position& target)
    {
        while (cursor_.At().y < target.y) {
            FillRowTo(cursor_.Width());
            cursor_.MoveTo({0, cursor_.At().y + 1});
        }
        // At the bitmap's end the target row does not exist, so there is nothing left to fill.
        if (!cursor_.Finished())
            FillRowTo(target.x);
        cursor_.MoveTo(target);
    }

private:
    std::uint32_t* Row(std::int64_t y) const
    {
        const std::int64_t outRow = layout_.topDown ? y : picture_.height - 1 - y;
        return picture_.pixels.get() + std::size_t(outRow) * picture_.width;
    }

    void FillRowTo(std::int64_t end)
    {
        std::uint32_t* row = Row(cursor_.At().y);
        std::fill(row + cursor_.At().x, row + end, fill_);
    }

    RleCursor cursor_;
    const BmpLayout& layout_;
    Picture& picture_;
    std::uint32_t fill_;
};

// Reads forward only. Next and Take check nothing, so each use must follow a Has that covers its
// bytes.
class RleStream {
public:
    // The offset must not lie past the end of the file, as the remaining size is an unsigned
    // difference.
    RleStream(ByteView file, std::uint64_t offset)
        : data_(file.At(offset)), size_(file.Size() - offset)
    {
    }

    // position_ stays at or below size_ when callers check first, so the subtraction cannot wrap,
    // whereas adding count to the position might.
    bool Has(std::size_t count) const { return count <= size_ - position_; }
    std::uint8_t Next() { return data_[position_++]; }

    // The next count bytes; the caller has checked Has first.
    const std::uint8_t* Take(std::size_t count)
    {
        const std::uint8_t* start = data_ + position_;
        position_ += count;
        return start;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

template <int Bits>
unsigned PixelOfByte(std::uint8_t byte, unsigned i)
{
    if (Bits == 8)
        return byte;
    // Even pixels take the high half of the byte: a 4-bit run of 5 with value 0x12 gives 1, 2, 1,
    // 2, 1.
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

PictureFault PaletteCheck(bool ok)
{
    return ok ? PictureFault::NoFault : PictureFault::PaletteIndexOutOfRange;
}

template <int Bits, class Canvas>
PictureFault PutRun(Canvas& canvas, unsigned count, std::uint8_t value)
{
    return PaletteCheck(
        canvas.Put(count, [value](unsigned i) { return PixelOfByte<Bits>(value, i); }));
}

// Absolute runs are padded to a 16-bit boundary of the stream.
template <int Bits, class Canvas>
PictureFault PutAbsolute(RleStream& stream, Canvas& canvas, unsigned count)
{
    // Five pixels take 5 bytes at 8 bits and 3 at 4 bits; the padding below makes these 6 and 4.
    const std::size_t bytes = Bits == 8 ? count : (count + 1) / 2;
    if (!stream.Has(bytes + (bytes & 1)))
        return PictureFault::RleEndsEarly;
    // The whole run is taken, padding included, even if Put then cuts it at the edge, so that the
    // next pair is read from the right place.
    const std::uint8_t* data = stream.Take(bytes + (bytes & 1));
    return PaletteCheck(canvas.Put(
        count, [data](unsigned i) { return PixelOfByte<Bits>(data[Bits == 8 ? i : i / 2], i); }));
}

template <class Canvas>
PictureFault Delta(RleStream& stream, Canvas& canvas)
{
    if (!stream.Has(2))
        return PictureFault::RleEndsEarly;
    const std::uint8_t dx = stream.Next();
    const std::uint8_t dy = stream.Next();
    Position target;
    // The target is checked before the canvas moves, so a refused delta fills nothing.
    if (!canvas.Cursor().Delta(dx, dy, target))
        return PictureFault::RleDeltaOutside;
    canvas.MoveTo(target);
    return PictureFault::NoFault;
}

template <int Bits, class Canvas>
PictureFault DecodeEscape(RleStream& stream, Canvas& canvas, std::uint8_t code)
{
    switch (code) {
    case kEndOfLine:
        canvas.MoveTo(canvas.Cursor().LineEnd());
        return PictureFault::NoFault;
    case kEndOfBitmap:
        canvas.MoveTo(canvas.Cursor().BitmapEnd());
        return PictureFault::NoFault;
    case kDelta:
        return Delta(stream, canvas);
    default:
        return PutAbsolute<Bits>(stream, canvas, code);
    }
}

template <int Bits, class Canvas>
PictureFault DecodeRle(RleStream& stream, Canvas& canvas)
{
    // Each pass consumes at least two bytes, so the loop ends on any data. A run that fills the
    // last row leaves y unchanged, so an escape must still follow to finish.
    while (!canvas.Cursor().Finished()) {
        if (!stream.Has(2))
            return PictureFault::RleEndsEarly;
        const std::uint8_t count = stream.Next();
        const std::uint8_t value = stream.Next();
        const PictureFault fault = count != 0 ? PutRun<Bits>(canvas, count, value)
                                              : DecodeEscape<Bits>(stream, canvas, value);
        if (fault != PictureFault::NoFault)
            return fault;
    }
    return PictureFault::NoFault;
}

template <class Canvas>
PictureFault Follow(ByteView file, const BmpLayout& layout, Canvas& canvas)
{
    RleStream stream(file, layout.pixelOffset);
    // The pixel size is chosen once here and becomes a template argument, so it is not tested
    // again at run time for each pair.
    if (layout.encoding == BmpEncoding::Rle8)
        return DecodeRle<8>(stream, canvas);
    return DecodeRle<4>(stream, canvas);
}

}  // namespace

PictureFault WalkRlePixels(ByteView file, const BmpLayout& layout)
{
    RleWalker walker(layout);
    return Follow(file, layout, walker);
}

// A fault can leave picture partly written, as pixels are stored while the stream is being
// checked.
PictureFault DecodeRlePixels(ByteView file, const BmpLayout& layout, Picture& picture)
{
    RleCanvas canvas(layout, picture);
    return Follow(file, layout, canvas);
}

}  // namespace orvex
