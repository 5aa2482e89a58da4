// Whole-file reading for the texture readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace orvex {

struct FileBytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
};

// Reads the regular file fileName into bytes. Fails at once, without
// blocking, when the name is missing or is a folder, a named pipe or a
// device.
bool ReadRegularFile(const std::string& fileName, FileBytes& bytes);

}  // namespace orvex
