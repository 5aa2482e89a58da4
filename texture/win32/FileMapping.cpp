#include "FileMapping.h"

#include "Win32Handle.h"

#include <windows.h>

namespace orvex {

namespace {

// The size of a file on disk; false for pipes, consoles and other devices,
// whose reads could wait.
bool DiskFileSize(HANDLE file, std::size_t& size)
{
    LARGE_INTEGER bytes{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &bytes) || bytes.QuadPart < 0)
        return false;
    if (static_cast<unsigned long long>(bytes.QuadPart) > SIZE_MAX)
        return false;
    size = static_cast<std::size_t>(bytes.QuadPart);
    return true;
}

}  // namespace

bool MapRegularFile(const std::filesystem::path& path, const std::uint8_t*& data,
                    std::size_t& size)
{
    data = nullptr;
    size = 0;
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open. Others may
    // go on reading the file, not change it while it is mapped.
    const Win32Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    std::size_t fileSize = 0;
    if (!file.Valid() || !DiskFileSize(file.Get(), fileSize))
        return false;
    // An empty file cannot be mapped; it is an empty view.
    if (fileSize == 0)
        return true;
    const Win32Handle mapping(CreateFileMappingW(file.Get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
    if (!mapping.Valid())
        return false;
    // The view keeps the mapping and the file open until it is unmapped.
    void* view = MapViewOfFile(mapping.Get(), FILE_MAP_READ, 0, 0, 0);
    if (!view)
        return false;
    data = static_cast<const std::uint8_t*>(view);
    size = fileSize;
    return true;
}

void UnmapFile(const std::uint8_t* data)
{
    UnmapViewOfFile(data);
}

}  // namespace orvex
