// A picture decoded from a file's bytes, refused when the file changed
// under the decode.
#pragma once

#include "FileBytes.h"
#include "PictureReaders.h"

#include <string>

namespace orvex {

// Opens fileName's bytes for DecodeFileBytes: empty when they are open,
// otherwise why not.
std::string OpenFileBytes(FileBytes& bytes, const std::string& fileName);

// Decodes the bytes as the given format, with the alpha asked for. A file cut short while it was
// decoded is refused as truncated pixel data, whatever the reader made of
// the zeros in place of its lost bytes. picture is set on success only.
PictureStatus DecodeFileBytes(const FileBytes& bytes, PictureFormat format, PictureAlpha alpha,
                              Picture& picture);

}  // namespace orvex
