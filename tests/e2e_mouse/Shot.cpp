/*
 * Runs a screenshot program on a window, reads the PPM it wrote into a Shot and measures the
 * bright pixels of such a picture. A failed command, a bad header or missing pixels all come back
 * as the empty Shot, whose Valid() is false.
 */
#include "Shot.h"

#include <cstdlib>
#include <fstream>

namespace {

// A binary PPM with a maximum of 255, as xshot writes it.
Shot ReadPpm(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Shot shot;
    in >> magic >> shot.width >> shot.height >> maxValue;
    // Takes the one whitespace byte that ends the header; left in, it would shift every colour by
    // one byte.
    in.get();
    if (!in || magic != "P6" || maxValue != 255 || shot.width <= 0 || shot.height <= 0)
        return {};
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
    in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
    // A file cut short fails the read, so a partly filled picture is not returned.
    return in ? shot : Shot{};
}

}  // namespace

Shot TakeShot(const std::string& xshot, unsigned long window, const std::string& scratchFile)
{
    const std::string command = xshot + " -w " + std::to_string(window) + " " + scratchFile + " 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        return {};
    return ReadPpm(scratchFile);
}

LitArea MeasureLitArea(const Shot& shot)
{
    // Dark enough to be the background, antialiased edges included.
    constexpr int kThreshold = 40;
    LitArea area;
    double sumX = 0;
    double sumY = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint8_t* p = &shot.rgb[(static_cast<std::size_t>(y) * shot.width + x) * 3];
            if (p[0] > kThreshold || p[1] > kThreshold || p[2] > kThreshold) {
                ++area.pixels;
                sumX += x;
                sumY += y;
            }
        }
    // With no lit pixel the centre stays 0, 0 and nothing is divided by zero.
    if (area.pixels > 0) {
        area.centreX = sumX / area.pixels;
        area.centreY = sumY / area.pixels;
    }
    return area;
}
