// Rasterises the framework's built-in font and writes it as C++ source:
//   orvex_font_atlas FONT.ttf PIXEL_SIZE OUTPUT.cpp
#include "AtlasSource.h"
#include "Packing.h"
#include "Rasterise.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int kAtlasWidth = 256;

int Fail(const char* program, const std::string& reason)
{
    std::fprintf(stderr, "%s: %s\n", program, reason.c_str());
    return 1;
}

std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FONT.ttf PIXEL_SIZE OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const std::string fontPath = argv[1];
    const int pixelSize = std::atoi(argv[2]);
    const std::string outputPath = argv[3];
    if (pixelSize < 6 || pixelSize > 64)
        return Fail(argv[0], "the pixel size must be 6 to 64");

    RasterisedFont font;
    std::string reason;
    if (!RasteriseFont(fontPath, pixelSize, font, reason))
        return Fail(argv[0], reason);
    Atlas atlas;
    if (!PackGlyphs(font, kAtlasWidth, atlas))
        return Fail(argv[0], "a glyph is wider than the atlas");

    // Written beside and renamed, so that a failed run leaves no half file
    // that the build would take as up to date.
    const std::string partial = outputPath + ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        WriteAtlasSource(out, font, atlas, BaseName(fontPath) + " at " + std::to_string(pixelSize) + " px");
        out.close();
        if (!out)
            return Fail(argv[0], "cannot write " + partial);
    }
    if (std::rename(partial.c_str(), outputPath.c_str()) != 0)
        return Fail(argv[0], "cannot write " + outputPath);
    return 0;
}
