/*
 * Turns a picture into the sample values a PNG variant stores, packs them into rows, and works out
 * the pixels to expect back. SamplesOf is the common base: UnfilteredRows packs its result and
 * ExpectedPixels compares it with the transparent key, so both see the same values. That holds
 * because the samples depend only on the picture, the variant and the position, even the noise in
 * 16-bit low bytes.
 */
#include "PngSamples.h"

#include <algorithm>

namespace {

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
    // At the top-left pixel's first channel the noise is 0x80, so 200 is stored as 0xC880.
    if (bits == 16)
        return value << 8 | Noise(x, y, channel);
    // At 4 bits 170 becomes 170 * 15 / 255 = 10. A value the depth cannot hold is cut: 100 becomes
    // 5, which widens to 85.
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
        // The palette has to come from the same picture, as SamplesOf arranges; a word not in it
        // would get the index one past the end.
        samples.push_back(static_cast<std::uint32_t>(
            std::find(palette.begin(), palette.end(), word) - palette.begin()));
        break;
    case PngColour::Grey:
    case PngColour::GreyAlpha:
        // Grey types read the red channel alone; green and blue are not looked at.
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

}  // namespace

PngSamples SamplesOf(const Image& image, const PngVariant& v)
{
    PngSamples out;
    // Must be filled before the loop below, which looks up each pixel's index in it.
    if (v.colour == PngColour::Palette)
        out.palette = ColoursOf(image);
    out.samples.resize(image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            out.samples[y].push_back(PixelSamples(image, v, out.palette, x, y));
    return out;
}

// Samples below 8 bits fill each byte from the high end: 1, 2, 3 at 2 bits give 0x40, 0x60, then
// 0x6C, with the last two bits left 0. As 1, 2 and 4 divide 8, no sample straddles two bytes. Each
// call starts on a fresh byte, as PNG rows must.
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

Bytes UnfilteredRows(const Image& image, const PngVariant& variant)
{
    Bytes rows;
    // The loop's reference to the member keeps the whole returned struct alive until the loop
    // ends.
    for (const auto& row : SamplesOf(image, variant).samples) {
        rows.push_back(0);
        const Bytes packed = PackRow(row, variant.bits);
        rows.insert(rows.end(), packed.begin(), packed.end());
    }
    return rows;
}

// What a reader returns: values as they were, sub-byte greys widened,
// alpha from the channel, the palette or the key.
Image ExpectedPixels(const Image& image, const PngVariant& v)
{
    const PngSamples all = SamplesOf(image, v);
    const auto& samples = all.samples;
    // Needs at least one pixel when a key is asked for.
    const std::vector<std::uint32_t> key =
        v.transparentKey ? samples[0][0] : std::vector<std::uint32_t>{};
    Image expected = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t& word = expected.pixels[std::size_t(y) * image.width + x];
            if (v.colour == PngColour::Grey || v.colour == PngColour::GreyAlpha)
                word = Rgba(RedOf(word), RedOf(word), RedOf(word), AlphaOf(word));
            if (v.colour == PngColour::Grey || v.colour == PngColour::Rgb) {
                // Compared at the file's full depth: with 16 bits, a neighbour of the same 8-bit
                // colour has other low bytes (0xC89D beside 0xC880) and stays opaque.
                const bool keyed = v.transparentKey && samples[y][x] == key;
                // Grey and RGB drop the picture's own alpha: a keyed pixel gets 0 but keeps its
                // colour, the others get 255. Palette and alpha types skip this and keep theirs.
                word = (word & 0x00FFFFFFu) | (keyed ? 0u : 0xFF000000u);
            }
        }
    return expected;
}

