#include "PngReader.h"

#include "PictureFaults.h"
#include "PngHeader.h"
#include "PngOwnDecoder.h"
#include "PngStreamBudget.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <optional>

namespace orvex {

namespace {

// The file in memory, as libpng reads it, and once the picture's stream
// begins, what libpng may still read of the stream.
struct MemorySource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
    std::optional<PngStreamBudget> stream;
};

// Why a decode was abandoned: libpng's message, or memory for the
// picture. libpng names some faults in warnings just before the error
// that ends the decode ("Invalid IHDR data" after the field it found
// wrong), so the first warning goes with the message.
struct PngTrap {
    bool outOfMemory;
    bool tooLarge;
    std::int64_t width;  // the sides libpng read, for tooLarge
    std::int64_t height;
    char message[256];
    char firstWarning[128];
};

// The picture's stream is the data of the IDAT chunks; their lengths,
// types and CRCs are read apart from it.
bool IsStreamData(png_structp png)
{
    constexpr png_uint_32 kIdat = 0x49444154;  // "IDAT", as libpng names its chunks
    return (png_get_io_state(png) & PNG_IO_MASK_LOC) == PNG_IO_CHUNK_DATA && png_get_io_chunk_type(png) == kIdat;
}

void ReadFromMemory(png_structp png, png_bytep out, std::size_t count)
{
    MemorySource& source = *static_cast<MemorySource*>(png_get_io_ptr(png));
    if (count > source.size - source.offset)
        png_error(png, kPngEndsEarly);
    if (source.stream && IsStreamData(png) && !source.stream->Take(count))
        png_error(png, kPngStreamTooLong);
    std::memcpy(out, source.data + source.offset, count);
    source.offset += count;
}

[[noreturn]] void AbandonDecode(png_structp png, png_const_charp message)
{
    PngTrap& trap = *static_cast<PngTrap*>(png_get_error_ptr(png));
    if (trap.firstWarning[0])
        std::snprintf(trap.message, sizeof trap.message, "%s (%s)", message, trap.firstWarning);
    else
        std::snprintf(trap.message, sizeof trap.message, "%s", message);
    png_longjmp(png, 1);
}

// With every chunk libpng could warn about skipped and every CRC error
// fatal, a warning alone fails nothing: what is left are remarks on data
// beyond the picture's end, and the details of an error to come.
void KeepFirstWarning(png_structp png, png_const_charp message)
{
    PngTrap& trap = *static_cast<PngTrap*>(png_get_error_ptr(png));
    if (!trap.firstWarning[0])
        std::snprintf(trap.firstWarning, sizeof trap.firstWarning, "%s", message);
}

// Set before the first chunk is read. Only the chunks that make the
// pixels are handled; the others, colour profiles and compressed text
// among them, are skipped without being inflated, so they cost their own
// bytes and no more.
void SetLimits(png_structp png)
{
    png_set_user_limits(png, static_cast<png_uint_32>(kMaxPictureSide),
                        static_cast<png_uint_32>(kMaxPictureSide));
    png_set_chunk_malloc_max(png, kMaxPngChunkMemory);
    png_set_chunk_cache_max(png, 128);
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_option(png, PNG_IGNORE_ADLER32, 0);  // a yes or no, not PNG_OPTION_OFF
    // Faults libpng would otherwise only warn about fail the load: a wrong
    // Adler-32 at the stream's end, more data than the picture holds (which
    // would be inflated to the end, however long).
    png_set_benign_errors(png, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
}

// Every colour type and depth to 8-bit red, green, blue, alpha.
void SetRgbaTransforms(png_structp png)
{
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
}

bool HasAlpha(png_structp png, png_infop info)
{
    return (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
           png_get_valid(png, info, PNG_INFO_tRNS) != 0;
}

// libpng reads the last row and what follows it in small pieces, under
// the last row's budget (PngStreamBudget::NarrowToLastRow).
void NarrowToLastRow(MemorySource& source, png_structp png, std::size_t fileRowBytes)
{
    png_set_compression_buffer_size(png, kPngLastRowPiece);
    source.stream->NarrowToLastRow(fileRowBytes);
}

void MakeOpaque(std::uint32_t* row, std::size_t width)
{
    for (std::size_t x = 0; x < width; ++x)
        row[x] |= 0xFF000000u;
}

// Runs libpng between setjmp and the longjmp of its error function, so
// this frame holds only plain values: nothing here needs a destructor.
std::uint32_t* DecodeWithLibpng(MemorySource& source, PictureAlpha alpha, PngTrap& trap,
                                int* width, int* height)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &trap, AbandonDecode, KeepFirstWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        trap.outOfMemory = true;
        return nullptr;
    }
    std::uint32_t* volatile pixels = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        delete[] pixels;
        return nullptr;
    }
    SetLimits(png);
    png_set_compression_buffer_size(png, kPngStreamPiece);
    png_set_read_fn(png, &source, ReadFromMemory);
    png_read_info(png, info);
    const std::size_t columns = png_get_image_width(png, info);
    const std::size_t rows = png_get_image_height(png, info);
    // The size policy once more, on the header as libpng read it: the file
    // may have changed since CheckPngHeader read it.
    if (!IsWithinSizePolicy(std::int64_t(columns), std::int64_t(rows))) {
        trap.tooLarge = true;
        trap.width = std::int64_t(columns);
        trap.height = std::int64_t(rows);
        png_longjmp(png, 1);
    }
    const std::size_t fileRowBytes = png_get_rowbytes(png, info);
    source.stream.emplace(fileRowBytes, rows);
    const bool makeOpaque = alpha == PictureAlpha::Opaque && HasAlpha(png, info);
    SetRgbaTransforms(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != columns * 4)
        png_error(png, "unexpected row size after the transforms");
    pixels = NewPixels(columns * rows);
    if (!pixels) {
        trap.outOfMemory = true;
        png_longjmp(png, 1);
    }
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t y = 0; y < rows; ++y) {
            std::uint32_t* row = pixels + y * columns;
            if (pass == passes - 1 && y == rows - 1)
                NarrowToLastRow(source, png, fileRowBytes);
            png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
            if (makeOpaque && pass == passes - 1)
                MakeOpaque(row, columns);
        }
    png_destroy_read_struct(&png, &info, nullptr);
    *width = static_cast<int>(columns);
    *height = static_cast<int>(rows);
    return pixels;
}

}  // namespace

PictureStatus DecodePng(ByteView file, PictureAlpha alpha, Picture& picture)
{
    if (DecodePngOurselves(file, alpha, picture))
        return {};
    return DecodePngWithLibpng(file, alpha, picture);
}

PictureStatus DecodePngWithLibpng(ByteView file, PictureAlpha alpha, Picture& picture)
{
    MemorySource source{file.At(0), file.Size(), 0, std::nullopt};
    PngTrap trap{};
    int width = 0;
    int height = 0;
    std::uint32_t* pixels = DecodeWithLibpng(source, alpha, trap, &width, &height);
    if (!pixels && trap.tooLarge)
        return CheckPictureSize(trap.width, trap.height);
    if (!pixels)
        return trap.outOfMemory ? Refused(PictureFault::OutOfMemory)
                                : Refused(PictureFault::Png, trap.message);
    picture.pixels.reset(pixels);
    picture.width = width;
    picture.height = height;
    return {};
}

}  // namespace orvex
