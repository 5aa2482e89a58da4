// Our own walk of a PNG file's chunks, for a reader that hands the file to
// a system codec: what the codec's failure or success cannot tell.
#pragma once

#include "ByteView.h"
#include "PictureReaders.h"

namespace orvex {

// Walks the chunks after the signature of a file whose header
// CheckPngHeader has passed, to the end of the picture's stream (its IDAT
// chunks), as the libpng reader reads them: refuses a chunk whose CRC does
// not match ("IDAT: CRC error", libpng's words), and a stream that takes
// more than the picture's rows allow (PngStreamAllowance), so that no
// codec inflates a stream of empty blocks for as long as the file goes
// on. Chunks after the stream are not looked at, a chunk cut short is left
// to the codec, and nothing else is judged here.
PictureStatus CheckPngChunks(ByteView file);

// True when the file ends before its IEND chunk or inside a chunk: the
// reason to give when the codec refused a cut-off file.
bool PngEndsEarly(ByteView file);

}  // namespace orvex
