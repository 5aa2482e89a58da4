// A PNG picture's stream inflated chunk by chunk from the file, taking
// only the streams libpng takes and as libpng takes them: our own
// decoder's inflating.
#pragma once

#include "ByteView.h"
#include "Inflater.h"

#include <cstdint>

namespace orvex {

// Inflates the data of the IDAT chunks from firstIdat on into exactly
// inflated bytes at out, each chunk whole with its CRC right and no longer
// than libpng takes, the stream ending with its Adler-32 at the end of a
// chunk, within the libpng reader's stream budget (PngStreamBudget.h) for
// rows of rowBytes: the whole stream, and what follows the start of the
// last row, with a few bytes to spare for the bits zlib may have read
// ahead of libpng, and nothing after the stream. The deflate data is
// inflated by our own inflater, which takes only what zlib takes, and the
// Adler-32 that follows it left in adler for the caller to check against
// the rows. False for anything else: the caller leaves the file to libpng,
// for its answer and reason.
bool InflateChunkByChunk(ByteView file, std::uint64_t firstIdat, std::uint64_t rowBytes, std::uint32_t rows,
                         std::uint8_t* out, std::uint64_t inflated, InflateProgress& progress, std::uint32_t& adler);

}  // namespace orvex
