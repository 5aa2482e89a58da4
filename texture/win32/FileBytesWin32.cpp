#include "FileBytes.h"

#include "FileMapping.h"
#include "NativePath.h"

namespace orvex {

FileBytes::~FileBytes()
{
    Release();
}

void FileBytes::Release()
{
    if (mapped_)
        UnmapFile(data_);
    mapped_ = false;
    outOfMemory_ = false;
    data_ = nullptr;
    size_ = 0;
}

bool FileBytes::Open(const std::string& fileName)
{
    Release();
    // A name the system cannot take opens nothing; WhyUnreadable says why.
    std::filesystem::path path;
    std::string refusal;
    if (!NativePath(fileName, path, refusal) || !MapRegularFile(path, data_, size_))
        return false;
    mapped_ = data_ != nullptr;
    return true;
}

// Windows refuses to shorten a file while a view of it is mapped
// (SetEndOfFile fails with ERROR_USER_MAPPED_FILE), so the bytes stay the
// file's until Release.
bool FileBytes::Shortened() const
{
    return false;
}

}  // namespace orvex
