/*
 * Encodes a picture into memory with libjpeg, one row at a time. EncodeJpeg sets up the compressor
 * for the kind, RowSamples turns each row into the samples that setup announced, and the finished
 * buffer is copied out. SetColourSpace and RowSamples must agree on the samples per pixel, and the
 * settings follow an order, since libjpeg's defaults overwrite earlier choices.
 */
#include "JpegWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// A new RGB kind has to be listed here: SetColourSpace would announce three samples for it by
// default, while RowSamples would write four inks.
bool IsRgb(JpegKind kind)
{
    return kind == JpegKind::Baseline || kind == JpegKind::Baseline420 ||
           kind == JpegKind::Restarts || kind == JpegKind::Progressive ||
           kind == JpegKind::Arithmetic || kind == JpegKind::ArithmeticProgressive;
}

bool IsProgressive(JpegKind kind)
{
    return kind == JpegKind::Progressive || kind == JpegKind::ArithmeticProgressive;
}

// Samples for one row in the input colour space of the kind.
std::vector<JSAMPLE> RowSamples(const Image& image, int y, JpegKind kind)
{
    std::vector<JSAMPLE> row;
    for (int x = 0; x < image.width; ++x) {
        const std::uint32_t word = image.At(x, y);
        const int r = RedOf(word), g = GreenOf(word), b = BlueOf(word);
        if (kind == JpegKind::Grey) {
            row.push_back(static_cast<JSAMPLE>((r * 299 + g * 587 + b * 114 + 500) / 1000));
        } else if (IsRgb(kind)) {
            row.push_back(static_cast<JSAMPLE>(r));
            row.push_back(static_cast<JSAMPLE>(g));
            row.push_back(static_cast<JSAMPLE>(b));
        } else {
            // Inverted inks: a stored value v means v / 255 of the light
            // passes, so red = c * k / 255 with k the lightest channel.
            const int k = std::max({r, g, b, 1});
            // With red 100 and k 200 the stored value is (25500 + 100) / 200 = 128, and 128 * 200
            // / 255 gives 100 back. Plain files store the complements, 127 and 55. The 1 in the
            // maximum above keeps black from dividing by zero.
            const int flip = kind == JpegKind::PlainCmyk ? 255 : 0;
            row.push_back(static_cast<JSAMPLE>(std::min(255, (r * 255 + k / 2) / k) ^ flip));
            row.push_back(static_cast<JSAMPLE>(std::min(255, (g * 255 + k / 2) / k) ^ flip));
            row.push_back(static_cast<JSAMPLE>(std::min(255, (b * 255 + k / 2) / k) ^ flip));
            row.push_back(static_cast<JSAMPLE>(k ^ flip));
        }
    }
    return row;
}

void SetColourSpace(jpeg_compress_struct& info, JpegKind kind)
{
    switch (kind) {
    case JpegKind::Grey:
        info.input_components = 1;
        info.in_color_space = JCS_GRAYSCALE;
        break;
    // YCCK files are fed CMYK too; libjpeg converts them once EncodeJpeg selects that colour
    // space.
    case JpegKind::AdobeCmyk:
    case JpegKind::AdobeYcck:
    case JpegKind::PlainCmyk:
        info.input_components = 4;
        info.in_color_space = JCS_CMYK;
        break;
    default:
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
    }
}

void KeepFullChroma(jpeg_compress_struct& info)
{
    // The component count is filled in by jpeg_set_defaults, so this must run after it.
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
}

}  // namespace

Bytes EncodeJpeg(const Image& image, JpegKind kind, int quality)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The standard handler ends the process on an error, and a picture without pixels is one.
    info.err = jpeg_std_error(&errors);  // the generator may stop on a libjpeg error
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    SetColourSpace(info, kind);
    // Derives the file's colour space from the input colour space, so that has to be set first. It
    // also resets the sampling, restart and coding settings made below.
    jpeg_set_defaults(&info);
    if (kind == JpegKind::AdobeYcck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    // libjpeg turns the marker on for CMYK by itself, so plain files need it switched off here.
    info.write_Adobe_marker = kind == JpegKind::AdobeCmyk || kind == JpegKind::AdobeYcck;
    jpeg_set_quality(&info, quality, TRUE);
    if (kind != JpegKind::Baseline420)
        KeepFullChroma(info);
    if (IsProgressive(kind))
        jpeg_simple_progression(&info);
    // With full chroma an MCU is 8 x 8 pixels, so a 16 x 16 picture has four of them and a marker
    // between each two.
    if (kind == JpegKind::Restarts)
        info.restart_interval = 1;
    info.arith_code = kind == JpegKind::Arithmetic || kind == JpegKind::ArithmeticProgressive;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        std::vector<JSAMPLE> row = RowSamples(image, static_cast<int>(info.next_scanline), kind);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Buffer and size are final only after jpeg_finish_compress. The buffer comes from malloc and
    // is ours to free, as destroying the compressor leaves it alone.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}
