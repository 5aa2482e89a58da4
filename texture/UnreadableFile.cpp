/*
 * Finds the reason for a failed read by testing the name, then the file's existence, status and
 * type, and returns the first cause that applies.
 */
#include "UnreadableFile.h"

#include "NativePath.h"

#include <filesystem>
#include <system_error>

namespace orvex {

std::string WhyUnreadable(const std::string& fileName)
{
    std::filesystem::path path;
    std::string refusal;
    if (!NativePath(fileName, path, refusal))
        return refusal;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested before error, which may be set for a missing file too.
    if (status.type() == std::filesystem::file_type::not_found)
        return "no such file";
    if (error)
        return "cannot open the file";
    if (status.type() != std::filesystem::file_type::regular)
        return "not a regular file";
    return "cannot read the file";
}

}  // namespace orvex
