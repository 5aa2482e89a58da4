// File name extensions and the reader they select.
#pragma once

#include <string>

namespace orvex {

// The part of fileName from its last dot on, dot included, when that dot
// lies in the last path component; otherwise empty.
std::string ExtractFileExt(const std::string& fileName);

// True for ".jpg", ".jpe" and ".jpeg", compared byte for byte.
bool IsJpegExtension(const std::string& extension);

}  // namespace orvex
