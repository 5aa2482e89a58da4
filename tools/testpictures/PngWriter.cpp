#include "PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void PutBe32(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(value >> shift & 0xFF);
}

void PutBe16(Bytes& bytes, std::uint32_t value)
{
    bytes.push_back(value >> 8 & 0xFF);
    bytes.push_back(value & 0xFF);
}

int Channels(PngColour colour)
{
    switch (colour) {
    case PngColour::Grey: return 1;
    case PngColour::GreyAlpha: return 2;
    case PngColour::Rgb: return 3;
    case PngColour::Rgba: return 4;
    case PngColour::Palette: return 1;
    }
    return 0;
}

// The low byte of a 16-bit sample: anything, as long as it differs.
std::uint32_t Noise(int x, int y, int channel)
{
    return static_cast<std::uint32_t>(x * 29 + y * 71 + channel * 113 + 0x80) & 0xFF;
}

// A sample of bits from an 8-bit value the depth holds exactly.
std::uint32_t Sample(std::uint32_t value, int bits, int x, int y, int channel)
{
    if (bits == 16)
        return value << 8 | Noise(x, y, channel);
    return value * ((1u << bits) - 1) / 255;
}

// The samples of one pixel, in the file's channel order.
std::vector<std::uint32_t> PixelSamples(const Image& image, const PngVariant& v,
                                        const std::vector<std::uint32_t>& palette, int x, int y)
{
    const std::uint32_t word = image.At(x, y);
    const std::uint32_t values[4] = {RedOf(word), GreenOf(word), BlueOf(word), AlphaOf(word)};
    std::vector<std::uint32_t> samples;
    switch (v.colour) {
    case PngColour::Palette:
        samples.push_back(static_cast<std::uint32_t>(
            std::find(palette.begin(), palette.end(), word) - palette.begin()));
        break;
    case PngColour::Grey:
    case PngColour::GreyAlpha:
        samples.push_back(Sample(values[0], v.bits, x, y, 0));
        if (v.colour == PngColour::GreyAlpha)
            samples.push_back(Sample(values[3], v.bits, x, y, 1));
        break;
    default:
        for (int c = 0; c < Channels(v.colour); ++c)
            samples.push_back(Sample(values[c], v.bits, x, y, c));
        break;
    }
    return samples;
}

Bytes PackRow(const std::vector<std::vector<std::uint32_t>>& pixels, int bits)
{
    Bytes row;
    int used = 0;
    for (const auto& samples : pixels)
        for (std::uint32_t sample : samples) {
            if (bits == 16) {
                PutBe16(row, sample);
            } else if (bits == 8) {
                row.push_back(static_cast<std::uint8_t>(sample));
            } else {
                if (used == 0)
                    row.push_back(0);
                row.back() |= static_cast<std::uint8_t>(sample << (8 - bits - used));
                used = (used + bits) % 8;
            }
        }
    return row;
}

void AppendToBytes(png_structp png, png_bytep data, std::size_t size)
{
    Bytes& out = *static_cast<Bytes*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + size);
}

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

// What a reader returns: values as they were, sub-byte greys widened,
// alpha from the channel, the palette or the key.
Image Expected(const Image& image, const PngVariant& v,
               const std::vector<std::vector<std::vector<std::uint32_t>>>& samples,
               const std::vector<std::uint32_t>& key)
{
    Image expected = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t& word = expected.pixels[std::size_t(y) * image.width + x];
            if (v.colour == PngColour::Grey || v.colour == PngColour::GreyAlpha)
                word = Rgba(RedOf(word), RedOf(word), RedOf(word), AlphaOf(word));
            if (v.colour == PngColour::Grey || v.colour == PngColour::Rgb) {
                const bool keyed = v.transparentKey && samples[y][x] == key;
                word = (word & 0x00FFFFFFu) | (keyed ? 0u : 0xFF000000u);
            }
        }
    return expected;
}

}  // namespace

PngPicture EncodePng(const Image& image, const PngVariant& v)
{
    const std::vector<std::uint32_t> palette =
        v.colour == PngColour::Palette ? ColoursOf(image) : std::vector<std::uint32_t>{};
    std::vector<std::vector<std::vector<std::uint32_t>>> samples(image.height);
    std::vector<Bytes> packed(image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            samples[y].push_back(PixelSamples(image, v, palette, x, y));
        packed[y] = PackRow(samples[y], v.bits);
    }
    std::vector<png_bytep> rows;
    for (Bytes& row : packed)
        rows.push_back(row.data());

    std::vector<png_color> plte;
    std::vector<png_byte> paletteAlpha;
    for (std::uint32_t word : palette) {
        plte.push_back({RedOf(word), GreenOf(word), BlueOf(word)});
        paletteAlpha.push_back(AlphaOf(word));
    }
    while (!paletteAlpha.empty() && paletteAlpha.back() == 0xFF)
        paletteAlpha.pop_back();

    png_color_16 key{};
    std::vector<std::uint32_t> keySamples;
    if (v.transparentKey) {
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
    out.expected = Expected(image, v, samples, keySamples);
    return out;
}

Bytes EncodeRgbaPng(const Image& image)
{
    std::vector<png_bytep> rows;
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

Bytes PngChunk(const char* type, const Bytes& data)
{
    Bytes chunk;
    PutBe32(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    const uLong crc = crc32(crc32(0, nullptr, 0), chunk.data() + 4, static_cast<uInt>(data.size() + 4));
    PutBe32(chunk, static_cast<std::uint32_t>(crc));
    return chunk;
}

Bytes PngHeaderData(std::uint32_t width, std::uint32_t height, int bits, PngColour colour,
                    bool interlaced)
{
    Bytes data;
    PutBe32(data, width);
    PutBe32(data, height);
    data.push_back(static_cast<std::uint8_t>(bits));
    data.push_back(static_cast<std::uint8_t>(colour));
    data.push_back(0);
    data.push_back(0);
    data.push_back(interlaced ? 1 : 0);
    return data;
}

Bytes PngFile(const std::vector<Bytes>& chunks)
{
    Bytes file(kSignature, kSignature + sizeof kSignature);
    for (const Bytes& chunk : chunks)
        file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

Bytes ZlibZeros(std::uint64_t count)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    static const Bytes zeros(1 << 20, 0);
    Bytes out;
    std::uint8_t buffer[1 << 16];
    for (;;) {
        const std::uint64_t piece = std::min<std::uint64_t>(count, zeros.size());
        count -= piece;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(piece);
        const int flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        do {
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            status = deflate(&stream, flush);
            out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&stream);
    return out;
}

Bytes Zlib(const Bytes& bytes)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    Bytes out(size);
    compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}
