// What a JPEG file's markers say, read by our own code where a system codec
// decodes the pixels, in the order libjpeg reads them: the headers up to
// the first scan, then the scans to the end of image. The codec is handed
// only files that pass both, so that a file is refused on Windows where
// libjpeg refuses it, with libjpeg's text.
#pragma once

#include "ByteView.h"
#include "PictureReaders.h"

#include <cstddef>
#include <cstdint>

namespace orvex {

struct JpegComponent {
    int id = 0;
    int horizontal = 1;  // sampling factors, 1 to 4
    int vertical = 1;
};

// A Huffman table as a DHT segment defines it.
struct JpegHuffmanTable {
    bool defined = false;
    std::uint8_t counts[16] = {};  // codes of each length, 1 to 16 bits
    std::uint8_t symbols[256] = {};
};

struct JpegLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int componentCount = 0;
    JpegComponent components[4];
    // The decoder keeps every coefficient of the picture: a progressive
    // file, or one whose first scan holds fewer than all components.
    bool buffersWholePicture = false;
    // Baseline or extended sequential, Huffman-coded: the scans whose data
    // our own code walks.
    bool sequentialHuffman = false;
};

// One scan with the tables and the restart interval in force for it.
struct JpegScan {
    std::size_t dataBegin = 0;  // the entropy-coded data, restart markers included
    std::size_t dataEnd = 0;    // the marker after it, or the end of the file
    int componentCount = 0;
    int components[4] = {};  // indexes into JpegLayout::components
    int dcTables[4] = {};
    int acTables[4] = {};
    unsigned restartInterval = 0;  // MCUs between restart markers; 0 for none
    const JpegHuffmanTable* dc = nullptr;  // the four DC tables
    const JpegHuffmanTable* ac = nullptr;  // the four AC tables
};

class JpegMarkerWalk {
public:
    explicit JpegMarkerWalk(ByteView file) : file_(file) {}

    // The markers from the start of image to the first scan header, with
    // what libjpeg checks of them by then: an empty file, a file that is no
    // JPEG, one that ends inside its headers, a frame without a size, of
    // another precision than 8 bits, beyond libjpeg's largest side or with
    // bogus sampling, a bogus table or scan header.
    PictureStatus ReadHeader();

    // Valid once ReadHeader succeeded.
    const JpegLayout& Layout() const { return layout_; }

    // The scans from the first to the end of image marker: the data of
    // each sequential Huffman-coded scan walked as libjpeg decodes it
    // (JpegEntropyCheck.h), the markers between them read. A file that
    // ends before the end of image is refused as libjpeg refuses it.
    PictureStatus ReadScans();

private:
    PictureStatus ReadSegment(std::uint8_t marker);
    PictureStatus ReadFrame(const std::uint8_t* segment, std::size_t length, std::uint8_t marker);
    PictureStatus CheckFrame() const;
    PictureStatus ReadHuffmanTables(const std::uint8_t* segment, std::size_t length);
    PictureStatus ReadScanHeader(const std::uint8_t* segment, std::size_t length);
    PictureStatus NextMarker(std::uint8_t& marker);

    ByteView file_;
    std::size_t at_ = 2;
    JpegLayout layout_;
    std::uint8_t frame_ = 0;  // the SOFn marker, once seen
    int precision_ = 0;
    int scans_ = 0;
    JpegHuffmanTable dc_[4];
    JpegHuffmanTable ac_[4];
    unsigned restartInterval_ = 0;
    JpegScan scan_;  // the last scan header read
};

// The bytes libjpeg would take for the whole picture's coefficients; zero
// when it decodes row by row.
std::uint64_t JpegCoefficientBytes(const JpegLayout& layout);

}  // namespace orvex
