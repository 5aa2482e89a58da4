// A default texture written as PNG, kept apart from the GL test helpers,
// whose Rgb the picture generators' Rgb would meet.
#pragma once

#include <string>

// Writes default texture number (1 to 3) as an RGBA PNG file at path.
bool WriteDefaultTextureAsPng(int number, const std::string& path);
