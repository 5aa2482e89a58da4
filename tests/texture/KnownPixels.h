// Whether decoded pixels are those a generated picture should give.
#pragma once

#include "Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ios>
#include <string>

// The catalogue's picture of that file name; a failure where there is none.
inline TestPicture CatalogueEntry(const std::string& fileName)
{
    for (TestPicture& picture : TestPictures())
        if (picture.fileName == fileName)
            return picture;
    ADD_FAILURE() << "no catalogue entry " << fileName;
    return {};
}

inline Bytes CatalogueBytes(const std::string& fileName) { return CatalogueEntry(fileName).bytes; }

// The largest difference of the red, green and blue bytes of two words.
inline int LargestChannelDifference(std::uint32_t a, std::uint32_t b)
{
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8)
        largest = std::max(largest, std::abs(static_cast<int>(a >> shift & 0xFF) -
                                             static_cast<int>(b >> shift & 0xFF)));
    return largest;
}

// Success when width x height words, top row first, are the picture's
// expected ones within its tolerance, each fully opaque or with the file's
// alpha; otherwise the first pixel that is not.
inline ::testing::AssertionResult HasTheKnownPixels(const std::uint32_t* pixels, int width,
                                                    int height, const TestPicture& picture,
                                                    bool fileAlpha = false)
{
    if (width != picture.expected.width || height != picture.expected.height)
        return ::testing::AssertionFailure() << "size " << width << " x " << height << ", want "
                                             << picture.expected.width << " x "
                                             << picture.expected.height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t got = pixels[std::size_t(y) * width + x];
            const std::uint32_t want = picture.expected.At(x, y);
            if (got >> 24 != (fileAlpha ? want >> 24 : 0xFFu))
                return ::testing::AssertionFailure() << "alpha at " << x << "," << y << std::hex
                                                     << ": got " << got << ", want " << want;
            if (LargestChannelDifference(got, want) > picture.tolerance)
                return ::testing::AssertionFailure() << "at " << x << "," << y << std::hex
                                                     << ": got " << got << ", want " << want;
        }
    return ::testing::AssertionSuccess();
}
