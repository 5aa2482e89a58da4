// Small 24-bit Windows bitmaps for the demo to load as its textures.
#pragma once

#include <string>

// Writes tekstura1.bmp, tekstura2.bmp and tekstura3.bmp into the folder,
// each a checkerboard of its own colours. False when a file cannot be
// written.
bool WriteTextureFiles(const std::string& folder);
