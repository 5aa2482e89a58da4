// A picture of a frame and the file it is saved as.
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

// True when path's extension names a format WriteFrameFile writes;
// otherwise false, with the reason.
bool CheckFrameFileName(const std::string& path, std::string& reason);

// Writes the picture as the file path in the format its extension names,
// in any letter case: ".png", ".bmp", ".tga" (run-length encoded), ".jpg",
// ".jpeg" or ".jpe" (quality 95). The file appears whole or not at all:
// an existing one is kept until the new one is written in full. False,
// with an English reason, for another extension, a picture that cannot be
// encoded or a file that cannot be written.
bool WriteFrameFile(const std::string& path, const FrameImage& image, std::string& reason);

}  // namespace orvex
