// Our own walk of a PNG file's chunks, for a reader that hands the file to
// a system codec: what the codec's failure or success cannot tell.
#pragma once

#include "ByteView.h"
#include "PictureReaders.h"

namespace orvex {

// Walks the chunks after the signature of a file whose header
// CheckPngHeader has passed, to the end of the picture's stream (its IDAT
// chunks), as the libpng reader reads them: refuses a chunk whose CRC does
// not match ("IHDR: CRC error", libpng's words), then reads the stream as
// libpng does (CheckPngStream), so that no codec inflates a stream of
// empty blocks for as long as the file goes on and a damaged stream gets
// libpng's refusal. Chunks after the stream are not looked at; a chunk cut
// short before the stream, a header libpng refuses and the contents of the
// other chunks are left to the codec.
PictureStatus CheckPngChunks(ByteView file);

// True when the file ends before its IEND chunk or inside a chunk: the
// reason to give when the codec refused a cut-off file.
bool PngEndsEarly(ByteView file);

}  // namespace orvex
