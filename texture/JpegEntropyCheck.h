// The entropy-coded data of a sequential Huffman-coded JPEG, walked as a
// decoder walks it but without making pixels, for where a system codec
// decodes: such codecs (WIC among them) patch damaged data over with
// wrong pixels, where libjpeg warns and the readers refuse the file.
#pragma once

#include "ByteView.h"
#include "JpegLayout.h"
#include "PictureReaders.h"

namespace orvex {

// Refuses, with libjpeg's texts, what libjpeg warns of in one scan of a
// baseline or extended file: a code that no table holds, data that ends
// before the scan's last block (at a marker, or at the end of the file), a
// restart marker missing or out of order or data left before one; and a
// table that cannot be a Huffman table or is missing. A scan whose tables
// the file leaves to libjpeg's standard ones is not walked.
PictureStatus CheckJpegScanData(ByteView file, const JpegScan& scan, const JpegLayout& layout);

}  // namespace orvex
