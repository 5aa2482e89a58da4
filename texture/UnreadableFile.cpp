#include "UnreadableFile.h"

#include <filesystem>
#include <system_error>

namespace orvex {

std::string WhyUnreadable(const std::string& fileName)
{
    // The name is UTF-8 on every system; the path hands it over in the
    // system's own encoding (UTF-16 on Windows).
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::status(std::filesystem::u8path(fileName), error);
    if (status.type() == std::filesystem::file_type::not_found)
        return "no such file";
    if (error)
        return "cannot open the file";
    if (status.type() != std::filesystem::file_type::regular)
        return "not a regular file";
    return "cannot read the file";
}

}  // namespace orvex
