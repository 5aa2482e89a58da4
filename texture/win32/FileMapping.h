// Read-only mappings of regular files, for the texture loader on Windows.
// Plain types only: the loader needs no windows.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace orvex {

// Maps the regular file at path and gives its bytes: data is null for an
// empty file, which has nothing to map. Fails at once, without blocking,
// for a missing file, a folder, a pipe or a device. A mapped file cannot be
// cut short by another program while it is mapped.
bool MapRegularFile(const std::filesystem::path& path, const std::uint8_t*& data,
                    std::size_t& size);

// Ends a mapping that MapRegularFile made.
void UnmapFile(const std::uint8_t* data);

}  // namespace orvex
