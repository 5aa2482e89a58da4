// Writes pictures as JPEG files with libjpeg.
#pragma once

#include "BmpWriter.h"
#include "Image.h"

enum class JpegKind {
    Baseline,
    Baseline420,            // chroma halved both ways, as cameras and most writers store it
    Restarts,               // baseline with a restart marker after every MCU
    Progressive,
    Grey,
    AdobeCmyk,
    AdobeYcck,
    PlainCmyk,
    Arithmetic,             // sequential, arithmetic-coded
    ArithmeticProgressive,
};

// Quality 95 without chroma subsampling (but for Baseline420), so that
// decoded pixels stay close to the picture. Ink files carry the picture as inverted CMYK, the way
// Adobe writers store it, with black taking the darkest part; plain CMYK
// files store the inks as they are, without the Adobe marker.
Bytes EncodeJpeg(const Image& image, JpegKind kind, int quality = 95);
