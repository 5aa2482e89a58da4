// The JPEG files among the test pictures and bombs. Where libjpeg is at
// hand they are encoded here; a cross build, which has no libjpeg for its
// target, reads the very files the build machine's generator wrote, by name.
#pragma once

#include "BmpWriter.h"
#include "Image.h"
#include "JpegWriter.h"

#include <cstdint>
#include <string>

Bytes TestJpeg(const std::string& fileName, const Image& image, JpegKind kind);

// A JPEG of a small picture whose frame header claims another size. With
// arithmetic coding libjpeg decodes the missing data as zeros without a
// warning, so the file stands for a valid picture of the claimed size.
Bytes TestJpegClaiming(const std::string& fileName, JpegKind kind, std::uint16_t width,
                       std::uint16_t height);
