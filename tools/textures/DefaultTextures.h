// The demo's default textures and the files they are written to.
#pragma once

#include "Image.h"

#include <string>
#include <vector>

struct DefaultTexture {
    std::string fileName;  // the name the demo loads
    Image picture;
};

// tekstura1.bmp (bricks), tekstura2.bmp (checkerboard), tekstura3.bmp (rings).
std::vector<DefaultTexture> DefaultTextures();

// Writes the picture as a 24-bit BMP file; false when it cannot be written.
bool WriteBmpFile(const std::string& path, const Image& picture);
