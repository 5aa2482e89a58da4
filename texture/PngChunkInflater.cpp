#include "PngChunkInflater.h"

#include "PictureReaders.h"
#include "PngChunkHeader.h"
#include "PngStreamBudget.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace orvex {

namespace {

constexpr unsigned kDeflate = 8;
constexpr unsigned kLargestWindowCode = 7;
constexpr unsigned kPresetDictionary = 0x20;
constexpr std::uint64_t kHeaderBytes = 2;
constexpr std::uint64_t kAdlerBytes = 4;
// What the inflater has taken of the stream for the code that reaches a
// row's end, and zlib called row by row as libpng calls it has not yet: a
// code and a distance with their extra bits at most, and some to spare.
constexpr std::uint64_t kBitsAhead = 16;

// The zlib stream's header as zlib reads it, and the window as libpng and
// zlib take it. zlib copies from the output of the call it is in whatever
// the window its header names, and from the earlier calls' only within
// that window: so a window smaller than the rows would make the answer
// hang on how the calls cut the output, as libpng's calls cut it row by
// row. (The largest window is as far as a copy reaches; within it, our
// inflater copies from the whole output as zlib does.)
bool HeaderTaken(const std::uint8_t* header, std::uint64_t inflated)
{
    const unsigned windowCode = header[0] >> 4;
    const bool windowFits = windowCode == kLargestWindowCode ||
                            (windowCode < kLargestWindowCode && inflated <= std::uint64_t{256} << windowCode);
    return (header[0] & 0x0F) == kDeflate && windowFits && (header[0] * 256u + header[1]) % 31 == 0 &&
           (header[1] & kPresetDictionary) == 0;
}

// The IDAT chunks' data from at on, copied out of the file for the
// inflater, each chunk's CRC computed on its copy as it goes, so that the
// bytes inflated are the bytes checked: a chunk whose CRC is wrong is
// refused once its last byte is copied. The chunks end at the first other
// chunk, or refuse where one is longer than libpng takes or than the
// stream's allowance leaves.
class IdatSource : public InflateSource {
public:
    IdatSource(ByteView file, std::uint64_t firstIdat, std::uint64_t allowance)
        : file_(file), next_(firstIdat), allowance_(allowance)
    {
    }

    bool Read(std::uint8_t* to, std::size_t room, std::size_t& got) override
    {
        got = 0;
        while (got < room) {
            if (left_ == 0 && (ended_ || !NextChunk()))
                return ended_;
            const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(room - got, left_));
            std::memcpy(to + got, file_.At(static_cast<std::size_t>(at_)), piece);
            crc_ = static_cast<std::uint32_t>(libdeflate_crc32(crc_, to + got, piece));
            got += piece;
            at_ += piece;
            left_ -= piece;
            if (left_ == 0 && !CrcMatches())
                return false;
        }
        return true;
    }

private:
    // Steps into the next chunk: false, with ended_ set, where the IDAT
    // chunks end; false without it for a chunk refused.
    bool NextChunk()
    {
        for (;;) {
            const std::optional<PngChunkHeader> chunk = ReadPngChunkHeader(file_, next_);
            if (!chunk || !IsPngChunk(*chunk, "IDAT")) {
                ended_ = true;
                return false;
            }
            if (chunk->length > kMaxPngChunkMemory || chunk->length > allowance_ - taken_)
                return false;
            taken_ += chunk->length;
            at_ = chunk->at + 8;
            left_ = chunk->length;
            crcAt_ = at_ + chunk->length;
            next_ = chunk->at + chunk->length + kPngChunkFrame;
            crc_ = static_cast<std::uint32_t>(libdeflate_crc32(0, chunk->type, 4));
            if (left_ > 0)
                return true;
            if (!CrcMatches())
                return false;
        }
    }

    bool CrcMatches() const
    {
        return crc_ == ReadBe32(file_.At(static_cast<std::size_t>(crcAt_)));
    }

    ByteView file_;
    std::uint64_t next_;  // the next chunk's header
    std::uint64_t allowance_;
    std::uint64_t taken_ = 0;
    std::uint64_t at_ = 0;    // of the chunk's data not yet copied
    std::uint64_t left_ = 0;  // of that data
    std::uint64_t crcAt_ = 0;
    std::uint32_t crc_ = 0;
    bool ended_ = false;
};

}  // namespace

bool InflateChunkByChunk(ByteView file, std::uint64_t firstIdat, std::uint64_t rowBytes, std::uint32_t rows,
                         std::uint8_t* out, std::uint64_t inflated, InflateProgress& progress, std::uint32_t& adler)
{
    IdatSource source(file, firstIdat, PngStreamAllowance(rowBytes, rows));
    Inflater inflater(source, out, inflated);
    std::uint8_t header[kHeaderBytes];
    std::uint8_t stored[kAdlerBytes];
    const std::uint64_t lastRowAt = (rowBytes + 1) * (rows - 1);
    if (!inflater.Start() || !inflater.TakeBytes(header, sizeof header) || !HeaderTaken(header, inflated) ||
        !inflater.Inflate(progress, lastRowAt) || !inflater.TakeBytes(stored, sizeof stored) ||
        inflater.MoreFollows())
        return false;
    PngStreamBudget lastRow(rowBytes, rows);
    lastRow.NarrowToLastRow(rowBytes);
    const std::uint64_t readBefore = lastRowAt > 0 ? inflater.TakenAtMark() : 0;
    adler = ReadBe32(stored);
    return lastRow.Take(inflater.Taken() - (readBefore > kBitsAhead ? readBefore - kBitsAhead : 0));
}

}  // namespace orvex
