// The row filters of PNG undone, for pixels of whole bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvex {

constexpr std::uint8_t kPngFilterTypes = 5;

// Undoes the filter (below kPngFilterTypes) of one row of bytes, bytesPerPixel
// (1 to 4) a pixel: in holds the filtered row, above the row before it
// unfiltered (zeros above the first row), and out receives the row.
void UnfilterPngRow(std::uint8_t filter, const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out,
                    std::size_t bytes, std::uint32_t bytesPerPixel);

}  // namespace orvex
