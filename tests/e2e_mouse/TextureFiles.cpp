/*
 * Builds three checkerboard bitmaps in memory, headers first and pixel rows after, and writes each
 * to the given folder. The first file that fails ends the work, and those written before it stay.
 */
#include "TextureFiles.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

struct Colour {
    std::uint8_t r, g, b;
};

// Appends the low bytes of value, lowest first, whatever the byte order of the machine: 54 in four
// bytes becomes 54, 0, 0, 0.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A bottom-up BI_RGB bitmap, rows padded to four bytes.
std::vector<std::uint8_t> Checkerboard(int size, Colour a, Colour b)
{
    // Rounds up to a multiple of four: 16 pixels give 48 bytes and need no padding, 5 pixels give
    // 15 and become 16.
    const int rowBytes = (size * 3 + 3) / 4 * 4;
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(rowBytes * size);
    std::vector<std::uint8_t> bmp{'B', 'M'};
    // The pixels follow 14 bytes of file header and 40 of info header, so a 16 pixel board makes a
    // file of 54 + 768 = 822 bytes.
    PutLittle(bmp, 54 + imageBytes, 4);
    PutLittle(bmp, 0, 4);
    PutLittle(bmp, 54, 4);
    PutLittle(bmp, 40, 4);
    PutLittle(bmp, static_cast<std::uint32_t>(size), 4);
    PutLittle(bmp, static_cast<std::uint32_t>(size), 4);
    PutLittle(bmp, 1, 2);
    PutLittle(bmp, 24, 2);
    PutLittle(bmp, 0, 4);
    PutLittle(bmp, imageBytes, 4);
    PutLittle(bmp, 2835, 4);
    PutLittle(bmp, 2835, 4);
    PutLittle(bmp, 0, 4);
    PutLittle(bmp, 0, 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Squares are four pixels wide: x 5, y 0 gives 1 + 0, odd, so colour b.
            const Colour c = ((x / 4 + y / 4) % 2 == 0) ? a : b;
            bmp.insert(bmp.end(), {c.b, c.g, c.r});
        }
        bmp.resize(bmp.size() + static_cast<std::size_t>(rowBytes - size * 3), 0);
    }
    return bmp;
}

}  // namespace

bool WriteTextureFiles(const std::string& folder)
{
    const Colour colours[3][2] = {
        {{250, 60, 60}, {250, 250, 250}},
        {{60, 250, 60}, {40, 40, 160}},
        {{250, 220, 40}, {120, 40, 200}},
    };
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::uint8_t> bmp = Checkerboard(16, colours[i][0], colours[i][1]);
        std::ofstream out(folder + "/tekstura" + std::to_string(i + 1) + ".bmp", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
        if (!out)
            return false;
    }
    return true;
}
