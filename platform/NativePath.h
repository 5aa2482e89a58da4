// File names are UTF-8 in the code; each system's calls take its own form
// of them.
#pragma once

#include <filesystem>
#include <string>

namespace orvex {

// The file name as the system's path. On Windows, whose names are UTF-16,
// a name that is not UTF-8 names no file: false, with reason saying so.
// On Linux, whose names are bytes, every name is its own bytes, as the
// system takes them (an old disk may well hold names in another encoding).
// Throws nothing but for want of memory.
bool NativePath(const std::string& name, std::filesystem::path& path, std::string& reason);

}  // namespace orvex
