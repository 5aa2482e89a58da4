// RGBA PNG files for a cross build, which has no libpng for the target:
// unfiltered rows, compressed by zlib, in chunks of our own.
#include "PngWriter.h"

Bytes EncodeRgbaPng(const Image& image)
{
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    Bytes rows;
    rows.reserve((rowBytes + 1) * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);  // filter type None
        const auto* row = reinterpret_cast<const std::uint8_t*>(image.pixels.data() + std::size_t(y) * image.width);
        rows.insert(rows.end(), row, row + rowBytes);
    }
    return PngFile({PngChunk("IHDR", PngHeaderData(std::uint32_t(image.width), std::uint32_t(image.height), 8,
                                                   PngColour::Rgba)),
                    PngChunk("IDAT", Zlib(rows)), PngChunk("IEND", {})});
}
