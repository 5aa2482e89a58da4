// A picture of a frame and its PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

// Red, green and blue bytes a pixel, the top row first, as picture files
// hold them.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// Writes the picture as a PNG file. False, with the reason, when the
// picture cannot be encoded or the file cannot be written in full.
bool WritePngFile(const std::string& path, const FrameImage& image, std::string& reason);

}  // namespace orvex
