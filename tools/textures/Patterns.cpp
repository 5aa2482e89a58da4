/*
 * Computes square pictures pixel by pixel. Each pattern works out its measures once and gives Draw
 * a shader that turns pixel coordinates into a Colour of doubles. Draw calls it row by row from
 * the top, and Pack rounds and clamps the result, so shaders may overshoot 0..255. The grain comes
 * from Hash of the coordinates, with no state kept, so a size gives the same picture on every run.
 */
#include "Patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct Colour {
    double r, g, b;
};

// A repeatable pseudo-random value in [0, 1) for integer coordinates.
double Hash(int x, int y, int salt)
{
    // Unsigned arithmetic wraps where signed overflow would be undefined. The salt keeps the uses
    // apart: 1 for brick grain, 2 for brick tint, 3 for ring grain.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits over 2^24 stay below 1.
    return (h & 0xFFFFFF) / double(0x1000000);
}

Colour Mix(Colour a, Colour b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Colour Scaled(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }

std::uint32_t Pack(Colour c)
{
    // The bounds are long because lround returns long and clamp wants one type.
    auto channel = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return Rgb(channel(c.r), channel(c.g), channel(c.b));
}

template <class Shader>
Image Draw(int size, Shader shade)
{
    Image image;
    image.width = size;
    image.height = size;
    image.pixels.reserve(std::size_t(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.pixels.push_back(Pack(shade(x, y)));
    return image;
}

// 0 on the edge of a cell, rising to 1 at `width` pixels inside it.
double EdgeRamp(double distance, double width) { return std::clamp(distance / width, 0.0, 1.0); }

}  // namespace

Image BrickPattern(int size)
{
    const int rows = 8;
    const double brickHeight = double(size) / rows;
    const double brickWidth = 2.0 * brickHeight;
    const double mortar = brickHeight / 8.0;
    const Colour mortarColour{196, 186, 166};
    const Colour brickColour{168, 62, 42};
    return Draw(size, [=](int x, int y) {
        const int row = static_cast<int>(y / brickHeight);
        const double shift = (row % 2) * brickWidth / 2.0;
        // Wraps a brick cut by the right edge round to the left. At size 256 bricks are 64 x 32,
        // and in row 1 x = 240 gives 272 - 256 = 16, so it shares column 0, and its tint, with x =
        // 0.
        const double u = std::fmod(x + shift, double(size));
        const int column = static_cast<int>(u / brickWidth);
        const double inX = u - column * brickWidth;
        const double inY = y - row * brickHeight;
        const double toEdge = std::min({inX, brickWidth - inX, inY, brickHeight - inY});
        const double grain = (Hash(x, y, 1) - 0.5) * 18.0;
        // Half the joint comes from each neighbouring brick: 2 + 2 pixels at size 256.
        if (toEdge < mortar / 2.0)
            return Colour{mortarColour.r + grain, mortarColour.g + grain, mortarColour.b + grain};
        // Each brick has its own tint, darker towards its lower edge.
        const double tint = 0.8 + 0.35 * Hash(column, row, 2);
        const double bevel = 0.75 + 0.25 * EdgeRamp(brickHeight - inY - mortar / 2.0, mortar * 1.5);
        const Colour brick = Scaled(brickColour, tint * bevel);
        return Colour{brick.r + grain, brick.g + grain * 0.5, brick.b + grain * 0.5};
    });
}

Image CheckerPattern(int size)
{
    const double cell = size / 8.0;
    const Colour deep{28, 64, 150};
    const Colour pale{160, 196, 238};
    return Draw(size, [=](int x, int y) {
        const int cx = static_cast<int>(x / cell);
        const int cy = static_cast<int>(y / cell);
        const double inX = x - cx * cell;
        const double inY = y - cy * cell;
        const Colour base = (cx + cy) % 2 ? deep : pale;
        // Lit from the top left: bright upper and left rims, dark lower and right ones.
        const double light = EdgeRamp(std::min(inX, inY), cell / 10.0);
        const double shadow = EdgeRamp(std::min(cell - inX, cell - inY), cell / 10.0);
        // 1.25 on a lit rim, 1 inside the cell, and falling towards 0.7 at a dark rim.
        const double k = (1.25 - 0.25 * light) * (0.7 + 0.3 * shadow);
        return Scaled(base, k);
    });
}

Image RingPattern(int size)
{
    const double pi = 3.14159265358979323846;
    const double ringWidth = size / 10.0;
    const Colour green{24, 96, 44};
    const Colour gold{232, 190, 64};
    return Draw(size, [=](int x, int y) {
        // Measured from pixel centres, which keeps the rings symmetric about the middle.
        const double dx = x + 0.5 - size / 2.0;
        const double dy = y + 0.5 - size / 2.0;
        const double r = std::sqrt(dx * dx + dy * dy);
        const double wave = 0.5 + 0.5 * std::cos(2.0 * pi * r / ringWidth);
        // The wave stays within 0..1, as a negative base would give NaN. The power lifts middle
        // values, 0.5 to about 0.66, so gold takes more room than green.
        const double sharp = std::pow(wave, 0.6);
        const double grain = (Hash(x, y, 3) - 0.5) * 10.0;
        const Colour ring = Mix(green, gold, sharp);
        return Colour{ring.r + grain, ring.g + grain, ring.b + grain * 0.5};
    });
}
