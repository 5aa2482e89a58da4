/*
 * Turns a packed 8-bit RGB picture into a JPEG held in memory. EncodeJpegFrame passes an empty
 * buffer pointer to CompressWithLibjpeg, which feeds libjpeg one row at a time, then copies the
 * result into the caller's vector. A fatal libjpeg error jumps back to the setjmp point and comes
 * out as false, with the vector unchanged.
 */
#include "JpegFrame.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace orvex {

namespace {

struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void AbandonEncode(j_common_ptr info)
{
    // The cast holds only while manager stays the first member of ErrorTrap.
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr, int) {}

// Runs libjpeg between setjmp and the longjmp of its error exit, so this
// frame holds only plain values. The file's bytes come back in a block of
// libjpeg's, which the caller frees.
bool CompressWithLibjpeg(const FrameImage& image, int quality, unsigned char** out,
                         unsigned long* size)
{
    jpeg_compress_struct info{};
    ErrorTrap trap;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = AbandonEncode;
    trap.manager.emit_message = IgnoreMessage;
    // Set before jpeg_create_compress, since creation can already raise an error.
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Must follow jpeg_set_defaults, which would put back subsampled chroma.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    while (info.next_scanline < info.image_height) {
        // Rows lie without padding: at width 640 the stride is 1920, so row 2 starts at byte 3840.
        // jpeg_write_scanlines advances next_scanline, which ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(image.rgb.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

bool EncodeJpegFrame(const FrameImage& image, int quality, std::vector<unsigned char>& bytes)
{
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool encoded = CompressWithLibjpeg(image, quality, &out, &size);
    if (encoded)
        bytes.assign(out, out + size);
    std::free(out);
    return encoded;
}

}  // namespace orvex
