// A PNG picture's stream inflated by zlib, libpng's own inflater, chunk
// by chunk straight from the file, so that every stream gets libpng's
// answer: our own decoder's inflating.
#pragma once

#include "ByteView.h"

#include <cstdint>

namespace orvex {

// Told how far the inflated bytes reach each time the inflater has gone
// on; returns false to stop it.
class InflateProgress {
public:
    virtual bool Reached(std::uint64_t inflated) = 0;

protected:
    ~InflateProgress() = default;
};

// Inflates the data of the IDAT chunks from firstIdat on into exactly
// inflated bytes at out, each chunk whole with its CRC right and no longer
// than libpng takes, the stream ending with its Adler-32 at the end of a
// chunk, within the libpng reader's stream budget (PngStreamBudget.h) for
// rows of rowBytes: the whole stream, and what follows the start of the
// last row, with a few bytes to spare for the bits zlib may have read
// ahead of libpng. The deflate data is inflated raw, and the Adler-32 that
// follows it left in adler for the caller to check against the rows (with
// a faster sum than zlib's). False for anything else: the caller leaves
// the file to libpng, for its answer and reason.
bool InflateChunkByChunk(ByteView file, std::uint64_t firstIdat, std::uint64_t rowBytes, std::uint32_t rows,
                         std::uint8_t* out, std::uint64_t inflated, InflateProgress& progress, std::uint32_t& adler);

}  // namespace orvex
