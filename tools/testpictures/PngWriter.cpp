/*
 * Turns pictures into PNG bytes in memory through libpng. EncodePng takes its samples from
 * SamplesOf, packs them into rows, prepares palette, alpha and key, and passes pointers to them in
 * a WriteJob to WriteWithLibpng; EncodeRgbaPng points the rows straight at the picture's words.
 * Whatever a job points to belongs to the caller and must outlive the write. A failed write
 * becomes an exception only once libpng's jump is over.
 */
#include "PngWriter.h"

#include "PngSamples.h"

#include <png.h>

#include <stdexcept>

namespace {

void AppendToBytes(png_structp png, png_bytep data, std::size_t size)
{
    Bytes& out = *static_cast<Bytes*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + size);
}

// Without a flush function libpng would use its own, which takes the io pointer for a FILE.
void Flush(png_structp) {}

struct WriteJob {
    const PngVariant* variant;
    int width;
    int height;
    png_bytepp rows;
    const std::vector<png_color>* palette;
    const std::vector<png_byte>* paletteAlpha;
    const png_color_16* key;
    Bytes* out;
};

// Plain values only between setjmp and libpng's longjmp.
bool WriteWithLibpng(const WriteJob& job)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // A libpng error in the calls below lands here. The jump runs no destructors, so this function
    // holds no containers, and png and info stay unchanged after this line to keep their values.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, job.out, AppendToBytes, Flush);
    png_set_IHDR(png, info, job.width, job.height, job.variant->bits,
                 static_cast<int>(job.variant->colour),
                 job.variant->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (job.variant->colour == PngColour::Palette)
        png_set_PLTE(png, info, job.palette->data(), static_cast<int>(job.palette->size()));
    if (!job.paletteAlpha->empty())
        png_set_tRNS(png, info, job.paletteAlpha->data(), static_cast<int>(job.paletteAlpha->size()),
                     nullptr);
    if (job.key)
        png_set_tRNS(png, info, nullptr, 0, const_cast<png_color_16*>(job.key));
    png_write_info(png, info);
    png_write_image(png, job.rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

PngPicture EncodePng(const Image& image, const PngVariant& v)
{
    const PngSamples all = SamplesOf(image, v);
    const std::vector<std::uint32_t>& palette = all.palette;
    const auto& samples = all.samples;
    std::vector<Bytes> packed(image.height);
    for (int y = 0; y < image.height; ++y)
        packed[y] = PackRow(samples[y], v.bits);
    // These point into packed, which must not change until the write ends.
    std::vector<png_bytep> rows;
    for (Bytes& row : packed)
        rows.push_back(row.data());

    std::vector<png_color> plte;
    std::vector<png_byte> paletteAlpha;
    for (std::uint32_t word : palette) {
        plte.push_back({RedOf(word), GreenOf(word), BlueOf(word)});
        paletteAlpha.push_back(AlphaOf(word));
    }
    // A tRNS chunk may be shorter than the palette, the rest counting as opaque: alphas 255, 0,
    // 255, 255 shrink to 255, 0. An opaque palette leaves none, and no chunk is written.
    while (!paletteAlpha.empty() && paletteAlpha.back() == 0xFF)
        paletteAlpha.pop_back();

    png_color_16 key{};
    std::vector<std::uint32_t> keySamples;
    if (v.transparentKey) {
        // Needs at least one pixel. The first sample goes to both gray and red because libpng
        // reads gray for grey files and red, green and blue for RGB.
        keySamples = samples[0][0];
        key.gray = static_cast<png_uint_16>(keySamples[0]);
        key.red = static_cast<png_uint_16>(keySamples[0]);
        if (keySamples.size() == 3) {
            key.green = static_cast<png_uint_16>(keySamples[1]);
            key.blue = static_cast<png_uint_16>(keySamples[2]);
        }
    }
    PngPicture out;
    const WriteJob job{&v, image.width, image.height, rows.data(), &plte, &paletteAlpha,
                       v.transparentKey ? &key : nullptr, &out.bytes};
    if (!WriteWithLibpng(job))
        throw std::runtime_error("libpng could not write a test picture");
    out.expected = ExpectedPixels(image, v);
    return out;
}

Bytes EncodeRgbaPng(const Image& image)
{
    std::vector<png_bytep> rows;
    // The default variant is 8-bit RGBA, so each word's bytes must lie in memory as red, green,
    // blue, alpha.
    for (int y = 0; y < image.height; ++y)
        rows.push_back(reinterpret_cast<png_bytep>(const_cast<std::uint32_t*>(
            image.pixels.data() + std::size_t(y) * image.width)));
    const PngVariant v;
    const std::vector<png_color> noPalette;
    const std::vector<png_byte> noAlpha;
    Bytes out;
    const WriteJob job{&v, image.width, image.height, rows.data(), &noPalette, &noAlpha, nullptr, &out};
    if (!WriteWithLibpng(job))
        throw std::runtime_error("libpng could not write a test picture");
    return out;
}

