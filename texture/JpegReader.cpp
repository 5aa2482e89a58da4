#include "JpegReader.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <new>

#include <jpeglib.h>

namespace orvex {

namespace {

struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void AbandonDecode(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

// Level -1 is a warning about damaged data; higher levels are traces.
void RefuseWarnings(j_common_ptr info, int level)
{
    if (level < 0)
        AbandonDecode(info);
}

bool IsInkColourSpace(J_COLOR_SPACE space)
{
    return space == JCS_CMYK || space == JCS_YCCK;
}

// Adobe writers store inks inverted (255 is no ink); others store them as
// they are.
void ConvertCmykRow(const JSAMPLE* cmyk, JDIMENSION width, bool inverted, std::uint32_t* out)
{
    const unsigned flip = inverted ? 0 : 255;
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        const unsigned k = cmyk[3] ^ flip;
        out[x] = PackRgba(((cmyk[0] ^ flip) * k + 127) / 255, ((cmyk[1] ^ flip) * k + 127) / 255,
                          ((cmyk[2] ^ flip) * k + 127) / 255);
    }
}

void ReadRgbaRows(jpeg_decompress_struct& info, std::uint32_t* pixels)
{
    constexpr int kBatch = 16;
    JSAMPROW rows[kBatch];
    const std::size_t width = info.output_width;
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        const JDIMENSION left = info.output_height - first;
        const JDIMENSION count = left < kBatch ? left : kBatch;
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = reinterpret_cast<JSAMPROW>(pixels + (first + i) * width);
        jpeg_read_scanlines(&info, rows, count);
    }
}

void ReadInkRows(jpeg_decompress_struct& info, std::uint32_t* pixels)
{
    JSAMPARRAY ink = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                               JPOOL_IMAGE, info.output_width * 4, 1);
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        const std::size_t row = info.output_scanline;
        jpeg_read_scanlines(&info, ink, 1);
        ConvertCmykRow(ink[0], info.output_width, inverted, pixels + row * info.output_width);
    }
}

// Runs libjpeg between setjmp and the longjmp of its error exit, so this
// frame holds only plain values: nothing here needs a destructor.
std::uint32_t* DecodeWithLibjpeg(ByteView file, std::int64_t maxPixels, int* width, int* height)
{
    jpeg_decompress_struct info{};
    ErrorTrap trap;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = AbandonDecode;
    trap.manager.emit_message = RefuseWarnings;
    std::uint32_t* volatile pixels = nullptr;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        delete[] pixels;
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.At(0), file.Size());
    jpeg_read_header(&info, TRUE);
    const bool ink = IsInkColourSpace(info.jpeg_color_space);
    info.out_color_space = ink ? JCS_CMYK : JCS_EXT_RGBA;
    const std::int64_t count = std::int64_t{info.image_width} * info.image_height;
    if (!PixelCountAllowed(count, maxPixels))
        AbandonDecode(reinterpret_cast<j_common_ptr>(&info));
    pixels = new (std::nothrow) std::uint32_t[count];
    if (!pixels)
        AbandonDecode(reinterpret_cast<j_common_ptr>(&info));
    jpeg_start_decompress(&info);
    if (ink)
        ReadInkRows(info, pixels);
    else
        ReadRgbaRows(info, pixels);
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    return pixels;
}

}  // namespace

bool DecodeJpeg(ByteView file, std::int64_t maxPixels, Picture& picture)
{
    int width = 0;
    int height = 0;
    std::uint32_t* pixels = DecodeWithLibjpeg(file, maxPixels, &width, &height);
    if (!pixels)
        return false;
    picture.pixels.reset(pixels);
    picture.width = width;
    picture.height = height;
    return true;
}

}  // namespace orvex
