/*
 * Copies the name unconverted into the path, refusing none.
 */
#include "NativePath.h"

namespace orvex {

bool NativePath(const std::string& name, std::filesystem::path& path, std::string&)
{
    path = name;
    return true;
}

}  // namespace orvex
