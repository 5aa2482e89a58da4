#include "FileExtension.h"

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

bool IsJpegExtension(const std::string& extension)
{
    return extension == ".jpg" || extension == ".jpe" || extension == ".jpeg";
}

}  // namespace orvex
