// What a JPEG file's markers say about its picture, read by our own code
// where a system codec decodes the pixels: the codec is handed only files
// whose size and completeness have been checked here.
#pragma once

#include "ByteView.h"
#include "PictureReaders.h"

#include <cstdint>

namespace orvex {

struct JpegComponent {
    int horizontal = 1;  // sampling factors, 1 to 4
    int vertical = 1;
};

struct JpegLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int componentCount = 0;
    JpegComponent components[4];
    // The decoder keeps every coefficient of the picture: a progressive
    // file, or one whose first scan holds fewer than all components.
    bool buffersWholePicture = false;
    // The end of image marker follows the last scan.
    bool complete = false;
};

// Walks the markers from the start of image through every scan to the end
// of image. Refuses, with libjpeg's texts where it has one, what libjpeg
// refuses before it decodes: an empty file, a file that is no JPEG, one that
// ends inside its headers, a frame without a size or with more than four
// components. A file that ends inside or after a scan without the end of
// image marker is read, with complete false.
PictureStatus ReadJpegLayout(ByteView file, JpegLayout& layout);

// The bytes libjpeg would take for the whole picture's coefficients; zero
// when it decodes row by row.
std::uint64_t JpegCoefficientBytes(const JpegLayout& layout);

}  // namespace orvex
