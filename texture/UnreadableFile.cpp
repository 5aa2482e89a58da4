#include "UnreadableFile.h"

#include <sys/stat.h>

#include <cerrno>

namespace orvex {

std::string WhyUnreadable(const std::string& fileName)
{
    struct stat status {};
    if (stat(fileName.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? "no such file" : "cannot open the file";
    if (!S_ISREG(status.st_mode))
        return "not a regular file";
    return "cannot read the file";
}

}  // namespace orvex
