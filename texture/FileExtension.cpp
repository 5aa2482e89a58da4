#include "FileExtension.h"

#include <cstring>

namespace orvex {

std::string ExtractFileExt(const std::string& fileName)
{
    const auto dot = fileName.find_last_of('.');
    if (dot == std::string::npos)
        return {};
    const auto slash = fileName.find_last_of('/');
    if (slash != std::string::npos && slash > dot)
        return {};
    return fileName.substr(dot);
}

// Only ASCII letters fold: the bytes of a UTF-8 name stay as they are,
// whatever the locale.
bool IsExtension(const std::string& extension, const char* wanted)
{
    if (extension.size() != std::strlen(wanted))
        return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        const char c = extension[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != wanted[i])
            return false;
    }
    return true;
}

}  // namespace orvex
