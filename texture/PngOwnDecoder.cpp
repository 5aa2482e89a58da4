#include "PngOwnDecoder.h"

#include "PictureReaders.h"
#include "PngChunkHeader.h"
#include "PngPlainLayout.h"
#include "PngRgbaRows.h"
#include "PngStreamBudget.h"
#include "PngUnfilter.h"

#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <new>
#include <optional>

namespace orvex {

namespace {

// The heap the decoder may take beside the picture and its filter bytes:
// a stream of several chunks joined, two rows and the inflater.
constexpr std::uint64_t kHeapBeyondPicture = 1 << 20;
constexpr std::uint64_t kInflaterAndSlack = 64 << 10;
constexpr unsigned kLargestWindowBits = 15;

std::uint64_t RowBytes(const PngPlainLayout& layout)
{
    return std::uint64_t(layout.width) * layout.bytesPerPixel;
}

// The stream's IDAT chunks from the first on, as far as they follow one
// another whole: their count and data in all.
struct StreamChunks {
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
};

// libpng refuses an IDAT chunk longer than the rows could need; none of
// this length is, whatever the rows.
bool IdatLengthTaken(const PngChunkHeader& chunk)
{
    return chunk.length <= kMaxPngChunkMemory;
}

StreamChunks MeasureStream(ByteView file, std::uint64_t firstIdat, std::uint64_t allowance)
{
    StreamChunks chunks;
    for (std::uint64_t at = firstIdat; chunks.bytes <= allowance;) {
        const std::optional<PngChunkHeader> chunk = ReadPngChunkHeader(file, at);
        if (!chunk || !IsPngChunk(*chunk, "IDAT") || !IdatLengthTaken(*chunk))
            break;
        ++chunks.count;
        chunks.bytes += chunk->length;
        at += chunk->length + kPngChunkFrame;
    }
    return chunks;
}

// Copies the data of the IDAT chunks from the first on into out, CRCs
// checked on the copy; false unless they fill it exactly.
bool JoinStream(ByteView file, std::uint64_t firstIdat, std::uint8_t* out, std::uint64_t bytes)
{
    std::uint64_t copied = 0;
    for (std::uint64_t at = firstIdat; copied < bytes;) {
        const std::optional<PngChunkHeader> chunk = ReadPngChunkHeader(file, at);
        if (!chunk || !IsPngChunk(*chunk, "IDAT") || chunk->length > bytes - copied)
            return false;
        std::memcpy(out + copied, file.At(at + 8), chunk->length);
        if (!PngChunkCrcMatches(file, *chunk, out + copied))
            return false;
        copied += chunk->length;
        at += chunk->length + kPngChunkFrame;
    }
    return copied == bytes;
}

// The one IDAT chunk's data, in the file, once its CRC matches.
const std::uint8_t* SingleChunkStream(ByteView file, std::uint64_t firstIdat)
{
    const std::optional<PngChunkHeader> chunk = ReadPngChunkHeader(file, firstIdat);
    if (!chunk || !IsPngChunk(*chunk, "IDAT") || !IdatLengthTaken(*chunk) ||
        !PngChunkCrcMatches(file, *chunk, file.At(firstIdat + 8)))
        return nullptr;
    return file.At(firstIdat + 8);
}

// zlib refuses a copy from further back than the window its header names;
// libdeflate looks only at what was written. Rows that fit in the window
// cannot tell the two apart.
bool WindowHoldsTheRows(const std::uint8_t* stream, std::uint64_t streamBytes, std::uint64_t inflated)
{
    if (streamBytes < 2)
        return false;
    const unsigned windowBits = (stream[0] >> 4) + 8;
    return windowBits >= kLargestWindowBits || inflated <= (std::uint64_t{1} << windowBits);
}

bool Inflate(const std::uint8_t* stream, std::uint64_t streamBytes, std::uint8_t* out, std::uint64_t inflated)
{
    if (!WindowHoldsTheRows(stream, streamBytes, inflated))
        return false;
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater)
        return false;
    std::size_t read = 0;
    const libdeflate_result result = libdeflate_zlib_decompress_ex(
        inflater, stream, static_cast<std::size_t>(streamBytes), out, static_cast<std::size_t>(inflated), &read, nullptr);
    libdeflate_free_decompressor(inflater);
    return result == LIBDEFLATE_SUCCESS && read == streamBytes;
}

// Row by row from the top: each unfiltered from where it was inflated,
// against the row above, into rows of our own, then written to its place
// in the picture, which ends before the next row's inflated bytes begin
// (the inflated rows end where the buffer ends, and no row of them is
// longer than its RGBA words).
bool UnfilterRows(const PngPlainLayout& layout, const std::uint8_t* inflated, std::uint32_t* pixels, bool opaque)
{
    const std::size_t rowBytes = static_cast<std::size_t>(RowBytes(layout));
    std::unique_ptr<std::uint8_t[]> rows(new (std::nothrow) std::uint8_t[2 * rowBytes]);
    if (!rows)
        return false;
    std::uint8_t* above = rows.get();
    std::uint8_t* row = rows.get() + rowBytes;
    std::memset(above, 0, rowBytes);
    for (std::uint32_t y = 0; y < layout.height; ++y, inflated += rowBytes + 1) {
        const std::uint8_t filter = inflated[0];
        if (filter >= kPngFilterTypes)
            return false;
        UnfilterPngRow(filter, inflated + 1, above, row, rowBytes, layout.bytesPerPixel);
        PngRowToRgba(layout, row, pixels + std::size_t(y) * layout.width, opaque);
        std::swap(above, row);
    }
    return true;
}

// Where the buffer holds what: the joined stream (if any) from its start,
// the inflated rows up to its end, the picture from its start once the
// stream is inflated.
struct Placement {
    std::uint64_t bufferBytes;
    std::uint64_t inflatedBytes;
};

std::optional<Placement> PlaceStream(const PngPlainLayout& layout, std::uint64_t joinedBytes)
{
    const std::uint64_t pictureBytes = 4 * std::uint64_t(layout.width) * layout.height + layout.height;
    const std::uint64_t inflated = (RowBytes(layout) + 1) * layout.height;
    std::uint64_t buffer = inflated + joinedBytes;
    if (buffer < pictureBytes)
        buffer = pictureBytes;
    const std::uint64_t allowed = pictureBytes + kHeapBeyondPicture - kInflaterAndSlack - 2 * RowBytes(layout);
    if (buffer > allowed)
        return std::nullopt;
    return Placement{(buffer + 3) & ~std::uint64_t{3}, inflated};
}

}  // namespace

bool DecodePngOurselves(ByteView file, PictureAlpha alpha, Picture& picture)
{
    const std::optional<PngPlainLayout> layout = ReadPngPlainLayout(file);
    if (!layout)
        return false;
    const std::uint64_t allowance = PngStreamAllowance(RowBytes(*layout), layout->height);
    const StreamChunks chunks = MeasureStream(file, layout->firstIdat, allowance);
    if (chunks.count == 0 || chunks.bytes > allowance)
        return false;
    const std::uint64_t joined = chunks.count > 1 ? chunks.bytes : 0;
    const std::optional<Placement> placement = PlaceStream(*layout, joined);
    if (!placement)
        return false;
    std::unique_ptr<std::uint32_t[]> buffer(NewPixels(static_cast<std::size_t>(placement->bufferBytes / 4)));
    if (!buffer)
        return false;
    std::uint8_t* bytes = reinterpret_cast<std::uint8_t*>(buffer.get());
    std::uint8_t* inflated = bytes + (placement->bufferBytes - placement->inflatedBytes);
    const std::uint8_t* stream =
        joined ? (JoinStream(file, layout->firstIdat, bytes, joined) ? bytes : nullptr)
               : SingleChunkStream(file, layout->firstIdat);
    if (!stream || !Inflate(stream, chunks.bytes, inflated, placement->inflatedBytes) ||
        !UnfilterRows(*layout, inflated, buffer.get(), alpha == PictureAlpha::Opaque))
        return false;
    picture.pixels = std::move(buffer);
    picture.width = static_cast<int>(layout->width);
    picture.height = static_cast<int>(layout->height);
    return true;
}

}  // namespace orvex
