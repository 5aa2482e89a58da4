#include "PngChunkInflater.h"

#include "PictureReaders.h"
#include "PngChunkHeader.h"
#include "PngStreamBudget.h"

#include <zlib.h>

#include <cstring>
#include <memory>
#include <new>
#include <optional>

namespace orvex {

namespace {

constexpr unsigned kDeflate = 8;
constexpr unsigned kLargestWindowCode = 7;
constexpr unsigned kPresetDictionary = 0x20;
constexpr int kRawLargestWindow = -15;
constexpr std::uint64_t kHeaderBytes = 2;
constexpr std::uint64_t kAdlerBytes = 4;
// What zlib may have taken of the stream for the codes after a row's end
// when it stops there, called as we call it, and not yet when called row
// by row as libpng calls it: a code and a distance with their extra bits
// at most, and some to spare.
constexpr std::uint64_t kBitsAhead = 16;

// The zlib stream's header as zlib reads it, and the window as libpng and
// zlib take it. zlib copies from the output of the call it is in whatever
// the window its header names, and from the earlier calls' only within
// that window: so a window smaller than the rows would make the answer
// hang on how the calls cut the output, as libpng's calls cut it row by
// row. (The largest window is as far as a copy reaches; within it, the
// deflate data is inflated raw, with a window of that size.)
bool HeaderTaken(const std::uint8_t* header, std::uint64_t inflated)
{
    const unsigned windowCode = header[0] >> 4;
    const bool windowFits = windowCode == kLargestWindowCode ||
                            (windowCode < kLargestWindowCode && inflated <= std::uint64_t{256} << windowCode);
    return (header[0] & 0x0F) == kDeflate && windowFits && (header[0] * 256u + header[1]) % 31 == 0 &&
           (header[1] & kPresetDictionary) == 0;
}

// The stream fed chunk by chunk: its header, the deflate data inflated
// raw, the Adler-32 after it, which the caller checks against the rows.
class ChunkInflater {
public:
    ChunkInflater(std::uint8_t* out, std::uint64_t inflated, std::uint64_t lastRowAt)
        : inflated_(inflated), lastRowAt_(lastRowAt)
    {
        z_.next_out = out;
    }
    ~ChunkInflater()
    {
        if (started_)
            inflateEnd(&z_);
    }
    ChunkInflater(const ChunkInflater&) = delete;
    ChunkInflater& operator=(const ChunkInflater&) = delete;

    // Takes the chunk's data; false on a fault, or on data after the
    // stream's end.
    bool Feed(const std::uint8_t* data, std::uint64_t count)
    {
        while (count > 0) {
            std::uint64_t used = 0;
            switch (part_) {
            case Part::Header:
                if (!TakeHeader(data, count, used))
                    return false;
                break;
            case Part::Deflate:
                if (!Inflate(data, count, used))
                    return false;
                break;
            case Part::Adler: used = TakeAdler(data, count); break;
            case Part::Ended: return false;
            }
            data += used;
            count -= used;
            read_ += used;
        }
        return true;
    }

    bool Ended() const { return part_ == Part::Ended; }
    std::uint64_t Read() const { return read_; }
    std::uint64_t ReadBeforeLastRow() const { return lastRowInputAt_; }
    std::uint64_t Inflated() const { return z_.total_out; }
    std::uint32_t Adler() const { return ReadBe32(adler_); }

private:
    enum class Part { Header, Deflate, Adler, Ended };

    bool TakeHeader(const std::uint8_t* data, std::uint64_t count, std::uint64_t& used)
    {
        while (have_ < kHeaderBytes && used < count)
            header_[have_++] = data[used++];
        if (have_ < kHeaderBytes)
            return true;
        if (!HeaderTaken(header_, inflated_))
            return false;
        started_ = inflateInit2(&z_, kRawLargestWindow) == Z_OK;
        part_ = Part::Deflate;
        have_ = 0;
        return started_;
    }

    bool Inflate(const std::uint8_t* data, std::uint64_t count, std::uint64_t& used)
    {
        z_.next_in = const_cast<Bytef*>(data);
        z_.avail_in = static_cast<uInt>(count);
        while (z_.avail_in > 0) {
            const bool beforeLastRow = z_.total_out < lastRowAt_;
            z_.avail_out = static_cast<uInt>((beforeLastRow ? lastRowAt_ : inflated_) - z_.total_out);
            const int code = inflate(&z_, Z_NO_FLUSH);
            if (beforeLastRow && z_.total_out == lastRowAt_)
                lastRowInputAt_ = read_ + count - z_.avail_in;
            if (code == Z_STREAM_END) {
                if (z_.total_out != inflated_)
                    return false;
                part_ = Part::Adler;
                break;
            }
            if (code != Z_OK)
                return false;
        }
        used = count - z_.avail_in;
        return true;
    }

    std::uint64_t TakeAdler(const std::uint8_t* data, std::uint64_t count)
    {
        std::uint64_t used = 0;
        while (have_ < kAdlerBytes && used < count)
            adler_[have_++] = data[used++];
        if (have_ == kAdlerBytes)
            part_ = Part::Ended;
        return used;
    }

    z_stream z_{};
    std::uint64_t inflated_;
    std::uint64_t lastRowAt_;
    std::uint64_t lastRowInputAt_ = 0;
    std::uint64_t read_ = 0;  // of the stream, header included
    Part part_ = Part::Header;
    std::uint8_t header_[kHeaderBytes] = {};
    std::uint8_t adler_[kAdlerBytes] = {};
    std::uint64_t have_ = 0;  // of the header or the Adler-32
    bool started_ = false;
};

// The IDAT chunks' data from at on, gathered whole chunk by chunk into a
// piece of the stream of our own, each chunk's CRC checked on its copy, so
// that zlib is called for many chunks at once and not for each: a call
// costs a copy of its output's last window. A chunk too long for the piece
// is inflated from the file, after its CRC.
class StreamPieces {
public:
    StreamPieces(ByteView file, std::uint64_t firstIdat, std::uint64_t allowance)
        : file_(file), at_(firstIdat), allowance_(allowance)
    {
    }

    bool Start()
    {
        piece_.reset(new (std::nothrow) std::uint8_t[kPiece]);
        return piece_ != nullptr;
    }

    // The next piece; false at a fault, or where the chunks end.
    bool Next(const std::uint8_t*& data, std::uint64_t& count)
    {
        count = 0;
        for (;;) {
            const std::optional<PngChunkHeader> chunk = ReadPngChunkHeader(file_, at_);
            if (!chunk || !IsPngChunk(*chunk, "IDAT") || chunk->length > kMaxPngChunkMemory ||
                chunk->length > allowance_ - taken_)
                break;
            if (chunk->length > kPiece - count) {
                if (count > 0)
                    break;
                data = file_.At(at_ + 8);
                if (!PngChunkCrcMatches(file_, *chunk, data))
                    return false;
                Advance(*chunk, count);
                return true;
            }
            std::memcpy(piece_.get() + count, file_.At(at_ + 8), chunk->length);
            if (!PngChunkCrcMatches(file_, *chunk, piece_.get() + count))
                return false;
            Advance(*chunk, count);
        }
        data = piece_.get();
        return count > 0;
    }

private:
    static constexpr std::uint64_t kPiece = 256 << 10;

    void Advance(const PngChunkHeader& chunk, std::uint64_t& count)
    {
        count += chunk.length;
        taken_ += chunk.length;
        at_ += chunk.length + kPngChunkFrame;
    }

    ByteView file_;
    std::uint64_t at_;
    std::uint64_t allowance_;
    std::uint64_t taken_ = 0;
    std::unique_ptr<std::uint8_t[]> piece_;
};

}  // namespace

bool InflateChunkByChunk(ByteView file, std::uint64_t firstIdat, std::uint64_t rowBytes, std::uint32_t rows,
                         std::uint8_t* out, std::uint64_t inflated, InflateProgress& progress, std::uint32_t& adler)
{
    StreamPieces pieces(file, firstIdat, PngStreamAllowance(rowBytes, rows));
    ChunkInflater inflater(out, inflated, (rowBytes + 1) * (rows - 1));
    if (!pieces.Start())
        return false;
    while (!inflater.Ended()) {
        const std::uint8_t* data = nullptr;
        std::uint64_t count = 0;
        if (!pieces.Next(data, count) || !inflater.Feed(data, count) || !progress.Reached(inflater.Inflated()))
            return false;
    }
    PngStreamBudget lastRow(rowBytes, rows);
    lastRow.NarrowToLastRow(rowBytes);
    const std::uint64_t readBefore = inflater.ReadBeforeLastRow();
    adler = inflater.Adler();
    return lastRow.Take(inflater.Read() - (readBefore > kBitsAhead ? readBefore - kBitsAhead : 0));
}

}  // namespace orvex
