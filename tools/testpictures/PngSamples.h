// The samples a PNG of a picture stores and the pixels a reader returns
// from it, apart from any encoder: a cross build, which takes the files
// from the build machine, knows their pixels all the same.
#pragma once

#include "Image.h"
#include "PngWriter.h"

#include <cstdint>
#include <vector>

struct PngSamples {
    std::vector<std::uint32_t> palette;  // for palette types: the colours in order of first appearance
    std::vector<std::vector<std::vector<std::uint32_t>>> samples;  // [y][x]: the pixel's samples
};

// The samples of every pixel in the variant's form (see EncodePng).
PngSamples SamplesOf(const Image& image, const PngVariant& variant);

// One row of samples packed at the depth, without its filter byte.
Bytes PackRow(const std::vector<std::vector<std::uint32_t>>& pixels, int bits);

// The rows of a picture that is not interlaced, each after its filter
// byte 0 (None): what a PNG's stream inflates to.
Bytes UnfilteredRows(const Image& image, const PngVariant& variant);

// The pixels a reader returns from the variant of the picture, with the
// file's alpha.
Image ExpectedPixels(const Image& image, const PngVariant& variant);
