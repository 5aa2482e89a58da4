#include "BmpRlePixels.h"

#include <cstddef>

namespace orvex {

namespace {

enum Escape : std::uint8_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

// Writes the pixels in storage order, each exactly once: whatever is
// skipped is filled with the palette's first colour as the cursor passes.
class RleCanvas {
public:
    RleCanvas(const BmpLayout& layout, Picture& picture)
        : layout_(layout), picture_(picture), fill_(layout.palette[0])
    {
        SelectRow();
    }

    bool Finished() const { return y_ >= picture_.height; }

    bool Put(unsigned index)
    {
        if (x_ == picture_.width)
            return true;
        if (index >= layout_.palette.size())
            return false;
        row_[x_++] = layout_.palette[index];
        return true;
    }

    void EndLine()
    {
        FillTo(picture_.width);
        ++y_;
        x_ = 0;
        SelectRow();
    }

    void EndBitmap()
    {
        while (!Finished())
            EndLine();
    }

    bool Move(unsigned dx, unsigned dy)
    {
        const std::int64_t targetX = std::int64_t{x_} + dx;
        const std::int64_t targetY = std::int64_t{y_} + dy;
        if (targetX > picture_.width || targetY >= picture_.height)
            return false;
        for (unsigned i = 0; i < dy; ++i)
            EndLine();
        FillTo(static_cast<int>(targetX));
        x_ = static_cast<int>(targetX);
        return true;
    }

private:
    void SelectRow()
    {
        if (Finished())
            return;
        const int outRow = layout_.topDown ? y_ : picture_.height - 1 - y_;
        row_ = picture_.pixels.get() + std::size_t(outRow) * picture_.width;
    }

    void FillTo(int end)
    {
        for (; x_ < end; ++x_)
            row_[x_] = fill_;
    }

    const BmpLayout& layout_;
    Picture& picture_;
    std::uint32_t fill_;
    std::uint32_t* row_ = nullptr;
    int x_ = 0;
    int y_ = 0;
};

class RleStream {
public:
    RleStream(ByteView file, std::uint64_t offset)
        : data_(file.At(offset)), size_(file.Size() - offset)
    {
    }

    bool Has(std::size_t count) const { return count <= size_ - position_; }
    std::uint8_t Next() { return data_[position_++]; }
    // Absolute runs are padded to a 16-bit boundary of the stream.
    void SkipPadding(std::size_t bytes) { position_ += bytes & 1; }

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
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

template <int Bits>
bool PutRun(RleCanvas& canvas, unsigned count, std::uint8_t value)
{
    for (unsigned i = 0; i < count; ++i)
        if (!canvas.Put(PixelOfByte<Bits>(value, i)))
            return false;
    return true;
}

template <int Bits>
bool PutAbsolute(RleStream& stream, RleCanvas& canvas, unsigned count)
{
    const std::size_t bytes = Bits == 8 ? count : (count + 1) / 2;
    if (!stream.Has(bytes + (bytes & 1)))
        return false;
    std::uint8_t byte = 0;
    for (unsigned i = 0; i < count; ++i) {
        if (Bits == 8 || i % 2 == 0)
            byte = stream.Next();
        if (!canvas.Put(PixelOfByte<Bits>(byte, i)))
            return false;
    }
    stream.SkipPadding(bytes);
    return true;
}

template <int Bits>
bool DecodeEscape(RleStream& stream, RleCanvas& canvas, std::uint8_t code)
{
    switch (code) {
    case kEndOfLine:
        canvas.EndLine();
        return true;
    case kEndOfBitmap:
        canvas.EndBitmap();
        return true;
    case kDelta: {
        if (!stream.Has(2))
            return false;
        const std::uint8_t dx = stream.Next();
        const std::uint8_t dy = stream.Next();
        return canvas.Move(dx, dy);
    }
    default:
        return PutAbsolute<Bits>(stream, canvas, code);
    }
}

template <int Bits>
bool DecodeRle(RleStream& stream, RleCanvas& canvas)
{
    while (!canvas.Finished()) {
        if (!stream.Has(2))
            return false;
        const std::uint8_t count = stream.Next();
        const std::uint8_t value = stream.Next();
        const bool ok = count != 0 ? PutRun<Bits>(canvas, count, value)
                                   : DecodeEscape<Bits>(stream, canvas, value);
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace

bool DecodeRlePixels(ByteView file, const BmpLayout& layout, Picture& picture)
{
    RleCanvas canvas(layout, picture);
    RleStream stream(file, layout.pixelOffset);
    if (layout.encoding == BmpEncoding::Rle8)
        return DecodeRle<8>(stream, canvas);
    return DecodeRle<4>(stream, canvas);
}

}  // namespace orvex
