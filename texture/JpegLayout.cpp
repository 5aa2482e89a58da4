#include "JpegLayout.h"

#include "JpegEntropyCheck.h"
#include "JpegReader.h"
#include "PictureFaults.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace orvex {

namespace {

constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kHuffmanTables = 0xC4;
constexpr std::uint8_t kRestartInterval = 0xDD;
constexpr const char* kPrematureEnd = "Premature end of JPEG file";
constexpr const char* kBadLength = "Bogus marker length";

// Every SOFn but the Huffman and arithmetic tables (C4, CC) and the
// reserved C8.
bool IsFrameMarker(std::uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != kHuffmanTables && marker != 0xC8 &&
           marker != 0xCC;
}

// The processes libjpeg decodes: baseline, extended and progressive, with
// Huffman or arithmetic coding.
bool IsSupportedFrame(std::uint8_t marker)
{
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
}

// Each progressive scan brings only part of the coefficients, so ReadFrame marks such a picture as
// buffered whole.
bool IsProgressiveFrame(std::uint8_t marker)
{
    return marker == 0xC2 || marker == 0xCA;
}

// Only these frames have the block coding that CheckJpegScanData walks; ReadScans steps over the
// data of the others.
bool IsSequentialHuffmanFrame(std::uint8_t marker)
{
    return marker == 0xC0 || marker == 0xC1;
}

// TEM and the restart markers stand alone, without a length.
bool IsStandaloneMarker(std::uint8_t marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// High byte first: 0x01 0x2C gives 300. The caller must have checked that both bytes are there.
std::uint16_t ReadBe16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

PictureStatus Damaged()
{
    return Refused(PictureFault::Jpeg);
}

PictureStatus Refusal(const char* text)
{
    return Refused(PictureFault::Jpeg, text);
}

// libjpeg's text for a refusal, with its details.
PictureStatus RefusalWith(const char* format, ...)
{
    char text[96];
    // The compiler can't check these arguments against the format, so callers must match the types
    // themselves: discarded and kLargestSide are unsigned for %u. Text beyond 95 characters is
    // cut.
    va_list details;
    va_start(details, format);
    std::vsnprintf(text, sizeof text, format, details);
    va_end(details);
    return Refused(PictureFault::Jpeg, text);
}

// The offset of the marker that ends the entropy-coded data from at on, or
// the end of the file. Inside the data a 0xFF is followed by a stuffed zero
// or is a restart marker; more 0xFF bytes are fill before a marker.
std::size_t SkipEntropyData(ByteView file, std::size_t at)
{
    const std::uint8_t* data = file.At(0);
    const std::size_t size = file.Size();
    while (at < size) {
        const void* found = std::memchr(data + at, 0xFF, size - at);
        if (!found)
            return size;
        at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - data);
        // A lone 0xFF as the last byte can't be a marker, and reading the byte after it would
        // leave the file.
        if (at + 1 >= size)
            return size;
        const std::uint8_t next = data[at + 1];
        // Steps one byte only, so that the offset returned is the last 0xFF of a fill run: in FF
        // FF D9 it is the second one. Restart markers are passed in any order here;
        // CheckJpegScanData checks their sequence.
        if (next == 0xFF)
            ++at;
        else if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
            at += 2;
        else
            return at;
    }
    return size;
}

}  // namespace

// As libjpeg's next_marker: bytes that are no marker are skipped with a
// warning naming how many and the marker after them, which refuses the
// file here.
PictureStatus JpegMarkerWalk::NextMarker(std::uint8_t& marker)
{
    unsigned discarded = 0;
    for (;;) {
        while (file_.Contains(at_, 1) && *file_.At(at_) != 0xFF) {
            ++discarded;
            ++at_;
        }
        while (file_.Contains(at_, 1) && *file_.At(at_) == 0xFF)
            ++at_;
        if (!file_.Contains(at_, 1))
            return Refusal(kPrematureEnd);
        // at_ ends up just past the marker code, on the length field where there is one, which is
        // where ReadSegment expects it.
        marker = *file_.At(at_++);
        if (marker != 0)
            break;
        // FF 00 is no marker, so both its bytes count as discarded: 12 FF 00 FF C4 gives 3
        // extraneous bytes before 0xc4. Extra 0xFF fill bytes are not counted.
        discarded += 2;
    }
    if (discarded)
        return RefusalWith("Corrupt JPEG data: %u extraneous bytes before marker 0x%02x",
                           discarded, marker);
    return {};
}

// The frame header's size and sampling; segment holds length bytes after
// the length field. libjpeg checks here only that the frame has a size.
PictureStatus JpegMarkerWalk::ReadFrame(const std::uint8_t* segment, std::size_t length,
                                        std::uint8_t marker)
{
    // IsFrameMarker also lets through processes such as C3 so that they are refused here by
    // number; otherwise ReadSegment would skip them like any unknown segment.
    if (!IsSupportedFrame(marker))
        return RefusalWith("Unsupported JPEG process: SOF type 0x%02x", marker);
    if (length < 6)
        return Refusal(kBadLength);
    precision_ = segment[0];
    layout_.height = ReadBe16(segment + 1);
    layout_.width = ReadBe16(segment + 3);
    const int count = segment[5];
    if (layout_.width == 0 || layout_.height == 0 || count == 0)
        return Refusal("Empty JPEG image (DNL not supported)");
    // Six fixed bytes and three for each component: 15 for three components.
    if (length != 6 + std::size_t(count) * 3)
        return Refusal(kBadLength);
    if (count > 4)
        return Damaged();
    layout_.componentCount = count;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* field = segment + 6 + i * 3;
        JpegComponent& component = layout_.components[i];
        component.id = field[0];
        // A byte of 0x21 means 2 across and 1 down. Each half can be 0 to 15 here; the range is
        // not checked until CheckFrame, so nothing may divide by these before then.
        component.horizontal = field[1] >> 4;
        component.vertical = field[1] & 0x0F;
    }
    layout_.buffersWholePicture = IsProgressiveFrame(marker);
    layout_.sequentialHuffman = IsSequentialHuffmanFrame(marker);
    return {};
}

// What libjpeg checks of the frame once its headers are read, at the first
// scan, in its order.
PictureStatus JpegMarkerWalk::CheckFrame() const
{
    constexpr unsigned kLargestSide = 65500;
    if (layout_.width > kLargestSide || layout_.height > kLargestSide)
        return RefusalWith("Maximum supported image dimension is %u pixels", kLargestSide);
    if (precision_ != 8)
        return RefusalWith("Unsupported JPEG data precision %d", precision_);
    for (int i = 0; i < layout_.componentCount; ++i) {
        const JpegComponent& component = layout_.components[i];
        if (component.horizontal < 1 || component.horizontal > 4 || component.vertical < 1 ||
            component.vertical > 4)
            return Refusal("Bogus sampling factors");
    }
    return {};
}

// One DHT segment, of one table or several.
PictureStatus JpegMarkerWalk::ReadHuffmanTables(const std::uint8_t* segment, std::size_t length)
{
    std::size_t at = 0;
    while (at < length) {
        if (length - at < 17)
            return Refusal(kBadLength);
        const int index = segment[at];
        // The counts are summed from the copy the table keeps, so that the
        // symbols copied are the ones the counts it decodes with give.
        std::uint8_t counts[16];
        std::memcpy(counts, segment + at + 1, 16);
        int count = 0;
        for (const std::uint8_t codes : counts)
            count += codes;
        if (count > 256 || std::size_t(count) > length - at - 17)
            return Refusal("Bogus Huffman table definition");
        if ((index & ~0x10) > 3)
            return RefusalWith("Bogus DHT index %d", index & ~0x10);
        JpegHuffmanTable& table = (index & 0x10) ? ac_[index & 0x0F] : dc_[index & 0x0F];
        table.defined = true;
        std::memcpy(table.counts, counts, 16);
        std::memcpy(table.symbols, segment + at + 17, std::size_t(count));
        at += 17 + std::size_t(count);
    }
    return {};
}

// A scan header, and where the scan's data ends.
PictureStatus JpegMarkerWalk::ReadScanHeader(const std::uint8_t* segment, std::size_t length)
{
    if (!frame_)
        return Refusal("Invalid JPEG file structure: SOS before SOF");
    const int count = length > 0 ? segment[0] : 0;
    if (count < 1 || count > 4 || length != 4 + std::size_t(count) * 2)
        return Refusal(kBadLength);
    JpegScan scan;
    scan.componentCount = count;
    for (int i = 0; i < count; ++i) {
        const int id = segment[1 + i * 2];
        int index = 0;
        while (index < layout_.componentCount && layout_.components[index].id != id)
            ++index;
        if (index == layout_.componentCount)
            return RefusalWith("Invalid component ID %d in SOS", id);
        scan.components[i] = index;
        scan.dcTables[i] = segment[2 + i * 2] >> 4;
        scan.acTables[i] = segment[2 + i * 2] & 0x0F;
    }
    if (scans_ == 0) {
        const PictureStatus frame = CheckFrame();
        if (!frame.Ok())
            return frame;
        if (count < layout_.componentCount)
            layout_.buffersWholePicture = true;
    }
    if (++scans_ > kMaxJpegScans)
        return TooManyJpegScans();
    scan.dataBegin = at_;
    scan.dataEnd = SkipEntropyData(file_, at_);
    scan.restartInterval = restartInterval_;
    scan.dc = dc_;
    scan.ac = ac_;
    scan_ = scan;
    return {};
}

// One marker segment, which the file must hold whole.
PictureStatus JpegMarkerWalk::ReadSegment(std::uint8_t marker)
{
    // The length is read once: the file may change between two reads.
    if (!file_.Contains(at_, 2))
        return Refusal(kPrematureEnd);
    const std::size_t length = ReadBe16(file_.At(at_));
    if (!file_.Contains(at_, length))
        return Refusal(kPrematureEnd);
    if (length < 2)
        return Refusal(kBadLength);
    const std::uint8_t* segment = file_.At(at_ + 2);
    at_ += length;
    if (IsFrameMarker(marker)) {
        if (frame_)
            return Refusal("Invalid JPEG file structure: two SOF markers");
        frame_ = marker;
        return ReadFrame(segment, length - 2, marker);
    }
    if (marker == kHuffmanTables)
        return ReadHuffmanTables(segment, length - 2);
    if (marker == kRestartInterval) {
        if (length != 4)
            return Refusal(kBadLength);
        restartInterval_ = ReadBe16(segment);
        return {};
    }
    if (marker == kStartOfScan)
        return ReadScanHeader(segment, length - 2);
    return {};
}

PictureStatus JpegMarkerWalk::ReadHeader()
{
    if (file_.Size() == 0)
        return Refusal("Empty input file");
    if (file_.Size() < 2)
        return Refusal(kPrematureEnd);
    if (*file_.At(0) != 0xFF || *file_.At(1) != kStartOfImage)
        return RefusalWith("Not a JPEG file: starts with 0x%02x 0x%02x", *file_.At(0), *file_.At(1));
    for (;;) {
        std::uint8_t marker = 0;
        PictureStatus status = NextMarker(marker);
        if (!status.Ok())
            return status;
        if (marker == kEndOfImage)
            return Refusal("JPEG datastream contains no image");
        if (marker == kStartOfImage)
            return Damaged();
        if (IsStandaloneMarker(marker))
            continue;
        status = ReadSegment(marker);
        if (!status.Ok() || marker == kStartOfScan)
            return status;
    }
}

PictureStatus JpegMarkerWalk::ReadScans()
{
    for (;;) {
        if (layout_.sequentialHuffman) {
            const PictureStatus data = CheckJpegScanData(file_, scan_, layout_);
            if (!data.Ok())
                return data;
        }
        // The data was only measured so far; the marker search resumes at its end.
        at_ = scan_.dataEnd;
        std::uint8_t marker = 0;
        do {
            PictureStatus status = NextMarker(marker);
            if (!status.Ok())
                return status;
            // The only successful way out: a file that stops without this marker is refused by
            // NextMarker. Bytes after it are not read.
            if (marker == kEndOfImage)
                return {};
            if (marker == kStartOfImage)
                return Damaged();
            // In a do-while, continue goes to the condition below, which holds for these markers,
            // so the next one is read.
            if (IsStandaloneMarker(marker))
                continue;
            // A scan header refills scan_, which ends the inner loop and has the outer one check
            // the new scan. Tables between scans are taken up on the way.
            status = ReadSegment(marker);
            if (!status.Ok())
                return status;
        } while (marker != kStartOfScan);
    }
}

// Needs a layout that passed CheckFrame, as a sampling factor of 0 would divide by zero in
// roundUp. The sum is 64-bit because a single 65500 x 65500 component takes 8188 x 8188 blocks,
// over 8 GB.
std::uint64_t JpegCoefficientBytes(const JpegLayout& layout)
{
    if (!layout.buffersWholePicture)
        return 0;
    int maxHorizontal = 1;
    int maxVertical = 1;
    for (int i = 0; i < layout.componentCount; ++i) {
        maxHorizontal = std::max(maxHorizontal, layout.components[i].horizontal);
        maxVertical = std::max(maxVertical, layout.components[i].vertical);
    }
    const auto roundUp = [](std::uint64_t value, std::uint64_t step) {
        return (value + step - 1) / step * step;
    };
    std::uint64_t bytes = 0;
    for (int i = 0; i < layout.componentCount; ++i) {
        const JpegComponent& c = layout.components[i];
        // Blocks of 8 x 8 samples, whole rows and columns of the component's
        // share of an MCU, 64 coefficients of two bytes each.
        const std::uint64_t columns =
            (std::uint64_t{layout.width} * c.horizontal + maxHorizontal * 8 - 1) / (maxHorizontal * 8);
        const std::uint64_t rows =
            (std::uint64_t{layout.height} * c.vertical + maxVertical * 8 - 1) / (maxVertical * 8);
        // For 100 x 100 pixels with factors 2 x 2, 1 x 1 and 1 x 1, the first component has 13 x
        // 13 blocks, rounded up to 14 x 14, or 25088 bytes; the others have 7 x 7, or 6272 bytes
        // each, 37632 in all.
        bytes += roundUp(columns, c.horizontal) * roundUp(rows, c.vertical) * 64 * 2;
    }
    return bytes;
}

}  // namespace orvex
