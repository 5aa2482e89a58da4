/*
 * Decodes a PNG within one buffer that holds both the inflated rows and the finished pixels. Rows
 * are inflated into its tail while a row worker turns them into RGBA words from its head. The
 * picture is assigned only after the worker has finished and the Adler-32 agreed.
 */
#include "PngOwnDecoder.h"

#include "PngChunkInflater.h"
#include "PngPlainLayout.h"
#include "PngRowWorker.h"

#include <memory>
#include <optional>

namespace orvex {

namespace {

std::uint64_t RowBytes(const PngPlainLayout& layout)
{
    return std::uint64_t(layout.width) * layout.bytesPerPixel;
}

// The picture's words, its filter bytes and a word's rounding: the rows
// are inflated up to the buffer's end, and the picture then written from
// its start over them.
struct Placement {
    std::uint64_t bufferBytes;
    std::uint64_t inflatedBytes;
};

Placement PlaceRows(const PngPlainLayout& layout)
{
    // For 5 by 2 RGB pixels this is 42 bytes, rounded up to 44; the rows take 32, so they start at
    // byte 12. The extra byte a row makes room for RGBA, whose inflated rows are the longest.
    const std::uint64_t pictureBytes = 4 * std::uint64_t(layout.width) * layout.height + layout.height;
    return {(pictureBytes + 3) & ~std::uint64_t{3}, (RowBytes(layout) + 1) * layout.height};
}

}  // namespace

bool DecodePngOurselves(ByteView file, PictureAlpha alpha, Picture& picture)
{
    const std::optional<PngPlainLayout> layout = ReadPngPlainLayout(file);
    if (!layout)
        return false;
    const Placement placement = PlaceRows(*layout);
    std::unique_ptr<std::uint32_t[]> buffer(NewPixelsFaultedLater(static_cast<std::size_t>(placement.bufferBytes / 4)));
    if (!buffer)
        return false;
    std::uint8_t* inflated =
        reinterpret_cast<std::uint8_t*>(buffer.get()) + (placement.bufferBytes - placement.inflatedBytes);
    // Declared after the buffer, so on an early return its destructor joins the thread before the
    // memory is freed.
    PngRowWorker rows(*layout, inflated, buffer.get(), alpha == PictureAlpha::Opaque);
    if (!rows.Start())
        return false;
    std::uint32_t adler = 0;
    const bool inflatedAll = InflateChunkByChunk(file, layout->firstIdat, RowBytes(*layout), layout->height,
                                                 inflated, placement.inflatedBytes, rows, adler);
    if (!rows.Finish(inflatedAll, adler))
        return false;
    picture.pixels = std::move(buffer);
    picture.width = static_cast<int>(layout->width);
    picture.height = static_cast<int>(layout->height);
    return true;
}

}  // namespace orvex
