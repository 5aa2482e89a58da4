// A regular file's bytes for the texture readers, mapped rather than read.
#pragma once

#include "ByteView.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace orvex {

// The pages of a mapping come in only as a reader touches them, so a file
// costs what its picture needs and no more: a short picture padded with
// gigabytes, or a huge sparse file, is as cheap as the bytes read from it.
// A file system that cannot map files gets the file read whole instead.
// On Windows (FileBytesWin32.cpp) files on disk are mapped through the
// Win32 platform code, and nothing else opens.
class FileBytes {
public:
    FileBytes() = default;
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    ByteView View() const { return ByteView(data_, size_); }

    // Gives the bytes of the regular file fileName, replacing those held
    // before. Fails at once, without blocking, when the name is missing or
    // is a folder, a named pipe or a device.
    bool Open(const std::string& fileName);

private:
    void Release();
    bool ReadWhole(int fd, std::size_t size);

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::unique_ptr<std::uint8_t[]> copy_;
};

}  // namespace orvex
