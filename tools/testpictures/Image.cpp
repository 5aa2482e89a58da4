/*
 * Makes pictures from fixed colours and from formulas over the pixel coordinates, with no random
 * source, so that each run gives the same words. Make allocates the picture and the drawing
 * functions fill it, with Hash supplying the irregular parts. Quantised and WithAlphaGradient
 * rework a picture they are handed instead, and ColoursOf lists the colours of one. Rgb and Rgba
 * do not mask their arguments, so the formulas themselves have to keep each channel within 0 to
 * 255.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

namespace {

Image Make(int width, int height)
{
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t(width) * height);
    return image;
}

constexpr std::uint32_t kSixteen[16] = {
    Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
    Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
    Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255),
};

// Keeps the top bits of an 8-bit value and spreads them over 0 to 255 again: 200 at 5 bits is cut
// to 25, and 25 * 255 / 31 = 205.6 rounds to 206. At 8 bits the value comes back unchanged.
std::uint32_t Widen(std::uint32_t value, int bits)
{
    const int top = (1 << bits) - 1;
    const int cut = static_cast<int>(value) >> (8 - bits);
    return static_cast<std::uint32_t>(std::lround(cut * 255.0 / top));
}

// Scatters a coordinate pair over 32 bits in wrapping unsigned arithmetic. Shifts bind tighter
// than ^, so each one folds high bits into the low ones that callers pick out with masks.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y)
{
    std::uint32_t h = x * 0x9E3779B1u ^ y * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return h ^ h >> 12;
}

}  // namespace

Image QuadImage()
{
    Image image = Make(2, 2);
    image.pixels = {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(255, 255, 255)};
    return image;
}

// Red alone tells the columns apart (17 to 177) and green the rows (5, 105, 205), so the colours
// stay distinct although blue wraps: 4 * 2 * 37 + 90 = 386 becomes 130.
Image ColourImage()
{
    Image image = Make(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.pixels[y * 5 + x] = Rgb(40 * x + 17, 100 * y + 5, (x * y * 37 + 90) & 0xFF);
    return image;
}

// x + 3 * y takes every value from 0 to 18, so all 16 colours occur.
Image SixteenColourImage()
{
    Image image = Make(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            image.pixels[y * 7 + x] = kSixteen[(x + 3 * y) % 16];
    return image;
}

// The test equals x * (y + 1) % 3 == 0, so the bottom row is one solid colour while the two above
// mix both.
Image TwoColourImage()
{
    Image image = Make(11, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 11; ++x)
            image.pixels[y * 11 + x] = (x * y + x) % 3 == 0 ? Rgb(20, 30, 90) : Rgb(250, 240, 10);
    return image;
}

Image GreyImage()
{
    Image image = Make(16, 16);
    for (std::uint32_t i = 0; i < 256; ++i)
        image.pixels[i] = Rgb(i, i, i);
    return image;
}

Image SmoothImage()
{
    Image image = Make(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.pixels[y * 16 + x] = Rgb(20 + 12 * x, 30 + 12 * y, 128 + 4 * (x - y));
    return image;
}

Image LargeImage(int size)
{
    Image image = Make(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Near the far edges the sum can pass 255: 254 + 15 = 269 is masked to 13 instead of
            // carrying into the next channel.
            const std::uint32_t grain = Hash(x, y) & 0x0F;
            image.pixels[std::size_t(y) * size + x] =
                Rgb((x * 255 / size + grain) & 0xFF, (y * 255 / size + grain) & 0xFF,
                    ((x + y) * 127 / size + grain) & 0xFF);
        }
    return image;
}

Image LargeBlocksImage(int size)
{
    Image image = Make(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::uint32_t block = Hash(x / 12, y / 9);
            image.pixels[std::size_t(y) * size + x] = Rgb(block & 0xFF, block >> 8 & 0xFF, block >> 16 & 0xFF);
        }
    return image;
}

Image LargePaletteImage(int size)
{
    Image image = Make(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The whole colour follows from this index, which bounds the palette at 256 entries;
            // the 0 to 3 from the hash breaks up runs.
            const std::uint32_t index = (x / 7 + y / 5 + (Hash(x, y) & 3)) & 0xFF;
            image.pixels[std::size_t(y) * size + x] = Rgb(index, 255 - index, index * 7 & 0xFF);
        }
    return image;
}

Image Quantised(const Image& image, int redBits, int greenBits, int blueBits)
{
    Image out = image;
    for (auto& word : out.pixels)
        word = Rgb(Widen(RedOf(word), redBits), Widen(GreenOf(word), greenBits),
                   Widen(BlueOf(word), blueBits));
    return out;
}

Image AlphaImage(int width, int height)
{
    Image image = Make(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t h = Hash(x, y);
            image.pixels[std::size_t(y) * width + x] =
                Rgba(h & 0xFF, h >> 8 & 0xFF, (x * 40 + y * 9) & 0xFF, (x * 23 + y * 61 + 5) & 0xFF);
        }
    return image;
}

Image GreyLevels(int width, int height, int bits)
{
    Image image = Make(width, height);
    // At 1, 2, 4 and 8 bits top divides 255 evenly, so the greys are exact: 2 bits give 0, 85, 170
    // and 255.
    const std::uint32_t top = (1u << bits) - 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t level = static_cast<std::uint32_t>(x * 3 + y * 5) % (top + 1);
            const std::uint32_t grey = level * 255 / top;
            image.pixels[std::size_t(y) * width + x] = Rgb(grey, grey, grey);
        }
    return image;
}

// Compares whole words, so one colour with two alphas counts twice. The position in the list
// serves as the palette index in PNG samples.
std::vector<std::uint32_t> ColoursOf(const Image& image)
{
    std::vector<std::uint32_t> colours;
    for (std::uint32_t word : image.pixels)
        if (std::find(colours.begin(), colours.end(), word) == colours.end())
            colours.push_back(word);
    return colours;
}

Image WithAlphaGradient(Image image)
{
    const int corners = image.width + image.height;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t& word = image.pixels[std::size_t(y) * image.width + x];
            word = (word & 0x00FFFFFFu) | std::uint32_t((x + y) * 255 / corners) << 24;
        }
    return image;
}
