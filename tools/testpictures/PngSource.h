// The PNG files of the test pictures encoded by libpng. Where libpng is at
// hand they are encoded here; a cross build, which has no libpng for its
// target, reads the very files the build machine's generator wrote, by
// name, and knows their pixels from the picture and the variant.
#pragma once

#include "Image.h"
#include "PngWriter.h"

#include <string>

PngPicture TestPng(const std::string& fileName, const Image& image, const PngVariant& variant);
