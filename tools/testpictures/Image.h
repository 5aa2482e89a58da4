// Pictures with known pixels, the source of every generated test file.
#pragma once

#include <cstdint>
#include <vector>

// Words laid out as the texture loader returns them: bytes red, green,
// blue, alpha in memory.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // top row first

    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return red | green << 8 | blue << 16 | 0xFF000000u;
}

constexpr std::uint32_t Rgba(std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                             std::uint32_t alpha)
{
    return red | green << 8 | blue << 16 | alpha << 24;
}

constexpr std::uint8_t RedOf(std::uint32_t word) { return word & 0xFF; }
constexpr std::uint8_t GreenOf(std::uint32_t word) { return word >> 8 & 0xFF; }
constexpr std::uint8_t BlueOf(std::uint32_t word) { return word >> 16 & 0xFF; }
constexpr std::uint8_t AlphaOf(std::uint32_t word) { return word >> 24; }

// 2 x 2: red, green on top; blue, white below.
Image QuadImage();
// 5 x 3 of distinct colours: rows need padding in every bit depth.
Image ColourImage();
// 7 x 5 drawn from 16 colours.
Image SixteenColourImage();
// 11 x 3 of two colours.
Image TwoColourImage();
// 16 x 16 of all 256 greys.
Image GreyImage();
// 16 x 16 of gentle gradients that survive JPEG compression closely.
Image SmoothImage();
// A large picture of gradients with fine texture, for benchmarks.
Image LargeImage(int size);
// A large picture of flat blocks a few pixels wide, as drawn textures
// have them: run-length encoding packs it well. For benchmarks.
Image LargeBlocksImage(int size);
// A large picture of at most 256 colours, for benchmarks.
Image LargePaletteImage(int size);
// The picture with an alpha that grows from 0 at the top left corner to
// 255 at the bottom right, as photos cut out with a soft edge have it.
Image WithAlphaGradient(Image image);

// width x height of distinct colours and alphas from 0 to 255.
Image AlphaImage(int width, int height);
// width x height of the greys that bits-deep samples hold exactly.
Image GreyLevels(int width, int height, int bits);
// The picture's distinct words in order of first appearance.
std::vector<std::uint32_t> ColoursOf(const Image& image);

// Every colour channel cut to the given bit counts and widened back to 8
// bits the exact way, v * 255 / (2^bits - 1) rounded.
Image Quantised(const Image& image, int redBits, int greenBits, int blueBits);
