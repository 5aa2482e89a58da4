#include "NativePath.h"

#include "Utf16.h"

namespace orvex {

// u8path would throw for such a name; a lossy conversion would open
// another file than the one named.
bool NativePath(const std::string& name, std::filesystem::path& path, std::string& reason)
{
    std::wstring wide;
    if (!WidenExactly(name, wide)) {
        reason = "the file name is not valid UTF-8";
        return false;
    }
    path = std::move(wide);
    return true;
}

}  // namespace orvex
