// Frames encoded as the bytes of a picture file.
#pragma once

#include "FrameFile.h"

#include <string>
#include <vector>

namespace orvex {

enum class FrameFormat { Png, Bmp, Tga, Jpeg, Unknown };

// The format a path's extension (in its last component, any letter case)
// names.
FrameFormat FrameFormatOfPath(const std::string& path);

// The name of the format, for messages.
const char* FrameFormatName(FrameFormat format);

// The picture as a whole file of the format; false when the encoder fails.
bool EncodeFrame(const FrameImage& image, FrameFormat format, std::vector<unsigned char>& bytes);

}  // namespace orvex
