#include "JpegReader.h"

#include "PictureFaults.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

namespace orvex {

namespace {

// Where a decode ends when it is refused, and why: libjpeg's own message
// for its errors and warnings, our fault for our refusals.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    PictureFault fault = PictureFault::NoFault;
    char message[JMSG_LENGTH_MAX] = {};
};

ErrorTrap& TrapOf(j_common_ptr info)
{
    return *reinterpret_cast<ErrorTrap*>(info->err);
}

[[noreturn]] void Refuse(j_decompress_ptr info, PictureFault fault)
{
    ErrorTrap& trap = TrapOf(reinterpret_cast<j_common_ptr>(info));
    trap.fault = fault;
    std::longjmp(trap.jump, 1);
}

[[noreturn]] void AbandonDecode(j_common_ptr info)
{
    ErrorTrap& trap = TrapOf(info);
    (*info->err->format_message)(info, trap.message);
    trap.fault = PictureFault::Jpeg;
    std::longjmp(trap.jump, 1);
}

// libjpeg calls the monitor between the steps of reading the scans.
void LimitScans(j_common_ptr info)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxJpegScans)
        Refuse(decompress, PictureFault::TooManyScans);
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

// The size from the header, refused outside the size policy.
void TakeSize(jpeg_decompress_struct& info, int* width, int* height)
{
    *width = static_cast<int>(info.image_width);
    *height = static_cast<int>(info.image_height);
    if (!IsWithinSizePolicy(info.image_width, info.image_height))
        Refuse(&info, PictureFault::TooLarge);
}

// Runs libjpeg between setjmp and the longjmp of its error exit, so this
// frame holds only plain values: nothing here needs a destructor. The size
// is set as soon as the header gives it, so that a refusal can name it.
std::uint32_t* DecodeWithLibjpeg(ByteView file, ErrorTrap& trap, int* width, int* height)
{
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = AbandonDecode;
    trap.manager.emit_message = RefuseWarnings;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;
    std::uint32_t* volatile pixels = nullptr;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        delete[] pixels;
        return nullptr;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;  // the creation clears everything but the error manager
    info.mem->max_memory_to_use = kMaxJpegWorkingMemory;
    jpeg_mem_src(&info, file.At(0), file.Size());
    jpeg_read_header(&info, TRUE);
    TakeSize(info, width, height);
    const bool ink = IsInkColourSpace(info.jpeg_color_space);
    info.out_color_space = ink ? JCS_CMYK : JCS_EXT_RGBA;
    // Before the picture's buffer: a progressive file's coefficient array
    // too large for the working memory is refused here.
    jpeg_start_decompress(&info);
    pixels = NewPixels(std::size_t{info.output_width} * info.output_height);
    if (!pixels)
        Refuse(&info, PictureFault::OutOfMemory);
    if (ink)
        ReadInkRows(info, pixels);
    else
        ReadRgbaRows(info, pixels);
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    return pixels;
}

bool IsOutOfWorkingMemory(const ErrorTrap& trap)
{
    return trap.manager.msg_code == JERR_NO_BACKING_STORE ||
           trap.manager.msg_code == JERR_OUT_OF_MEMORY;
}

PictureStatus RefusalOf(const ErrorTrap& trap, int width, int height)
{
    if (trap.fault == PictureFault::TooLarge)
        return Refused(trap.fault, TooLargeText(width, height));
    if (trap.fault == PictureFault::Jpeg && IsOutOfWorkingMemory(trap))
        return Refused(PictureFault::TooLarge,
                       TooLargeText(width, height) + " for the decoder's working memory");
    if (trap.fault == PictureFault::Jpeg)
        return Refused(trap.fault, trap.message);
    if (trap.fault == PictureFault::TooManyScans)
        return TooManyJpegScans();
    return Refused(trap.fault);
}

}  // namespace

PictureStatus DecodeJpeg(ByteView file, Picture& picture)
{
    ErrorTrap trap;
    int width = 0;
    int height = 0;
    std::uint32_t* pixels = DecodeWithLibjpeg(file, trap, &width, &height);
    if (!pixels)
        return RefusalOf(trap, width, height);
    picture.pixels.reset(pixels);
    picture.width = width;
    picture.height = height;
    return {};
}

}  // namespace orvex
