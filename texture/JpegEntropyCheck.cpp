#include "JpegEntropyCheck.h"

#include "PictureFaults.h"

#include <algorithm>
#include <cstdio>

namespace orvex {

namespace {

constexpr int kFastBits = 11;

enum class EntropyFault {
    None,
    BadCode,        // no code of the table matches the next 16 bits
    EndOfSegment,   // the data ends at a marker before the scan's last block
    EndOfFile,      // the file ends before the scan's last block
    BadTable,       // the counts make no prefix code, or a DC symbol is above 15
};

// A table made for decoding, as libjpeg makes it (jpeg_make_d_derived_tbl):
// codes of up to kFastBits bits are looked up at once, longer ones by
// their length's largest code.
struct HuffmanDecoder {
    std::uint16_t fast[1 << kFastBits] = {};  // length << 8 | symbol; 0 for a longer code
    std::int32_t largest[18] = {};            // the largest code of each length, -1 for none
    std::int32_t offset[18] = {};             // a code's symbol index minus the code
    std::uint8_t symbols[256] = {};
};

// Every kFastBits-bit value that starts with the code looks the code up.
void AddFastCode(HuffmanDecoder& decoder, std::int32_t code, int length, std::uint8_t symbol)
{
    const int spare = kFastBits - length;
    for (int fill = 0; fill < 1 << spare; ++fill)
        decoder.fast[(code << spare) | fill] = static_cast<std::uint16_t>(length << 8 | symbol);
}

bool MakeDecoder(const JpegHuffmanTable& table, bool dc, HuffmanDecoder& decoder)
{
    int count = 0;
    for (int length = 1; length <= 16; ++length)
        count += table.counts[length - 1];
    if (count > 256)
        return false;
    std::copy(table.symbols, table.symbols + count, decoder.symbols);
    std::int32_t code = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        const int codes = table.counts[length - 1];
        decoder.largest[length] = -1;
        if (codes) {
            decoder.offset[length] = index - code;
            for (int i = 0; i < codes; ++i, ++index, ++code) {
                // Too many codes for the length; the code of all ones is
                // not a code either.
                if (code >= (std::int32_t{1} << length) - 1)
                    return false;
                if (length <= kFastBits)
                    AddFastCode(decoder, code, length, decoder.symbols[index]);
            }
            decoder.largest[length] = code - 1;
        }
        code <<= 1;
    }
    decoder.largest[17] = 0x7FFFFFFF;
    // A DC symbol counts the bits of a difference, 15 at most.
    if (dc)
        for (int i = 0; i < count; ++i)
            if (decoder.symbols[i] > 15)
                return false;
    return true;
}

// The bits of one restart interval's data, with stuffed zeros taken out;
// they end at a marker or at the end of the scan's data.
class EntropyBits {
public:
    EntropyBits(ByteView file, std::size_t begin, std::size_t end)
        : data_(file.At(0)), size_(file.Size()), at_(begin), end_(end)
    {
    }

    // Holds count bits (at most 57) where the data has them: a symbol's
    // code and its extra bits take 31 at most.
    void Ensure(int count)
    {
        if (held_ < count)
            Fill();
    }

    // The next count bits (at most 16) without taking them: zeros past what
    // is held, which Has tells apart.
    std::uint32_t Peek(int count) const
    {
        return static_cast<std::uint32_t>(buffer_ >> (64 - count));
    }

    bool Has(int count) const { return held_ >= count; }

    // Why bits are missing: a marker, or the end of the file.
    EntropyFault Missing() const
    {
        return MarkerAt(at_) < 0 ? EntropyFault::EndOfFile : EntropyFault::EndOfSegment;
    }

    void Take(int count)
    {
        buffer_ <<= count;
        held_ -= count;
    }

    // At a restart point the bits left in the current byte are padding and
    // the marker follows; 0 when it does, else the marker found (or -1 for
    // the end of the file), and extra set when data came before it.
    int Restart(int expected, bool& extra)
    {
        extra = held_ >= 8 || !atMarker_;
        if (extra)
            return -1;
        const std::size_t code = PastFill(at_);
        const int marker = code < size_ ? data_[code] : -1;
        if (marker != 0xD0 + expected)
            return marker;
        at_ = code + 1;
        buffer_ = 0;
        held_ = 0;
        atMarker_ = false;
        return 0;
    }

private:
    // Reads whole bytes until 57 or more bits are held or the data ends.
    void Fill()
    {
        while (held_ <= 56 && !atMarker_) {
            const int byte = NextByte();
            if (byte < 0) {
                atMarker_ = true;
                break;
            }
            buffer_ |= static_cast<std::uint64_t>(byte) << (56 - held_);
            held_ += 8;
        }
    }

    // A data byte; -1 at a marker or the end, where at_ stays. Every byte
    // is read once: the file may change between two reads.
    int NextByte()
    {
        if (at_ >= end_)
            return -1;
        const std::uint8_t byte = data_[at_];
        if (byte != 0xFF) {
            ++at_;
            return byte;
        }
        std::size_t next = at_ + 1;
        while (next < end_ && data_[next] == 0xFF)
            ++next;
        if (next < end_ && data_[next] == 0x00) {
            at_ = next + 1;
            return 0xFF;
        }
        return -1;
    }

    // Where the marker code stands after a 0xFF and its fill bytes; the
    // end of the file when it ends first.
    std::size_t PastFill(std::size_t at) const
    {
        while (at < size_ && data_[at] == 0xFF)
            ++at;
        return at;
    }

    // The marker code at a 0xFF (after fill bytes), or -1 at the end.
    int MarkerAt(std::size_t at) const
    {
        const std::size_t code = PastFill(at);
        return code < size_ ? data_[code] : -1;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_;
    std::size_t end_;
    std::uint64_t buffer_ = 0;  // held bits from the top
    int held_ = 0;
    bool atMarker_ = false;
};

// A symbol, with the bits for its extra bits held too.
EntropyFault DecodeSymbol(EntropyBits& bits, const HuffmanDecoder& decoder, int& symbol)
{
    bits.Ensure(32);
    const std::uint16_t entry = decoder.fast[bits.Peek(kFastBits)];
    if (entry) {
        const int length = entry >> 8;
        if (!bits.Has(length))
            return bits.Missing();
        bits.Take(length);
        symbol = entry & 0xFF;
        return EntropyFault::None;
    }
    for (int length = kFastBits + 1; length <= 16; ++length) {
        const std::int32_t code = static_cast<std::int32_t>(bits.Peek(length));
        if (!bits.Has(length))
            return bits.Missing();
        if (code <= decoder.largest[length]) {
            bits.Take(length);
            symbol = decoder.symbols[code + decoder.offset[length]];
            return EntropyFault::None;
        }
    }
    return EntropyFault::BadCode;
}

// The extra bits after a symbol, which DecodeSymbol has made held.
EntropyFault SkipBits(EntropyBits& bits, int count)
{
    if (count == 0)
        return EntropyFault::None;
    if (!bits.Has(count))
        return bits.Missing();
    bits.Take(count);
    return EntropyFault::None;
}

// One block of 64 coefficients: a DC difference, then runs of AC ones up
// to the end of block.
EntropyFault SkipBlock(EntropyBits& bits, const HuffmanDecoder& dc, const HuffmanDecoder& ac)
{
    int symbol = 0;
    EntropyFault fault = DecodeSymbol(bits, dc, symbol);
    if (fault == EntropyFault::None)
        fault = SkipBits(bits, symbol);
    for (int k = 1; k < 64 && fault == EntropyFault::None; ++k) {
        fault = DecodeSymbol(bits, ac, symbol);
        if (fault != EntropyFault::None)
            break;
        const int run = symbol >> 4;
        const int size = symbol & 0x0F;
        if (size == 0 && run != 15)
            break;
        k += run;
        fault = SkipBits(bits, size);
    }
    return fault;
}

// The blocks a scan's MCUs hold: one block each in a scan of one
// component, the components' sampling factors in an interleaved one.
struct ScanGeometry {
    std::uint64_t mcus = 0;
    int blockCount = 0;
    int blockComponents[10] = {};  // the scan's component slot of each block in an MCU
};

std::uint64_t DivideUp(std::uint64_t value, std::uint64_t by)
{
    return (value + by - 1) / by;
}

ScanGeometry GeometryOf(const JpegScan& scan, const JpegLayout& layout)
{
    int maxHorizontal = 1;
    int maxVertical = 1;
    for (int i = 0; i < layout.componentCount; ++i) {
        maxHorizontal = std::max(maxHorizontal, layout.components[i].horizontal);
        maxVertical = std::max(maxVertical, layout.components[i].vertical);
    }
    ScanGeometry geometry;
    if (scan.componentCount == 1) {
        const JpegComponent& c = layout.components[scan.components[0]];
        const std::uint64_t columns =
            DivideUp(DivideUp(std::uint64_t{layout.width} * c.horizontal, maxHorizontal), 8);
        const std::uint64_t rows =
            DivideUp(DivideUp(std::uint64_t{layout.height} * c.vertical, maxVertical), 8);
        geometry.mcus = columns * rows;
        geometry.blockCount = 1;
        return geometry;
    }
    geometry.mcus = DivideUp(layout.width, 8u * maxHorizontal) * DivideUp(layout.height, 8u * maxVertical);
    for (int slot = 0; slot < scan.componentCount; ++slot) {
        const JpegComponent& c = layout.components[scan.components[slot]];
        for (int i = 0; i < c.horizontal * c.vertical; ++i, ++geometry.blockCount)
            if (geometry.blockCount < 10)
                geometry.blockComponents[geometry.blockCount] = slot;
    }
    return geometry;
}

PictureStatus RefusalOf(EntropyFault fault)
{
    switch (fault) {
    case EntropyFault::BadCode:
        return Refused(PictureFault::Jpeg, "Corrupt JPEG data: bad Huffman code");
    case EntropyFault::EndOfSegment:
        return Refused(PictureFault::Jpeg, "Corrupt JPEG data: premature end of data segment");
    case EntropyFault::EndOfFile: return Refused(PictureFault::Jpeg, "Premature end of JPEG file");
    case EntropyFault::BadTable:
        return Refused(PictureFault::Jpeg, "Bogus Huffman table definition");
    case EntropyFault::None: break;
    }
    return {};
}

// The file ends where the restart marker should be, or another marker or
// data stands there.
PictureStatus RestartRefusal(int marker, int expected, bool extra)
{
    if (extra)
        return Refused(PictureFault::Jpeg);
    if (marker < 0)
        return Refused(PictureFault::Jpeg, "Premature end of JPEG file");
    char text[80];
    std::snprintf(text, sizeof text, "Corrupt JPEG data: found marker 0x%02x instead of RST%d",
                  marker, expected);
    return Refused(PictureFault::Jpeg, text);
}

// The scan's tables; false when one is missing or bogus, with status set,
// or left to libjpeg's standard tables, with status left alone.
bool MakeDecoders(const JpegScan& scan, HuffmanDecoder (&dc)[4], HuffmanDecoder (&ac)[4],
                  PictureStatus& status)
{
    for (int slot = 0; slot < scan.componentCount; ++slot) {
        const int dcTable = scan.dcTables[slot];
        const int acTable = scan.acTables[slot];
        for (const int table : {dcTable, acTable})
            if (table > 3) {
                char text[64];
                std::snprintf(text, sizeof text, "Huffman table 0x%02x was not defined", table);
                status = Refused(PictureFault::Jpeg, text);
                return false;
            }
        if (!scan.dc[dcTable].defined || !scan.ac[acTable].defined) {
            // libjpeg has standard tables for 0 and 1 only.
            if ((!scan.dc[dcTable].defined && dcTable > 1) || (!scan.ac[acTable].defined && acTable > 1)) {
                char text[64];
                std::snprintf(text, sizeof text, "Huffman table 0x%02x was not defined",
                              !scan.dc[dcTable].defined && dcTable > 1 ? dcTable : acTable);
                status = Refused(PictureFault::Jpeg, text);
            }
            return false;
        }
        if (!MakeDecoder(scan.dc[dcTable], true, dc[slot]) ||
            !MakeDecoder(scan.ac[acTable], false, ac[slot])) {
            status = RefusalOf(EntropyFault::BadTable);
            return false;
        }
    }
    return true;
}

}  // namespace

PictureStatus CheckJpegScanData(ByteView file, const JpegScan& scan, const JpegLayout& layout)
{
    HuffmanDecoder dc[4];
    HuffmanDecoder ac[4];
    PictureStatus status;
    if (!MakeDecoders(scan, dc, ac, status))
        return status;
    const ScanGeometry geometry = GeometryOf(scan, layout);
    if (geometry.blockCount > 10)
        return Refused(PictureFault::Jpeg, "Sampling factors too large for interleaved scan");
    EntropyBits bits(file, scan.dataBegin, scan.dataEnd);
    int restarts = 0;
    for (std::uint64_t mcu = 0; mcu < geometry.mcus; ++mcu) {
        if (scan.restartInterval && mcu > 0 && mcu % scan.restartInterval == 0) {
            bool extra = false;
            const int expected = restarts % 8;
            const int marker = bits.Restart(expected, extra);
            if (marker != 0 || extra)
                return RestartRefusal(marker, expected, extra);
            ++restarts;
        }
        for (int block = 0; block < geometry.blockCount; ++block) {
            const int slot = geometry.blockComponents[block];
            const EntropyFault fault = SkipBlock(bits, dc[slot], ac[slot]);
            if (fault != EntropyFault::None)
                return RefusalOf(fault);
        }
    }
    return {};
}

}  // namespace orvex
