// libFuzzer target: our own walk of PNG chunks and reading of the picture's
// stream, which stand before the system's codec on Windows; built here on
// their own so that they are fuzzed with the sanitizers, in the order the
// Windows reader runs them, and held to libpng's answers: a file our walk
// refuses libpng refuses, and a stream libpng refuses our walk refuses
// with the same reason.
#include "PictureReaders.h"
#include "PngChunks.h"
#include "PngHeader.h"
#include "PngStreamBudget.h"

#include <cstdlib>
#include <cstring>
#include <string>

using namespace orvex;

namespace {

// libpng's refusals of the stream itself, after every chunk before it passed.
bool IsStreamReason(const std::string& reason)
{
    return reason.rfind("IDAT: ", 0) == 0 || reason == kPngStreamTooLong || reason == "Not enough image data" ||
           reason == "bad adaptive filter value";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteView file(data, size);
    if (!CheckPngHeader(file).Ok())
        return 0;
    const PictureStatus ours = CheckPngChunks(file);
    PngEndsEarly(file);
    Picture picture;
    const PictureStatus libpng = DecodePicture(data, size, PictureFormat::Png, picture, PictureAlpha::FromFile);
    if (!ours.Ok() && libpng.Ok())
        std::abort();
    if (IsStreamReason(libpng.reason) && ours.reason != libpng.reason)
        std::abort();
    return 0;
}
