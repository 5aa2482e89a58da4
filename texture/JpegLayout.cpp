#include "JpegLayout.h"

#include "PictureFaults.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

namespace orvex {

namespace {

constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr const char* kPrematureEnd = "Premature end of JPEG file";

// Every SOFn but the Huffman and arithmetic tables (C4, CC) and the
// reserved C8.
bool IsFrameMarker(std::uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsProgressiveFrame(std::uint8_t marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

// TEM and the restart markers stand alone, without a length.
bool IsStandaloneMarker(std::uint8_t marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

std::uint16_t ReadBe16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

PictureStatus Damaged()
{
    return Refused(PictureFault::Jpeg);
}

PictureStatus NotJpeg(ByteView file)
{
    char text[64];
    std::snprintf(text, sizeof text, "Not a JPEG file: starts with 0x%02x 0x%02x", *file.At(0),
                  *file.At(1));
    return Refused(PictureFault::Jpeg, text);
}

// The frame header's size and sampling; segment holds length bytes after
// the marker's length field.
PictureStatus ReadFrame(const std::uint8_t* segment, std::size_t length, std::uint8_t marker,
                        JpegLayout& layout)
{
    if (length < 6)
        return Damaged();
    layout.height = ReadBe16(segment + 1);
    layout.width = ReadBe16(segment + 3);
    const int count = segment[5];
    if (layout.width == 0 || layout.height == 0 || count == 0)
        return Refused(PictureFault::Jpeg, "Empty JPEG image (DNL not supported)");
    if (count > 4 || length != 6 + std::size_t(count) * 3)
        return Damaged();
    layout.componentCount = count;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t factors = segment[6 + i * 3 + 1];
        JpegComponent& component = layout.components[i];
        component.horizontal = factors >> 4;
        component.vertical = factors & 0x0F;
        if (component.horizontal < 1 || component.horizontal > 4 || component.vertical < 1 ||
            component.vertical > 4)
            return Damaged();
    }
    layout.buffersWholePicture = IsProgressiveFrame(marker);
    return {};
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
        if (at + 1 >= size)
            return size;
        const std::uint8_t next = data[at + 1];
        if (next == 0xFF)
            ++at;
        else if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
            at += 2;
        else
            return at;
    }
    return size;
}

// Where the walk stands: the next byte to read and what it has seen.
struct Walk {
    ByteView file;
    std::size_t at = 2;
    bool sawFrame = false;
    int scans = 0;
};

// The file ended: inside the headers libjpeg stops with its warning; after
// a scan the layout is known, and only incomplete.
PictureStatus EndedEarly(const Walk& walk)
{
    return walk.scans == 0 ? Refused(PictureFault::Jpeg, kPrematureEnd) : PictureStatus{};
}

PictureStatus ReadSegment(Walk& walk, std::uint8_t marker, JpegLayout& layout, bool& ended)
{
    if (!walk.file.Contains(walk.at, 2)) {
        ended = true;
        return EndedEarly(walk);
    }
    const std::size_t length = ReadBe16(walk.file.At(walk.at));
    if (length < 2)
        return Damaged();
    if (!walk.file.Contains(walk.at, length)) {
        ended = true;
        return EndedEarly(walk);
    }
    const std::uint8_t* segment = walk.file.At(walk.at + 2);
    walk.at += length;
    if (IsFrameMarker(marker)) {
        if (walk.sawFrame)
            return Damaged();
        walk.sawFrame = true;
        return ReadFrame(segment, length - 2, marker, layout);
    }
    if (marker == kStartOfScan) {
        if (!walk.sawFrame || length < 3)
            return Damaged();
        if (walk.scans == 0 && segment[0] < layout.componentCount)
            layout.buffersWholePicture = true;
        ++walk.scans;
        walk.at = SkipEntropyData(walk.file, walk.at);
    }
    return {};
}

}  // namespace

PictureStatus ReadJpegLayout(ByteView file, JpegLayout& layout)
{
    if (file.Size() == 0)
        return Refused(PictureFault::Jpeg, "Empty input file");
    if (file.Size() < 2)
        return Refused(PictureFault::Jpeg, kPrematureEnd);
    if (*file.At(0) != 0xFF || *file.At(1) != kStartOfImage)
        return NotJpeg(file);
    Walk walk{file};
    for (;;) {
        if (!file.Contains(walk.at, 1))
            return EndedEarly(walk);
        if (*file.At(walk.at) != 0xFF)
            return Damaged();
        while (file.Contains(walk.at, 1) && *file.At(walk.at) == 0xFF)
            ++walk.at;
        if (!file.Contains(walk.at, 1))
            return EndedEarly(walk);
        const std::uint8_t marker = *file.At(walk.at++);
        if (marker == kEndOfImage) {
            if (walk.scans == 0)
                return Refused(PictureFault::Jpeg, "JPEG datastream contains no image");
            layout.complete = true;
            return {};
        }
        if (marker == kStartOfImage)
            return Damaged();
        if (IsStandaloneMarker(marker))
            continue;
        bool ended = false;
        const PictureStatus status = ReadSegment(walk, marker, layout, ended);
        if (!status.Ok() || ended)
            return status;
    }
}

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
        const std::uint64_t columns = (std::uint64_t{layout.width} * c.horizontal + maxHorizontal * 8 - 1) / (maxHorizontal * 8);
        const std::uint64_t rows = (std::uint64_t{layout.height} * c.vertical + maxVertical * 8 - 1) / (maxVertical * 8);
        bytes += roundUp(columns, c.horizontal) * roundUp(rows, c.vertical) * 64 * 2;
    }
    return bytes;
}

}  // namespace orvex
