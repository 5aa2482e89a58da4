// Frames encoded as JPEG files: through libjpeg, or the Windows Imaging
// Component on Windows (win32/JpegFrameWic.cpp).
#pragma once

#include "FrameFile.h"

#include <vector>

namespace orvex {

// The picture as a baseline JPEG file of the given quality (1 to 100),
// without chroma subsampling; false when the encoder refuses.
bool EncodeJpegFrame(const FrameImage& image, int quality, std::vector<unsigned char>& bytes);

}  // namespace orvex
