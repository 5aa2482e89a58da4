// File name extensions, for the formats that names select.
#pragma once

#include <string>

namespace orvex {

// The part of fileName from its last dot on, dot included, when that dot
// lies in the last path component; otherwise empty.
std::string ExtractFileExt(const std::string& fileName);

// True when extension equals wanted (written in lower case) in any letter
// case of ASCII: ".JPG" and ".Jpg" are ".jpg".
bool IsExtension(const std::string& extension, const char* wanted);

}  // namespace orvex
