#include "FileBytes.h"

#include "FileMapping.h"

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
    data_ = nullptr;
    size_ = 0;
}

bool FileBytes::Open(const std::string& fileName)
{
    Release();
    // The name is UTF-8; the path gives it to the system as UTF-16.
    if (!MapRegularFile(std::filesystem::u8path(fileName), data_, size_))
        return false;
    mapped_ = data_ != nullptr;
    return true;
}

}  // namespace orvex
