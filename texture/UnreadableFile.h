// Why a texture file could not be read, for the log line of a failed load.
#pragma once

#include <string>

namespace orvex {

// A short English text naming why fileName cannot be read as a regular
// file, looked up after the read failed.
std::string WhyUnreadable(const std::string& fileName);

}  // namespace orvex
