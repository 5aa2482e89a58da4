// A regular file's bytes for the texture readers, mapped rather than read.
#pragma once

#include "ByteView.h"
#ifndef _WIN32
#include "MappingGuard.h"
#endif

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace orvex {

// The pages of a mapping come in only as a reader touches them, so a file
// costs what its picture needs and no more: a short picture padded with
// gigabytes, or a huge sparse file, is as cheap as the bytes read from it.
// A file system that cannot map files, or a mapping refused for want of
// memory, gets the file read whole instead. A file cut short while it is
// mapped shows zeros where its lost pages were, and Shortened says so. On
// Windows (win32/FileBytesWin32.cpp) files on disk are mapped through the Win32
// platform code, and nothing else opens; there the system itself refuses
// to cut short a file while a view of it is mapped.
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

    // True when Open failed for want of memory for the file's bytes.
    bool OutOfMemory() const { return outOfMemory_; }

    // True when the mapped file became shorter since Open: its bytes are
    // no longer the file's, and nothing decoded from them may be used. A
    // file read whole is the copy made at Open, never shortened.
    bool Shortened() const;

private:
    void Release();

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    bool outOfMemory_ = false;
#ifndef _WIN32
    bool ReadWhole(int fd, std::size_t size);

    int mappedFile_ = -1;  // open while mapped, for its current size
    MappingGuard guard_;
    std::unique_ptr<std::uint8_t[]> copy_;
#endif
};

}  // namespace orvex
