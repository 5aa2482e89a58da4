// Settings shared by the fuzz targets.
#pragma once

#include <cstdint>

// A few-byte RLE or JPEG file may rightly claim a picture of hundreds of
// megabytes; a lower cap keeps each run fast and inside the fuzzer's memory
// limit, and the size checks are exercised all the same.
constexpr std::int64_t kFuzzMaxPixels = std::int64_t{1} << 16;
