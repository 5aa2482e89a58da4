// Decoding through the Windows Imaging Component, the system's own codecs,
// for the picture readers on Windows. Plain types only: the readers need
// no windows.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace orvex {

// The container the bytes are decoded as; WIC does not guess it.
enum class WicContainer {
    Jpeg,
    Png,
};

enum class WicOutcome {
    Decoded,
    Undecodable,  // the codec refused the data: damaged or unsupported
    OutOfMemory,
    NoCodecs,     // COM or the imaging factory is not available
};

struct WicPixels {
    std::unique_ptr<std::uint32_t[]> words;  // bytes red, green, blue, alpha in memory
    int width = 0;
    int height = 0;
};

// Decodes the first frame of the picture at data into RGBA words, top row
// first. The caller has checked the size policy from the picture's own
// header: a codec may decode the whole picture as soon as it is handed the
// bytes, before it can be asked for the size. A size outside the policy
// that the codec reads all the same, from bytes changed since, is refused
// as undecodable before the words are made.
WicOutcome DecodeWithWic(const std::uint8_t* data, std::size_t size, WicContainer container,
                         WicPixels& pixels);

}  // namespace orvex
