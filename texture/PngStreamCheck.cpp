#include "PngStreamCheck.h"

#include "PictureFaults.h"
#include "PngStreamBudget.h"

#include <zlib.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace orvex {

namespace {

constexpr std::uint64_t kChunkHeader = 8;  // length and type
constexpr std::uint64_t kChunkCrc = 4;
constexpr std::uint64_t kLargestChunk = 0x7FFFFFFF;
// libpng skips the rest of a chunk, and inflates after the last row, in
// pieces of this size.
constexpr std::uint64_t kFinishPiece = 1024;
constexpr std::uint8_t kFilterTypes = 5;

PictureStatus StreamFault(const char* reason)
{
    return Refused(PictureFault::Png, reason);
}

PictureStatus IdatFault(const char* reason)
{
    return Refused(PictureFault::Png, std::string("IDAT: ") + reason);
}

// The longest IDAT chunk libpng takes for the rows: all of them, stored in
// a chunk of its own, with zlib's framing, bytes counted as libpng counts
// them (a byte for a pixel of less); or the most it takes for any chunk.
std::uint64_t LongestIdat(const PngRows& rows)
{
    std::uint64_t rowFactor = std::uint64_t(rows.width) * ((rows.pixelBits + 7) / 8) + 1 + (rows.interlaced ? 6 : 0);
    std::uint64_t limit = kLargestChunk;
    if (rows.height <= 0xFFFFFFFFu / rowFactor)
        limit = rows.height * rowFactor;
    if (rowFactor > 32566)
        rowFactor = 32566;
    limit += 6 + 5 * (limit / rowFactor + 1);
    if (limit > kLargestChunk)
        limit = kLargestChunk;
    return limit > kMaxPngChunkMemory ? limit : kMaxPngChunkMemory;
}

// The data of the stream's chunks, one after another, handed out in the
// pieces libpng reads: each taken from the budget, each chunk's CRC
// checked once its data is read and the next chunk is needed.
class IdatPieces {
public:
    IdatPieces(ByteView file, std::uint64_t firstIdat, const PngRows& rows, std::uint64_t fileRowBytes)
        : file_(file), budget_(fileRowBytes, rows.height), longest_(LongestIdat(rows)), at_(firstIdat)
    {
    }

    // The first chunk's header, which the walk of the chunks found.
    PictureStatus Start() { return StartChunk(); }

    // Smaller pieces under the last row's budget from here on.
    void NarrowToLastRow(std::uint64_t fileRowBytes)
    {
        piece_ = kPngLastRowPiece;
        budget_.NarrowToLastRow(fileRowBytes);
    }

    bool ChunkHasDataLeft() const { return left_ > 0; }

    PictureStatus Next(const std::uint8_t*& data, std::uint64_t& count)
    {
        while (left_ == 0) {
            PictureStatus status = EndChunk();
            if (!status.Ok())
                return status;
            if (!file_.Contains(at_, kChunkHeader))
                return StreamFault(kPngEndsEarly);
            status = StartChunk();
            if (!status.Ok())
                return status;
        }
        count = left_ < piece_ ? left_ : piece_;
        return Take(data, count);
    }

    // The rest of the chunk the stream ends in, and its CRC.
    PictureStatus Finish()
    {
        while (left_ > 0) {
            const std::uint8_t* data = nullptr;
            std::uint64_t count = left_ < kFinishPiece ? left_ : kFinishPiece;
            PictureStatus status = Take(data, count);
            if (!status.Ok())
                return status;
        }
        return EndChunk();
    }

private:
    // The header at at_, which the file holds.
    PictureStatus StartChunk()
    {
        const std::uint64_t length = ReadBe32(file_.At(at_));
        if (length > kLargestChunk)
            return StreamFault("PNG unsigned integer out of range");
        if (std::memcmp(file_.At(at_ + 4), "IDAT", 4) != 0)
            return StreamFault("Not enough image data");
        if (length > longest_)
            return IdatFault("chunk data is too large");
        left_ = length;
        crc_ = crc32(crc32(0, nullptr, 0), file_.At(at_ + 4), 4);
        at_ += kChunkHeader;
        return {};
    }

    PictureStatus Take(const std::uint8_t*& data, std::uint64_t count)
    {
        if (!file_.Contains(at_, count))
            return StreamFault(kPngEndsEarly);
        if (!budget_.Take(count))
            return StreamFault(kPngStreamTooLong);
        data = file_.At(at_);
        crc_ = crc32(crc_, data, static_cast<uInt>(count));
        at_ += count;
        left_ -= count;
        return {};
    }

    PictureStatus EndChunk()
    {
        if (!file_.Contains(at_, kChunkCrc))
            return StreamFault(kPngEndsEarly);
        if (ReadBe32(file_.At(at_)) != crc_)
            return IdatFault("CRC error");
        at_ += kChunkCrc;
        return {};
    }

    ByteView file_;
    PngStreamBudget budget_;
    std::uint64_t longest_;
    std::uint64_t piece_ = kPngStreamPiece;
    std::uint64_t at_;        // the next byte of the file to read
    std::uint64_t left_ = 0;  // the current chunk's data not yet read
    uLong crc_ = 0;
};

// zlib's reason, or libpng's words for a code zlib gives none for.
const char* ZlibFault(const z_stream& z, int code)
{
    if (z.msg)
        return z.msg;
    switch (code) {
    case Z_NEED_DICT: return "missing LZ dictionary";
    case Z_STREAM_ERROR: return "bad parameters to zlib";
    case Z_DATA_ERROR: return "damaged LZ stream";
    case Z_MEM_ERROR: return "insufficient memory";
    case Z_BUF_ERROR: return "truncated";
    default: return "unexpected zlib return code";
    }
}

// The stream inflated as libpng's row reading and its end of the stream
// inflate it, call for call, so that each piece is read where libpng
// reads it.
class StreamInflater {
public:
    explicit StreamInflater(IdatPieces& pieces) : pieces_(pieces) {}
    ~StreamInflater()
    {
        if (started_)
            inflateEnd(&z_);
    }
    StreamInflater(const StreamInflater&) = delete;
    StreamInflater& operator=(const StreamInflater&) = delete;

    bool Start()
    {
        // A window of 0 bits: the one the stream's header names.
        started_ = inflateInit2(&z_, 0) == Z_OK;
        return started_;
    }

    bool Ended() const { return ended_; }

    // Inflates one row, its filter byte first, into row.
    PictureStatus ReadRow(std::uint8_t* row, std::uint64_t bytes)
    {
        z_.next_out = row;
        std::uint64_t wanted = bytes;
        while (wanted > 0) {
            z_.avail_out = static_cast<uInt>(wanted);
            const PictureStatus status = InflateStep();
            if (!status.Ok())
                return status;
            wanted = z_.avail_out;
            if (ended_)
                break;
        }
        if (wanted > 0)
            return StreamFault("Not enough image data");
        if (row[0] >= kFilterTypes)
            return StreamFault("bad adaptive filter value");
        return {};
    }

    // After the last row: libpng inflates as long as the stream gives
    // data, and stops quietly where the input it has gives none.
    PictureStatus ReadPastTheLastRow()
    {
        std::uint8_t scratch[kFinishPiece];
        std::uint64_t given = 0;
        do {
            z_.next_out = scratch;
            z_.avail_out = sizeof scratch;
            const PictureStatus status = InflateStep();
            if (!status.Ok())
                return status;
            given += sizeof scratch - z_.avail_out;
            if (ended_)
                break;
        } while (given > 0);
        if (given > 0)
            return IdatFault("Too much image data");
        return {};
    }

private:
    // One call of inflate into the output set in z_, its input refilled
    // first where zlib has used it up. The rows and what follows them are
    // read in this one step, so that both meet zlib's faults and the
    // stream's end alike: where the stream ends, ended_ says so (zlib
    // answers every later call with the end again) and data after the end
    // is refused.
    PictureStatus InflateStep()
    {
        const PictureStatus status = FillInput();
        if (!status.Ok())
            return status;
        const int code = Inflate();
        if (code == Z_STREAM_END)
            return EndOfStream();
        if (code != Z_OK)
            return IdatFault(ZlibFault(z_, code));
        return {};
    }

    PictureStatus FillInput()
    {
        if (z_.avail_in > 0)
            return {};
        const std::uint8_t* data = nullptr;
        std::uint64_t count = 0;
        PictureStatus status = pieces_.Next(data, count);
        z_.next_in = const_cast<Bytef*>(data);
        z_.avail_in = static_cast<uInt>(count);
        return status;
    }

    // libpng looks at the window before zlib does, with words of its own.
    int Inflate()
    {
        if (first_) {
            first_ = false;
            if (*z_.next_in >> 4 > 7) {
                z_.msg = const_cast<char*>("invalid window size (libpng)");
                return Z_DATA_ERROR;
            }
        }
        return inflate(&z_, Z_NO_FLUSH);
    }

    PictureStatus EndOfStream()
    {
        ended_ = true;
        if (z_.avail_in > 0 || pieces_.ChunkHasDataLeft())
            return IdatFault("Extra compressed data");
        return {};
    }

    IdatPieces& pieces_;
    z_stream z_{};
    bool started_ = false;
    bool first_ = true;
    bool ended_ = false;
};

// Adam7: where each pass starts and how far apart its pixels and rows are.
constexpr std::uint32_t kPassX[7] = {0, 4, 0, 2, 0, 1, 0};
constexpr std::uint32_t kPassY[7] = {0, 0, 4, 0, 2, 0, 1};
constexpr std::uint32_t kPassStepX[7] = {8, 8, 4, 4, 2, 2, 1};
constexpr std::uint32_t kPassStepY[7] = {8, 8, 8, 4, 4, 2, 2};

std::uint32_t Spread(std::uint32_t size, std::uint32_t start, std::uint32_t step)
{
    return size > start ? (size - start + step - 1) / step : 0;
}

std::uint64_t RowBytes(std::uint64_t pixels, std::uint32_t pixelBits)
{
    return (pixels * pixelBits + 7) / 8;
}

// The rows libpng reads, pass by pass (one pass when not interlaced), and
// before which the libpng reader narrows the stream to its last row's
// budget: before the last call for a row, which reads the picture's last
// row unless an interlaced picture of odd height ends its last pass above
// it; then only what follows the rows is read under that budget.
PictureStatus ReadRows(StreamInflater& inflater, IdatPieces& pieces, const PngRows& rows,
                       std::uint64_t fileRowBytes)
{
    std::unique_ptr<std::uint8_t[]> row(new (std::nothrow) std::uint8_t[fileRowBytes + 1]);
    if (!row)
        return Refused(PictureFault::OutOfMemory);
    const int passes = rows.interlaced ? 7 : 1;
    const bool narrowBeforeLastRow = !rows.interlaced || rows.height % 2 == 0;
    for (int pass = 0; pass < passes; ++pass) {
        const std::uint32_t width = rows.interlaced ? Spread(rows.width, kPassX[pass], kPassStepX[pass]) : rows.width;
        const std::uint32_t count = rows.interlaced ? Spread(rows.height, kPassY[pass], kPassStepY[pass]) : rows.height;
        if (width == 0)
            continue;
        for (std::uint32_t y = 0; y < count; ++y) {
            if (narrowBeforeLastRow && pass == passes - 1 && y == count - 1)
                pieces.NarrowToLastRow(fileRowBytes);
            const PictureStatus status = inflater.ReadRow(row.get(), RowBytes(width, rows.pixelBits) + 1);
            if (!status.Ok())
                return status;
        }
    }
    if (!narrowBeforeLastRow)
        pieces.NarrowToLastRow(fileRowBytes);
    return {};
}

}  // namespace

PictureStatus CheckPngStream(ByteView file, std::uint64_t firstIdat, const PngRows& rows)
{
    const std::uint64_t fileRowBytes = RowBytes(rows.width, rows.pixelBits);
    IdatPieces pieces(file, firstIdat, rows, fileRowBytes);
    PictureStatus status = pieces.Start();
    if (!status.Ok())
        return status;
    if (rows.paletteMissing)
        return IdatFault("Missing PLTE before IDAT");
    StreamInflater inflater(pieces);
    if (!inflater.Start())
        return Refused(PictureFault::OutOfMemory);
    status = ReadRows(inflater, pieces, rows, fileRowBytes);
    if (status.Ok() && !inflater.Ended())
        status = inflater.ReadPastTheLastRow();
    if (status.Ok())
        status = pieces.Finish();
    return status;
}

}  // namespace orvex
