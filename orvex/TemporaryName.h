// The name of the file that a whole-file write fills beside its target
// before it takes the target's place, on every system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvex {

// Never longer than the target's own name (down to kShortestTemporaryName),
// so that wherever the system takes the target's name and path it takes
// the temporary one's too: a name of 250 bytes, or a path a few bytes short
// of the system's limit, leaves no room for a suffix.
constexpr std::size_t kShortestTemporaryName = 4;  // ".png": no frame file is named shorter
constexpr std::size_t kLongestTemporaryName = 13;  // a dot and 12 base-36 digits: 62 bits

// A hidden name: a dot and base-36 digits of the process and attempt
// mixed, so that processes writing beside the same target try different
// names; the caller makes it with exclusive creation and tries the next
// attempt when it exists. targetLength counts the target name's units
// (bytes on Linux, UTF-16 units on Windows); the name is ASCII.
inline std::string TemporaryName(std::size_t targetLength, std::uint32_t process, std::uint32_t attempt)
{
    std::size_t length = targetLength < kLongestTemporaryName ? targetLength : kLongestTemporaryName;
    if (length < kShortestTemporaryName)
        length = kShortestTemporaryName;
    // splitmix64's finaliser: neighbouring attempts differ in every digit.
    std::uint64_t mixed = (static_cast<std::uint64_t>(process) << 32 | attempt) + 0x9E3779B97F4A7C15ull;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    mixed ^= mixed >> 31;
    std::string name(length, '.');
    for (std::size_t i = 1; i < length; ++i, mixed /= 36)
        name[i] = "0123456789abcdefghijklmnopqrstuvwxyz"[mixed % 36];
    return name;
}

}  // namespace orvex
