// A fresh folder of a test's own in the system's temporary folder, on
// every system (mkdtemp is POSIX only).
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// Creates stem-NNNNNN there; empty when no new folder could be made.
inline std::string MakeScratchFolder(const std::string& stem)
{
    std::random_device random;
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error)
        return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path path = temporary / (stem + "-" + std::to_string(random() % 1000000));
        if (std::filesystem::create_directory(path, error))
            return path.string();
    }
    return {};
}
